// "Get RAL" and "Calibrate": one reflectance reading under D65 and the 10°
// observer, each delivered condition's tristimulus values (to L*a*b*) and
// spectrum (to the patch), and the calibration in the tool's set-up. The
// results reach the window only when every condition was read, so a failed
// read leaves the shown measurement whole. Around every instrument operation
// the launcher's button poll is paused; it runs again at every end but the
// not-connected ones.
#include "app/measuring_conditions.h"
#include "colour/xyz_conversions.h"
#include "instruments/drivers.h"
#include "platform/message_service.h"
#include "platform/vendor/binder.h"
#include "state/GlobalVariables.h"
#include "instruments/instrument_display_name.h"
#include "tools/ral/ral_window.h"

namespace {

namespace GV = GlobalVariables;

const char* const kNames[3] = {"M0", "M1", "M2"};

std::string tristimulusFailureText(int c, int code) {
    if (code == Measuring::kValuesTooLarge) return Measuring::conditionReadFailureText(c, code);
    return std::string("Cannot get ") + kNames[c] + " tristimulus data from the instrument (Error code: " +
           std::to_string(code) + ").";
}

}  // namespace

void RAL::RALget_Action() {
    Measuring::runReading([this](PollPause& pause) { measure(pause); });
}

void RAL::measure(PollPause& pause) {
    const Measuring::Family f = Measuring::family();
    const Measuring::ReflectanceSetUp s = Measuring::reflectanceSetUp(f);
    std::string msg;
    if (!Measuring::setUp(f, s.mode, s.condition, "D65", "TenDegree", msg)) {
        Messages::show(msg + "\nThe measurement is cancelled!\nCheck the instrument connection with the 'Info' button.");
        return;
    }
    GV::i1_measureMode = 2;
    if (Measuring::calibrationDue(f)) {
        if (!Measuring::calibrate(f)) return;
        Messages::show("Now place the instrument on the SAMPLE and click OK when ready.");
    }
    setStatus(kRed);
    if (!Measuring::triggerOrTell(f, pause)) return;
    // Every delivered condition into a buffer first.
    std::array<std::array<double, 3>, 3> lab = RAL_Lab;
    std::array<std::array<double, 36>, 3> spectra = RALspectrum;
    for (int c = 0; c < 3; ++c) {
        if (f != Measuring::Family::I1Pro3 && s.conditions.find(kNames[c]) == std::string::npos) continue;
        if (const int r = Measuring::selectCondition(f, c); r != 0) {
            Messages::show(Measuring::conditionSelectFailureText(c, r));
            return;
        }
        std::array<double, 3> xyz{};
        if (const int r = Measuring::readTriStimulus(f, xyz); r != 0) {
            Messages::show(tristimulusFailureText(c, r));
            return;
        }
        GV::XYZvector[0] = xyz[0];
        GV::XYZvector[1] = xyz[1];
        GV::XYZvector[2] = xyz[2];
        GV::XYZ2Lab("D65", 10);
        lab[c] = {GV::LabVector[0], GV::LabVector[1], GV::LabVector[2]};
        if (const int r = Measuring::readSpectrum(f, spectra[c]); r != 0) {
            Messages::show(Measuring::conditionReadFailureText(c, r));
            return;
        }
    }
    RAL_MeasCond = s.conditions;
    RAL_Lab = lab;
    RALspectrum = spectra;
    measuredInstrument = Instruments::displayName(GV::InstrumentNameInternal, GV::PrefInstrument);
    measuredSerial = GV::Instrument_SN;
    for (int c = 0; c < 3; ++c) {
        if (conditionMeasured(c)) {
            RAL_input(c);
        } else {
            const QString na = QString::fromLatin1(kNames[c]) + QStringLiteral(" N.A.");
            for (int r = 0; r < 3; ++r) RALdata[c + 3 * r]->setText(na);
        }
    }
}

void RAL::Calibrate_Action() { Measuring::calibrateReflectance("D65", "TenDegree"); }

void RAL::setStatus(unsigned colour) {
    RALstatus->setFill(QColor::fromRgb(colour));
    RALstatus->repaint();
}
