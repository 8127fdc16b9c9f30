// Measuring the paper (one reading per button; with the M2 mode filter one
// trigger of "Paper on Wh" read twice, M0 then M2), the "Calibrate" button
// with the same set-up, and the Option-key "Clear". Around every instrument
// operation the launcher's button poll is paused; it runs again at every end
// but the not-connected ones.
#include <algorithm>
#include <cmath>

#include "app/desktop.h"
#include "app/measuring_conditions.h"
#include "app/measuring_sequence.h"
#include "app/widgets/option_key_clear.h"
#include "instruments/drivers.h"
#include "instruments/text.h"
#include "instruments/poll_pause.h"
#include "platform/message_service.h"
#include "platform/vendor/binder.h"
#include "state/GlobalVariables.h"
#include "state/work_vectors.h"
#include "tools/whiteness/whiteness_window.h"

namespace {

// The reflectance set-up by family and connected device.
bool setUpPaper(Measuring::Family f, std::string& msg) {
    using namespace GlobalVariables;
    const std::string& n = InstrumentNameInternal;
    std::string mode = "ReflectanceSpot", condition = "M0";
    if (f == Measuring::Family::I1Pro2) {
        if (Instrument_UVfilter == "1") condition = "M2";
        else if (n == "i1Pro2" || n == "i1Pro2NoAmb") mode = "DualReflectanceSpot";
    }
    return Measuring::setUp(f, mode, condition, "D50", "TwoDegree", msg);
}

const std::string kFilterRefused =
    "The UV filter spectrum has a band of zero or less (or no number): 'Paper w/filter' cannot be measured "
    "with it. Measure a new UV filter or load one.";

const char* const kPlacement[3] = {
    "Now place the instrument on the PAPER over the BLACK background and click OK when ready.",
    "Now place the instrument on the PAPER over the WHITE background and click OK when ready.",
    "Now place the instrument on the FILTER over the PAPER (white background) and click OK when ready.",
};

// A filter the reading through it can be divided by: every band above 0 and finite.
bool filterUsable(const std::vector<double>& t) {
    return t.size() == 36 && std::all_of(t.begin(), t.end(), [](double v) { return std::isfinite(v) && v > 0; });
}

void takeReading(const std::array<double, 36>& s) {
    std::copy(s.begin(), s.end(), GlobalVariables::spectrumVector.begin());
}

}  // namespace

void Whiteness::Wh_getData_Action(int index) {
    if (Wh_getData[index]->text() == OptionKeyClear::kClear) return Wh_ClearInput(index);
    Measuring::runReading([this, index](PollPause& pause) { measurePaper(index, pause); });
}

void Whiteness::measurePaper(int index, PollPause& pause) {
    using namespace GlobalVariables;
    const std::string& n = InstrumentNameInternal;
    if (index == 1 && (n == "i1Pro" || n == "i1ProNoAmb" || n == "i1Pro2" || n == "i1Pro2NoAmb") &&
        Instrument_UVfilter == "1") {
        Desktop::beep();
        const int answer = Messages::ask(Messages::Icon::Caution,
            "This instrument has a built-in UV filter and cannot be used to measure fluorescence! Do you want to "
            "continue?",
            "This measurement is essentially identical to measuring the white paper with an external UV filter "
            "('Paper w/filter' button).",
            {"Continue", "Cancel"}, 0, 1);
        if (answer != 0) return;
    }
    if (index == 2 && !WhFilterButton[1]->Value() && !filterUsable(Wh_UVfilter)) {
        Messages::show(kFilterRefused);  // the reading could not be divided by it
        return;
    }
    const Measuring::Family f = Measuring::family();
    if (f == Measuring::Family::None) return;  // no family to read from
    std::string msg;
    if (!setUpPaper(f, msg)) {
        Messages::show(msg + Instruments::EOL + "The measurement is cancelled!" + Instruments::EOL +
                       "Check the instrument connection with the 'Info' button.");
        return;
    }
    i1_measureMode = 2;
    if (Measuring::calibrationDue(f)) {
        if (!Measuring::calibrate(f)) return;
        Messages::show(kPlacement[index]);
    }
    const bool dual = index == 1 && WhFilterButton[1]->Value();
    WhStatus[index]->setFill(QColor::fromRgb(kRed));
    inputPresent[static_cast<std::size_t>(index)] = false;
    if (dual) {
        WhStatus[2]->setFill(QColor::fromRgb(kRed));
        inputPresent[2] = false;
    }
    if (!Measuring::triggerOrTell(f, pause)) return;
    Measuring::Spectrum36 s{};
    if (!Measuring::readOrTell(f, s)) return;
    takeReading(s);
    if (dual && WhFilterButton[1]->Value()) {
        Wh_input(1);
        if (const int set = Measuring::selectCondition(f, 2); set != 0) {
            Messages::show("Cannot set the M2 'Measurement Condition' (Error code: " + std::to_string(set) + ")." +
                           Instruments::EOL + "The measurement is cancelled!");
            return;
        }
        if (const int read = Measuring::readSpectrum(f, s); read != 0) {
            Messages::show(Measuring::conditionReadFailureText(2, read));
            return;
        }
        takeReading(s);
        index = 2;
    }
    Wh_input(index);
}

// On every press, whether or not a calibration is due.
void Whiteness::Calibrate_Action() {
    Measuring::calibrateAfter(setUpPaper);
}
