// The RereRadod computations: the four L*a*b* rows of a side, FI and FMI,
// the mark colour, and the copy menus and texts with their worked examples.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "state/GlobalVariables.h"
#include "tools/rereradod/fc_model.h"

namespace {

using namespace FcModel;

std::array<double, 36> flat(double v) {
    std::array<double, 36> s;
    s.fill(v);
    return s;
}

// A slanted spectrum: more reflectance towards the long wavelengths.
std::array<double, 36> ramp(double low, double high) {
    std::array<double, 36> s;
    for (int i = 0; i < 36; ++i) s[i] = low + (high - low) * i / 35.0;
    return s;
}

// A "fluorescent" spectrum: a bump in the blue over the base.
std::array<double, 36> brightened(const std::array<double, 36>& base, double bump) {
    auto s = base;
    for (int i = 5; i < 12; ++i) s[i] += bump;
    return s;
}

void computeSide(Data& d, int side, int observer = 2) {
    for (int k = 0; k < 4; ++k) computeRow(d, side, k, observer);
    d.measured[side] = true;
}

class FcModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalVariables::GUImode = 0;
        GlobalVariables::RefSampleMode = 0;
    }
};

TEST_F(FcModelTest, RowsUseTheirSpectrumAndIlluminant) {
    Data d;
    d.spectrum[0] = ramp(0.2, 0.8);               // M0
    d.spectrum[1] = brightened(ramp(0.2, 0.8), 0.1);  // M1
    d.spectrum[2] = flat(1.0);                    // M2: a perfect white
    computeSide(d, 0);
    // M2 under A and under D50 are both the white of their illuminant: L* 100 written with one decimal.
    EXPECT_EQ(d.text[2].substr(0, 5), "100.0");
    EXPECT_EQ(d.text[3].substr(0, 5), "100.0");
    EXPECT_NEAR(d.XYZ[2][1], 100.0, 1e-9);
    EXPECT_NEAR(d.Lab[3][0], 100.0, 0.01);
    // M0 (under A) and M1 (under D50) differ.
    EXPECT_NE(d.text[0], d.text[1]);
    EXPECT_LT(d.Lab[0][0], 99.95);
    EXPECT_EQ(d.text[0].find('/') != std::string::npos, true);
}

TEST_F(FcModelTest, EqualConditionsGiveFIZeroUnderEveryFormula) {
    Data d;
    for (int c = 0; c < 3; ++c) d.spectrum[3 + c] = ramp(0.1, 0.7);
    computeSide(d, 1);
    for (int formula = 0; formula < 7; ++formula) {
        ASSERT_TRUE(computeFI(d, formula));
        EXPECT_NEAR(d.FIvalue[2], 0.0, 1e-9) << formulas()[formula];
        EXPECT_NEAR(d.FIvalue[3], 0.0, 1e-9) << formulas()[formula];
        EXPECT_EQ(d.FItext[2], "FI: .00");
        EXPECT_EQ(d.FItext[0], "FI:") << "the unmeasured reference is skipped";
    }
}

TEST_F(FcModelTest, FIUnderD50ComparesM1WithM2NeverM0) {
    Data d;
    d.spectrum[0] = brightened(ramp(0.3, 0.6), 0.2);
    d.spectrum[1] = ramp(0.3, 0.6);
    d.spectrum[2] = ramp(0.3, 0.6);
    computeSide(d, 0);
    ASSERT_TRUE(computeFI(d, 0));
    EXPECT_GT(d.FIvalue[0], 1.0);
    EXPECT_NEAR(d.FIvalue[1], 0.0, 1e-9);
    // CIELAB is the Euclidean distance of the unrounded rows, M2 against M0.
    double sum = 0;
    for (int c = 0; c < 3; ++c) sum += std::pow(d.Lab[0][c] - d.Lab[2][c], 2);
    EXPECT_DOUBLE_EQ(d.FIvalue[0], std::sqrt(sum));
    EXPECT_FALSE(computeFI(d, -1));
    EXPECT_FALSE(computeFI(d, 7));
}

