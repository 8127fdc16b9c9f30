#include "app/measuring_sequence.h"

#include <QCursor>
#include <QGuiApplication>

#include "instruments/drivers.h"
#include "platform/vendor/sdk.h"
#include "state/GlobalVariables.h"

namespace Measuring {

namespace {

Vendor::I1Family sdkFamily(Family f) { return f == Family::I1Pro3 ? Vendor::I1Family::Pro3 : Vendor::I1Family::Pro; }

std::uint64_t handle(Family f) {
    return static_cast<std::uint64_t>(f == Family::I1Pro3 ? GlobalVariables::i1Pro3_Handle : GlobalVariables::i1Pro2_Handle);
}

// The wait cursor while the instrument works; the arrow again afterwards.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

}  // namespace

Family family() {
    if (GlobalVariables::PrefInstrument == "i1Pro / i1Pro 2 (XRGA)") return Family::I1Pro2;
    if (GlobalVariables::PrefInstrument == "i1Pro 3") return Family::I1Pro3;
    return Family::None;
}

bool instrumentConnected() { return !GlobalVariables::InstrumentNameInternal.empty(); }

bool setUp(Family f, const std::string& mode, const std::string& condition, const std::string& illuminant,
           const std::string& observer, std::string& msg) {
    if (f == Family::I1Pro3) return GlobalVariables::i1Pro3_setDevice(mode, condition, illuminant, observer, msg);
    return GlobalVariables::i1Pro2_setDevice(mode, condition, illuminant, observer, msg);
}

bool calibrationDue(Family f) {
    if (GlobalVariables::InstrumentCalRequired) return true;
    GlobalVariables::Integer seconds = 0, count = 0;
    return f == Family::I1Pro3 ? GlobalVariables::I1Pro3_CalStatus(seconds, count)
                               : GlobalVariables::I1Pro2_CalStatus(seconds, count);
}

bool calibrate(Family f, bool polariser) {
    const bool ok = f == Family::I1Pro3 ? GlobalVariables::i1Pro3_Cal(polariser) : GlobalVariables::i1Pro2_Cal(true);
    if (ok) GlobalVariables::InstrumentCalRequired = false;
    return ok;
}

int trigger(Family f) {
    const WaitCursor wait;
    return Vendor::I1::TriggerMeasurement(sdkFamily(f), handle(f));
}

int readSpectrum(Family f, std::array<double, 36>& spectrum) {
    std::array<float, 36> buffer{};
    const int code = Vendor::I1::GetSpectrum(sdkFamily(f), handle(f), buffer.data(), 0);
    if (code == 0)
        for (std::size_t i = 0; i < buffer.size(); ++i) spectrum[i] = buffer[i];
    return code;
}

int readTriStimulus(Family f, std::array<double, 3>& xyz) {
    std::array<float, 3> buffer{};
    const int code = Vendor::I1::GetTriStimulus(sdkFamily(f), handle(f), buffer.data(), 0);
    if (code == 0)
        for (std::size_t i = 0; i < 3; ++i) xyz[i] = buffer[i];
    return code;
}

std::string triggerFailureText(Family f, int code) {
    return std::string("Cannot initiate the ") + (f == Family::I1Pro3 ? "i1Pro 3" : "i1Pro/i1Pro 2") +
           " measurement (Error code: " + std::to_string(code) + ").";
}

std::string ambientHeadText(int code) {
    return "The AMBIENT HEAD is either NOT INSTALLED or NOT LOCKED; please fix before redoing the measurement "
           "(Error code: " +
           std::to_string(code) + ").";
}

std::string readFailureText(int code) {
    return "Cannot get spectral data from the instrument (Error code: " + std::to_string(code) + ").";
}

}  // namespace Measuring
