// The Graph tool's pure rules: y ranges, plot points, the readout and its
// formats, the summaries, the sample names, the packed state and the
// colorimetry and photometry of a reading.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "colour/spectral/colorimetric_tables.h"
#include "colour/spectral/spectral_colorimetry.h"
#include "state/GlobalVariables.h"
#include "state/stored_whites.h"
#include "state/work_vectors.h"
#include "tools/graph/graph_model.h"

using namespace GraphModel;
namespace GV = GlobalVariables;

TEST(GraphModel, YRangeStepsToTheNextNiceTop) {
    const std::pair<double, double> cases[] = {
        {1, 1},   {1.2, 1.5},  {1.5, 1.5},   {1.6, 2},   {2, 2},      {2.5, 3},       {4, 5},
        {6, 7.5}, {8, 10},     {10, 10},     {12, 15},   {73, 75},    {0.045, 0.05},  {0.3, 0.3},
        {876, 1000}, {0.0011, 0.0015},
    };
    for (auto [x, top] : cases) EXPECT_NEAR(getYrange(x), top, top * 1e-12) << x;
}

TEST(GraphModel, YRangeOfNoPositiveMaximumIsOne) {
    for (double x : {0.0, -3.0, std::nan(""), double(INFINITY), -double(INFINITY)}) EXPECT_EQ(getYrange(x), 1) << x;
}

TEST(GraphModel, PlotPointsOnTheDesignCanvas) {
    GraphData d;
    d.GraphSpectrum[0].fill(0);
    d.GraphSpectrum[0][5] = 2;     // the axis top
    d.GraphSpectrum[0][6] = 1;     // half way
    d.GraphSpectrum[0][7] = -1;    // below zero
    d.GraphSpectrum[0][8] = 9;     // above the top
    d.S_Ymax[0] = 9;
    d.S_YautoRange[0] = 2;
    applyScale(d, 0, Emission, true);
    d.S_Ymag[0] = 1;
    spectrumRecalc(d, 0, 448, 120);
    EXPECT_EQ(d.GraphSpectrumCanvas[0][0][0], 66);
    EXPECT_EQ(d.GraphSpectrumCanvas[0][0][35], 399);
    EXPECT_EQ(d.GraphSpectrumCanvas[0][1][0], 120);
    EXPECT_EQ(d.GraphSpectrumCanvas[0][1][5], 30);
    EXPECT_EQ(d.GraphSpectrumCanvas[0][1][6], 75);
    EXPECT_EQ(d.GraphSpectrumCanvas[0][1][7], 120);
    EXPECT_EQ(d.GraphSpectrumCanvas[0][1][8], 30);
    // Magnified twice, 1 reaches the top.
    d.S_Ymag[0] = 2;
    spectrumRecalc(d, 0, 448, 120);
    EXPECT_EQ(d.GraphSpectrumCanvas[0][1][6], 30);
}

TEST(GraphModel, NormalisedScaleOfAnEmptyCurveDividesByOne) {
    GraphData d;
    d.S_Ymax[1] = 0;
    EXPECT_EQ(applyScale(d, 1, Ambient, false), "Normalized, Max=1");
    EXPECT_EQ(d.S_Ynorm[1], 1);
    spectrumRecalc(d, 1, 448, 120);
    for (int i = 0; i < kPoints; ++i) EXPECT_EQ(d.GraphSpectrumCanvas[1][1][i], 120);
}

TEST(GraphModel, UnitLabelsByModeAndScale) {
    GraphData d;
    d.S_YautoRange[0] = 50;
    EXPECT_EQ(applyScale(d, 0, Emission, true), "mW /nm /m2 /sr");
    EXPECT_EQ(d.S_Yrange[0], 50);
    EXPECT_EQ(applyScale(d, 0, Ambient, true), "mW /nm /m2");
    EXPECT_EQ(applyScale(d, 0, Flash, true), "mJ /nm /m2");
    EXPECT_EQ(applyScale(d, 0, Reflectance, true), "Reflectance (0-1)");
    EXPECT_EQ(d.S_Yrange[0], 1);
}

