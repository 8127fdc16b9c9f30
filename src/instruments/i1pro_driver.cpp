// i1Pro family: finding and opening the device, measurement setup,
// calibration status and calibration. The i1Pro / i1Pro 2 and the i1Pro 3
// members are twins that share this code, told apart by the SDK family.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "instruments/drivers.h"
#include "instruments/feedback.h"
#include "instruments/instrument_panel.h"
#include "instruments/option_exchange.h"
#include "instruments/text.h"
#include "platform/message_service.h"
#include "platform/vendor/sdk.h"
#include "state/GlobalVariables.h"

namespace GlobalVariables {
namespace {

using Instruments::containsText;
using Instruments::EOL;
using Instruments::sameText;
using Vendor::I1Family;

Integer& handleOf(I1Family f) { return f == I1Family::Pro ? i1Pro2_Handle : i1Pro3_Handle; }

std::string num(Integer n) { return std::to_string(n); }

using Exchange = Instruments::OptionExchange;

bool notAnswering(std::int32_t status) { return status == 1 || status == 12 || status == 52; }

// ---- Finding and opening ----

const std::string kNotConnected =
    std::string("The instrument MAY NOT be connected; if connected, retry after disconnecting and reconnecting the "
                "instrument. This error can happen after the computer was in 'Sleep' mode.") +
    EOL +
    "IMPORTANT: Velquor cannot use the instrument if i1Profiler is opened at the same time; Velquor can stay "
    "opened while you close i1Profiler." +
    EOL +
    "If an X-Rite device service left by an early version of i1Profiler is running, stop it in the desktop's "
    "system monitor; this will make the instrument available for Velquor. This can be done while Velquor is "
    "opened.";

const std::string kProfilerOpen =
    "IMPORTANT: Velquor cannot use the instrument if i1Profiler is open at the same time; Velquor can stay opened "
    "while you close i1Profiler.";

bool checkDevice(I1Family f, std::string& msg) {
    InstrumentNameInternal.clear();
    InstrumentType.clear();
    Instrument_SN.clear();
    Instrument_UVfilter.clear();
    Integer& handle = handleOf(f);
    bool listedHere = false, openedHere = false;
    try {
        if (handle == 0) {
            alignas(8) std::array<std::uint8_t, 256> list{};
            std::int32_t count = 0;
            const std::int32_t s = Vendor::I1::GetDevices(f, list.data(), &count);
            std::uint64_t* devices = nullptr;
            std::memcpy(&devices, list.data(), sizeof devices);
            if (s != 0 || count <= 0 || !devices) {
                msg = s == 12 ? kNotConnected : "UNKNOWN DEVICE STATUS (Error code: " + num(s) + ")." + EOL;
                return false;
            }
            handle = static_cast<Integer>(devices[0]);  // further devices are ignored
            listedHere = true;
            const std::int32_t o = Vendor::I1::OpenDevice(f, static_cast<std::uint64_t>(handle));
            if (o != 0) {
                // Nothing was opened: no handle is kept, so the next attempt lists and opens anew.
                handle = 0;
                msg += o == 52 ? "A USB communication error occurred; try to disconnect and reconnect the "
                                 "instrument (Error code: " + num(o) + ")." + EOL
                               : "Device connected but it CANNOT BE ACCESSED (Error code: " + num(o) + ")." + EOL;
                return false;
            }
            openedHere = true;
        }

        Exchange ex(f, handle);
        const auto type = ex.get("DeviceTypeKey");
        if (type.status != 0) {
            msg += "Device connected but CANNOT GET THE DEVICE TYPE (Error code: " + num(type.status) + ").";
            if (type.status == 11)
                msg += std::string(" This error can happen after the computer was in 'Sleep' mode.") +
                       " First disconnect and reconnect the instrument, then reselect the instrument.";
            msg += EOL + kProfilerOpen;
            return false;
        }
        if (type.text.empty()) {
            msg += std::string("Device connected but NO DEVICE INFO.") + EOL;
            return false;
        }
        std::string name;
        if (f == I1Family::Pro) {
            if (sameText(type.text, "i1Pro")) name = sameText(ex.get("HWRevision").text, "E") ? "i1Pro2" : "i1Pro";
        } else {
            if (sameText(type.text, "i1Pro3(SA)")) name = "i1Pro3(SA)";
            if (sameText(type.text, "i1Pro3(LA)")) name = "i1Pro3(LA)";
        }
        if (name.empty()) {
            msg += "Device connected but UNKNOWN INSTRUMENT (" + type.text + ")." + EOL;
            return false;
        }
        // The mode search compares bytes exactly.
        if (ex.get("AvailableMeasurementModes").text.find("AmbientLightSpot") == std::string::npos) name += "NoAmb";
        const std::string serial = ex.get("SerialNumber").text;
        std::string uv;
        if (f == I1Family::Pro) {
            if (containsText(name, "i1Pro2")) {
                const std::string ill = ex.get("AvailableIlluminationsKey").text;
                uv = containsText(ill, "M2") && !containsText(ill, "M0") && !containsText(ill, "M1") ? "1" : "0";
            } else {
                uv = sameText(ex.get("HasUVcutFilter").text, "1") ? "1" : "0";
            }
        }
        Instrument_SN = serial;
        Instrument_UVfilter = uv;
        InstrumentNameInternal = name;
        return true;
    } catch (const Vendor::BindError& e) {
        if (listedHere && !openedHere) handle = 0;  // listed but never opened
        msg = kNotConnected + EOL + e.brief();
        return false;
    }
}

// ---- Measurement setup ----

struct StepTexts {
    const char* key;
    const char* read;
    const char* write;
};

constexpr StepTexts kProSteps[] = {
    {"MeasurementMode", "Cannot read the i1Pro/i1Pro 2 'Measurement' mode (Error code: ",
     "Cannot set the i1Pro/i1Pro 2 'Measurement' mode (Error code: "},
    {"ResultIndexKey", "Cannot read the i1Pro/i1Pro 2 'Measurement Condition' setting (Error code: ",
     "Cannot set the i1Pro/i1Pro 2 'Measurement Condition' (Error code: "},
    {"RecognitionKey", "Cannot read the i1Pro/i1Pro 2 'Patch Recognition' setting (Error code: ",
     "Cannot set the i1Pro/i1Pro 2 for FLASH measurements (Error code: "},
    {"Colorimetric.Illumination", "Cannot read the i1Pro/i1Pro 2 'Illuminant' setting (Error code: ",
     "Cannot set the i1Pro/i1Pro 2 'Illuminant' (Error code: "},
    {"Colorimetric.Observer", "Cannot read the i1Pro/i1Pro 2 'Observer' setting (Error code: ",
     "Cannot set the i1Pro/i1Pro 2 'Observer' (Error code: "},
    {"ColorSpaceDescription.Type", "Cannot read the i1Pro/i1Pro 2 'Color Space' setting (Error code: ",
     "Cannot set the i1Pro/i1Pro 2 'Color Space' to XYZ (Error code: "},
    {"AdaptiveMeasurement", "Cannot read the i1Pro 2 'Adaptive measurement' setting (Error code: ",
     "Cannot set the i1Pro 2 'Adaptive measurement' mode (Error code: "},
};

constexpr StepTexts kPro3Steps[] = {
    {"MeasurementMode", "Cannot read the i1Pro 3 'Measurement' mode (Error code: ",
     "Cannot set the i1Pro 3 'Measurement' mode (Error code: "},
    {"ResultIndexKey", "Cannot read the i1Pro 3 'Measurement Condition' setting (Error code: ",
     "Cannot set the i1Pro 3 'Measurement Condition' (Error code: "},
    {"RecognitionKey", "", ""},  // not used by the i1Pro 3
    {"Colorimetric.Illumination", "Cannot read the i1Pro 3 'Illuminant' setting (Error code: ",
     "Cannot set the i1Pro 3 'Illuminant' (Error code: "},
    {"Colorimetric.Observer", "Cannot read the i1Pro 3 'Observer' setting (Error code: ",
     "Cannot set the i1Pro 3 'Observer' (Error code: "},
    {"ColorSpaceDescription.Type", "Cannot read the i1Pro 3 'Color Space' setting (Error code: ",
     "Cannot set the i1Pro 3 'Color Space' to XYZ (Error code: "},
    {"AdaptiveMeasurement", "Cannot read the i1Pro 3 'Adaptive measurement' setting (Error code: ",
     "Cannot set the i1Pro 3 'Adaptive measurement' mode (Error code: "},
};

enum Step { kMode, kCondition, kRecognition, kIlluminant, kObserver, kColourSpace, kAdaptive };

bool setDevice(I1Family f, const std::string& mode, const std::string& condition, const std::string& illuminant,
               const std::string& observer, std::string& msg) {
    const StepTexts* texts = f == I1Family::Pro ? kProSteps : kPro3Steps;
    try {
        Exchange ex(f, handleOf(f));
        // Reads the option and writes the wanted value when the device differs.
        auto step = [&](Step s, const std::string& wanted) {
            const auto r = ex.get(texts[s].key);
            if (r.status != 0) {
                msg = texts[s].read + num(r.status) + ").";
                return false;
            }
            if (sameText(r.text, wanted)) return true;
            const std::int32_t w = ex.set(texts[s].key, wanted);
            if (w != 0) {
                msg = texts[s].write + num(w) + ").";
                return false;
            }
            return true;
        };
        if (!step(kMode, mode) || !step(kCondition, condition)) return false;
        if (f == I1Family::Pro && sameText(mode, "AmbientLightScan") && !step(kRecognition, "RecognitionFlash"))
            return false;
        if (!step(kIlluminant, illuminant) || !step(kObserver, observer) || !step(kColourSpace, "CIEXYZ"))
            return false;
        if (!sameText(mode, "EmissionSpot") && !sameText(mode, "AmbientLightSpot")) return true;

        const auto r = ex.get(texts[kAdaptive].key);
        if (r.status != 0) {
            msg = texts[kAdaptive].read + num(r.status) + ").";
            return false;
        }
        std::string& pref = f == I1Family::Pro ? Prefi1Pro2_Adaptive : Prefi1Pro3_Adaptive;
        if (!sameText(pref, "YES") && !sameText(pref, "NO")) pref = "NO";
        const bool yes = sameText(pref, "YES");
        if ((r.text == "0" && yes) || (r.text == "1" && !yes)) {
            const std::int32_t w = ex.set(texts[kAdaptive].key, yes ? "1" : "0");
            if (w != 0) {
                msg = texts[kAdaptive].write + num(w) + ").";
                return false;
            }
        }
        return true;
    } catch (const Vendor::BindError& e) {
        msg = e.brief();
        return false;
    }
}

// ---- Calibration status ----

// The leading number of a text, truncated toward zero; 0 when there is none.
Integer leadingInteger(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::size_t start = i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    bool digits = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, digits = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, digits = true;
    }
    if (!digits) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
        if (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
            i = j;
        }
    }
    const double v = std::strtod(text.substr(start, i - start).c_str(), nullptr);
    if (!(v == v)) return 0;
    if (v >= 9.2e18) return INT64_MAX;
    if (v <= -9.2e18) return INT64_MIN;
    return static_cast<Integer>(v);
}

