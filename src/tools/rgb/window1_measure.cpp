// Measuring into a side of the RGB vs RGB window: the measure buttons' road
// (poll paused, set-up texts, refusal of unsupported whites), the reading
// with its set-up and due calibration for each instrument, the Calibrate
// buttons and the reading taken into the side's input boxes.
#include <QPushButton>

#include "app/measuring_sequence.h"
#include "instruments/poll_pause.h"
#include "colour/xyz_conversions.h"
#include "instruments/drivers.h"
#include "instruments/feedback.h"
#include "instruments/text.h"
#include "platform/message_service.h"
#include "platform/number_format.h"
#include "platform/vendor/binder.h"
#include "platform/vendor/sdk.h"
#include "state/GlobalVariables.h"
#include "tools/rgb/measure_setup.h"
#include "tools/rgb/side_reading.h"
#include "tools/rgb/window1.h"

#include "app/widgets/window_history.h"

namespace GV = GlobalVariables;
using Measuring::Family;

namespace {

std::string codeText(long long n) { return "(Error code: " + std::to_string(n) + ")."; }

const char* const kCheckConnection = "Check the instrument connection with the 'Info' button.";

// The prompt after a calibration that precedes a reading.
std::string placementPrompt(const std::string& mode) {
    if (mode == "AmbientLightSpot") return "Now position the instrument towards the AMBIENT LIGHT. Click OK when ready.";
    return "Now place the instrument on the SAMPLE. Click OK when ready.";
}

GV::DateTime& lastCalDate(const std::string& instrument) {
    if (instrument == "i1Display Pro") return GV::i1D3_LastCalDate;
    if (instrument == "Spyder5") return GV::Spyder5_LastCalDate;
    return GV::SpyderX_LastCalDate;
}

bool isColorimeter(const std::string& instrument) {
    return instrument == "i1Display Pro" || instrument == "Spyder5" || instrument == "SpyderX";
}

}  // namespace

// ---- Measure buttons ----

void Window1::RGB_get_Action(QPushButton& c) { measure(ControlIndex::of(&c)); }

void Window1::pushMeasureButton(Integer index) {
    // The Flash mode hides the buttons: the poll's press runs the road itself.
    if (index >= 0 && index <= 3) measure(int(index));
}

int Window1::sideCondition(int s) const {
    const ControlArray<RadioButton>& cond = s == 0 ? MeasCondButtonSp1 : MeasCondButtonSp2;
    for (int c = 0; c < 3; ++c)
        if (cond[c]->Value()) return c;
    return -1;
}

void Window1::measure(int index) {
    if (index < 0 || index > 3) return;
    const int s = index % 2;
    if (!Measuring::instrumentConnected()) return GV::InstrumentNotConnected();
    PollPause poll;
    try {
        const auto texts = RgbMeasure::setupTexts(GV::PrefInstrument, GV::InstrumentNameInternal, GV::Instrument_UVfilter,
                                                  RGB_modeSel[s]->Text().toStdString(), sideCondition(s));
        const Integer white = GV::spaceIlluminant[std::size_t(s == 0 ? GV::space1ID : GV::space2ID)];
        const bool d50 = GV::D50mode[std::size_t(s)] != 0;
        if (RgbMeasure::reflectanceRefused(texts.mode, white, d50)) {
            Messages::show("This illuminant is not supported directly. Please select the 'L*a*b* / L*u*v* in D50' "
                           "checkbox in Space #" +
                           std::to_string(s + 1) + " and retry.");
            return;
        }
        if (!SetCalMeasure(texts.mode, texts.condition, RgbMeasure::illumination(texts.mode, white, d50), "TwoDegree"))
            return;
        // A reading (by a spectrophotometer or a colorimeter) is the program's
        // change of the window, no part of a step.
        WindowHistory::endRunningSteps();
        if (!i1_input(s, white)) return;
        if (index >= 2) GObuttonPush(s);
    } catch (const Vendor::BindError& e) {
        Messages::show(e.brief() + "\nThe measurement is cancelled!");
    }
}

// ---- One reading ----

