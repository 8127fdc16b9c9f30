// The Graph tool's spectrum math: the enabled choices, the operations, the
// reference illuminant and its scaling, and the math plot's readout.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/graph/graph_spectrum_math.h"

using namespace GraphMath;
using GraphModel::GraphData;
using GraphModel::kPoints;
using Spectrum = std::array<double, kPoints>;

namespace {

const char* kEmpty1 = "Sample #1 (S1)";
const char* kEmpty2 = "Sample #2 (S2)";

Spectrum ramp(double a, double b) {
    Spectrum s{};
    for (int i = 0; i < kPoints; ++i) s[i] = a + b * i;
    return s;
}

// A light sample as a reading leaves it: spectrum, photometric value, CCT.
void putLight(GraphData& d, int side, double scale, GlobalVariables::Integer cct) {
    d.GraphSpectrum[side] = ramp(scale, 0);
    d.GraphPhot[side] = photometric(d.GraphSpectrum[side]);
    d.GraphCCT[side] = cct;
}

MathSetup setupFor(Op op, const char* t1, const char* t2, const char* reference = "Auto") {
    MathSetup s;
    s.op = op;
    s.titles[0] = t1;
    s.titles[1] = t2;
    s.reference = reference;
    return s;
}

}  // namespace

TEST(GraphMath, EnabledChoicesFollowTheKindsOfTheTwoSamples) {
    struct Case {
        const char *t1, *t2;
        const char* on;  // rows 0-7
    } cases[] = {
        {kEmpty1, kEmpty2, "10000000"},
        {"S1: Reflectance (M0)", "S2: Reflectance (M2)", "10111100"},
        {"S1: Reflectance (M1)", "S2: Emission", "11000000"},
        {"S1: Ambient", "S2: Reflectance (M0)", "11000010"},
        {"S1: Ambient", "S2: Flash", "10000011"},
        {"S1: Emission", "S2: Ambient", "10000001"},
        {"S1: Flash", "S2: Flash", "10111111"},
        {"S1: Ambient", kEmpty2, "10000010"},
        {kEmpty1, "S2: Flash", "10000001"},
        {kEmpty1, "S2: Emission", "10000000"},
    };
    for (const Case& c : cases) {
        const auto on = enabledChoices(c.t1, c.t2);
        std::string got;
        for (bool b : on) got += b ? '1' : '0';
        EXPECT_EQ(got, c.on) << c.t1 << " | " << c.t2;
    }
    const auto twoReflectances = enabledChoices("S1: Reflectance (M0)", "S2: Reflectance (M0)");
    EXPECT_EQ(keptChoice(Multiply, twoReflectances), NoOperation);
    EXPECT_EQ(keptChoice(Average, twoReflectances), Average);
}

TEST(GraphMath, EachOperationColumnByColumn) {
    const Spectrum s1 = ramp(1, 0.5), s2 = ramp(4, -0.25);
    Spectrum out{};
    const std::pair<Op, double (*)(double, double)> ops[] = {
        {Multiply, [](double a, double b) { return a * b; }},
        {Add, [](double a, double b) { return a + b; }},
        {Average, [](double a, double b) { return (a + b) / 2; }},
        {SubtractS1S2, [](double a, double b) { return a - b; }},
        {SubtractS2S1, [](double a, double b) { return b - a; }},
    };
    for (auto [op, f] : ops) {
        combine(op, s1, s2, out);
        for (int i = 0; i < kPoints; ++i) ASSERT_DOUBLE_EQ(out[i], f(s1[i], s2[i])) << op << " column " << i;
    }
}

TEST(GraphMath, ReferenceNames) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {3949, "Auto", "3950 K"}, {3951, "Auto", "D40"},   {6504, "Auto", "D65"},   {2856, "Auto", "2850 K"},
        {3924, "Auto", "3900 K"}, {3925, "Auto", "3950 K"}, {6450, "Auto", "D65"},  {6504, "3200 K", "3200 K"},
        {3000, "D50", "D50"},     {3000, "D75", "D75"},
    };
    for (auto [cct, choice, name] : cases) EXPECT_EQ(planckD(cct, choice), name) << cct << " " << choice;
}

TEST(GraphMath, ReferenceIsScaledToTheSamplesPhotometricValue) {
    for (const char* reference : {"Auto", "3200 K", "D65"}) {
        GraphData d;
        putLight(d, 0, 3, 3000);
        const MathResult r = spectrumMath(d, setupFor(S1vsIllum, "S1: Ambient", kEmpty2, reference), true, false);
        EXPECT_EQ(d.GraphSpectrum[2], d.GraphSpectrum[0]) << "the sample is the math curve";
        EXPECT_NEAR(photometric(d.GraphSpectrum[3]), d.GraphPhot[0], 1e-9 * d.GraphPhot[0]) << reference;
        EXPECT_DOUBLE_EQ(d.GraphPhot[2], d.GraphPhot[0]);
        EXPECT_EQ(r.referenceName, planckD(3000, reference));
    }
}

TEST(GraphMath, ADarkSampleScalesTheReferenceToZero) {
    GraphData d;
    d.GraphSpectrum[1].fill(0);  // photometric value 0, CCT 0
    spectrumMath(d, setupFor(S2vsIllum, kEmpty1, "S2: Flash"), false, false);
    for (int row = 2; row < 4; ++row)
        for (int i = 0; i < kPoints; ++i) {
            EXPECT_EQ(d.GraphSpectrum[row][i], 0);
            EXPECT_GE(d.GraphSpectrumCanvas[row][1][i], GraphModel::kTop);
            EXPECT_LE(d.GraphSpectrumCanvas[row][1][i], 120);
        }
    EXPECT_EQ(d.S_Ynorm[2], 1);
    EXPECT_EQ(d.S_Yrange[2], 1);
}

