// WCAG 2.0 contrast of the RGB vs RGB window's two colours: the ratio
// (Lmax + 0.05) / (Lmin + 0.05) of six pairs (side 1 on white, on black, on
// side 2; side 2 on white, on black, on side 1) with the AA and AAA verdicts
// for normal (index 0) and large (index 1) text. L is the colour's Y / 100,
// used unchanged.
#pragma once
#include <array>
#include <string>

namespace Wcag {

struct Contrast {
    std::array<double, 6> ratio{};                    // NaN where a side has L + 0.05 <= 0
    std::array<std::array<bool, 6>, 2> AA{}, AAA{};  // [text size][pair]
};

// The verdicts of one ratio: normal-text AA (4.5) and AAA (7), large-text
// AA (3) and AAA (4.5); a ratio equal to a threshold passes, no ratio
// (NaN) passes nothing.
struct Levels {
    bool normalAA = false, normalAAA = false, largeAA = false, largeAAA = false;
};
Levels levels(double ratio);

// Y1, Y2 on the scale where white is 100. A side whose L + 0.05 is not
// positive (a negative Y) gives its pairs no ratio and no verdict.
Contrast compute(double Y1, double Y2);

// The text of a ratio on the contrast canvas: whole above 9.95, else one
// decimal, followed by " : 1"; "-" where there is no ratio.
std::string ratioText(double ratio);

}  // namespace Wcag