bool Window1::SetCalMeasure(const std::string& mode, const std::string& condition, const std::string& illumination,
                            const std::string& observer) {
    const auto entry = RgbMeasure::now();
    if (isColorimeter(GV::PrefInstrument)) {
        const bool i1d3 = GV::PrefInstrument == "i1Display Pro";
        const bool emission = !i1d3 || mode == "Emission";
        if (i1d3 && (mode == "Emission" || mode == "Ambient")) {
            if (!GV::i1D3_checkDiffuser(emission ? "OFF" : "ON")) return false;
            GV::i1_measureMode = emission ? 0 : 1;
        } else if (!i1d3) {
            GV::i1_measureMode = 0;
        }
        if ((!i1d3 || mode == "Emission") &&
            RgbMeasure::colorimeterCalibrationDue(GV::InstrumentCalRequired, lastCalDate(GV::PrefInstrument), entry))
            whitePointCalibration(GV::PrefInstrument, true, entry);
        return colorimeterRoad(mode);
    }
    if (Measuring::family() == Family::None) return false;
    return spectroRoad(mode, condition, illumination, observer);
}

bool Window1::spectroRoad(const std::string& mode, const std::string& condition, const std::string& illumination,
                          const std::string& observer) {
    const Family f = Measuring::family();
    std::string msg;
    if (!Measuring::setUp(f, mode, condition, illumination, observer, msg)) {
        Messages::show(msg + "\nThe measurement is cancelled!\n" + kCheckConnection);
        return false;
    }
    if (const int m = RgbMeasure::measureModeOf(mode); m >= 0) GV::i1_measureMode = m;
    const bool flash = f == Family::I1Pro2 && mode == "AmbientLightScan";
    if (Measuring::calibrationDue(f)) {
        if (!Measuring::calibrate(f, false)) return false;  // the driver has told the user
        if (flash) {
            // The user holds the key next; the poll brings that press back here.
            Messages::show("First close this message box, then position the instrument towards the FLASH source. "
                           "Press and hold the i1Pro key when ready.");
            return false;
        }
        Messages::show(placementPrompt(mode));
    }
    if (flash) Feedback::beep();
    int n = Measuring::trigger(f);
    if (n == Measuring::kInstrumentGone) {
        GV::InstrumentNotConnected();
        return false;
    }
    if (n == Measuring::kAmbientHeadMissing && f == Family::I1Pro3) {
        Messages::show(Measuring::ambientHeadText(n));
        return false;
    }
    if (n != 0) {
        Messages::show("Cannot initiate the measurement " + codeText(n));
        return false;
    }
    std::array<double, 3> xyz{};
    n = Measuring::readTriStimulus(f, xyz);
    if (n == 14 && flash) {
        Messages::show("A flash was not detected!");
        return false;
    }
    if (n != 0) {
        Messages::show(n == Measuring::kValuesTooLarge ? Measuring::readFailureText(n)
                                                       : "Cannot get tristimulus data from the instrument " + codeText(n));
        return false;
    }
    for (std::size_t i = 0; i < 3; ++i) GV::XYZvector[i] = xyz[i];
    return true;
}

bool Window1::colorimeterRoad(const std::string& mode) {
    const std::string& instrument = GV::PrefInstrument;
    if (instrument == "i1Display Pro") {
        const auto device = static_cast<std::uint64_t>(GV::i1D3_Handle);
        const double t = RgbMeasure::i1d3Time(GV::PrefMeasurements, GV::Prefi1D3_DisplayType);
        Vendor::I1d3::SetTargetLCDTime(device, t);
        Vendor::I1d3::SetIntegrationTime(device, t);
        std::array<double, 3> buffer{};
        std::int32_t status = 0;
        {
            Feedback::WaitCursor wait;
            status = mode == "Emission" ? Vendor::I1d3::MeasureXYZ(device, buffer.data())
                                        : Vendor::I1d3::MeasureAmbient(device, buffer.data());
        }
        if (status != 0) {
            Messages::show("Cannot get tristimulus data from the instrument " + codeText(status));
            return false;
        }
        if (mode == "Emission") {
            for (std::size_t i = 0; i < 3; ++i) GV::XYZvector[i] = buffer[i];
            return true;
        }
        // Ambient: Y, x, y in that order.
        GV::xyYvector[2] = buffer[0];
        GV::xyYvector[0] = buffer[1];
        GV::xyYvector[1] = buffer[2];
        if (buffer[2] == 0) GV::XYZvector[0] = GV::XYZvector[1] = GV::XYZvector[2] = 0;
        else GV::xyY2XYZ();
        return true;
    }
    const bool spyder5 = instrument == "Spyder5";
    const auto model = spyder5 ? Vendor::SpyderModel::Spyder5 : Vendor::SpyderModel::SpyderX;
    std::int64_t x = 0, y = 0, z = 0;
    std::uint8_t result = 0;
    {
        Feedback::WaitCursor wait;
        result = Vendor::Dc::GetXYZ(model, std::uint16_t(spyder5 ? RgbMeasure::spyder5Precision(GV::PrefMeasurements) : 0),
                                    &x, &y, &z);
    }
    if (result != 1) {
        std::int64_t origin = 0;
        const std::int64_t code = Vendor::Dc::GetDetailedError(model, &origin);
        Messages::show("Cannot get the XYZ data from the " + instrument + ".\nError Code: " +
                       Instruments::hexText(static_cast<std::uint64_t>(code)) +
                       "\nError Origin: " + (origin != 0 ? "SYSTEM" : "API"));
        return false;
    }
    GV::XYZvector[0] = double(x) / 1000;
    GV::XYZvector[1] = double(y) / 1000;
    GV::XYZvector[2] = double(z) / 1000;
    return true;
}