TEST(GraphModel, ReadoutMapsThePointerOnTheTenNanometreGrid) {
    GraphData d;
    for (int k = 0; k < kPoints; ++k) d.GraphSpectrum[0][k] = 1 + k;
    d.S_Ynorm = {1, 1, 1, 1};
    std::array<std::string, 2> t{"keep", "keep"};
    EXPECT_FALSE(readout(d, {true, false}, 37, 448, t));
    EXPECT_FALSE(readout(d, {true, false}, 419, 448, t));
    EXPECT_EQ(t[0], "keep");
    ASSERT_TRUE(readout(d, {true, false}, 38, 448, t));
    EXPECT_EQ(t[0], "350 nm\nN.A.");
    EXPECT_EQ(t[1], "350 nm\nN.A.");
    for (int x = 62; x <= 71; ++x) {
        ASSERT_TRUE(readout(d, {true, false}, x, 448, t));
        EXPECT_EQ(t[0], "380 nm\n1.00") << x;
        EXPECT_EQ(t[1], "380 nm\nN.A.") << x;
    }
    for (int x = 395; x <= 403; ++x) {
        ASSERT_TRUE(readout(d, {true, true}, x, 448, t));
        EXPECT_EQ(t[0], "730 nm\n36.00") << x;
    }
    for (int x = 404; x <= 418; ++x) {
        ASSERT_TRUE(readout(d, {true, true}, x, 448, t));
        EXPECT_EQ(t[0].substr(0, 3), x >= 414 ? "750" : "740") << x;
        EXPECT_EQ(t[1].substr(t[1].size() - 4), "N.A.") << x;
    }
    // A divisor of 0 gives no number.
    d.S_Ynorm[0] = 0;
    ASSERT_TRUE(readout(d, {true, false}, 66, 448, t));
    EXPECT_EQ(t[0], "380 nm\nN.A.");
}

TEST(GraphModel, ReadoutValueFormats) {
    const std::pair<double, const char*> cases[] = {
        {0.005, ".0050"}, {0.05, ".050"}, {0.095, ".10"}, {1, "1.00"}, {12.345, "12.35"},
        {-0.5, "(-.50)"}, {-0.001, "(-.0010)"}, {NAN, "N.A."},
    };
    for (auto [v, text] : cases) EXPECT_EQ(readoutValue(v), text) << v;
}

TEST(GraphModel, PhotometricFormats) {
    EXPECT_EQ(photometricText(0.994), ".99");
    EXPECT_EQ(photometricText(0.995), "1.0");
    EXPECT_EQ(photometricText(9.94), "9.9");
    EXPECT_EQ(photometricText(9.95), "10");
    EXPECT_EQ(photometricText(21923.4), "21923");
}

TEST(GraphModel, SummariesByKind) {
    GraphData d;
    d.GraphPhot[0] = 122.4;
    d.GraphCCT[0] = 0;
    EXPECT_EQ(summaryText(d, 0, "S1: Emission"), "122\ncd/m2\n- K");
    d.GraphCCT[0] = 6504;
    EXPECT_EQ(summaryText(d, 0, "S1: Emission"), "122\ncd/m2\n6504 K");
    d.GraphPhot[1] = 21923;
    d.GraphCCT[1] = 8776;
    d.GraphCRI[1] = 99;
    d.GraphCRIref[1] = "D88";
    EXPECT_EQ(summaryText(d, 1, "S2: Ambient"), "21923 lux\n8776 K\nCRI 99\n(D88)");
    EXPECT_EQ(summaryText(d, 1, "S2: Flash"), "21923\nlux-sec\n8776 K\nCRI 99\n(D88)");
    EXPECT_EQ(summaryText(d, 1, "S2: Reflectance (M1)"), "");
    EXPECT_EQ(summaryText(d, 1, "Sample #2 (S2)"), "");
}

