// The Whiteness computations: the three whiteness formulas at their range
// edges, the perfect white diffuser as the anchor of every scale,
// brightness, opacity and fluorescence, and the field texts.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/whiteness/whiteness_compute.h"

using namespace WhitenessCompute;

namespace {

// Paper on white with the given D65 (2°) chromaticity and the L*a*b* (D65, 10°).
Inputs paper(double x, double y, double Y, std::array<double, 3> lab = {100, 0, 0}) {
    Inputs in;
    in.present = {false, true, false};
    in.xyY65 = {x, y, Y};
    in.lab65_10 = lab;
    in.onWhite.fill(1.0);
    return in;
}

}  // namespace

TEST(WhitenessCompute, PerfectWhiteDiffuserIsOneHundredOnEveryScale) {
    Results r;
    compute(paper(0.3127, 0.329, 100), r);
    for (int f = 0; f < 3; ++f) {
        EXPECT_NEAR(r.CIE[f], 100, 1e-9) << f;
        EXPECT_NEAR(r.tint[f], 0, 1e-9) << f;
        EXPECT_TRUE(r.valid[f]) << f;
        EXPECT_EQ(r.message[f], "") << f;
    }
    EXPECT_NEAR(r.brightness[0], 100, 1e-12);
}

TEST(WhitenessCompute, CieGanzRangeEdgesAreOutOfRange) {
    Results r;
    // W = 40 exactly (Y 40 at the white point): out of range.
    computeWhiteness(paper(0.3127, 0.329, 40), r);
    EXPECT_DOUBLE_EQ(r.CIE[0], 40);
    EXPECT_FALSE(r.valid[0]);
    EXPECT_EQ(r.message[0], "Whiteness Out-of-Range");
    // W = 5Y − 280: Y 80 and x moved so that W = 120 exactly.
    computeWhiteness(paper(0.3127 - 40.0 / 800, 0.329, 80), r);
    EXPECT_NEAR(r.CIE[0], 120, 1e-9);
    EXPECT_FALSE(r.valid[0]);
    // Whiteness in range, tint 3 exactly: "Tint Out-of-Range".
    computeWhiteness(paper(0.3127 - 0.003, 0.329, 95), r);
    EXPECT_NEAR(r.tint[0], 3, 1e-9);
    EXPECT_FALSE(r.valid[0]);
    EXPECT_EQ(r.message[0], "Tint Out-of-Range");
    // Both out: the combined message with its doubled ampersand.
    computeWhiteness(paper(0.3127 + 0.01, 0.329, 40), r);
    EXPECT_EQ(r.message[0], "Whit. && Tint Out-of-Range");
}

TEST(WhitenessCompute, UchidaCorrectsAboveItsLimitAndRefusesANegativeBase) {
    Results r;
    // Y 60: the CIE-Uchida limit 5Y − 275 = 25 lies below 40; W = 60 takes the over-range road.
    computeWhiteness(paper(0.3127, 0.329, 60), r);
    EXPECT_FALSE(r.valid[0]) << "CIE-GANZ 82 out of range";
    const double Px = std::pow(0.2761 + 0.00117 * 40 - 0.3127, 0.82), Py = std::pow(0.2727 + 0.0018 * 40 - 0.329, 0.82);
    EXPECT_NEAR(r.CIE[1], 25 - (1700 * Py + 800 * Px), 1e-9);
    EXPECT_TRUE(r.valid[1]);
    // W0 = 5Y − 275 exactly takes the over-range road, not W0 − 2T² (valid): here
    // its y base is negative, so the result is out of range.
    computeWhiteness(paper(0.3127 - 45.0 / 800, 0.329, 80), r);
    EXPECT_NEAR(r.CIE[0], 125, 1e-9);
    EXPECT_FALSE(r.valid[1]);
    EXPECT_EQ(r.CIE[1], 0);
    // Above the limit with a base that is negative (x beyond 0.2761 + 0.00117 (100 - Y)):
    // out of range, never NaN.
    computeWhiteness(paper(0.3300, 0.329, 60), r);
    EXPECT_GE(r.CIE[0], 5 * 60 - 275);
    EXPECT_EQ(r.CIE[1], 0);
    EXPECT_FALSE(r.valid[1]);
    EXPECT_EQ(r.message[1], "Whiteness Out-of-Range");
    // Below 40 and below the limit: 0.
    computeWhiteness(paper(0.3727, 0.329, 80), r);
    EXPECT_EQ(r.CIE[1], 0);
    EXPECT_FALSE(r.valid[1]);
}

