#include "tools/rgb/deck_copy.h"

#include <array>
#include <cmath>

#include "platform/number_format.h"
#include "state/GlobalVariables.h"
#include "tools/rgb/value_text.h"

namespace RgbDeckCopy {

namespace {

using Row = std::array<double, 3>;

std::string prefix(int s) { return s == 0 ? "Copy Deck #1 data: " : "Copy Deck #2 data: "; }

// Three values by the magnitude rule, joined by tabs.
std::string magnitudes(const Row& v) {
    using RgbValueText::threeStep;
    return threeStep(std::fabs(v[0]), v[0]) + "\t" + threeStep(std::fabs(v[1]), v[1]) + "\t" +
           threeStep(std::fabs(v[2]), v[2]);
}

std::string lch(const Row& v) {
    using RgbValueText::threeStep;
    return threeStep(std::fabs(v[0]), v[0]) + "\t" + threeStep(std::fabs(v[1]), v[1]) + "\t" +
           RgbValueText::hueCopy(v[2]);
}

}  // namespace

std::string xyzCaption(int s, const std::string& popupText) {
    using namespace GlobalVariables;
    const std::string p = prefix(s);
    if (popupText == "HVC        Munsell") return p + "Munsell HVC";
    if (popupText == "L*C*h")
        return p + (LabModeDeck[s] != 0 ? "L*C*h (uv)" : "L*C*h (ab)") + (D50modeDeck[s] != 0 ? " in D50" : "");
    if (popupText == "xyY" || popupText == "XYZ") return p + popupText;
    return {};
}

std::string labCaption(int s, const std::string& popupText) {
    if (popupText != "L*a*b*" && popupText != "L*u*v*") return {};
    return prefix(s) + popupText + (GlobalVariables::D50modeDeck[s] != 0 ? " in D50" : "");
}

std::string text(int s, const std::string& caption) {
    using namespace GlobalVariables;
    const std::string p = prefix(s);
    if (caption.rfind(p, 0) != 0) return {};
    const std::string what = caption.substr(p.size());
    const bool one = s == 0;
    if (what == "XYZ") return magnitudes(one ? D1XYZ : D2XYZ);
    if (what == "xyY") {
        const Row& v = one ? D1xyY : D2xyY;
        return Text::formatMask(v[0], "#.0000") + "\t" + Text::formatMask(v[1], "#.0000") + "\t" +
               RgbValueText::threeStep(std::fabs(v[2]), v[2]);
    }
    if (what == "Munsell HVC") {
        const auto& h = one ? D1HVC : D2HVC;
        const std::string t = h[0] + " " + h[1] + "/" + h[2];
        const auto start = t.find_first_not_of(" \t");
        return start == std::string::npos ? std::string() : t.substr(start);
    }
    if (what == "L*C*h (ab)") return lch(one ? D1LCHab : D2LCHab);
    if (what == "L*C*h (uv)") return lch(one ? D1LCHuv : D2LCHuv);
    if (what == "L*C*h (ab) in D50") return lch(one ? D1LCHabD50 : D2LCHabD50);
    if (what == "L*C*h (uv) in D50") return lch(one ? D1LCHuvD50 : D2LCHuvD50);
    if (what == "L*a*b*") return magnitudes(one ? D1Lab : D2Lab);
    if (what == "L*a*b* in D50") return magnitudes(one ? D1LabD50 : D2LabD50);
    if (what == "L*u*v*") return magnitudes(one ? D1Luv : D2Luv);
    if (what == "L*u*v* in D50") return magnitudes(one ? D1LuvD50 : D2LuvD50);
    return {};
}

}  // namespace RgbDeckCopy
