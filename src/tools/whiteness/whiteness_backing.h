// The backing checks of the Whiteness tool, free of widgets: the black
// backing's average reflection density and density range over 400-700 nm,
// the white backing's chroma, lightness and reflectance at eight
// checkpoints, each with the verdict text and whether it complies.
#pragma once
#include <array>
#include <string>

namespace WhitenessBacking {

using Spectrum = std::array<double, 36>;  // 380-730 nm, 10 nm steps

struct BlackVerdict {
    double Davg = 0, Drange = 0;  // Drange in per cent of Davg
    std::string text;
    bool compliant = false;
};
BlackVerdict checkBlack(const Spectrum& reflectance);

// One checkpoint: wavelength (nm), least reflectance factor, measured value.
using Checkpoint = std::array<double, 3>;
struct WhiteVerdict {
    std::array<Checkpoint, 8> checkpoints{};
    std::string text;
    bool compliant = false;
};
// lab: L*, a*, b* and lch: L*, C*ab, hab of the backing (D50, 2°).
WhiteVerdict checkWhite(const Spectrum& reflectance, const std::array<double, 3>& lab,
                        const std::array<double, 3>& lch);

}  // namespace WhitenessBacking
