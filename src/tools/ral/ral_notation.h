// The RAL DESIGN notation of a CIELAB colour (D65, 10°): hue, lightness and
// chroma as whole numbers (H = hab, L = L*, C = C*ab), computed, not looked
// up. Greys (C*ab rounding to 0) take the hue "000"; a chromatic colour
// whose hue rounds to 0° or 360° takes "360", as RAL DESIGN writes red.
#pragma once
#include <array>
#include <string>

namespace RalNotation {

// The three texts: hue (three digits), lightness and chroma (at least two
// digits, a lone "0" for a value below 0.5).
struct HLC {
    std::string hue, lightness, chroma;
};

// From L*, C*ab and hab.
HLC fromLCh(double L, double C, double h);

// Lab2RAL: the colour through LabVector and Lab2LCh (both left set), the
// texts into elements 0-2 of `texts` (further elements untouched), and the
// notation "HHH-LL-CC" returned.
template <std::size_t N>
std::string Lab2RAL(const std::array<double, 3>& lab, std::array<std::string, N>& texts);
std::string Lab2RAL(const double* lab, std::string* texts);

// The window's cell: the three texts joined by three blanks.
std::string cellText(const HLC& hlc);

}  // namespace RalNotation

template <std::size_t N>
std::string RalNotation::Lab2RAL(const std::array<double, 3>& lab, std::array<std::string, N>& texts) {
    static_assert(N >= 3, "the notation needs three texts");
    return Lab2RAL(lab.data(), texts.data());
}
