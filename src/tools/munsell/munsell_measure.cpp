// "Measure" and "Calibrate" of the Munsell window: one reflectance reading
// set up under D50 and the 2° observer, the spectrum of each delivered
// condition (M0, M1, M2) converted under C/2° to L*a*b* and Munsell notation,
// and the calibration in the same set-up. The spectra, the condition set and
// the instrument that measured reach the window together, only when every
// condition was read, so a failed reading leaves the shown measurement whole,
// its lamp included.
// Around every instrument operation the launcher's button poll is paused; it
// runs again at every end but the not-connected ones.
#include <cmath>

#include "app/measuring_conditions.h"
#include "colour/munsell_drivers.h"
#include "colour/spectral/spectral_colorimetry.h"
#include "instruments/drivers.h"
#include "app/desktop.h"
#include "instruments/instrument_display_name.h"
#include "platform/message_service.h"
#include "platform/vendor/binder.h"
#include "state/GlobalVariables.h"
#include "tools/munsell/munsell_window.h"

namespace {

namespace GV = GlobalVariables;

const char* const kNames[3] = {"M0", "M1", "M2"};

}  // namespace

void Munsell::MunsellGet_Action() {
    Measuring::runReading([this](PollPause& pause) { measure(pause); });
}

void Munsell::measure(PollPause& pause) {
    const Measuring::Family f = Measuring::family();
    if (f == Measuring::Family::None) return;
    const Measuring::ReflectanceSetUp s = Measuring::reflectanceSetUp(f);
    std::string msg;
    if (!Measuring::setUp(f, s.mode, s.condition, "D50", "TwoDegree", msg)) {
        Messages::show(msg + "\nThe measurement is cancelled!\nCheck the instrument connection with the 'Info' button.");
        return;
    }
    GV::i1_measureMode = 2;
    if (Measuring::calibrationDue(f)) {
        if (!Measuring::calibrate(f)) return;
        Messages::show("Now place the instrument on the SAMPLE and click OK when ready.");
    }
    // Red while reading; a reading that does not complete puts the lamp back
    // as it was, since the measurement it stands for is still held and shown.
    struct LampDuringReading {
        OvalLight* lamp;
        QColor before;
        bool done = false;
        ~LampDuringReading() {
            if (done) return;
            lamp->setFill(before);
            lamp->repaint();
        }
    } reading{MunsellStatus, MunsellStatus->fill()};
    MunsellStatus->setFill(QColor(255, 0, 0));
    MunsellStatus->repaint();
    if (!Measuring::triggerOrTell(f, pause)) return;
    // Every condition of the set into a buffer first; an i1Pro 3 always delivers M0-M2.
    std::array<std::array<double, 36>, 3> spectra = SPECTRUMin;
    for (int c = 0; c < 3; ++c) {
        if (f != Measuring::Family::I1Pro3 && s.conditions.find(kNames[c]) == std::string::npos) continue;
        if (const int r = Measuring::selectCondition(f, c); r != 0) {
            Messages::show(Measuring::conditionSelectFailureText(c, r));
            return;
        }
        if (const int r = Measuring::readSpectrum(f, spectra[std::size_t(c)]); r != 0) {
            Messages::show(Measuring::conditionReadFailureText(c, r));
            return;
        }
    }
    SPECTRUMin = spectra;
    Munsell_MeasCond = s.conditions;
    measuredInstrument = Instruments::displayName(GV::InstrumentNameInternal, GV::PrefInstrument);
    measuredSerial = GV::Instrument_SN;
    measuredCalStandard = MunsellExport::calibrationStandard(GV::InstrumentNameInternal);
    reading.done = true;
    Munsell_input();
}

void Munsell::Calibrate_Action() { Measuring::calibrateReflectance("D50", "TwoDegree"); }

bool Munsell::conditionHeld(int c) const { return Munsell_MeasCond.find(kNames[c]) != std::string::npos; }

void Munsell::Munsell_input() {
    using namespace GlobalVariables;
    // Conversion pass under C/2°, before any patch work reuses the shared vectors.
    for (int k = 0; k < 3; ++k) {
        if (!conditionHeld(k)) continue;
        const auto& spectrum = SPECTRUMin[std::size_t(k)];
        for (std::size_t i = 0; i < 36; ++i) spectrumVector[i] = spectrum[i];
        spectrumCOMP("C", 2, "L*a*b*");
        const Vec3 lab{LabVector[0], LabVector[1], LabVector[2]};
        for (std::size_t c = 0; c < 3; ++c) LABinMx[c][std::size_t(k)] = lab[c];
        const bool finite = std::isfinite(lab[0]) && std::isfinite(lab[1]) && std::isfinite(lab[2]);
        // A spectrum with a non-finite value has no notation.
        const std::array<std::string, 3> hvc =
            finite ? Colour::MunsellDrivers::convertLabC(lab) : std::array<std::string, 3>{"N.A.", "N.A.", "N.A."};
        for (std::size_t c = 0; c < 3; ++c) HVCoutMx[c][std::size_t(k)] = hvc[c];
    }
    for (int k = 0; k < 3; ++k)
        if (conditionHeld(k))
            Munsell_COMPcolor(SPECTRUMin[std::size_t(k)], RGB_displayMx[std::size_t(k)], RGB_clipMx[std::size_t(k)],
                              RGB_clipColorMx[std::size_t(k)]);
    MunsellStatus->setFill(QColor(0, 255, 0));
    MunsellStatus->repaint();
    PatchCanvas->update();
    Munsell_display();
    Desktop::beep();
}
