// Hue angle in degrees, 0 up to 360, of a point (a, b) of an opponent plane:
// 0 for a neutral colour, 90 and 270 on the positive and negative b axis.
#pragma once
#include <cmath>

namespace Colour {

// A point and its opposite (−a, −b) share the line through the origin, and so
// one angle from 0 up to 180 (by arctan(b / a), as the rule is written); the
// point of the lower half takes that angle plus 180. Both hues come from the
// one rounded sum angle + 180 (the upper one less 180 again, which is exact),
// so exact opposites lie exactly 180 apart and the formulas that compare hue
// differences with 180 take the same branch as in exact arithmetic.
inline double hueAngle(double a, double b) {
    constexpr double kDegPerRad = 57.29577951308232;
    const bool lower = b < 0 || (b == 0 && a < 0);
    double line;
    if (a == 0) {
        line = b == 0 ? 0.0 : 90.0;
    } else {
        const double t = kDegPerRad * std::atan(b / a);  // −90 up to 90
        line = (a > 0) != lower ? t : 180 + t;
    }
    const double turned = line + 180;
    if (!lower) return turned - 180;
    return turned < 360 ? turned : turned - 360;
}

}  // namespace Colour
