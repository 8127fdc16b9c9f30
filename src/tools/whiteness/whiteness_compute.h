// The Whiteness tool's computations, free of widgets: whiteness and tint by
// CIE-GANZ 82, CIE-Uchida and CIELAB-HE 2007 with their range checks,
// brightness without and with the UV filter, fluorescence and opacity, and
// the texts they put into the window's result fields.
#pragma once
#include <array>
#include <optional>
#include <string>

namespace WhitenessCompute {

using Spectrum = std::array<double, 36>;  // 380-730 nm, 10 nm steps

enum Formula { CieGanz = 0, CieUchida = 1, CielabHe = 2 };
inline const std::array<std::string, 3> kFormulaNames = {"CIE-GANZ 82", "CIE-Uchida", "CIELAB-HE 2007"};

// What the stored readings give (the paper inputs: 0 on black, 1 on white, 2 with the UV filter).
struct Inputs {
    std::array<bool, 3> present{};       // the input's lamp is green
    std::array<double, 3> xyY65{};       // paper on white: x, y, Y (D65, 2°)
    std::array<double, 3> lab65_10{};    // paper on white: L*, a*, b* (D65, 10°)
    Spectrum onWhite{}, withFilter{};    // reflectance factors of inputs 1 and 2
    double Y50onBlack = 0, Y50onWhite = 0;  // Y (D50, 2°) of inputs 0 and 1
};

// The results; a result whose inputs are missing keeps its previous value.
struct Results {
    std::array<double, 3> CIE{}, tint{};
    std::array<bool, 3> valid{};
    std::array<std::string, 3> message{};
    std::array<double, 2> brightness{};  // 0 on white, 1 with the UV filter
    double opacity = 0;
    bool operator==(const Results&) const = default;
};

// Whiteness, tint, validity and message of the three formulas (paper on white present).
void computeWhiteness(const Inputs& in, Results& r);
// Brightness of a reflectance spectrum in per cent (perfect white 100).
double brightness(const Spectrum& reflectance);
// Every result that the present inputs allow.
void compute(const Inputs& in, Results& r);

// The field texts that a run writes; an empty optional leaves the field as it was.
struct Display {
    std::optional<std::string> whiteness, tint, whitenessMessage;  // WhData(3), WhData(4), WhMsgText(0)
    std::optional<std::string> brightness, brightnessFilter;      // WhData(5), WhData(6)
    bool clearBrightnessHint = false;                              // WhMsgText(1) emptied
    std::optional<std::string> opacity;                           // WhData(7); WhMsgText(2) emptied
    std::optional<std::string> fluorescence;                      // WhData(8); WhMsgText(3) "(= Brightness difference)"
};
Display display(const Inputs& in, const Results& r, const std::string& formulaText);

// A number in a mask, or "N.A." when it is not finite.
std::string valueText(double v, const char* mask);
// L*, a*, b* as "-#.00" below magnitude 0.95, else "-#.0", joined by " / ".
std::string Wh_LabFormat(const std::array<double, 3>& lab);

}  // namespace WhitenessCompute