Integer calibrationLimit(I1Family f) {
    const std::string& n = InstrumentNameInternal;
    if (f == I1Family::Pro) {
        const bool pro2 = sameText(n, "i1Pro2"), pro2NoAmb = sameText(n, "i1Pro2NoAmb");
        switch (i1_measureMode) {
            case 0: return pro2 || pro2NoAmb ? 3600 : 1800;
            case 1: return pro2 ? 14400 : 1800;
            case 2: return pro2 || pro2NoAmb ? 7200 : 3600;
            case 3: return pro2 ? 3600 : 1800;
            default: return 0;
        }
    }
    const bool known = sameText(n, "i1Pro3(SA)") || sameText(n, "i1Pro3(LA)");
    switch (i1_measureMode) {
        case 0:
        case 2: return 43200;
        case 1:
        case 3: return known ? 2678400 : 0;
        default: return 0;
    }
}

bool calStatus(I1Family f, Integer& seconds, Integer& count) {
    const char* model = f == I1Family::Pro ? "i1Pro/i1Pro 2" : "i1Pro 3";
    const Integer limit = calibrationLimit(f);
    try {
        Exchange ex(f, handleOf(f));
        const std::string time = ex.get("TimeSinceLastCalibration").text;
        seconds = leadingInteger(time);
        if (time.empty()) {
            Messages::show(std::string("The program cannot verify the last calibration time of the ") + model + ".");
            return true;
        }
        const bool overdue = seconds > limit || seconds < 0;
        const std::string measured = ex.get("MeasureCount").text;
        count = leadingInteger(measured);
        if (measured.empty()) {
            Messages::show(std::string("The program cannot verify the number of measurements of the ") + model +
                           " since last calibration.");
            return true;
        }
        return count > 1800 || overdue;
    } catch (const Vendor::BindError&) {
        return true;  // cannot be judged: the caller calibrates, and the calibration reports it
    }
}

