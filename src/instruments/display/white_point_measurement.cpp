#include "instruments/display/white_point_measurement.h"

#include <array>
#include <cstdint>

#include "colour/spectral/colorimetric_tables.h"
#include "instruments/display/white_point.h"
#include "instruments/feedback.h"
#include "instruments/text.h"
#include "platform/message_service.h"
#include "platform/vendor/sdk.h"
#include "state/GlobalVariables.h"

namespace GlobalVariables {
namespace {

using Instruments::EOL;
using Vendor::I1Family;
using Vendor::SpyderModel;

constexpr std::int32_t kNotConnected = 1;
constexpr std::int32_t kTooBright = 13;

void clearFlags() {
    WP_CalReturnCode2 = 0;
    CalWPsuccess = false;
}

// One i1Pro-family reading of the white patch.
void whitePatchI1(I1Family family, Integer handle, const std::string& readFailure) {
    clearFlags();
    const auto device = static_cast<std::uint64_t>(handle);
    std::array<float, 36> spectrum{};
    try {
        std::int32_t r = 0;
        {
            Feedback::WaitCursor wait;
            r = Vendor::I1::TriggerMeasurement(family, device);
            WP_CalReturnCode2 = r;
        }
        if (r == kNotConnected) return;
        if (r == kTooBright) {
            WP_reset();
            Messages::show("WARNING: The white patch is likely too bright (Error code: " + std::to_string(r) + ")." +
                           EOL + "The luminance was set to 160 cd/m2." + EOL + "The CCT was set to D65.");
            WP_CalReturnCode2 = 0;
            return;
        }
        if (r != 0) {
            Messages::show("The system cannot trigger the White Point Luminance measurement (Error code: " +
                           std::to_string(r) + ").");
            return;
        }
        const std::int32_t s = Vendor::I1::GetSpectrum(family, device, spectrum.data(), 0);
        WP_CalReturnCode2 = s;
        if (s == kNotConnected) return;
        if (s != 0) {
            Messages::show(readFailure + std::to_string(s) + ").");
            return;
        }
    } catch (const Vendor::BindError&) {
        WP_CalReturnCode2 = kNotConnected;
        return;
    }

    // Colour-matching sums of the radiance (mW·m⁻²·sr⁻¹·nm⁻¹ every 10 nm), no
    // wavelength step: 6.83 × the Y sum is the luminance in cd/m2.
    const auto& cie2 = *Colour::observerTable10nm(2);
    const auto& cie10 = *Colour::observerTable10nm(10);
    EmissionXYZw2 = {0, 0, 0};
    double y10 = 0;
    for (std::size_t i = 0; i < spectrum.size(); ++i) {
        const double v = spectrum[i];
        EmissionXYZw2[0] += cie2.x[i] * v;
        EmissionXYZw2[1] += cie2.y[i] * v;
        EmissionXYZw2[2] += cie2.z[i] * v;
        y10 += cie10.y[i] * v;
    }
    i1_EmissionK2 = 100 / EmissionXYZw2[1];
    i1_EmissionK10 = 100 / y10;
    i1_EmissionLumCal2 = 6.83 * EmissionXYZw2[1];
    WP_evaluate();
}

// One Spyder reading: X, Y, Z in thousandths.
void whitePatchSpyder(SpyderModel model, const std::string& device) {
    clearFlags();
    std::int64_t x = 0, y = 0, z = 0, origin = 0;
    try {
        std::uint8_t r = 0;
        {
            Feedback::WaitCursor wait;
            r = Vendor::Dc::GetXYZ(model, 120, &x, &y, &z);
        }
        if (r != 1) {
            const std::int64_t code = Vendor::Dc::GetDetailedError(model, &origin);
            Messages::show("Cannot get the White Point data from the " + device + "." + EOL + "Error Code: " +
                           Instruments::hexText(static_cast<std::uint64_t>(code)) + EOL +
                           "Error Origin: " + Instruments::errorOrigin(origin));
            return;
        }
    } catch (const Vendor::BindError&) {
        return;
    }
    EmissionXYZw2 = {double(x) / 1000, double(y) / 1000, double(z) / 1000};
    i1_EmissionLumCal2 = EmissionXYZw2[1];
    WP_evaluate();
}

}  // namespace

void WhitePatchi1Pro2_input() {
    whitePatchI1(I1Family::Pro, i1Pro2_Handle, "Cannot get the White Point data from the i1Pro/i1Pro 2 (Error code: ");
}

void WhitePatchi1Pro3_input() {
    whitePatchI1(I1Family::Pro3, i1Pro3_Handle, "Cannot get the White Point data from the i1Pro 3 (Error code: ");
}

void WhitePatchi1D3_input() {
    clearFlags();
    const auto device = static_cast<std::uint64_t>(i1D3_Handle);
    // The two timing settings; a failed one neither stops the reading nor is told.
    try {
        Vendor::I1d3::SetTargetLCDTime(device, 0.8);
    } catch (const Vendor::BindError&) {
    }
    try {
        Vendor::I1d3::SetIntegrationTime(device, 0.8);
    } catch (const Vendor::BindError&) {
    }
    std::array<double, 3> xyz{};
    std::int32_t s = 0;
    try {
        Feedback::WaitCursor wait;
        s = Vendor::I1d3::MeasureXYZ(device, xyz.data());
    } catch (const Vendor::BindError&) {
        return;
    }
    if (s != 0) {
        Messages::show("Cannot get the White Point data from the i1Display Pro (Error code: " + std::to_string(s) +
                       ").");
        return;
    }
    EmissionXYZw2 = xyz;
    i1_EmissionLumCal2 = EmissionXYZw2[1];
    WP_evaluate();
}

void WhitePatchSpyderX_input() { whitePatchSpyder(SpyderModel::SpyderX, "SpyderX"); }
void WhitePatchSpyder5_input() { whitePatchSpyder(SpyderModel::Spyder5, "Spyder5"); }

}  // namespace GlobalVariables

namespace WhitePoint {

bool measureWith(const std::string& prefInstrument) {
    using namespace GlobalVariables;
    using Instruments::sameText;
    if (sameText(prefInstrument, "i1Display Pro")) WhitePatchi1D3_input();
    else if (sameText(prefInstrument, "i1Pro / i1Pro 2 (XRGA)")) WhitePatchi1Pro2_input();
    else if (sameText(prefInstrument, "i1Pro 3")) WhitePatchi1Pro3_input();
    else if (sameText(prefInstrument, "Spyder5")) WhitePatchSpyder5_input();
    else if (sameText(prefInstrument, "SpyderX")) WhitePatchSpyderX_input();
    else return false;
    return true;
}

}  // namespace WhitePoint
