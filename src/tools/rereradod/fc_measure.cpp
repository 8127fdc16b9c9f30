// Measuring a side (one reading, three conditions), clearing it, the
// "Calibrate" button and the Option-key timer that turns a measured side's
// button into "Clear" (the shared OptionKeyClear). Around every instrument
// operation the launcher's button poll is paused; it runs again at every end
// but the not-connected ones.
#include <QCursor>
#include <QGuiApplication>

#include "app/measuring_conditions.h"
#include "app/widgets/option_key_clear.h"
#include "instruments/drivers.h"
#include "instruments/feedback.h"
#include "instruments/poll_pause.h"
#include "platform/message_service.h"
#include "platform/vendor/binder.h"
#include "state/GlobalVariables.h"
#include "tools/rereradod/fc_window.h"

namespace {

const QString kGetRef = QStringLiteral("Get Ref.");
const QString kGetSample = QStringLiteral("Get Sample");

// The family's set-up of the reflectance reading with M0 selected.
bool setUpReflectance(Measuring::Family f, std::string& msg) {
    return Measuring::setUp(f, f == Measuring::Family::I1Pro3 ? "ReflectanceSpot" : "DualReflectanceSpot", "M0",
                            "D50", "TwoDegree", msg);
}

}  // namespace

void FC::FC_getData_Action(int side) {
    if (FC_getData[side]->text() == OptionKeyClear::kClear) return clearSide(side);
    Measuring::runReading([this, side](PollPause& pause) { measure(side, pause); });
}

void FC::measure(int side, PollPause& pause) {
    const Measuring::Family f = Measuring::family();
    std::string msg;
    if (!setUpReflectance(f, msg)) {
        Messages::show(msg + "\nThe measurement is cancelled!\nCheck the instrument connection with the 'Info' button.");
        return;
    }
    GlobalVariables::i1_measureMode = 2;
    if (Measuring::calibrationDue(f)) {
        if (!Measuring::calibrate(f)) return;
        Messages::show(side == 0 ? "Now place the instrument on the REFERENCE and click OK when ready."
                                 : "Now place the instrument on the SAMPLE and click OK when ready.");
    }
    setStatus(side, FcModel::kRed);
    if (!Measuring::triggerOrTell(f, pause)) return;
    const std::string failure = Measuring::readConditions(
        f, [&](int c, const Measuring::Spectrum36& s) { data.spectrum[3 * side + c] = s; });
    if (!failure.empty()) {
        Messages::show(failure);
        return;
    }
    FC_input(side);
    setStatus(side, FcModel::kGreen);
    updateFlags(side, false);
    Feedback::beep();
}

void FC::clearSide(int side) {
    FcModel::clearSide(data, side);
    setStatus(side, FcModel::kRed);
    computeIndices();
    FC_Canvas->repaint();
}

void FC::Calibrate_Action() {
    Measuring::calibrateAfter(setUpReflectance);
}

void FC::FC_Timer_Action() {
    OptionKeyClear::tick(*FC_Timer, StopFC_Timer, optionKeyDown,
                         {{FC_getData[0], kGetRef, data.hasText(0)}, {FC_getData[1], kGetSample, data.hasText(1)}});
}
