#include "tools/ral/ral_notation.h"

#include <cmath>

#include "colour/lab_inverse.h"
#include "state/GlobalVariables.h"

namespace RalNotation {

namespace {

// "#": the value rounded to a whole number (halves away from zero), no sign,
// empty for 0.
std::string wholeText(double v) {
    const double r = std::round(v);
    if (!(std::fabs(r) >= 1)) return {};
    return std::to_string(static_cast<long long>(std::fabs(r)));
}

std::string padded(std::string s, std::size_t width, bool repeat) {
    if (s.size() < width) s.insert(0, repeat ? width - s.size() : 1, '0');
    return s;
}

}  // namespace

HLC fromLCh(double L, double C, double h) {
    HLC out;
    out.lightness = padded(wholeText(L), 2, false);
    out.chroma = padded(wholeText(C), 2, false);
    if (std::round(C) == 0) {
        out.hue = "000";
    } else {
        out.hue = padded(wholeText(h), 3, true);
        if (out.hue == "000") out.hue = "360";  // a red just past 0° is written 360
    }
    return out;
}

std::string Lab2RAL(const double* lab, std::string* texts) {
    namespace GV = GlobalVariables;
    const double L = lab[0], a = lab[1], b = lab[2];  // lab may be LabVector itself
    GV::LabVector[0] = L;
    GV::LabVector[1] = a;
    GV::LabVector[2] = b;
    GV::Lab2LCh();
    const HLC hlc = fromLCh(GV::LCHabVector[0], GV::LCHabVector[1], GV::LCHabVector[2]);
    texts[0] = hlc.hue;
    texts[1] = hlc.lightness;
    texts[2] = hlc.chroma;
    return hlc.hue + "-" + hlc.lightness + "-" + hlc.chroma;
}

std::string cellText(const HLC& hlc) { return hlc.hue + "   " + hlc.lightness + "   " + hlc.chroma; }

}  // namespace RalNotation