TEST_F(FcModelTest, FMIIsZeroForIdenticalSidesAndNeedsBoth) {
    Data d;
    d.spectrum[0] = brightened(ramp(0.3, 0.6), 0.2);
    d.spectrum[1] = brightened(ramp(0.3, 0.6), 0.1);
    d.spectrum[2] = ramp(0.3, 0.6);
    computeSide(d, 0);
    d.FMIvalue = {7, 7};
    computeFMI(d);
    EXPECT_EQ(d.FMItext, (std::array<std::string, 2>{"", ""}));
    EXPECT_EQ(d.FMIvalue[0], 7) << "values stay while a side is missing";
    for (int c = 0; c < 3; ++c) d.spectrum[3 + c] = d.spectrum[c];
    computeSide(d, 1);
    computeFMI(d);
    EXPECT_NEAR(d.FMIvalue[0], 0.0, 1e-12);
    EXPECT_NEAR(d.FMIvalue[1], 0.0, 1e-12);
    EXPECT_EQ(d.FMItext[0], ".00");
    // A sample that fluoresces less: FMI is the change of the difference vector.
    d.spectrum[3] = d.spectrum[5];
    computeSide(d, 1);
    computeFMI(d);
    double sum = 0;
    for (int c = 0; c < 3; ++c) {
        const double v = (d.Lab[4][c] - d.Lab[0][c]) - (d.Lab[6][c] - d.Lab[2][c]);
        sum += v * v;
    }
    EXPECT_DOUBLE_EQ(d.FMIvalue[0], std::sqrt(sum));
    EXPECT_GT(d.FMIvalue[0], 1.0);
    EXPECT_NEAR(d.FMIvalue[1], 0.0, 1e-12);
    // Clearing a side empties both FMI texts at the next computation.
    clearSide(d, 1);
    computeFMI(d);
    EXPECT_EQ(d.FMItext[1], "");
    EXPECT_EQ(d.FItext[2], "FI:");
    EXPECT_EQ(d.patchColor[5], kGrey);
    EXPECT_EQ(d.spectrum[3], d.spectrum[5]) << "clearing keeps the spectra";
}

TEST_F(FcModelTest, FormulaRowsAndIndexFormat) {
    EXPECT_EQ(formulaRowFor(""), 6);
    EXPECT_EQ(formulaRowFor("CMC (1:1)"), 5);
    EXPECT_EQ(formulaRowFor("DIN99"), 6);
    const std::pair<double, const char*> cases[] = {{0.4, ".40"}, {12.346, "12.35"}, {0.0, ".00"}, {7.9137, "7.91"}};
    for (const auto& [v, text] : cases) EXPECT_EQ(index2(v), text) << v;
}

TEST_F(FcModelTest, MarkColourFollowsTheMeanY) {
    Data d;
    EXPECT_EQ(markColour(d), 0x000000u) << "no result: 75.3 each";
    for (int i = 0; i < 4; ++i) d.text[i] = "x", d.XYZ[i][1] = 5;
    EXPECT_EQ(markColour(d), 0x000000u) << "mean 40.15";
    for (int i = 4; i < 8; ++i) d.text[i] = "x", d.XYZ[i][1] = 5;
    EXPECT_EQ(markColour(d), 0xFFFFFFu);
    std::string mark;
    unsigned colour = 0;
    patchMarkOf(true, 18.39, 0x123456, mark, colour);
    EXPECT_EQ(mark, " ! ");
    EXPECT_EQ(colour, 0xFFFFFFu);
    patchMarkOf(true, 18.4, 0x123456, mark, colour);
    EXPECT_EQ(colour, 0x000000u);
    patchMarkOf(false, 5, 0x123456, mark, colour);
    EXPECT_EQ(mark, "");
    EXPECT_EQ(colour, 0x123456u);
}