// ---- Calibration ----

std::function<void()>& locationWindow() {
    static std::function<void()> w;
    return w;
}
std::function<void()>& patchWindow() {
    static std::function<void()> w;
    return w;
}

// The display white-point step of an emission calibration, then the test of
// its result. False when the calibration must end (the user has been told).
bool whitePointStep(bool beepOnCommunicationProblem) {
    Messages::modal("WhitePointLocation", [] {
        if (locationWindow()) locationWindow()();
        return 0;
    });
    if (WhitePointCalDisplay != 2)
        Messages::modal("WhiteCalPatch", [] {
            if (patchWindow()) patchWindow()();
            return 0;
        });
    if (WP_CalReturnCode2 == 1) {
        InstrumentNotConnected();
        return false;
    }
    if (WP_CalReturnCode2 != 0) {
        if (beepOnCommunicationProblem) Feedback::beep();
        InstrumentNameInternal.clear();
        Instruments::refreshPanel();
        Messages::show(std::string("ERROR: Calibration could not be completed because of a communication problem "
                                   "with the instrument.") +
                       EOL + EOL + Instruments::kReconnectAdvice);
        return false;
    }
    return true;
}

std::string emissionSuccessText() {
    return CalWPsuccess ? std::string("EMISSION calibration successful!")
                        : std::string("WARNING: The basic instrument EMISSION calibration was successful but there "
                                      "was a serious problem with the White Point calibration!") +
                              EOL + EOL + "We recommend that you redo the calibration.";
}

