// The guided Take-all sequence of the ISO 3664 window: starting it (set-up
// and calibration, the positioning question) and stopping it on request.
// The sequence runs in the window: each accepted reading moves it to the
// next position (see ISO_input).
#include "app/desktop.h"
#include "app/measuring_sequence.h"
#include "app/screens.h"
#include "app/top_window.h"
#include "instruments/instrument_panel.h"
#include "instruments/poll_pause.h"
#include "platform/message_service.h"
#include "platform/vendor/binder.h"
#include "platform/vendor/sdk.h"
#include "state/GlobalVariables.h"
#include "tools/iso3664/iso3664_positions.h"
#include "tools/iso3664/iso3664_take_five.h"
#include "tools/iso3664/iso3664_window.h"

namespace GV = GlobalVariables;

namespace {

std::string monitorMessage() {
    const std::string& pos = GV::WhitePointCalPos;
    if (pos == "LEFT" || pos == "RIGHT" || pos == "display") {
        if (Screens::list().size() < 2)
            return "Take all: You are about to do measurements on THIS DISPLAY since this is where you did White Point "
                   "calibration.";
        return "Take all: You are about to do measurements on the " + pos +
               " display since this is where you did White Point calibration.";
    }
    if (pos == "OTHER")
        return "Take all: You are about to do measurements on a display NOT CONNECTED TO THIS COMPUTER, and on which "
               "you did White Point calibration.";
    return {};
}

}  // namespace

