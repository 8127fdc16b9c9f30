#include <gtest/gtest.h>

#include <cmath>

#include "colour/colour_difference.h"
#include "colour/hue_angle.h"
#include "state/GlobalVariables.h"

using namespace GlobalVariables;

namespace {

using LabRow = std::array<double, 3>;

// Resets the reference globals around each test so no test leaks its mode.
class ColourDifference : public ::testing::Test {
protected:
    void SetUp() override { setMode(0, 0); }
    void TearDown() override { setMode(0, 0); }
    static void setMode(Integer gui, Integer refSample) {
        GUImode = gui;
        RefSampleMode = refSample;
    }
    static void rows(const LabRow& r0, const LabRow& r1) {
        DLxx[0] = r0;
        DLxx[1] = r1;
    }
};

// The four ways the reference of CIE94 and CMC can be chosen.
struct Mode {
    Integer gui, refSample;
    const char* name;
};
constexpr Mode kMean{0, 0, "mean"};
constexpr Mode kRow0Pref{0, 1, "row 0 by preference"};
constexpr Mode kRow0Gui{1, 0, "row 0 by GUImode 1"};
constexpr Mode kRow1Gui{2, 1, "row 1 by GUImode 2"};

}  // namespace

TEST_F(ColourDifference, EqualRowsGiveZeroForEveryFormulaAndReference) {
    const LabRow colours[] = {{50, 0, 0}, {62.5, -31.2, 44.9}, {10, 5, -80}, {95, 0.001, -0.002}};
    for (const Mode& m : {kMean, kRow0Pref, kRow0Gui, kRow1Gui, Mode{7, 3, "other values"}}) {
        setMode(m.gui, m.refSample);
        for (const LabRow& c : colours) {
            rows(c, c);
            EXPECT_EQ(CIELAB(), 0) << m.name;
            EXPECT_EQ(CIE94(1, 1), 0) << m.name;
            EXPECT_EQ(CIE94(2, 2), 0) << m.name;
            EXPECT_EQ(CMC(1), 0) << m.name;
            EXPECT_EQ(CMC(2), 0) << m.name;
            EXPECT_EQ(CIEDE2000(), 0) << m.name;
        }
    }
}

TEST_F(ColourDifference, NeutralAgainstChromaticByReference) {
    struct Case {
        Mode mode;
        double cie94, cmc2;
    };
    const Case cases[] = {
        {kMean, 5, 7.836991},
        {kRow0Pref, 5, 7.836991},
        {kRow0Gui, 5, 7.836991},
        {kRow1Gui, 4.081633, 5.333959},  // GUImode 2 wins over RefSampleMode 1
    };
    for (const Case& c : cases) {
        setMode(c.mode.gui, c.mode.refSample);
        rows({50, 0, 0}, {50, 3, 4});
        EXPECT_NEAR(CIE94(1, 1), c.cie94, 5e-7) << c.mode.name;
        EXPECT_NEAR(CMC(2), c.cmc2, 5e-7) << c.mode.name;
        EXPECT_DOUBLE_EQ(CIELAB(), 5) << c.mode.name;
        EXPECT_NEAR(CIEDE2000(), 5.302206, 5e-7) << c.mode.name;
        rows({50, 3, 4}, {50, 0, 0});
        EXPECT_DOUBLE_EQ(CIELAB(), 5) << c.mode.name;
        EXPECT_NEAR(CIEDE2000(), 5.302206, 5e-7) << c.mode.name;
    }
}

TEST_F(ColourDifference, CIE94LightnessWeighting) {
    rows({50, 0, 0}, {60, 0, 0});
    for (Integer kC : {1, 2}) {
        EXPECT_DOUBLE_EQ(CIE94(1, kC), 10);
        EXPECT_DOUBLE_EQ(CIE94(2, kC), 5);
    }
}