enum class CalMode { Emission, Ambient, Flash, Reflectance, ReflectanceM3, Other };

CalMode calModeOf(const std::string& mode, I1Family f) {
    if (sameText(mode, "EmissionSpot")) return CalMode::Emission;
    if (sameText(mode, "AmbientLightSpot")) return CalMode::Ambient;
    if (f == I1Family::Pro && sameText(mode, "AmbientLightScan")) return CalMode::Flash;
    if (sameText(mode, "ReflectanceSpot")) return CalMode::Reflectance;
    if (f == I1Family::Pro && sameText(mode, "DualReflectanceSpot")) return CalMode::Reflectance;
    if (f == I1Family::Pro3 && sameText(mode, "ReflectanceM3Spot")) return CalMode::ReflectanceM3;
    return CalMode::Other;
}

bool calibratePro(bool showPrompts) {
    Exchange ex(I1Family::Pro, i1Pro2_Handle);
    const auto m = ex.get("MeasurementMode");
    if (notAnswering(m.status)) {
        InstrumentNotConnected();
        return false;
    }
    if (m.status != 0 || m.text.empty()) {
        Feedback::beep();
        Messages::show("Calibration: Cannot read the i1Pro/i1Pro 2 'Measurement' mode (Error code: " +
                       num(m.status) + ")." + EOL + "The calibration is cancelled!" + EOL +
                       "You can check the instrument connection by clicking on the 'Info' button.");
        return false;
    }
    const std::string mode = m.text;
    const CalMode kind = calModeOf(mode, I1Family::Pro);

    std::int32_t c = 0;
    if (kind != CalMode::Other) {
        if (showPrompts) {
            const char* title = kind == CalMode::Emission  ? "EMISSION CALIBRATION STEP-1"
                                : kind == CalMode::Ambient ? "AMBIENT CALIBRATION"
                                : kind == CalMode::Flash   ? "FLASH CALIBRATION"
                                                           : "REFLECTANCE CALIBRATION";
            Feedback::beep();
            Messages::show(std::string(title) + EOL +
                           "Remove the AMBIENT DIFFUSER if installed. Place the instrument on its BASE (white "
                           "tile). When ready, press the 'Return' or 'Enter' keys or close this message window.");
        }
        Feedback::WaitCursor wait;
        if (kind == CalMode::Ambient || kind == CalMode::Flash) {
            // Both ambient modes are calibrated: first the other one, then back.
            const char* other = kind == CalMode::Ambient ? "AmbientLightScan" : "AmbientLightSpot";
            if (ex.set("MeasurementMode", other) != 0) {
                c = ex.calibrate();
            } else {
                c = ex.calibrate();
                if (ex.set("MeasurementMode", kind == CalMode::Ambient ? "AmbientLightSpot" : "AmbientLightScan") ==
                    0)
                    c = ex.calibrate();
            }
        } else {
            c = ex.calibrate();
        }
    }

    if (notAnswering(c)) {
        InstrumentNotConnected();
        return false;
    }
    if (c != 0) {
        const std::string head = "The 'i1Pro/i1Pro 2 (XRGA)' calibration is NOT successful!";
        Feedback::beep();
        if (c == 13)
            Messages::show(head + EOL + EOL + "Make sure the instrument is on its base, and retry.");
        else if (c == 53)
            Messages::show(head + EOL + EOL +
                           "There is a USB power problem; make sure your USB connection provides sufficient power. "
                           "You can also try another USB cable.");
        else if (c == 54)
            Messages::show(head + EOL + EOL +
                           "Make sure the instrument is on its base and that the white tile is visible, and retry.");
        else
            Messages::show("The 'i1Pro/i1Pro 2 (XRGA)' calibration is NOT successful (Error code: " + num(c) + ")." +
                           EOL + EOL + "Please retry.");
        return false;
    }

    ex.set("SimulateLampRestore", "0");  // status not examined

    if (kind == CalMode::Reflectance && containsText(InstrumentNameInternal, "i1Pro2")) {
        // An i1Pro 2 also calibrates its other reflectance mode.
        Feedback::WaitCursor wait;
        const bool dual = sameText(mode, "DualReflectanceSpot");
        if (ex.set("MeasurementMode", dual ? "ReflectanceSpot" : "DualReflectanceSpot") == 0) {
            ex.calibrate();
            ex.set("MeasurementMode", mode);
        }
    }

    // Only an emission calibration measures the white point; a calibration in
    // another mode never answers for an older white-point result.
    if (kind == CalMode::Emission && !whitePointStep(true)) return false;

    switch (kind) {
        case CalMode::Reflectance:
            if (showPrompts) {
                Feedback::beep();
                Messages::show("REFLECTANCE calibration successful!");
            }
            break;
        case CalMode::Emission:
            if (showPrompts) Feedback::beep();
            Messages::show(emissionSuccessText());
            break;
        case CalMode::Ambient:
        case CalMode::Flash:
            if (showPrompts) Feedback::beep();
            Messages::show(std::string(kind == CalMode::Ambient ? "AMBIENT" : "FLASH") +
                           " calibration successful!" + EOL + EOL +
                           "Now mount the AMBIENT DIFFUSER on the instrument and remove its BLACK CAP. ");
            break;
        default: break;
    }
    return true;
}

