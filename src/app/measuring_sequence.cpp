#include "app/measuring_sequence.h"

#include "app/widgets/window_history.h"

#include <QCursor>
#include <QGuiApplication>
#include <algorithm>

#include "colour/spectral/computable_values.h"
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
    WindowHistory::endRunningSteps();
    const WaitCursor wait;
    return Vendor::I1::TriggerMeasurement(sdkFamily(f), handle(f));
}

namespace {

// The library's values widened to double, when the tools can compute with them.
template <std::size_t N>
int widened(int code, const std::array<float, N>& buffer, std::array<double, N>& values) {
    if (code != 0) return code;
    std::array<double, N> wide{};
    std::copy(buffer.begin(), buffer.end(), wide.begin());
    if (!ComputableValues::computable(wide)) return kValuesTooLarge;
    values = wide;
    return 0;
}

}  // namespace

int readSpectrum(Family f, std::array<double, 36>& spectrum) {
    std::array<float, 36> buffer{};
    return widened(Vendor::I1::GetSpectrum(sdkFamily(f), handle(f), buffer.data(), 0), buffer, spectrum);
}

int readTriStimulus(Family f, std::array<double, 3>& xyz) {
    std::array<float, 3> buffer{};
    return widened(Vendor::I1::GetTriStimulus(sdkFamily(f), handle(f), buffer.data(), 0), buffer, xyz);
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
    if (code == kValuesTooLarge)
        return std::string("The data from the instrument holds ") + ComputableValues::kTooLargeReason + ".";
    return "Cannot get spectral data from the instrument (Error code: " + std::to_string(code) + ").";
}

}  // namespace Measuring
