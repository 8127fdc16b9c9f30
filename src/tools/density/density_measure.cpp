// Measuring in the Density window: the paper and patch buttons' road (poll
// off, connected?, set-up, calibration when due, prompts), the reading of
// M0, M1 and M2 from one trigger (or one condition, or M3), and the storing
// of a paper or patch reading. The poll runs again on every way out.
#include "app/measuring_conditions.h"
#include "instruments/poll_pause.h"
#include "colour/iso/status_density.h"
#include "colour/lab_inverse.h"
#include "colour/spectral/spectral_colorimetry.h"
#include "instruments/drivers.h"
#include "instruments/feedback.h"
#include "platform/message_service.h"
#include "platform/vendor/binder.h"
#include "state/GlobalVariables.h"
#include "tools/density/density_compute.h"
#include "tools/density/density_window.h"

namespace {

using Measuring::Family;
using Spectra4 = std::array<std::array<double, 36>, 4>;

std::string code(int n) { return "(Error code: " + std::to_string(n) + ")."; }

// The texts of a failed i1Pro 3 (or i1Pro 3 Plus) trigger, by code.
std::string pro3TriggerText(int n, bool plus) {
    const std::string head = std::string(plus ? "Cannot trigger the i1Pro 3 Plus " : "Cannot trigger the i1Pro 3 ") + code(n);
    switch (n) {
        case 21: return head + "\nThe STANDARD HEAD is either NOT INSTALLED or NOT LOCKED; please check.";
        case 22: return head + "\nThe POLARIZER HEAD is either NOT INSTALLED or NOT LOCKED; please check.";
        case 52:
            return head +
                   "\nUSB communication error: Try to disconnect and reconnect the instrument. Also check the cable, "
                   "the connections, or try another port/hub.";
        case 53: return head + "\nUSB power problem: Check the cable, the connections, or try another port/hub.";
        default: return head;
    }
}

// The V values of spectrumVector under D50 and the 2° observer.
std::array<double, 3> vxyzOfSpectrumVector() {
    GlobalVariables::spectrumCOMP("D50", 2, "XYZ");
    const auto& xyz = GlobalVariables::XYZvector;
    std::array<double, 3> v{};
    GlobalVariables::XYZ2Vxyz({xyz[0], xyz[1], xyz[2]}, v);
    return v;
}

}  // namespace

bool Density::setUpReflectance(Family f, std::string& msg) {
    using namespace GlobalVariables;
    std::string mode = "ReflectanceSpot", condition = "M0";
    if (f == Family::I1Pro2) {
        if (Instrument_UVfilter == "1") condition = "M2";
        else if (InstrumentNameInternal == "i1Pro2" || InstrumentNameInternal == "i1Pro2NoAmb") mode = "DualReflectanceSpot";
    } else if (DM3_mode) {
        mode = "ReflectanceM3Spot";
        condition = "M3";
    }
    if (!Measuring::setUp(f, mode, condition, "D50", "TwoDegree", msg)) return false;
    GlobalVariables::i1_measureMode = 2;
    return true;
}

bool Density::prepareReading(bool& calibrated) {
    calibrated = false;
    const Family f = Measuring::family();
    if (f == Family::None) return false;  // no reflectance reading with this instrument
    std::string msg;
    if (!setUpReflectance(f, msg)) {
        Messages::show(msg + "\nThe measurement is cancelled!\nCheck the instrument connection with the 'Info' button.");
        return false;
    }
    if (Measuring::calibrationDue(f)) {
        if (!Measuring::calibrate(f, DM3_mode)) return false;  // it has shown its own messages
        calibrated = true;
    }
    return true;
}

void Density::computeComplete(std::initializer_list<int> tests) {
    const DataSet& set = active();
    for (int t : tests)
        for (int m = 0; m < 5; ++m) {
            if (!DensityData::isComplete(set, t, m)) continue;
            if (DM3_mode) DM3_COMP(t, m);
            else D_COMP(t, m);
        }
}

