// Readings from the instrument in the ISO 3664 window: the measure action
// with its failure texts per mode (Tune, Take all, single), Tune mode with
// its period dialog, and leaving a Take-all sequence. After every road at
// most one poll runs again: the Tune timer, else the Take-all poll, else the
// launcher's; none after the instrument was found missing.
#include "app/paused_dialog.h"
#include "app/top_window.h"
#include "app/tune_period_dialog.h"
#include "app/measuring_sequence.h"
#include "instruments/drivers.h"
#include "platform/message_service.h"
#include "platform/vendor/binder.h"
#include "state/GlobalVariables.h"
#include "tools/iso3664/iso3664_take_five.h"
#include "tools/iso3664/iso3664_window.h"

namespace GV = GlobalVariables;

namespace {

bool cannotMeasure(const std::string& name) {
    return name.empty() || name == "i1Display Pro" || name == "Spyder5" || name == "SpyderX";
}

}  // namespace

void ISO3664::updateFlags() {
    const bool can = !cannotMeasure(GV::InstrumentNameInternal);
    if (!can) next_flag->hide();
    // While Tune or Take all runs, what the mode locked stays locked.
    const bool locked = TuneTimer::tuning(*ISO_TuneButton) || store.ISO_TFmode > 0;
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(Calibrate), static_cast<QAbstractButton*>(ISO_TuneButton),
                               static_cast<QAbstractButton*>(ISO_getData)})
        if (!can || !locked) b->setEnabled(can);
    for (QPushButton* b : ISO_TakeALL)
        if (!can || !locked) b->setEnabled(can);
}

bool ISO3664::setUpForTest(Measuring::Family f, const std::string& illumination, std::string& msg) {
    // P1 and P2 measure the ambient light, T1 and the monitors emission.
    const bool ambient = ISO_testSel->ListIndex() == 0 || ISO_testSel->ListIndex() == 1;
    if (!Measuring::setUp(f, ambient ? "AmbientLightSpot" : "EmissionSpot", "Emissive", illumination, "TwoDegree", msg))
        return false;
    GV::i1_measureMode = ambient ? 1 : 0;
    return true;
}

void ISO3664::measureFailed(const std::string& text, const std::string& tuneEnd, const std::string& takeAllEnd) {
    if (TuneTimer::tuning(*ISO_TuneButton)) {
        Messages::show(text.empty() ? tuneEnd : text + "\n" + tuneEnd);
        ISO_TuneButton->click();  // ends Tune mode and restores the launcher's poll
        return;
    }
    if (store.ISO_TFmode > 0) {
        Messages::show(text.empty() ? takeAllEnd : text + "\n" + takeAllEnd);
        ISO_TakeAllReset();
    } else if (!text.empty()) {
        Messages::show(text);
    }
}

void ISO3664::ISO_getData_Action() {
    PollPause pause;
    TimerTakeAll->stop();
    ISO_TuneTimer->setMode(0);
    try {
        measure(pause);
    } catch (const Vendor::BindError& e) {
        // A vendor library or function that cannot be bound: said once, and
        // the running mode ends as after a failed trigger.
        measureFailed(e.brief(), "The 'Tune' mode will be stopped.", "The 'Take all' mode will be stopped.");
    }
}

void ISO3664::measure(PollPause& pause) {
    if (!Measuring::instrumentConnected()) {
        pause.leaveOff();
        GV::InstrumentNotConnected();
        ISO_TakeAllReset();
        return;
    }
    const Measuring::Family f = Measuring::family();
    std::string msg;
    if (!setUpForTest(f, "Emission", msg)) {
        if (TuneTimer::tuning(*ISO_TuneButton) || store.ISO_TFmode > 0)
            measureFailed(msg, "The measurement is cancelled and the 'Tune' mode will be stopped!",
                          "The measurement is cancelled and the 'Take all' mode will be stopped.");
        else
            measureFailed(msg + "\nThe measurement is cancelled!\nCheck the instrument connection with the 'Info' button.",
                          {}, {});
        return;
    }
    if (Measuring::calibrationDue(f)) {
        if (!Measuring::calibrate(f)) {
            measureFailed({}, "Because calibration was not successful, the 'Tune' mode will be stopped!",
                          "Because calibration was not successful, the 'Take all' mode will be stopped.");
            return;
        }
        Messages::show("Now position the instrument to make your measurement. Click OK when ready.");
    }
    if (store.ISO_test < 3) {
        Oval* light = ISO_Status[static_cast<std::size_t>(store.ISO3x3_position)];
        light->setFill(QColor(0xFF, 0xFF, 0x80));
        light->repaint();
    }
    const int code = Measuring::trigger(f);
    if (code == Measuring::kInstrumentGone) {
        pause.leaveOff();
        if (TuneTimer::tuning(*ISO_TuneButton)) ISO_TuneReset();
        else if (store.ISO_TFmode > 0) ISO_TakeAllReset();
        GV::InstrumentNotConnected();
        return;
    }
    if (code != 0) {
        const std::string t = f == Measuring::Family::I1Pro3 && code == Measuring::kAmbientHeadMissing
                                  ? Measuring::ambientHeadText(code)
                                  : Measuring::triggerFailureText(f, code);
        measureFailed(t, "The 'Tune' mode will be stopped.", "The 'Take all' mode will be stopped.");
        return;
    }
    std::array<double, 36> spectrum{};
    if (const int read = Measuring::readSpectrum(f, spectrum); read != 0) {
        measureFailed(Measuring::readFailureText(read), "The 'Tune' mode will be stopped.",
                      "The 'Take all' mode will be stopped.");
        return;
    }
    GV::spectrumVector = spectrum;
    ISO_input();
    if (TuneTimer::tuning(*ISO_TuneButton) || store.ISO_TFmode > 0) pause.leaveOff();  // their timer takes over
    if (TuneTimer::tuning(*ISO_TuneButton)) ISO_TuneTimer->setMode(2);
    else if (store.ISO_TFmode > 0) TimerTakeAll->start();
}

