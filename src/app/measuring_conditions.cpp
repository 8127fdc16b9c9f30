#include "app/measuring_conditions.h"

#include <cstdio>

#include "colour/spectral/computable_values.h"
#include "instruments/drivers.h"
#include "instruments/instrument_panel.h"
#include "instruments/poll_pause.h"
#include "platform/message_service.h"
#include "platform/vendor/binder.h"
#include "platform/vendor/sdk.h"
#include "state/GlobalVariables.h"

namespace Measuring {

namespace {

const char* conditionName(int c) { return c == 0 ? "M0" : c == 1 ? "M1" : "M2"; }

}  // namespace

int selectCondition(Family f, int condition) {
    // The library takes the key and value from NUL-terminated 256-byte buffers.
    std::array<char, 256> key{}, value{};
    std::snprintf(key.data(), key.size(), "%s", "ResultIndexKey");
    std::snprintf(value.data(), value.size(), "%s", conditionName(condition));
    const bool pro3 = f == Family::I1Pro3;
    return Vendor::I1::SetOption(pro3 ? Vendor::I1Family::Pro3 : Vendor::I1Family::Pro,
                                 static_cast<std::uint64_t>(pro3 ? GlobalVariables::i1Pro3_Handle
                                                                 : GlobalVariables::i1Pro2_Handle),
                                 key.data(), value.data());
}

std::string conditionSelectFailureText(int condition, int code) {
    return std::string("Cannot set the ") + conditionName(condition) + " 'Measurement Condition' (Error code: " +
           std::to_string(code) + ").\nThe measurement is cancelled!";
}

std::string conditionReadFailureText(int condition, int code) {
    if (code == kValuesTooLarge)
        return std::string("The ") + conditionName(condition) + " data from the instrument holds " +
               ComputableValues::kTooLargeReason + ".";
    return std::string("Cannot get ") + conditionName(condition) + " spectral data from the instrument (Error code: " +
           std::to_string(code) + ").";
}

std::string readConditions(Family f, const std::function<void(int, const Spectrum36&)>& store) {
    for (int c = 0; c < 3; ++c) {
        if (c > 0)
            if (const int code = selectCondition(f, c); code != 0) return conditionSelectFailureText(c, code);
        Spectrum36 spectrum{};
        if (const int code = readSpectrum(f, spectrum); code != 0) return conditionReadFailureText(c, code);
        store(c, spectrum);
    }
    return {};
}

ReflectanceSetUp reflectanceSetUp(Family f) {
    const std::string& name = GlobalVariables::InstrumentNameInternal;
    if (f == Family::I1Pro3)
        return {"ReflectanceSpot", "M0", name.rfind("i1Pro3(LA)", 0) == 0 ? "M0M1M2M3" : "M0M1M2"};
    if (GlobalVariables::Instrument_UVfilter == "1") return {"ReflectanceSpot", "M2", "M2"};
    const bool pro2 = name == "i1Pro2" || name == "i1Pro2NoAmb";
    return pro2 ? ReflectanceSetUp{"DualReflectanceSpot", "M0", "M0M1M2"} : ReflectanceSetUp{"ReflectanceSpot", "M0", "M0"};
}

void runReading(const std::function<void(PollPause&)>& road) {
    if (!instrumentConnected()) return GlobalVariables::InstrumentNotConnected();
    PollPause pause;
    try {
        road(pause);
    } catch (const Vendor::BindError& e) {
        Messages::show(e.brief());
    }
}

void calibrateAfter(const std::function<bool(Family, std::string&)>& toolSetUp) {
    runReading([&toolSetUp](PollPause&) {
        const Family f = family();
        if (f == Family::None) return;
        std::string msg;
        if (!toolSetUp(f, msg)) {
            Messages::show(msg + "\nCalibration cannot proceed!\nCheck the instrument connection with the 'Info' button.");
            return;
        }
        GlobalVariables::i1_measureMode = 2;
        calibrate(f);  // clears InstrumentCalRequired when it succeeds
    });
}

void calibrateReflectance(const std::string& illuminant, const std::string& observer) {
    calibrateAfter([&](Family f, std::string& msg) {
        const ReflectanceSetUp s = reflectanceSetUp(f);
        return setUp(f, s.mode, s.condition, illuminant, observer, msg);
    });
}

bool triggerOrTell(Family f, PollPause& pause) {
    const int code = trigger(f);
    if (code == kInstrumentGone) {
        GlobalVariables::InstrumentNotConnected();
        pause.leaveOff();
        return false;
    }
    if (code != 0) {
        Messages::show(triggerFailureText(f, code));
        return false;
    }
    return true;
}

bool readOrTell(Family f, Spectrum36& spectrum) {
    if (const int code = readSpectrum(f, spectrum); code != 0) {
        Messages::show(readFailureText(code));
        return false;
    }
    return true;
}

}  // namespace Measuring