bool calibratePro3(bool needPolarizer) {
    Exchange ex(I1Family::Pro3, i1Pro3_Handle);
    const auto m = ex.get("MeasurementMode");
    if (notAnswering(m.status)) {
        InstrumentNotConnected();
        return false;
    }
    if (m.status != 0 || m.text.empty()) {
        Messages::show("Calibration: Cannot read the instrument 'Measurement' mode (Error code: " + num(m.status) +
                       ")." + EOL + "The calibration is cancelled!" + EOL +
                       "You can check the instrument connection by clicking on the 'Info' button.");
        return false;
    }
    const std::string mode = m.text;
    if (needPolarizer) {
        const auto p = ex.get("HasPolarizer");
        if (p.status == 0 && p.text == "0") {
            Messages::show(std::string("Calibration: This instrument DOES NOT SUPPORT the M3 POLARIZER.") + EOL +
                           "The calibration is cancelled!" + EOL +
                           "Try to calibrate the instrument in the M0/M1/M2 conditions.");
            return false;
        }
        if (p.status != 0) {
            Messages::show("Calibration: Cannot check if the instrument supports the M3 POLARIZER (Error code: " +
                           num(p.status) + ")." + EOL + "The calibration is cancelled!" + EOL +
                           "Try to calibrate the instrument in the M0/M1/M2 conditions.");
            return false;
        }
    }
    const std::string model = containsText(InstrumentNameInternal, "i1Pro3(SA)") ? "i1Pro 3" : "i1Pro 3 Plus";
    const CalMode kind = calModeOf(mode, I1Family::Pro3);

    std::int32_t c = 0;
    const char* label = "";
    if (kind != CalMode::Other) {
        const char* title = "";
        const char* leadIn = "Mount the STANDARD HEAD. Place the ";
        switch (kind) {
            case CalMode::Reflectance:
                title = "REFLECTANCE CALIBRATION";
                label = "Reflectance Spot";
                break;
            case CalMode::ReflectanceM3:
                title = "REFLECTANCE CALIBRATION (M3)";
                leadIn = "Mount the M3 (Polarizer) HEAD. Place the ";
                label = "M3 Reflectance Spot";
                break;
            case CalMode::Emission:
                title = "EMISSION CALIBRATION STEP 1";
                label = "Emission Spot";
                break;
            default:
                title = "AMBIENT CALIBRATION";
                leadIn = "Remove the AMBIENT HEAD if installed. Place the ";
                label = "Ambient Spot";
                break;
        }
        Feedback::beep();
        Messages::show(std::string(title) + EOL + leadIn + model + " on its BASE (white tile). " +
                       "When ready, press the 'Return' or 'Enter' keys or close this message window.");
        Feedback::WaitCursor wait;
        c = ex.calibrate();
    }
    if (notAnswering(c)) {
        InstrumentNotConnected();
        return false;
    }
    if (c != 0) {
        std::string advice = "Please retry.";
        if (c == 13 || c == 24 || c == 54)
            advice = "Make sure the instrument is on its base, with the white tile visible, and retry.";
        else if (c == 21)
            advice = "The STANDARD HEAD is either NOT INSTALLED or NOT LOCKED; please check.";
        else if (c == 22)
            advice = "The POLARIZER HEAD is either NOT INSTALLED or NOT LOCKED; please check.";
        else if (c == 53)
            advice = "USB power problem: Check the cable, the connections, or try another port/hub.";
        Messages::show("The " + model + " < " + label + " > calibration is NOT successful (Error code: " + num(c) +
                       ")." + EOL + EOL + advice);
        return false;
    }

    if (kind == CalMode::Emission && !whitePointStep(false)) return false;

    switch (kind) {
        case CalMode::Reflectance:
            Feedback::beep();
            Messages::show("REFLECTANCE calibration successful!");
            break;
        case CalMode::ReflectanceM3:
            Feedback::beep();
            Messages::show("M3 REFLECTANCE calibration successful!");
            break;
        case CalMode::Emission: Messages::show(emissionSuccessText()); break;
        case CalMode::Ambient:
            Messages::show(std::string("AMBIENT calibration successful!") + EOL + EOL +
                           "Now mount the AMBIENT HEAD on the instrument. ");
            break;
        default: break;
    }
    return true;
}