TEST_F(ColourDifference, CMCDarkReferenceUsesFixedSL) {
    setMode(0, 1);
    rows({10, 0, 0}, {12, 0, 0});
    EXPECT_NEAR(CMC(2), 1.956947, 5e-7);
    EXPECT_NEAR(CMC(1), 3.913894, 5e-7);
}

// Rounding can make ΔE² − ΔL² − ΔC² slightly negative for two colours of one
// hue; ΔH must then be 0, not NaN.
TEST_F(ColourDifference, NegativeHueRadicandCountsAsZero) {
    rows({50, -4.3, -3.9}, {50, -8.6, -7.8});
    EXPECT_NEAR(CIE94(1, 1), 4.239087036289119, 1e-12);
    EXPECT_NEAR(CMC(1), 5.2255493570582825, 1e-12);
}

// The mean hue of CMC follows the shorter arc. A pair seen with the mean
// reference equals a pair of the same chroma, lightness and hue spacing seen
// from a row-0 reference whose hue is that mean.
TEST_F(ColourDifference, CMCMeanHueTakesTheShorterArc) {
    const auto polar = [](double L, double C, double h) {
        const double r = h * 0.017453292519943295;
        return LabRow{L, C * std::cos(r), C * std::sin(r)};
    };
    struct Case {
        double h0, h1, mean, other;  // other = mean + the arc between h0 and h1
    };
    const Case cases[] = {{350, 10, 0, 20}, {300, 100, 20, 180}, {190, 0, 275, 85}};
    for (const Case& c : cases) {
        setMode(0, 0);
        rows(polar(40, 30, c.h0), polar(40, 30, c.h1));
        const double viaMean = CMC(2);
        setMode(1, 0);
        rows(polar(40, 30, c.mean), polar(40, 30, c.other));
        EXPECT_NEAR(viaMean, CMC(2), 1e-9) << c.h0 << " and " << c.h1;
    }
}

// T switches to the 0.56 branch at 164 and back after 345, both included.
TEST_F(ColourDifference, CMCHueBranchBoundaries) {
    setMode(1, 0);
    struct Case {
        LabRow ref, sample;
        double hue, atBoundary, outside;
    };
    const Case cases[] = {
        {{50, -19.225233918766378, 5.512747116339984}, {50, -19.890437907365467, 2.0905692653530745}, 164,
         2.863994240261995, 2.8577672290626364},
        {{50, 19.318516525781366, -5.176380902050414}, {50, 19.92389396183491, -1.7431148549531663}, 345,
         2.857790753417713, 2.866745007175526},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Colour::hueAngle(c.ref[1], c.ref[2]), c.hue);
        rows(c.ref, c.sample);
        EXPECT_NEAR(CMC(1), c.atBoundary, 1e-12) << c.hue;
        // A slightly larger b moves the hue just below 164 / just above 345.
        LabRow nudged = c.ref;
        nudged[2] += 1e-12;
        const double h = Colour::hueAngle(nudged[1], nudged[2]);
        ASSERT_TRUE(c.hue == 164 ? h < 164 : h > 345) << h;
        rows(nudged, c.sample);
        EXPECT_NEAR(CMC(1), c.outside, 1e-9) << c.hue;
    }
}

TEST_F(ColourDifference, CIEDE2000WorkedExamples) {
    rows({50, -20, -1.75}, {60, 30, 0});
    EXPECT_NEAR(CIEDE2000(), 41.442134, 5e-7);
    rows({60, 30, 0}, {50, -20, -1.75});
    EXPECT_NEAR(CIEDE2000(), 41.442134, 5e-7);
    rows({50, 2.6772, -79.7751}, {50, 0, -82.7485});
    EXPECT_NEAR(CIEDE2000(), 2.0425, 5e-5);
}