TEST(GraphModel, SampleNameFollowsTheCondition) {
    const std::tuple<const char*, Integer, const char*, const char*> cases[] = {
        {"sample1", Reflectance, "M1", "sample1-M1"},
        {"sample1-M1", Reflectance, "M2", "sample1-M2"},
        {"sample1-M1", Reflectance, "M1", "sample1-M1"},
        {"sample1-M1", Emission, "", "sample1"},
        {"sample1", Ambient, "", "sample1"},
        {"ab", Reflectance, "M0", "ab-M0"},
    };
    for (auto [name, mode, cond, out] : cases) EXPECT_EQ(nameWithCondition(name, mode, cond), out) << name;
}

TEST(GraphModel, SampleNameCleanup) {
    struct Case {
        const char* text;
        int caret, index;
        const char* out;
        int caretOut, alerts;
        bool selectAll;
    };
    const Case cases[] = {
        {"abc,", 4, 0, "abc", 3, 1, false},
        {"a,b;c\"d", 7, 0, "abcd", 4, 3, false},
        {" sample1", 1, 0, "sample1", 0, 0, false},
        {"", 0, 1, "sample2", 7, 0, true},
        {";", 1, 0, "sample1", 7, 1, true},
        {"two words ", 10, 0, "two words ", 10, 0, false},
        {" x", 0, 0, "x", 0, 0, false},         // caret would fall below 0
        {"ab,,,,", 6, 0, "ab", 2, 1, false},     // caret would fall past the end
    };
    for (const Case& c : cases) {
        const NameCleanup r = cleanSampleName(c.text, c.caret, c.index);
        EXPECT_EQ(r.text, c.out) << c.text;
        EXPECT_EQ(r.caret, c.caretOut) << c.text;
        EXPECT_EQ(r.alerts, c.alerts) << c.text;
        EXPECT_EQ(r.selectAll, c.selectAll) << c.text;
    }
}

TEST(GraphModel, PackedState) {
    PackedState s = readPackedState("111145");
    EXPECT_EQ(s.mode, 1);
    EXPECT_EQ(s.illuminant, 11);
    EXPECT_EQ(s.observer, 1);
    EXPECT_EQ(s.space, 4);
    EXPECT_EQ(s.formula, 5);
    s = readPackedState("000000");
    EXPECT_EQ(writePackedState(s), "000000");
    // Missing or non-digit fields read 0.
    s = readPackedState("");
    EXPECT_EQ(writePackedState(s), "000000");
    s = readPackedState("2x3a0");
    EXPECT_EQ(s.illuminant, 0);
    EXPECT_EQ(s.space, 0);
    EXPECT_EQ(s.formula, 0);
    // Beyond the menus' rows: the default's field.
    s = readPackedState("999999");
    EXPECT_EQ(writePackedState(s), "203001");
    // F11 is row 12, written with two digits; below 10 with a leading 0.
    s.illuminant = 12;
    EXPECT_EQ(writePackedState(s), "212001");
    s.illuminant = 6;
    EXPECT_EQ(writePackedState(s), "206001");
}

namespace {

ReadingSetup setupFor(Integer mode) {
    ReadingSetup s;
    s.mode = mode;
    s.condition = mode == Reflectance ? "M1" : "";
    s.illuminant = "D65";
    return s;
}

void loadSpectrum(const Colour::Row10nm& row, double scale) {
    for (int i = 0; i < kPoints; ++i) GV::spectrumVector[i] = row[i] * scale;
}

}  // namespace