// A library or function that cannot be bound during a calibration is the
// instrument not answering.
template <class Body>
bool guardedCalibration(Body body) {
    try {
        return body();
    } catch (const Vendor::BindError&) {
        InstrumentNotConnected();
        return false;
    }
}

}  // namespace

bool i1Pro2_checkDevice(std::string& msg) { return checkDevice(I1Family::Pro, msg); }
bool i1Pro3_checkDevice(std::string& msg) { return checkDevice(I1Family::Pro3, msg); }

bool i1Pro2_setDevice(const std::string& mode, const std::string& condition, const std::string& illuminant,
                      const std::string& observer, std::string& msg) {
    return setDevice(I1Family::Pro, mode, condition, illuminant, observer, msg);
}
bool i1Pro3_setDevice(const std::string& mode, const std::string& condition, const std::string& illuminant,
                      const std::string& observer, std::string& msg) {
    return setDevice(I1Family::Pro3, mode, condition, illuminant, observer, msg);
}

bool I1Pro2_CalStatus(Integer& seconds, Integer& count) { return calStatus(I1Family::Pro, seconds, count); }
bool I1Pro3_CalStatus(Integer& seconds, Integer& count) { return calStatus(I1Family::Pro3, seconds, count); }

bool i1Pro2_Cal(bool showPrompts) {
    return guardedCalibration([&] { return calibratePro(showPrompts); });
}
bool i1Pro3_Cal(bool needPolarizer) {
    return guardedCalibration([&] { return calibratePro3(needPolarizer); });
}

}  // namespace GlobalVariables

namespace Instruments {

void setWhitePointWindows(std::function<void()> location, std::function<void()> patch) {
    GlobalVariables::locationWindow() = std::move(location);
    GlobalVariables::patchWindow() = std::move(patch);
}

void showWhitePointWindows() {
    Messages::modal("WhitePointLocation", [] {
        if (GlobalVariables::locationWindow()) GlobalVariables::locationWindow()();
        return 0;
    });
    if (GlobalVariables::WhitePointCalDisplay != 2)
        Messages::modal("WhiteCalPatch", [] {
            if (GlobalVariables::patchWindow()) GlobalVariables::patchWindow()();
            return 0;
        });
}

}  // namespace Instruments