void ISO3664::ISO_TakeALL_Action(int) {
    TopWindow& top = TopWindow::instance();
    if (ISO_TakeALL[0]->text() == QLatin1String("Stop all")) {
        Desktop::beep();
        if (Messages::ask(Messages::Icon::Caution,
                          "Are you sure you want to STOP the 'Take all' sequence?", {}, {"Yes", "No"}, 0, 1) == 0) {
            ISO_TakeAllReset();
            TimerTakeAll->stop();
            top.setTimerToolsMode(2);
        } else if (store.ISO_TFmode == 2) {
            // The target window's stop key enabled them for the question.
            for (QPushButton* b : ISO_TakeALL) b->setEnabled(false);
        }
        return;
    }
    // The poll is off for the set-up and the questions, and comes back on
    // every way out but the sequence's start, whose own timer takes over.
    PollPause pause;
    const Measuring::Family f = Measuring::family();
    if (f != Measuring::Family::None) {
        std::string msg;
        if (!setUpForTest(f, "D50", msg)) {
            Messages::show(msg + "\nThe 'Take all' sequence is cancelled!");
            return;
        }
        if (Measuring::calibrationDue(f) && !Measuring::calibrate(f)) {
            Messages::show("Because calibration was not successful, the 'Take all' sequence is cancelled!");
            return;
        }
    }
    Desktop::beep();
    if (store.ISO_test < 3) {
        const std::string detail =
            store.ISO_test < 2 ? "Click on 'Cancel' if you are not ready."
            : GV::WhitePointCalDisplay == 2
                ? "The measurements should be done on the SAME transparency viewer used for White Point calibration. "
                  "If not, click on 'Cancel' and redo calibration."
                : "WARNING: The White Point calibration was done on a display connected to this computer; it should "
                  "be done on a TRANSPARENCY viewer. You should click on 'Cancel' and redo calibration.";
        if (Messages::ask(Messages::Icon::Caution,
                          "Take all: Position your instrument in the center of the measuring area. Close this window "
                          "and take your measurements with the 'Test' button or the i1 key.",
                          detail, {"Continue", "Cancel"}, 0, 1) != 0)
            return;
        pause.leaveOff();
        TimerTakeAll->start();
        ISO_posSel[0]->setValue(true);
        ISO_TFtext->setText(QStringLiteral("Take all : Center -->"));
        store.ISO_TFposition = 0;
        store.ISO_TFmode = 1;
        ISOgenText[11]->hide();
        ISO_TakeALL[0]->setText(QStringLiteral("Stop all"));
        ISO_testSel->setEnabled(false);
        ISO_TuneButton->setEnabled(false);
        return;
    }
    if (Messages::ask(Messages::Icon::Caution,
                      monitorMessage(), "If this is not the correct display, click on 'Cancel' and redo calibration.",
                      {"Continue", "Cancel"}, 0, 1) != 0)
        return;
    pause.leaveOff();
    // On a display of this computer the sequence shows the full-screen
    // target; elsewhere (a display not connected, or no recorded location)
    // it runs in the window with its key poll.
    const std::string& pos = GV::WhitePointCalPos;
    const bool fullScreen = pos == "LEFT" || pos == "RIGHT" || pos == "display";
    store.ISO_TFposition = 0;
    if (fullScreen) {
        store.ISO_TFmode = 2;
        for (int i = 0; i < 3; ++i) {
            ISO_clearTest[i]->setEnabled(false);
            ISO_clearAll[i]->setEnabled(false);
            ISO_TakeALL[i]->setEnabled(false);
        }
        for (QWidget* w : {static_cast<QWidget*>(Monitor_Targets[0]), static_cast<QWidget*>(Monitor_Targets[1]),
                           static_cast<QWidget*>(ISO_gridSelGroup), static_cast<QWidget*>(ColorTone_SelGroup),
                           static_cast<QWidget*>(ColorTone_ToneGroup), static_cast<QWidget*>(MonitorBU_ToneGroup)})
            w->setEnabled(false);
        ISO_getData->hide();
        ISO_loadData->setEnabled(false);
    } else {
        store.ISO_TFmode = 1;
        TimerTakeAll->start();
    }
    const bool g5 = GV::PrefISO_GridSelect == 1;
    QLabel* guide = g5 ? ColorTone_text : MonitorBU_text;
    setTextStyle(*guide, QColor(0xFF, 0x00, 0x00), true);
    guide->setText(QString::fromStdString(ISO3664Model::monitorGuideText(0, g5)));
    (g5 ? store.ISO5x5_position : store.ISO3x3_position) = 0;
    showPosition();
    ISOgenText[11]->hide();
    for (QPushButton* b : ISO_TakeALL) b->setText(QStringLiteral("Stop all"));
    ISO_testSel->setEnabled(false);
    ISO_TuneButton->setEnabled(false);
    if (fullScreen) TakeFive::instance();  // its opening starts the key poll
}

// The instrument's button during a sequence: a press measures, an error
// status ends the sequence and shows the instrument as disconnected.
void ISO3664::TimerTakeAll_Action() {
    std::int32_t status = 1001;
    std::string failure;
    try {
        if (GV::PrefInstrument == "i1Pro / i1Pro 2 (XRGA)")
            status = Vendor::I1::GetButtonStatusD(Vendor::I1Family::Pro, static_cast<std::uint64_t>(GV::i1Pro2_Handle));
        else if (GV::PrefInstrument == "i1Pro 3")
            status = Vendor::I1::GetButtonStatusD(Vendor::I1Family::Pro3, static_cast<std::uint64_t>(GV::i1Pro3_Handle));
        if (status != 1000 && status != 1001) failure = "(Error code: " + std::to_string(status) + ").";
    } catch (const Vendor::BindError& e) {
        failure = "(" + e.brief() + ")";
    }
    if (status == 1000 && failure.empty()) {
        ISO_getData_Action();  // the Test button may be hidden
        return;
    }
    if (failure.empty()) return;
    TimerTakeAll->stop();
    ISO_TakeAllReset();
    GV::InstrumentNameInternal.clear();
    TopWindow::instance().updatePeripheralGUI();
    Messages::show("ERROR: A key-press on the instrument could not be processed " + failure + "\n" +
                   Instruments::kReconnectAdvice);
}