void Density::densityPaperGet_Action() {
    Measuring::runReading([this](PollPause&) {
        bool calibrated = false;
        if (!prepareReading(calibrated)) return;
        if (calibrated) Messages::show("Now place the instrument on the PAPER and click OK when ready.");
        D_PAPERinput();
        computeComplete({0, 1, 2, 3, 4});
        redisplay();
    });
}

void Density::densityGet_Action(int index) {
    if (index < 0 || index > 2) return;
    Measuring::runReading([this, index](PollPause&) {
        bool calibrated = false;
        if (!prepareReading(calibrated)) return;
        bool samplePrompt = calibrated;
        if (!D_WBASEsel[0]->Value() && !active().PAPERmeasured) {
            Messages::show(
                "The PAPER substrate needs to be measured first. Place the instrument on the PAPER and click OK when "
                "ready.");
            if (!D_PAPERinput()) return;
            computeComplete({0, 3, 4});
            samplePrompt = true;
        }
        if (samplePrompt) Messages::show("Now place the instrument on the SAMPLE and click OK when ready.");
        if (DM3_mode) DM3_input(index);
        else D_input(index);
    });
}

void Density::Calibrate_Action() {
    Measuring::runReading([this](PollPause&) {
        const Family f = Measuring::family();
        if (f == Family::None) return;
        std::string msg;
        if (!setUpReflectance(f, msg)) {
            Messages::show(msg + "\nCalibration cannot proceed!\nCheck the instrument connection with the 'Info' button.");
            return;
        }
        Measuring::calibrate(f, DM3_mode);
    });
}

bool Density::D_readSpectra(Spectra4& spectra, bool paper) {
    using GlobalVariables::spectrumVector;
    spectra = {};
    const Family f = Measuring::family();
    const std::string cancel = paper ? "This PAPER measurement is cancelled!" : "This measurement is cancelled!";
    auto fail = [paper](const std::string& text) {
        if (!paper) Feedback::beep();
        Messages::show(text);
        return false;
    };
    int n = Measuring::trigger(f);
    if (n == Measuring::kInstrumentGone) {
        GlobalVariables::InstrumentNotConnected();
        return false;
    }
    if (n != 0) {
        if (paper) return fail("Cannot initiate the 'White base PAPER' measurement " + code(n));
        if (f == Family::I1Pro3) return fail(pro3TriggerText(n, DM3_mode));
        return fail("Cannot initiate the 'Density' measurement " + code(n) + "\n\n" + cancel);
    }
    std::array<double, 36> s{};
    if ((n = Measuring::readSpectrum(f, s)) != 0) {
        const bool pro3Patch = !paper && f == Family::I1Pro3;
        const char* what = !pro3Patch ? "spectral data" : DM3_mode ? "the M3 spectral data" : "the M0 spectral data";
        if (n == Measuring::kValuesTooLarge) return fail(Measuring::readFailureText(n) + "\n\n" + cancel);
        return fail(std::string("Cannot get ") + what + " from the instrument " + code(n) + "\n\n" + cancel);
    }
    if (DM3_mode && f == Family::I1Pro3) {  // one M3 spectrum
        spectra[3] = spectrumVector = s;
        return true;
    }
    if (f == Family::I1Pro3 || MeasCondButton[0]->isEnabled()) {
        std::array<std::array<double, 36>, 3> read{};
        read[0] = s;
        for (int c = 1; c < 3; ++c) {
            const std::string name = "M" + std::to_string(c);
            if ((n = Measuring::selectCondition(f, c)) != 0)
                return fail("Cannot set the " + name + " 'Measurement Condition' " + code(n) + "\n\n" + cancel);
            if ((n = Measuring::readSpectrum(f, read[c])) != 0)
                return fail(n == Measuring::kValuesTooLarge
                                ? Measuring::conditionReadFailureText(c, n) + "\n\n" + cancel
                                : "Cannot get " + name + " spectral data from the instrument " + code(n) + "\n\n" + cancel);
            if (MeasCondButton[c]->Value()) spectrumVector = read[c];
        }
        if (MeasCondButton[0]->Value()) spectrumVector = read[0];
        for (int c = 0; c < 3; ++c) spectra[c] = read[c];
        return true;
    }
    // One condition: filed under the selected one.
    for (int c = 0; c < 3; ++c)
        if (MeasCondButton[c]->Value()) spectra[c] = spectrumVector = s;
    return true;
}