TEST_F(FcModelTest, PatchChannelsAreClampedAndGreyWithoutATransform) {
    Data d;
    setPatch(d, 5, true, {-20.4, 300.0, 127.5}, false, 50);
    EXPECT_EQ(d.patchColor[5], 0x00FF80u);
    EXPECT_EQ(d.patchMark[5], "");
    EXPECT_EQ(d.patchMarkColor[5], 0x00FF80u);
    setPatch(d, 5, true, {std::nan(""), 10.49, 10.5}, true, 10);
    EXPECT_EQ(d.patchColor[5], 0x000A0Bu);
    EXPECT_EQ(d.patchMark[5], " ! ");
    EXPECT_EQ(d.patchMarkColor[5], 0xFFFFFFu);
    setPatch(d, 5, false, {300, 300, 300}, true, 10);
    EXPECT_EQ(d.patchColor[5], 0x808080u);
    EXPECT_EQ(d.patchMark[5], "") << "no gamut known, no mark";
}

TEST_F(FcModelTest, DataMenusFollowTheSides) {
    using V = std::vector<std::string>;
    for (int area = 0; area < 8; ++area) EXPECT_EQ(dataMenu(area, {false, false}), V{kNoData});
    EXPECT_EQ(dataMenu(0, {true, false}), (V{"Copy Reference M0 data (Ill-A)", "Copy Reference FI data (M0 vs M2; Ill-A)",
                                             "Copy All Reference FI data"}));
    EXPECT_EQ(dataMenu(4, {true, false}), V{kNoData});
    EXPECT_EQ(dataMenu(1, {false, true}), V{kNoData});
    EXPECT_EQ(dataMenu(5, {false, true}), (V{"Copy Sample M1 data (D50)", "Copy Sample FI data (M1 vs M2; D50)",
                                             "Copy All Sample FI data"}));
    EXPECT_EQ(dataMenu(3, {true, true}),
              (V{"Copy Reference M2 data (D50)", "Copy Reference FI data (M1 vs M2; D50)", "Copy All Reference FI data",
                 "-", "Copy FMI(M1) data (D50)", "Copy All Fluorescence Analysis data"}));
    EXPECT_EQ(dataMenu(6, {true, true}),
              (V{"Copy Sample M2 data (Ill-A)", "Copy Sample FI data (M0 vs M2; Ill-A)", "Copy All Sample FI data", "-",
                 "Copy FMI(M0) data (Ill-A)", "Copy All Fluorescence Analysis data"}));
    EXPECT_EQ(fiMenu(1, {true, false}),
              (V{"Copy FI value", "Copy Reference FI data (M1 vs M2; D50)", "Copy All Reference FI data"}));
    EXPECT_EQ(fiMenu(2, {true, false}), V{kNoData});
    EXPECT_EQ(fiMenu(2, {false, true}),
              (V{"Copy FI value", "Copy Sample FI data (M0 vs M2; Ill-A)", "Copy All Sample FI data"}));
    EXPECT_EQ(fmiMenu(0, {true, false}), V{kNoData});
    EXPECT_EQ(fmiMenu(1, {true, true}),
              (V{"Copy FMI value", "Copy FMI(M1) data (D50)", "Copy All Fluorescence Analysis data"}));
}

// The worked example of the FMI(M0) copy.
Data example() {
    Data d;
    d.text[0] = "94.03 / 2.15 / -11.62";
    d.text[2] = "93.41 / 1.02 / -2.87";
    d.text[4] = "93.77 / 1.84 / -7.05";
    d.text[6] = "93.36 / 1.10 / -2.64";
    d.FIvalue = {7.9137, 0, 4.4561, 0};
    d.FMIvalue = {3.4649, 0};
    return d;
}

TEST_F(FcModelTest, FMIM0CopyIsTheWorkedExample) {
    const std::string text = copyText(example(), "Copy FMI(M0) data (Ill-A)", "2", "CIEDE2000", "\n");
    EXPECT_EQ(text,
              "Fluorescence Metamerism Index (M0, Illuminant-A, 2 deg. Obs.)\n"
              "Patch\tM0_L*\tM0_a*\tM0_b*\tM2_L*\tM2_a*\tM2_b*\tFI(CIEDE2000)\n"
              "Ref.\t94.03\t2.15\t-11.62\t93.41\t1.02\t-2.87\t7.91\n"
              "Sample\t93.77\t1.84\t-7.05\t93.36\t1.10\t-2.64\t4.46\n"
              "FMI(M0): \t3.46");
}

