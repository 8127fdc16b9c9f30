// The i1Pro / i1Pro 2 lamp restore: one reflectance calibration with the
// SDK's precision calibration switched on, timed to tell whether the
// instrument restored its lamp (about two minutes) or not (seconds).
#include <string>

#include "instruments/drivers.h"
#include "instruments/feedback.h"
#include "instruments/instrument_panel.h"
#include "instruments/poll_pause.h"
#include "instruments/text.h"
#include "platform/message_service.h"
#include "platform/vendor/sdk.h"
#include "state/GlobalVariables.h"

namespace Instruments {
namespace {

namespace GV = GlobalVariables;
using Clock = std::chrono::steady_clock;

std::function<Clock::time_point()>& clockHook() {
    static std::function<Clock::time_point()> c;
    return c;
}

Clock::time_point now() { return clockHook() ? clockHook()() : Clock::now(); }

// Writes "PrecisionCalibration"; the result is not examined, nor a missing function.
void setPrecision(const char* value) {
    try {
        Vendor::I1::SetOption(Vendor::I1Family::Pro, static_cast<std::uint64_t>(GV::i1Pro2_Handle),
                              "PrecisionCalibration", value);
    } catch (const Vendor::BindError&) {
    }
}

const char* const kTitle = "i1Pro / i1Pro 2 lamp restore";

}  // namespace

void setMonotonicClock(std::function<Clock::time_point()> clock) { clockHook() = std::move(clock); }

bool lampRestoreAvailable() {
    for (const char* n : {"i1Pro", "i1ProNoAmb", "i1Pro2", "i1Pro2NoAmb"})
        if (sameText(GV::InstrumentNameInternal, n)) return true;
    return false;
}

bool InstrumentLampRestore() {
    if (GV::InstrumentNameInternal.empty()) {
        GV::InstrumentNotConnected();
        return false;
    }
    Feedback::beep();
    const int check = Messages::ask(Messages::Icon::Question,
        std::string("This function calibrates the instrument and checks the lamp condition.") + EOL +
            "Restoring standard lamp conditions is infrequently necessary. " + EOL +
            "Please leave the instrument on its BASE (white tile) during the process." + EOL +
            "If required, restoring will take about two (2) minutes!",
        "Do you want to perform the check?", {"Check!", "Cancel"}, 0, 1, kTitle);
    if (check != 0) return false;

    GV::InstrumentCalRequired = true;
    const PollPause pause;

    const bool pro2 = containsText(GV::InstrumentNameInternal, "i1Pro2");
    Feedback::beep();
    Messages::ask(Messages::Icon::Caution,
                  std::string(pro2 ? "WARNING: If lamp restore is required, you will see a series of yellow-green "
                                     "flashes on the instrument at the beginning and end of the 2 minutes procedure."
                                   : "WARNING: If lamp restore is required, you will not get a confirmation message "
                                     "until the 2 minutes procedure is completed.") +
                      EOL + "If restore is not required, the procedure should stop in less than 10 seconds. " + EOL +
                      "DO NOT remove the instrument from its BASE (white tile) during the process.",
                  "Click 'OK' to start the check procedure.", {"OK"}, 0, -1, kTitle);

    const bool uvCut = GV::Instrument_UVfilter == "1";
    const std::string mode = pro2 && !uvCut ? "DualReflectanceSpot" : "ReflectanceSpot";
    std::string msg;
    if (!GV::i1Pro2_setDevice(mode, uvCut ? "M2" : "M0", "D50", "TwoDegree", msg)) {
        Messages::show(msg + EOL + "The lamp restore check cannot proceed!" + EOL +
                       "Check the instrument connection with the 'Info' button.");
        return false;
    }
    GV::i1_measureMode = 2;

    setPrecision("1");
    // Precision calibration is switched off again on every way out.
    struct PrecisionBack {
        ~PrecisionBack() { setPrecision("0"); }
    } precisionBack;

    const auto start = now();
    if (GV::i1Pro2_Cal(false)) {
        const double seconds = std::chrono::duration<double>(now() - start).count();
        if (seconds > 90)
            Messages::show("A lamp restore was performed on the instrument!");
        else
            Messages::show(std::string("A lamp restore was not required!") + EOL +
                           "You may want to check again in a few weeks.");
    } else {
        Messages::show("The lamp restore check was not done because calibration failed!");
    }
    return false;
}

}  // namespace Instruments
