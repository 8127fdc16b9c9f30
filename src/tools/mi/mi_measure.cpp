// Measuring: the reference or the sample (set-up by instrument, calibration
// when due, one trigger, one spectrum or M0, M1 and M2 from it), clearing a
// side, the "Calibrate" button and the two ambient lights. The launcher's
// button poll is off while an instrument road runs and runs again on every
// way out, but after the reflectance trigger's "not connected". A press's
// spectra reach the window only when every call succeeded: a failure leaves
// the side's or the slot's data, results and lamp as they were.
#include "app/measuring_conditions.h"
#include "instruments/poll_pause.h"
#include "app/widgets/option_key_clear.h"
#include "instruments/drivers.h"
#include "instruments/feedback.h"
#include "platform/message_service.h"
#include "platform/vendor/binder.h"
#include "state/GlobalVariables.h"
#include "tools/mi/mi_window.h"

namespace {

using Measuring::Family;

bool setUpReflectance(Family f, std::string& msg) {
    const Measuring::ReflectanceSetUp s = Measuring::reflectanceSetUp(f);
    return Measuring::setUp(f, s.mode, s.condition, "D50", "TwoDegree", msg);
}

// Puts a lamp back to the colour it had unless the road kept its reading,
// also when an exception ends the road.
class LampGuard {
public:
    LampGuard(std::function<void(unsigned)> set, unsigned previous) : set_(std::move(set)), previous_(previous) {}
    ~LampGuard() {
        if (!kept_) set_(previous_);
    }
    LampGuard(const LampGuard&) = delete;
    LampGuard& operator=(const LampGuard&) = delete;
    void keep() { kept_ = true; }

private:
    std::function<void(unsigned)> set_;
    unsigned previous_;
    bool kept_ = false;
};

const std::string kRestored = "\nThe previous data was restored";

}  // namespace

void MI::MI_getData_Action(int side) {
    if (MI_getData[side]->text() == OptionKeyClear::kClear) {
        MiModel::clearSide(data, side, settings(), patchConverter());
        setStatus(side, MiModel::kRed);
        showData();
        return;
    }
    Measuring::runReading([this, side](PollPause& pause) { measure(side, pause); });
}

void MI::measure(int side, PollPause& pause) {
    const Family f = Measuring::family();
    if (f == Family::None) return;
    std::string msg;
    if (!setUpReflectance(f, msg))
        return Messages::show(msg + "\nThe measurement is cancelled!\nCheck the instrument connection with the 'Info' button.");
    GlobalVariables::i1_measureMode = 2;
    if (Measuring::calibrationDue(f)) {
        if (!Measuring::calibrate(f)) return;
        Messages::show(side == 0 ? "Now place the instrument on the REFERENCE and click OK when ready."
                                 : "Now place the instrument on the SAMPLE and click OK when ready.");
    }
    std::array<MiModel::Spectrum36, 3> spectra{};
    {
        LampGuard lamp([this, side](unsigned colour) { setStatus(side, colour); }, data.status[side]);
        setStatus(side, MiModel::kRed);
        if (!readReflectance(side, spectra, pause)) return;
        lamp.keep();
    }
    data.spectrum[side] = spectra;
    MI_input(side);
    data.MI_Instrument[side] = GlobalVariables::PrefInstrument;
    data.MI_Instrument_SN[side] = GlobalVariables::Instrument_SN;
    data.MI_InputFileName[side].clear();
    setStatus(side, MiModel::kGreen);
    updateFlags(side, false);
    Feedback::beep();
    for (int slot = 0; slot < 2; ++slot)
        if (ambientSelected(slot) && data.ambientStatus[slot] == MiModel::kRed)
            Messages::show(MiModel::ambientWarning(slot, GlobalVariables::InstrumentNameInternal,
                                                   MI_getAMBIENT[slot]->isEnabled()));
}

bool MI::readReflectance(int, std::array<MiModel::Spectrum36, 3>& spectra, PollPause& pause) {
    const Family f = Measuring::family();
    const int code = Measuring::trigger(f);
    if (code == Measuring::kInstrumentGone) {
        GlobalVariables::InstrumentNotConnected();
        pause.leaveOff();
        return false;
    }
    if (code != 0) {
        Messages::show(Measuring::triggerFailureText(f, code));
        return false;
    }
    MiModel::Spectrum36 first{};
    if (const int read = Measuring::readSpectrum(f, first); read != 0) {
        Messages::show(f == Family::I1Pro3 ? Measuring::conditionReadFailureText(0, read)
                                           : Measuring::readFailureText(read));
        return false;
    }
    const bool threeConditions = f == Family::I1Pro3 || MeasCondButton[0]->isEnabled();
    if (!threeConditions) {
        // One spectrum, filed under the selected condition; the others read zero.
        for (int c = 0; c < 3; ++c)
            if (MeasCondButton[c]->Value()) spectra[c] = first;
        return true;
    }
    spectra[0] = first;
    for (int c = 1; c < 3; ++c) {
        if (const int set = Measuring::selectCondition(f, c); set != 0) {
            Messages::show(Measuring::conditionSelectFailureText(c, set));
            return false;
        }
        if (const int read = Measuring::readSpectrum(f, spectra[c]); read != 0) {
            Messages::show(Measuring::conditionReadFailureText(c, read));
            return false;
        }
    }
    return true;
}