TEST(GraphMath, ResultOfTwoLightsCarriesItsPhotometryAndColour) {
    GraphData d;
    putLight(d, 0, 2, 5000);
    putLight(d, 1, 1, 5000);
    const MathResult r = spectrumMath(d, setupFor(SubtractS1S2, "S1: Emission", "S2: Emission"), false, false);
    EXPECT_NEAR(d.GraphPhot[2], d.GraphPhot[0] - d.GraphPhot[1], 1e-9 * d.GraphPhot[0]);
    EXPECT_DOUBLE_EQ(d.S_Ynorm[2], 1.0) << "Nor. divides by the maximum of the result";
    EXPECT_GT(d.GraphCCT[2], 5000) << "an equal-energy light";
    EXPECT_FALSE(r.data[0].empty());
    EXPECT_NE(r.text9.find("cd/m2"), std::string::npos);
}

TEST(GraphMath, HoverReadoutOnTheDesignCanvas) {
    GraphData d;
    d.GraphSpectrum[2][17] = -0.5;  // 550 nm
    d.GraphSpectrum[3][17] = 0.0095;
    d.S_Ynorm[2] = d.S_Ynorm[3] = 1;
    std::string t9 = "old9", t10 = "old10";
    EXPECT_FALSE(hoverTexts(d, NoOperation, 228, 448, t9, t10));
    EXPECT_FALSE(hoverTexts(d, Add, 37, 448, t9, t10));
    EXPECT_FALSE(hoverTexts(d, Add, 419, 448, t9, t10));
    EXPECT_EQ(t9, "old9");
    const std::tuple<Op, int, const char*, const char*> cases[] = {
        {Add, 228, "550 nm\n(-.50)", "old10"},
        {SubtractS1S2, 228, "550 nm\n-.50", "old10"},
        {S1vsIllum, 228, "550 nm\n(-.50)", "550 nm\n.009"},
        {Add, 61, "370 nm\nN.A.", "old10"},
        {Add, 62, "380 nm\n.0000", "old10"},
        {Add, 403, "730 nm\n.0000", "old10"},
        {S2vsIllum, 404, "740 nm\nN.A.", "740 nm\nN.A."},
        {Add, 38, "350 nm\nN.A.", "old10"},
    };
    for (auto [op, x, e9, e10] : cases) {
        t9 = "old9";
        t10 = "old10";
        EXPECT_TRUE(hoverTexts(d, op, x, 448, t9, t10));
        EXPECT_EQ(t9, e9) << op << " x=" << x;
        EXPECT_EQ(t10, e10) << op << " x=" << x;
    }
    EXPECT_EQ(spectralText(0.0095), ".009") << "three decimals at exactly 0.0095";
    EXPECT_EQ(spectralText(0.095), ".10");
    EXPECT_EQ(spectralText(0.0094), ".0094");
}

TEST(GraphMath, ReadoutPutBackOnExit) {
    GraphData d;
    d.GraphPhot[2] = 523.7;
    d.GraphCCT[2] = 3012;
    struct Case {
        Op op;
        const char *t1, *t2;
        bool adapt;
        const char *e9, *e10;
    } cases[] = {
        {NoOperation, "S1: Ambient", "S2: Ambient", false, "old9", "old10"},
        {Multiply, "S1: Reflectance (M0)", "S2: Ambient", true, "", "old10"},
        {Multiply, "S1: Reflectance (M0)", "S2: Ambient", false, "524 lux", "old10"},
        {Multiply, "S1: Flash", "S2: Reflectance (M0)", false, "524\nlux-sec", "old10"},
        {Multiply, "S1: Emission", "S2: Reflectance (M0)", false, "524\ncd/m2", "old10"},
        {Add, "S1: Emission", "S2: Emission", false, "524\ncd/m2", "old10"},
        {Average, "S1: Ambient", "S2: Ambient", false, "524 lux", "old10"},
        {SubtractS2S1, "S1: Flash", "S2: Flash", false, "524\nlux-sec", "old10"},
        {Add, "S1: Reflectance (M0)", "S2: Reflectance (M0)", false, "", "old10"},
        {S2vsIllum, "S1: Flash", "S2: Ambient", false, "524 lux\n3012 K", "524 lux"},
        {S1vsIllum, "S1: Flash", "S2: Ambient", false, "524\nlux-sec\n3012 K", "524\nlux-sec"},
    };
    for (const Case& c : cases) {
        std::string t9 = "old9", t10 = "old10";
        exitTexts(d, c.op, c.t1, c.t2, c.adapt, t9, t10);
        EXPECT_EQ(t9, c.e9) << c.op << " " << c.t1;
        EXPECT_EQ(t10, c.e10) << c.op << " " << c.t1;
    }
    d.GraphPhot[2] = -3;  // a difference
    std::string t9, t10;
    exitTexts(d, SubtractS1S2, "S1: Emission", "S2: Emission", false, t9, t10);
    EXPECT_EQ(t9, "-3.00\ncd/m2") << "a negative value keeps its sign";
}