void ISO3664::ISO_TuneButton_Action() {
    TopWindow& top = TopWindow::instance();
    if (TuneTimer::tuning(*ISO_TuneButton)) {
        ISO_TuneTimer->setMode(0);
        top.setTimerToolsMode(2);
        ISO_TuneReset();
        return;
    }
    if (!Measuring::instrumentConnected()) {
        GV::InstrumentNotConnected();
        return;
    }
    TunePeriodDialog::Setup setup;
    setup.title = "ISO 3664 Tune Mode Set";
    setup.instruction = "Set the time interval between each measurement.\n"
                        "To stop the measurements, push the 'Stop tuning' button.";
    // The period is kept for this run only: the dialog's preference is the window's own.
    TunePeriodDialog dialog(*ISO_TuneTimer, tunePeriodSeconds, setup, this);
    // The poll is off while the dialog is up; Tune hands over to the tune
    // timer, every other way out gives the poll back.
    PausedDialog::Ways ways;
    ways.pollAfterOk = false;
    ways.accepted = [this] {
        ISO_TuneTimer->setMode(2);
        ISO_testSel->setEnabled(false);
        ISO_getData->hide();
        ISO_loadData->hide();
        ISO_TuneButton->setText(QStringLiteral("Stop tuning"));
        ISO_TuneButton->setGeometry(252, ISO_TuneButton->y(), 93, ISO_TuneButton->height());
        Calibrate->setEnabled(false);
        for (QPushButton* b : ISO_TakeALL) b->setEnabled(false);
    };
    PausedDialog::run("ISO_TuneSet", [&dialog] { return dialog.exec(); }, ways);
}

void ISO3664::ISO_TuneTimer_Action() { ISO_getData_Action(); }

void ISO3664::ISO_TuneReset() {
    ISO_testSel->setEnabled(true);
    ISO_TuneButton->setText(QStringLiteral("Tune"));
    ISO_TuneButton->setGeometry(195, ISO_TuneButton->y(), 63, ISO_TuneButton->height());
    ISO_getData->show();
    ISO_loadData->show();
    Calibrate->setEnabled(true);
    for (QPushButton* b : ISO_TakeALL) b->setEnabled(true);
}

void ISO3664::ISO_TakeAllReset() {
    if (store.ISO_test < 3) {
        ISO_TFtext->setText(QString());
        ISOgenText[11]->show();
    } else {
        QLabel* guide = GV::PrefISO_GridSelect != 0 ? ColorTone_text : MonitorBU_text;
        setTextStyle(*guide, QColor(0x00, 0x80, 0x00), false);
        guide->setText(QStringLiteral("Select a position (mouse-click or arrow keys)"));
    }
    for (int i = 0; i < 3; ++i) {
        ISO_TakeALL[i]->setText(QStringLiteral("Take all"));
        ISO_clearTest[i]->setEnabled(true);
        ISO_clearAll[i]->setEnabled(true);
        ISO_TakeALL[i]->setEnabled(true);
    }
    for (QWidget* w : {static_cast<QWidget*>(Monitor_Targets[0]), static_cast<QWidget*>(Monitor_Targets[1]),
                       static_cast<QWidget*>(ISO_gridSelGroup), static_cast<QWidget*>(ColorTone_SelGroup),
                       static_cast<QWidget*>(ColorTone_ToneGroup), static_cast<QWidget*>(MonitorBU_ToneGroup),
                       static_cast<QWidget*>(ISO_testSel), static_cast<QWidget*>(ISO_TuneButton),
                       static_cast<QWidget*>(ISO_loadData)})
        w->setEnabled(true);
    ISO_getData->show();
    if (store.ISO_TFmode == 2)
        if (TakeFive* t = TakeFive::existing()) t->closeForSequenceEnd();
    store.ISO_TFmode = 0;
}

void ISO3664::Calibrate_Action() {
    if (!Measuring::instrumentConnected()) {
        GV::InstrumentNotConnected();
        return;
    }
    const PollPause pause;
    const Measuring::Family f = Measuring::family();
    std::string msg;
    if (!setUpForTest(f, "Emission", msg)) {
        Messages::show(msg + "\nCalibration cannot proceed!\nCheck the instrument connection with the 'Info' button.");
        return;
    }
    Measuring::calibrate(f);  // it clears InstrumentCalRequired on success and reports its own failures
}
