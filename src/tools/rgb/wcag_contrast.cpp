#include "tools/rgb/wcag_contrast.h"

#include <cmath>
#include <limits>

#include "platform/number_format.h"

namespace Wcag {

Levels levels(double r) {
    Levels l;
    l.normalAA = r >= 4.5;
    l.normalAAA = r >= 7;
    l.largeAA = r >= 3;
    l.largeAAA = r >= 4.5;
    return l;
}

Contrast compute(double Y1, double Y2) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double a = Y1 / 100 + 0.05, b = Y2 / 100 + 0.05;
    const bool ok1 = a > 0, ok2 = b > 0;
    Contrast c;
    c.ratio[0] = ok1 ? 1.05 / a : nan;
    c.ratio[1] = ok1 ? a / 0.05 : nan;
    c.ratio[2] = ok1 && ok2 ? (a > b ? a / b : b / a) : nan;
    c.ratio[5] = c.ratio[2];
    c.ratio[3] = ok2 ? 1.05 / b : nan;
    c.ratio[4] = ok2 ? b / 0.05 : nan;
    for (int k = 0; k < 6; ++k) {
        const Levels l = levels(c.ratio[k]);  // comparisons with NaN are false: no verdict
        c.AA[0][k] = l.normalAA;
        c.AAA[0][k] = l.normalAAA;
        c.AA[1][k] = l.largeAA;
        c.AAA[1][k] = l.largeAAA;
    }
    return c;
}

std::string ratioText(double ratio) {
    if (std::isnan(ratio)) return "-";
    return Text::formatMask(ratio, ratio > 9.95 ? "#" : "#.0") + " : 1";
}

}  // namespace Wcag
