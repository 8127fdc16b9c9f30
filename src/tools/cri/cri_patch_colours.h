// The display colours of the CRI window's sample patches and hue bins: each
// plane's samples adapted from that plane's white to D50 and converted
// through the window's display transforms into unclamped R'G'B' (0-255)
// with the " ! " mark of a colour outside the display's gamut. A conversion
// that fails or gives no number leaves neutral grey with the mark, never the
// colour of the sample before. No Qt.
#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "platform/lcms/display_transforms.h"

namespace CRIPatches {

inline constexpr double kReferenceGrey = 196, kTestGrey = 172, kFailedGrey = 128;
inline constexpr const char* kOutOfGamut = " ! ";

// RGB[plane][component][sample], Clip[plane][sample]; plane 0 reference, 1 test.
template <std::size_t N>
struct PatchColours {
    std::array<std::array<std::array<double, N>, 3>, 2> RGB{};
    std::array<std::array<std::string, N>, 2> Clip{};
    // Reference 196, test 172, no marks: the empty state.
    void fillGrey() {
        for (int k = 0; k < 2; ++k) {
            for (auto& c : RGB[k]) c.fill(k == 0 ? kReferenceGrey : kTestGrey);
            Clip[k].fill(std::string());
        }
    }
};
using BinColours = std::array<std::array<double, 16>, 3>;  // [component][bin]

// One colour: XYZvector adapted with the CAT_matrix in force (negatives
// clipped) and converted; false (grey) for a failure or a non-number.
bool convertXYZ(const double xyz[3], const Lcms::DisplayTransforms& t, double rgb[3], bool& outside);

// Builds CAT_matrix from the white (XYZw2_AmbTransfer, "Amb" to D50, 2°).
void adaptFrom(const double white[3]);

// Converts samples 0 … count − 1 of both planes of `xyz` (plane ×
// component × entry, the plane's white at entry `white`).
template <std::size_t M, std::size_t N>
void convertSet(const std::array<std::array<std::array<double, M>, 3>, 2>& xyz, std::size_t white, std::size_t count,
                const Lcms::DisplayTransforms& t, PatchColours<N>& out) {
    for (int k = 0; k < 2; ++k) {
        const double w[3] = {xyz[k][0][white], xyz[k][1][white], xyz[k][2][white]};
        adaptFrom(w);
        for (std::size_t s = 0; s < count; ++s) {
            const double v[3] = {xyz[k][0][s], xyz[k][1][s], xyz[k][2][s]};
            double rgb[3];
            bool outside = false;
            const bool ok = convertXYZ(v, t, rgb, outside);
            for (int c = 0; c < 3; ++c) out.RGB[k][c][s] = rgb[c];
            out.Clip[k][s] = !ok || outside ? kOutOfGamut : "";
        }
    }
}

// The hue bins (component × bin) with the adaptation still in force (that
// of the test plane).
void convertBins(const std::array<std::array<double, 16>, 3>& xyz, const Lcms::DisplayTransforms& t, BinColours& out);

}  // namespace CRIPatches