// The 34 pairs of the CIEDE2000 test data of Sharma, Wu and Dalal (2005),
// each checked in both orders. Pairs 13-15 lie a hair either side of exactly
// opposite hues; pair 14, exactly opposite, takes the "180 or less" branch of
// the mean hue.
TEST_F(ColourDifference, CIEDE2000PublishedTestData) {
    struct Case {
        LabRow c1, c2;
        double dE;
    };
    const Case cases[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 3.1571, -77.2803}, {50, 0, -82.7485}, 2.8615},
        {{50, 2.8361, -74.0200}, {50, 0, -82.7485}, 3.4412},
        {{50, -1.3802, -84.2814}, {50, 0, -82.7485}, 1.0000},
        {{50, -1.1848, -84.8006}, {50, 0, -82.7485}, 1.0000},
        {{50, -0.9009, -85.5211}, {50, 0, -82.7485}, 1.0000},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, -1, 2}, {50, 0, 0}, 2.3669},
        {{50, 2.4900, -0.0010}, {50, -2.4900, 0.0009}, 7.1792},
        {{50, 2.4900, -0.0010}, {50, -2.4900, 0.0010}, 7.1792},
        {{50, 2.4900, -0.0010}, {50, -2.4900, 0.0011}, 7.2195},
        {{50, 2.4900, -0.0010}, {50, -2.4900, 0.0012}, 7.2195},
        {{50, -0.0010, 2.4900}, {50, 0.0009, -2.4900}, 4.8045},
        {{50, -0.0010, 2.4900}, {50, 0.0010, -2.4900}, 4.8045},
        {{50, -0.0010, 2.4900}, {50, 0.0011, -2.4900}, 4.7461},
        {{50, 2.5, 0}, {50, 0, -2.5}, 4.3065},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, 2.5, 0}, {61, -5, 29}, 22.8977},
        {{50, 2.5, 0}, {56, -27, -3}, 31.9030},
        {{50, 2.5, 0}, {58, 24, 15}, 19.4535},
        {{50, 2.5, 0}, {50, 3.1736, 0.5854}, 1.0000},
        {{50, 2.5, 0}, {50, 3.2972, 0}, 1.0000},
        {{50, 2.5, 0}, {50, 1.8634, 0.5757}, 1.0000},
        {{50, 2.5, 0}, {50, 3.2592, 0.3350}, 1.0000},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
        {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
        {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
        {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
        {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
        {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
        {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    int pair = 0;
    for (const Case& c : cases) {
        ++pair;
        rows(c.c1, c.c2);
        EXPECT_NEAR(CIEDE2000(), c.dE, 5e-5) << "pair " << pair;
        rows(c.c2, c.c1);
        EXPECT_NEAR(CIEDE2000(), c.dE, 5e-5) << "pair " << pair << " swapped";
    }
}

// Exactly opposite hues are 180 apart, so the mean hue of CMC takes the
// "180 or less" branch in both orders: the pair seen from the mean equals an
// opposite pair of the same lightness and chroma seen from a row-0 reference
// at that mean hue (the other branch lies 180 away, with another T).
TEST_F(ColourDifference, CMCMeanHueOfExactlyOppositeColours) {
    const LabRow pairs[][2] = {
        {{50, -0.001, 2.49}, {50, 0.001, -2.49}},
        {{40, -19.225233918766378, 5.512747116339984}, {40, 19.225233918766378, -5.512747116339984}},
        {{60, 3.7196, -5.3901}, {60, -3.7196, 5.3901}},
    };
    for (const auto& p : pairs) {
        const double h0 = Colour::hueAngle(p[0][1], p[0][2]);
        const double h1 = Colour::hueAngle(p[1][1], p[1][2]);
        const double r = (h0 + h1) / 2 * 0.017453292519943295;
        const double C = std::hypot(p[0][1], p[0][2]);
        const LabRow ref{p[0][0], C * std::cos(r), C * std::sin(r)};
        setMode(1, 0);
        rows(ref, {ref[0], -ref[1], -ref[2]});
        const double expected = CMC(1);
        setMode(0, 0);
        for (int order = 0; order < 2; ++order) {
            rows(p[order], p[1 - order]);
            EXPECT_NEAR(CMC(1), expected, 1e-9) << p[0][1] << ", " << p[0][2] << " order " << order;
        }
    }
}