bool Density::D_PAPERinput() {
    using namespace GlobalVariables;
    Spectra4 spectra;
    if (!D_readSpectra(spectra, true)) return false;
    DataSet& set = active();
    std::array<double, 5> d{};
    D_ISO(spectrumVector, DensityCompute::statusName(densitySelect->Text().toStdString()), d);
    for (int c = 0; c < 4; ++c) set.paper[c] = d[c];
    for (int w = 0; w < 36; ++w)
        for (int c = DM3_mode ? 3 : 0; c < (DM3_mode ? 4 : 3); ++c) D_paperSpectrum[w][c] = spectra[c][w];
    set.paperVxyz = vxyzOfSpectrumVector();
    set.PAPERmeasured = true;
    D_PAPERstatus->setFill(QColor::fromRgb(DensityData::kGreen));
    D_PAPERstatus->repaint();
    if (D_WBASEsel[1]->Value()) {
        densityStatus[static_cast<int>(lastDensityStatus)]->setFill(QColor::fromRgb(DensityData::kRed));
        densityStatus[static_cast<int>(lastDensityStatus)]->repaint();
    }
    Feedback::beep();
    return true;
}

void Density::D_input(int patch) { input(patch, false); }
void Density::DM3_input(int patch) { input(patch, true); }

void Density::input(int patch, bool m3) {
    using namespace GlobalVariables;
    Spectra4 spectra;
    if (!D_readSpectra(spectra, false)) return;  // the slot keeps its values, flags and oval
    DataSet& set = m3 ? DM3_data : D_data;
    const int t = static_cast<int>(test_), m = static_cast<int>(D_meas);
    std::array<double, 5> d{};
    D_ISO(spectrumVector, DensityCompute::statusName(densitySelect->Text().toStdString()), d);
    const int c0 = m3 ? 3 : 0, c1 = m3 ? 4 : 3;
    for (int w = 0; w < 36; ++w)
        for (int c = c0; c < c1; ++c) {
            const double v = spectra[c][w];
            switch (t) {
                case 0: D_densSpectrum[w][c][m] = v; break;
                case 1: D_DAspectrum[w][c][patch][m] = v; break;
                case 2: D_TRAPspectrum[w][c][patch][m] = v; break;
                case 3: D_PCspectrum[w][c][patch][m] = v; break;
                default: D_HGSspectrum[w][c][m] = v; break;
            }
        }
    switch (t) {
        case 0: set.densAbs[m] = d; break;
        case 1:
            set.DAin[m][patch] = d;
            set.DAinVxyz[m][patch] = vxyzOfSpectrumVector();
            break;
        case 2: set.TRAPin[m][patch] = d; break;
        case 3: set.PCin[m][patch] = d; break;
        default: set.HGSin[m] = d; break;
    }
    auto& flags = set.testStatus[t][m];
    flags[patch] = true;
    bool all = true;
    for (int p = 0; p < DensityData::patchCount(t); ++p) all = all && flags[p];
    flags[DensityData::kCompleteFlag] = all;
    if (all) i1_densityValid = true;
    if (DensityData::completeCount(set, t) >= 2) D_showAvg->setEnabled(true);
    if (all) D_grabRefButton->setEnabled(true);
    D_COMPcolor(t, m, patch, spectrumVector);
    if (m3) DM3_COMP(t, m);
    else D_COMP(t, m);
    D_MEASstatus[patch * 5 + m]->setFill(QColor::fromRgb(DensityData::kGreen));
    updateFlags(patch, false);
    const bool finished = nextD_sample() == 0;
    if (D_AutoSel->Value() && (t == 0 || t == 4 || finished || flagsLocked)) {
        nextD_meas = m + 1 > 4 ? 0 : m + 1;
        const int next = static_cast<int>(nextD_meas);
        select(D_measNum[next], [this, next] { D_measNum_Action(next); });
    } else {
        if (t == 1 || t == 3) D_CopyButtonStatus(t, m);
        redisplay();
    }
    Feedback::beep();
}
