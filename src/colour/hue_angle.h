// Hue angle in degrees, 0 up to 360, of a point (a, b) of an opponent plane:
// 0 for a neutral colour, 90 and 270 on the positive and negative b axis.
#pragma once
#include <cmath>

namespace Colour {

inline double hueAngle(double a, double b) {
    constexpr double kDegPerRad = 57.29577951308232;
    if (a == 0) return b > 0 ? 90.0 : (b == 0 ? 0.0 : 270.0);
    if (a < 0) return 180 + kDegPerRad * std::atan(b / a);
    if (b < 0) return 360 + kDegPerRad * std::atan(b / a);
    return kDegPerRad * std::atan(b / a);
}

}  // namespace Colour