TEST(GraphModel, EmissionReadingOfIlluminantA) {
    GraphData d;
    loadSpectrum(Colour::whiteSpectrum("A")->S, 1e-3);
    const ReadingTexts t = inputSample(d, 0, setupFor(Emission), 1.0, 1.0);
    EXPECT_EQ(t.modeText, "Emission");
    EXPECT_EQ(t.unit, "mW /nm /m2 /sr");
    // CIE illuminant A: 2856 K (the table of 10 nm values rounds within a few kelvin).
    EXPECT_NEAR(d.GraphCCT[0], 2856, 3);
    EXPECT_NEAR(d.Graph_XYZw2[0][1], 100, 1e-9);
    // Photometry: 6.83 × Y(E) / 9.3586471387, and the factor that brings Y to 100.
    GV::spectrumVector = {};
    loadSpectrum(Colour::whiteSpectrum("A")->S, 1e-3);
    GV::spectrumCOMP("E", 2, "XYZ");
    EXPECT_NEAR(d.GraphPhot[0], 6.83 * GV::XYZvector[1] / kEqualEnergy2, 1e-12);
    EXPECT_NEAR(d.Graph_K2[0], 100 / (GV::XYZvector[1] / kEqualEnergy2), 1e-9);
    EXPECT_EQ(t.summary.substr(t.summary.find('\n')), "\ncd/m2\n" + std::to_string(d.GraphCCT[0]) + " K");
    EXPECT_FALSE(t.lab.empty());
}

TEST(GraphModel, AmbientReadingIsItsOwnWhite) {
    GraphData d;
    loadSpectrum(Colour::whiteSpectrum("D60")->S, 5);  // CIE daylight of 6000 K nominal
    ReadingSetup setup = setupFor(Ambient);
    setup.illuminant = "D60";
    const ReadingTexts t = inputSample(d, 1, setup, 0, 0);
    EXPECT_NEAR(d.GraphCCT[1], 6003, 10);
    EXPECT_GE(d.GraphCRI[1], 99);
    EXPECT_FALSE(d.GraphCRIref[1].empty());
    // Normalised to Y = 100 and seen against the D60 white, the light is that white.
    EXPECT_NEAR(d.GraphSpaceData[3][0], 100, 1e-6);
    EXPECT_NEAR(d.GraphSpaceData[3][1], 0, 0.05);
    EXPECT_NEAR(d.GraphSpaceData[3][2], 0, 0.05);
    // The spectrum vector holds the sample again after the index.
    EXPECT_DOUBLE_EQ(GV::spectrumVector[10], d.GraphSpectrum[1][10]);
    EXPECT_EQ(t.summary.substr(0, t.summary.find('\n')), photometricText(d.GraphPhot[1]) + " lux");
    EXPECT_NE(t.summary.find("\nCRI "), std::string::npos);
}

TEST(GraphModel, ReflectanceReadingKeepsThePhotometry) {
    GraphData d;
    d.GraphPhot[0] = 42;
    GV::spectrumVector.fill(0.5);
    const ReadingTexts t = inputSample(d, 0, setupFor(Reflectance), 0, 0);
    EXPECT_EQ(t.modeText, "Reflectance (M1)");
    EXPECT_EQ(t.summary, "");
    EXPECT_EQ(t.unit, "Reflectance (0-1)");
    EXPECT_EQ(d.GraphPhot[0], 42);
    // A flat 0.5 reflectance is neutral: L* 76.07, a* b* 0.
    EXPECT_NEAR(d.GraphSpaceData[0][0], 76.0693, 1e-3);
    EXPECT_NEAR(d.GraphSpaceData[0][1], 0, 1e-6);
}

TEST(GraphModel, ReadingWithoutLight) {
    GraphData d;
    for (Integer mode : {Emission, Ambient, Flash}) {
        GV::spectrumVector.fill(0);
        const ReadingTexts t = inputSample(d, 0, setupFor(mode), 1, 1);
        EXPECT_EQ(d.GraphPhot[0], 0);
        EXPECT_EQ(d.GraphCCT[0], 0);
        EXPECT_EQ(d.Graph_K2[0], 0);
        EXPECT_EQ(d.Graph_K10[0], 0);
        EXPECT_TRUE(t.lab.empty());
        EXPECT_TRUE(t.space.empty());
        EXPECT_NE(t.summary.find("- K"), std::string::npos);
        EXPECT_EQ(t.summary.find("CRI"), std::string::npos);
        for (int i = 0; i < kPoints; ++i) EXPECT_EQ(d.GraphSpectrumCanvas[0][1][i], 120);
    }
}