void MI::Calibrate_Action() { Measuring::calibrateReflectance("D50", "TwoDegree"); }

// ---- Ambient lights ----

bool MI::ambientSelected(int slot) const {
    const QString name = slot == 0 ? QStringLiteral("Amb-1") : QStringLiteral("Amb-2");
    return MI_illuminSel[0]->Text() == name || MI_illuminSel[1]->Text() == name || MI_illuminCII->Text() == name;
}

void MI::MI_getAMBIENT_Action(int slot) {
    if (!Measuring::instrumentConnected()) return GlobalVariables::InstrumentNotConnected();
    PollPause pause;  // runs again on every way out, the trigger's "not connected" included
    const bool had = data.ambientStatus[slot] == MiModel::kGreen;
    bool kept = false;
    try {
        kept = MI_AMBIENTinput(slot);
    } catch (const Vendor::BindError& e) {
        Messages::show(e.brief());
    }
    if (kept) {
        data.MI_AmbInstrument[slot] = GlobalVariables::PrefInstrument;
        data.MI_AmbInstrument_SN[slot] = GlobalVariables::Instrument_SN;
        data.MI_AmbInstrumentDevice[slot] = GlobalVariables::InstrumentNameInternal;
        QLabel* file = MI_GenText[16 + slot];
        file->setText(QStringLiteral("(Illuminant data not saved!)"));
        file->setStyleSheet(QStringLiteral("color: #ff0000;"));
        if (ambientSelected(slot)) recomputeSides();
        Messages::show("Get Ambient: You should now remove the AMBIENT DIFFUSER from the instrument.");
    } else if (had && data.eitherHasData() && ambientSelected(slot)) {
        Messages::show(std::string("Any processed data where '") + (slot == 0 ? "Amb-1" : "Amb-2") +
                       "' was selected will remain unchanged.");
    }
}

bool MI::MI_AMBIENTinput(int slot) {
    const bool had = data.ambientStatus[slot] == MiModel::kGreen;
    LampGuard lamp([this, slot](unsigned colour) { setAmbientStatus(slot, colour); }, data.ambientStatus[slot]);
    if (had) setAmbientStatus(slot, MiModel::kRed);
    auto fail = [had](const std::string& text) {
        Messages::show(had ? text + kRestored : text);
        return false;
    };
    const Family f = Measuring::family();
    if (f == Family::None) return false;
    std::string msg;
    if (!Measuring::setUp(f, "AmbientLightSpot", "Emissive", "Emission", "TwoDegree", msg))
        return had ? fail(msg)
                   : fail(msg + "\nThe measurement is cancelled!\nCheck the instrument connection with the 'Info' button.");
    GlobalVariables::i1_measureMode = 1;
    if (Measuring::calibrationDue(f)) {
        if (!Measuring::calibrate(f)) return false;
        Messages::show("Get Ambient: Now direct the instrument towards the AMBIENT LIGHT source. Click OK when ready.");
    } else {
        Messages::show(
            "Get Ambient: Mount the AMBIENT DIFFUSER on the instrument and direct it towards the light source. Click "
            "OK when ready.");
    }
    const int code = Measuring::trigger(f);
    if (code == Measuring::kInstrumentGone) {
        GlobalVariables::InstrumentNotConnected();
        return false;
    }
    if (code != 0)
        return fail(f == Family::I1Pro3 && code == Measuring::kAmbientHeadMissing
                        ? Measuring::ambientHeadText(code)
                        : "Cannot initiate the 'AMBIENT LIGHT' measurement (Error code: " + std::to_string(code) + ").");
    MiModel::Spectrum36 light{};
    if (const int read = Measuring::readSpectrum(f, light); read != 0) return fail(Measuring::readFailureText(read));
    for (int i = 0; i < 36; ++i) GlobalVariables::spectrumVector[i] = light[i];
    if (!MI_AMBIENTcompute(slot)) return fail("The Illuminance is less than 5 lux. Please redo this measurement.");
    lamp.keep();
    setAmbientStatus(slot, MiModel::kGreen);
    data.AmbientFromInstrument[slot] = true;
    MI_saveAMBIENT[slot]->setEnabled(true);
    Feedback::beep();
    return true;
}

bool MI::MI_AMBIENTcompute(int slot) {
    const bool kept = MiModel::MI_AMBIENTcompute(data, slot);
    if (kept) MI_GenText[slot]->setText(QString::fromStdString(data.ambientSummary[slot]));
    return kept;
}
