#include "tools/rgb/space_copy.h"
#include <array>
#include <cmath>
#include "platform/number_format.h"
#include "state/GlobalVariables.h"
#include "tools/rgb/value_text.h"

namespace RgbSpaceCopy {

namespace {

using Row = std::array<double, 3>;

std::string prefix(int s) { return s == 0 ? "Copy Space #1 data: " : "Copy Space #2 data: "; }

std::string trimLeading(std::string t) {
    const auto start = t.find_first_not_of(" \t");
    return start == std::string::npos ? std::string() : t.substr(start);
}

template <class A>
Row row(const A& a, int s) { return {a[s][0], a[s][1], a[s][2]}; }

// The L*C*h copy of one array: L* and C* on their own value, the hue by its rule.
std::string lchText(const Row& v) {
    using RgbValueText::threeStep;
    return trimLeading("\t" + threeStep(v[0], v[0]) + "\t" + threeStep(v[1], v[1]) + "\t" + RgbValueText::hueCopy(v[2]));
}

}  // namespace

std::string resultCaption(int s, const std::string& text) {
    using namespace GlobalVariables;
    const std::string p = prefix(s);
    if (text == "Hex #") return p + "Hex #";
    if (text == "HSB") return p + "HSB";
    if (text == "HVC        Munsell") return p + "Munsell HVC";
    if (text == "L*C*h") {
        const std::string uv = LabMode[s] != 0 ? "L*C*h (uv)" : "L*C*h (ab)";
        return p + uv + (D50mode[s] != 0 ? " in D50" : "");
    }
    if (text == "xyY") return p + "xyY";
    if (text == "XYZ") return p + "XYZ";
    return {};
}

std::string resultText(const std::string& caption) {
    using namespace GlobalVariables;
    using RgbValueText::threeStep;
    for (int s = 0; s < 2; ++s) {
        const std::string p = prefix(s);
        if (caption.rfind(p, 0) != 0) continue;
        const std::string what = caption.substr(p.size());
        std::string t;
        if (what == "Hex #") {
            for (int j = 0; j < 3; ++j) {
                aString = RgbValueText::hexPair(spRGB[s][j]);
                t += aString;
            }
            return "#" + t;
        }
        if (what == "HSB") {
            for (int j = 0; j < 3; ++j) t += "\t" + Text::formatMask(HSB[s][j], "#");
            return trimLeading(t);
        }
        if (what == "Munsell HVC") return trimLeading(HVC[s][0] + " " + HVC[s][1] + "/" + HVC[s][2]);
        if (what == "L*C*h (ab) in D50") return lchText(row(LCHabD50, s));
        if (what == "L*C*h (uv) in D50") return lchText(row(LCHuvD50, s));
        if (what == "L*C*h (ab)") return lchText(row(LCHab, s));
        if (what == "L*C*h (uv)") return lchText(row(LCHuv, s));
        if (what == "xyY") {
            t = "\t" + Text::formatMask(xyY[s][0], "#.0000") + "\t" + Text::formatMask(xyY[s][1], "#.0000");
            return trimLeading(t + "\t" + threeStep(xyY[s][2], xyY[s][2]));
        }
        if (what == "XYZ") {
            for (int j = 0; j < 3; ++j) t += "\t" + threeStep(std::fabs(XYZ[s][j]), XYZ[s][j]);
            return trimLeading(t);
        }
    }
    return {};
}

std::string rgbCaption(int s) { return prefix(s) + "RGB"; }

std::string rgbText(int s) {
    std::string t;
    for (int c = 0; c < 3; ++c) t += "\t" + Text::formatMask(GlobalVariables::spRGB[s][c], "-#.0");
    return trimLeading(t);
}

std::string labCaption(int s, const std::string& listText) {
    const bool d50 = GlobalVariables::D50mode[s] != 0;
    if (listText == "L*a*b*" || listText == "L*u*v*") return prefix(s) + listText + (d50 ? " in D50" : "");
    return {};
}

std::string labText(const std::string& caption) {
    using namespace GlobalVariables;
    for (int s = 0; s < 2; ++s) {
        const std::string p = prefix(s);
        const std::array<std::pair<std::string, Row>, 4> arrays{{{p + "L*a*b*", row(Lab, s)},
                                                                 {p + "L*a*b* in D50", row(LabD50, s)},
                                                                 {p + "L*u*v*", row(Luv, s)},
                                                                 {p + "L*u*v* in D50", row(LuvD50, s)}}};
        for (const auto& [name, v] : arrays) {
            if (name != caption) continue;
            std::string t;
            for (double x : v) t += "\t" + RgbValueText::threeStep(std::fabs(x), x);
            return trimLeading(t);
        }
    }
    return {};
}

}  // namespace RgbSpaceCopy
