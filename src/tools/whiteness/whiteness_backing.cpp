#include "tools/whiteness/whiteness_backing.h"

#include <algorithm>
#include <cmath>

#include "platform/number_format.h"

namespace WhitenessBacking {

namespace {

// A number in a mask, or "N.A." when it is not finite.
std::string text(double v, const char* mask) { return std::isfinite(v) ? Text::formatMask(v, mask) : "N.A."; }

struct Limit {
    int nm;
    double least;
};
constexpr Limit kCheckpoints[8] = {{400, 0.30}, {410, 0.30}, {420, 0.75}, {450, 0.75},
                                   {460, 0.80}, {670, 0.80}, {680, 0.75}, {700, 0.75}};

}  // namespace

BlackVerdict checkBlack(const Spectrum& r) {
    BlackVerdict v;
    double sum = 0, dMin = 0, dMax = 0;
    bool first = true;
    for (std::size_t i = 2; i <= 32; ++i) {  // 400-700 nm
        const double d = r[i] > 0 ? std::log10(1 / r[i]) : 6.0;
        sum += d;
        dMin = first ? d : std::min(dMin, d);
        dMax = std::max(dMax, d);  // from 0: never below 0
        first = false;
    }
    v.Davg = sum / 31;
    v.text = "Davg=" + text(v.Davg, "-#.00");
    v.compliant = std::isfinite(v.Davg) && v.Davg >= 1.3 && v.Davg <= 1.7;
    v.text += v.Davg < 1.3 ? " (LOW)" : v.Davg > 1.7 ? " (HIGH)" : " (OK)";
    if (v.Davg == 0 || !std::isfinite(v.Davg)) {
        // A range relative to no density is no number: it cannot pass.
        v.Drange = std::nan("");
        v.text += "; Drange=N.A.% (HIGH)";
        v.compliant = false;
        return v;
    }
    v.Drange = 100 * (dMax - dMin) / v.Davg;
    if (std::fabs(v.Drange) > 5) {
        v.text += "; Drange=" + text(v.Drange, v.Drange > 99.5 ? "-#" : "-#.0") + "% (HIGH)";
        v.compliant = false;
    } else {
        v.text += "; Drange=" + text(v.Drange, "-#.0") + "% (OK)";
    }
    return v;
}

WhiteVerdict checkWhite(const Spectrum& r, const std::array<double, 3>& lab, const std::array<double, 3>& lch) {
    WhiteVerdict v;
    const double C = lch[1];
    v.text = "C*=" + text(C, "-#.00");
    v.compliant = C <= 3.0;
    v.text += C > 3.0 ? " (HIGH)" : " (OK)";
    int below = 0;
    for (std::size_t k = 0; k < 8; ++k) {
        const auto pos = static_cast<std::size_t>((kCheckpoints[k].nm - 380) / 10);
        v.checkpoints[k] = {double(kCheckpoints[k].nm), kCheckpoints[k].least, r[pos]};
        if (r[pos] < kCheckpoints[k].least) ++below;
    }
    if (lab[0] > 97) {
        v.text += "; L*=" + text(lab[0], "-#.0") + " (HIGH)";
        v.compliant = false;
    } else if (below == 0) {
        v.text += "; Refl.: OK";
    } else {
        v.text += "; Refl.: LOW (for " + std::to_string(below) + " of 8 pts)";
        v.compliant = false;
    }
    return v;
}

}  // namespace WhitenessBacking