TEST(GraphModel, CopyFormats) {
    EXPECT_EQ(copyText({52.3456, -8.2, 105.4}, true, ""), "52.35\t-8.200\t105.4");
    EXPECT_EQ(copyText({0.31271, 0.32902, 45.6}, false, "xyY"), ".3127\t.3290\t45.60");
    EXPECT_EQ(copyText({48.2, 9.5, 250.37}, false, "L*C*h (ab)"), "48.20\t9.500\t250.4");
    // Thresholds: L* 99.994 / 99.995, a* -9.9994 / -9.9995 (by magnitude), h 9.994 / 9.995.
    EXPECT_EQ(copyText({99.994, -9.9994, 20}, true, ""), "99.99\t-9.999\t20.00");
    EXPECT_EQ(copyText({99.995, -9.9995, 20}, true, ""), "100.0\t-10.00\t20.00");
    EXPECT_EQ(copyText({50, 5, 9.994}, false, "L*C*h (uv)"), "50.00\t5.000\t9.99");
    EXPECT_EQ(copyText({50, 5, 9.995}, false, "L*C*h (uv)"), "50.00\t5.000\t10.0");
    // Below the lower thresholds a negative L*C*h value keeps three decimals.
    EXPECT_EQ(copyText({-20, -1, 1}, false, "L*C*h (ab)"), "-20.000\t-1.000\t1.00");
    EXPECT_EQ(copyText({1, 2, 3}, false, "L*u'v'"), "");
}

TEST(GraphModel, TitlesAreRenderedFromTheKind) {
    GraphData d;
    EXPECT_EQ(sideTitle(d, 0), "Sample #1 (S1)");
    EXPECT_EQ(sideTitle(d, 1), "Sample #2 (S2)");
    EXPECT_EQ(kindMode(d, 0), -1);
    d.kind = {"Reflectance (M2)", "Flash"};
    EXPECT_EQ(sideTitle(d, 0), "S1: Reflectance (M2)");
    EXPECT_EQ(sideTitle(d, 1), "S2: Flash");
    EXPECT_EQ(kindMode(d, 0), Reflectance);
    EXPECT_EQ(kindMode(d, 1), Flash);
}

// CIE94 and CMC weigh by the RGB vs RGB window's Convert mode first (left
// to right S1, right to left S2), by the preference only in Compare mode.
TEST(GraphModel, WeightedDifferencesTakeTheRgbWindowsConvertModeFirst) {
    GraphData d;
    d.GraphSpaceData[0] = {50, 40, 10};
    d.GraphSpaceData[3] = {55, 20, 30};
    GraphData swapped = d;
    std::swap(swapped.GraphSpaceData[0], swapped.GraphSpaceData[3]);
    const auto at = [](const GraphData& g, GV::Integer gui, GV::Integer ref, int formula) {
        GV::GUImode = gui;
        GV::RefSampleMode = ref;
        return deltaE(g, formula);
    };
    for (int formula : {1, 2, 3, 4}) {  // CIE94, CIE94 tex., CMC (2:1), CMC (1:1)
        const double byS1 = at(d, 0, 1, formula), byS2 = at(swapped, 0, 1, formula), mean = at(d, 0, 0, formula);
        EXPECT_NE(byS1, mean) << formula;
        EXPECT_NE(byS2, mean) << formula;
        for (GV::Integer ref : {0, 1}) {
            EXPECT_DOUBLE_EQ(at(d, 1, ref, formula), byS1) << formula << " preference " << ref;
            EXPECT_DOUBLE_EQ(at(d, 2, ref, formula), byS2) << formula << " preference " << ref;
        }
    }
    GV::GUImode = 0;
    GV::RefSampleMode = 0;
}