void Window1::whitePointCalibration(const std::string& instrument, bool measuring,
                                    std::chrono::system_clock::time_point entry) {
    if (measuring)
        Messages::show("EMISSION calibration: Place the " + instrument +
                       " on the white patch which will appear after you close this message box.");
    Instruments::showWhitePointWindows();
    const std::string warning =
        "WARNING: The basic instrument EMISSION calibration was successful but there was a serious problem with the "
        "White Point calibration!\n";
    if (GV::CalWPsuccess)
        Messages::show(measuring ? "EMISSION calibration successful! Now place the instrument on the display area to "
                                   "be measured and click OK when ready."
                                 : "EMISSION calibration successful!");
    else if (measuring)
        Messages::show(warning +
                       "We recommend that you redo the calibration AFTER the next measurement.\n\nNow place the "
                       "instrument on the display area to be measured and click OK when ready.");
    else
        Messages::show(warning + "We recommend that you redo the calibration.");
    lastCalDate(instrument) = entry;
    GV::InstrumentCalRequired = false;
}

// ---- Calibrate buttons ----

void Window1::Calibrate_Action(QPushButton& c) { calibrate(ControlIndex::of(&c)); }

void Window1::calibrate(int s) {
    if (s < 0 || s > 1) return;
    const auto entry = RgbMeasure::now();
    if (!Measuring::instrumentConnected()) return GV::InstrumentNotConnected();
    PollPause poll;
    try {
        const std::string& instrument = GV::PrefInstrument;
        const std::string modeText = RGB_modeSel[s]->Text().toStdString();
        if (instrument == "i1Display Pro") {
            if (modeText == "Ambient") {
                Messages::show("The i1Display Pro requires NO CALIBRATION in AMBIENT mode!");
                poll.leaveOff();
                return;
            }
            if (modeText != "Emission") return;
            if (!GV::i1D3_checkDiffuser("OFF")) {
                poll.leaveOff();
                return;
            }
            GV::i1_measureMode = 0;
            whitePointCalibration(instrument, false, entry);
            return;
        }
        if (instrument == "Spyder5" || instrument == "SpyderX") return whitePointCalibration(instrument, false, entry);
        const Family f = Measuring::family();
        if (f == Family::None) return;
        const auto texts =
            RgbMeasure::setupTexts(instrument, GV::InstrumentNameInternal, GV::Instrument_UVfilter, modeText, sideCondition(s));
        // The i1Pro 3 sets up reflectance with no condition as well.
        const std::string illumination = modeText == "Reflectance" ? "D50" : "Emission";
        std::string msg;
        if (!Measuring::setUp(f, texts.mode, texts.condition, illumination, "TwoDegree", msg)) {
            Messages::show(msg + "\nCalibration cannot proceed!\n" + kCheckConnection);
            return;
        }
        if (const int m = RgbMeasure::measureModeOf(texts.mode); m >= 0) GV::i1_measureMode = m;
        Measuring::calibrate(f, false);
    } catch (const Vendor::BindError& e) {
        Messages::show(e.brief() + "\nCalibration cannot proceed!");
    }
}

// ---- The reading into a side ----

bool Window1::i1_input(int s, Integer whiteRow) {
    std::array<double, 3> values{};
    bool write = false;
    if (const auto refused = RgbMeasure::takeReading(s, whiteRow, values, write); refused != RgbMeasure::Refusal::None) {
        Messages::show(RgbMeasure::refusalText(refused));
        return false;
    }
    // Each box's own handling runs before the next box is written.
    if (write)
        for (int k = 0; k < 3; ++k)
            LabBox[3 * s + k]->writeText(QString::fromStdString(Text::formatMask(float(values[std::size_t(k)]), "-#.000")));
    Feedback::beep();
    LabBox[3 * s]->setFocus();
    LabBox[3 * s]->setSelLength(0);
    updateFlags(s, false);
    return true;
}