TEST_F(FcModelTest, CopyTextsOfAreasAndFIBlocks) {
    Data d = example();
    d.text[1] = "90.00 / 0.50 / -3.00";
    EXPECT_EQ(copyText(d, "Copy Reference M0 data (Ill-A)", "2", "CIELAB", "\n"), "94.03\t2.15\t-11.62");
    const std::string all = copyText(d, "Copy All Reference FI data", "10", "CIE94 (2:2)", "\r\n");
    std::vector<std::string> lines;
    for (std::size_t pos = 0;;) {
        const auto e = all.find("\r\n", pos);
        lines.push_back(all.substr(pos, e == std::string::npos ? std::string::npos : e - pos));
        if (e == std::string::npos) break;
        pos = e + 2;
    }
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "Fluorescence Index (M0 vs M2, Illuminant-A, 10 deg. Obs.)");
    EXPECT_EQ(lines[1], "Mx\tL*\ta*\tb*");
    EXPECT_EQ(lines[2], "M0\t94.03\t2.15\t-11.62");
    EXPECT_EQ(lines[4], "FI(CIE94 (2:2)): \t7.91");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "Fluorescence Index (M1 vs M2, D50, 10 deg. Obs.)");
    EXPECT_EQ(lines[8], "M1\t90.00\t0.50\t-3.00");
    EXPECT_EQ(lines[9], "M2\t") << "an empty area gives the label and a Tab";
    EXPECT_EQ(lines[10], "FI(CIE94 (2:2)): \t.00");
    EXPECT_EQ(copyText(d, "(no data to copy)", "2", "CIELAB", "\n"), "");
    // The whole analysis: both FMI blocks with one empty line between.
    const std::string both = copyText(d, "Copy All Fluorescence Analysis data", "2", "CIELAB", "\n");
    EXPECT_EQ(both, fmiBlock(d, 0, "2", "CIELAB", "\n") + "\n\n" + fmiBlock(d, 1, "2", "CIELAB", "\n"));
}

}  // namespace

namespace {

// FI by CIE94 and CMC weighs by the RGB vs RGB window's Convert mode first
// (left to right M2, right to left the M0 reading), by the preference only
// in Compare mode.
TEST_F(FcModelTest, WeightedFITakesTheRgbWindowsConvertModeFirst) {
    Data d;
    d.text[0] = "x";  // the reference side counts as measured
    d.Lab[0] = {55, 20, 30};  // M0 under A
    d.Lab[2] = {50, 40, 10};  // M2 under A
    Data swapped = d;
    std::swap(swapped.Lab[0], swapped.Lab[2]);
    const auto at = [](Data& data, GlobalVariables::Integer gui, GlobalVariables::Integer ref, int formula) {
        GlobalVariables::GUImode = gui;
        GlobalVariables::RefSampleMode = ref;
        EXPECT_TRUE(computeFI(data, formula));
        return data.FIvalue[0];
    };
    for (int formula : {1, 2, 3, 4, 5}) {  // the CIE94 and CMC rows
        const double byM2 = at(d, 0, 1, formula), byM0 = at(swapped, 0, 1, formula), mean = at(d, 0, 0, formula);
        EXPECT_NE(byM2, mean) << formulas()[formula];
        EXPECT_NE(byM0, mean) << formulas()[formula];
        for (GlobalVariables::Integer ref : {0, 1}) {
            EXPECT_DOUBLE_EQ(at(d, 1, ref, formula), byM2) << formulas()[formula] << " preference " << ref;
            EXPECT_DOUBLE_EQ(at(d, 2, ref, formula), byM0) << formulas()[formula] << " preference " << ref;
        }
    }
    GlobalVariables::GUImode = 0;
    GlobalVariables::RefSampleMode = 0;
}

}  // namespace