TEST(WhitenessCompute, CielabHeLimitAndItsOverRangeFormula) {
    Results r;
    // W* = 3.37 L* − 191 exactly at L* 100: b* so that W* = 146.
    const double b = -(146.0 - 100.0) / 1.6772;
    computeWhiteness(paper(0.3127, 0.329, 100, {100, 0, b}), r);
    const double T = -0.4224 * b;
    EXPECT_NEAR(r.CIE[2], 5.74 * 100 + 1.6772 * b - 382.73 - 2 * T * T, 1e-9);
    EXPECT_TRUE(r.valid[2]);
    // A dark paper is above its own limit 3.37 L* - 191: the over-range formula, valid.
    computeWhiteness(paper(0.3127, 0.329, 100, {40, 0, 0}), r);
    EXPECT_TRUE(r.valid[2]);
    computeWhiteness(paper(0.3127, 0.329, 100, {90, 0, 40}), r);
    EXPECT_EQ(r.CIE[2], 0) << "W* 22.9 lies below 40 and below the limit";
    EXPECT_EQ(r.message[2], "Whiteness Out-of-Range");
}

TEST(WhitenessCompute, BrightnessOpacityFluorescenceAndTexts) {
    Inputs in = paper(0.3127, 0.329, 100);
    in.present = {true, true, true};
    in.withFilter.fill(0.8);
    in.Y50onBlack = 85;
    in.Y50onWhite = 94;
    Results r;
    compute(in, r);
    EXPECT_NEAR(r.brightness[1], 80, 1e-12);
    EXPECT_NEAR(r.opacity, 100 * 85.0 / 94.0, 1e-12);
    Display d = display(in, r, "CIE-Uchida");
    EXPECT_EQ(d.whiteness, "100.0");
    EXPECT_EQ(d.tint, ".00");
    EXPECT_EQ(d.whitenessMessage, "");
    EXPECT_EQ(d.brightness, "100.0");
    EXPECT_EQ(d.brightnessFilter, "80.0");
    EXPECT_EQ(d.opacity, "90.4%");
    EXPECT_EQ(d.fluorescence, "20.0");
    // Another popup text leaves the whiteness fields; Yw 0 gives opacity 0.
    in.Y50onWhite = 0;
    compute(in, r);
    d = display(in, r, "other");
    EXPECT_FALSE(d.whiteness.has_value());
    EXPECT_EQ(d.opacity, ".0%");
    // Only the filter reading: its brightness alone.
    in.present = {false, false, true};
    d = display(in, r, "CIE-GANZ 82");
    EXPECT_FALSE(d.brightness.has_value());
    EXPECT_EQ(d.brightnessFilter, "80.0");
    EXPECT_TRUE(d.clearBrightnessHint);
    EXPECT_FALSE(d.fluorescence.has_value());
}

TEST(WhitenessCompute, LabFormatAndNonFiniteValues) {
    EXPECT_EQ(Wh_LabFormat({95.123, -0.94, 0.96}), "95.1 / -.94 / 1.0");
    EXPECT_EQ(Wh_LabFormat({std::nan(""), 0, 3}), "N.A. / .00 / 3.0");
    EXPECT_EQ(valueText(INFINITY, "-#.0"), "N.A.");
}
