// Filling the monitor pages from the store: reference lines, "N.A." grids,
// the uniformity, colour-difference and tonality limits, the position-index
// order of the 5x5 cells and the CCT sentinels.
#include <gtest/gtest.h>

#include "platform/number_format.h"
#include "tools/iso3664/iso3664_evaluation.h"
#include "tools/iso3664/iso3664_monitor_report_fill.h"
#include "tools/iso3664/iso3664_positions.h"

namespace {

using ISO3664Model::Store;
using MonitorLayout::cell5x5;
using Reports::ReportLabel;

const QColor kPass(0x82FF82), kFail(0xFF6E6E), kWarn(0xFFFF80), kGrey(0xC0C0C0), kWhite(0xFFFFFF);

void expectLabel(const ReportLabel& l, const std::string& text, const QColor& back) {
    EXPECT_EQ(l.Text, text) << l.Name();
    EXPECT_EQ(l.BackColor, back) << l.Name();
}

// A White reading of a 3x3 position with passing codes.
void white3x3(Store& s, std::size_t i, double luminance = 120) {
    s.status3x3_Bright[0][i] = true;
    s.ISO3x3_Bright[0][i] = luminance;
    s.ISO3x3_PFcode[i] = {1, 1};
    s.ISO3x3_CCT[i] = 6504;
    s.ISO3x3_uv1976[i][4] = 0.0032;
}

TEST(MonitorReportFill, ReferenceLinesAndTheD65Rule) {
    Store s;
    white3x3(s, 0);
    s.ISO3x3_PFcode[0][1] = 2;  // passed against another reference
    ISO3664reportMon3x3 other;
    MonitorReportFill::fill3x3(other, s, "5000 K");
    expectLabel(other.label("ChromaRefCCT"), "CCT ref.: 5000 K (NOT D65 as per ISO 3664)", kWarn);
    expectLabel(other.label("ChromaRef_uv"), "u'v' ref.: 5000 K (NOT D65 as per ISO 3664)", kWarn);
    expectLabel(other.label("ChromaPF"), "PASS", kWarn);
    EXPECT_EQ(other.label("ChromaCenter").BackColor, kPass);
    EXPECT_EQ(other.label("ChromaTol").Text, "u'v' tolerance: 0.0250 radius");
    EXPECT_EQ(other.label("BrightTitle").Text, "Luminance (cd/m2)");
    EXPECT_EQ(other.label("BrightUnifGoal2_DkGy").Text, "Preferred goal: 100% (+/- 5%)");
    for (const char* ref : {"Goal", "D65"}) {
        ISO3664reportMon5x5 r;
        Store s5;
        s5.status5x5_Bright[1][3] = true;
        MonitorReportFill::fill5x5(r, s5, ref);
        expectLabel(r.label("ChromaRefCCT"), "CCT ref.: D65", kWhite);
        expectLabel(r.label("ChromaRef_uv"), "u'v' ref.: D65", kWhite);
        EXPECT_EQ(r.label("ToneGoal").Text, "Goal: Deviation from center G/W ratio < 10%");
        EXPECT_EQ(r.label("ColorDkGy_Goal1").Text, "Goal: Color diff. rel. to center <= 4");
    }
    EXPECT_FALSE(MonitorReportFill::refNotD65("Goal"));
    EXPECT_TRUE(MonitorReportFill::refNotD65("D50"));
}

TEST(MonitorReportFill, OnlyGreyMeasuredGivesNAGrids3x3) {
    Store s;
    s.status3x3_Bright[1][0] = true;
    s.status3x3_Bright[1][1] = true;
    s.ISO3x3_BrightNorm[1] = {100, 95};
    ISO3664reportMon3x3 r;
    MonitorReportFill::fill3x3(r, s, "Goal");
    for (const std::string& code : ISO3664reportMon3x3::positionCodes()) {
        expectLabel(r.label("Bright" + code), "N.A.", kGrey);
        expectLabel(r.label("Kelvin" + code), "N.A.", kWhite);
        expectLabel(r.label("Chroma" + code), "", kGrey);
        EXPECT_EQ(r.label("uvRadius" + code).Text, "");
        expectLabel(r.label("BrightUnif" + code), "N.A.", kGrey);
    }
    expectLabel(r.label("BrightPF"), "N.A.", kGrey);
    expectLabel(r.label("ChromaPF"), "N.A.", kGrey);
    expectLabel(r.label("BrightUnifPF"), "N.A.", kGrey);
    expectLabel(r.label("BrightUnifCenter_Gy"), "100%", kPass);
    expectLabel(r.label("BrightUnifUL_Gy"), "95%", kPass);
    expectLabel(r.label("BrightUnifPF_Gy"), "PASS", kPass);
    for (const char* note : {"BrightUnifNote1", "BrightUnifNote2", "BrightUnifNote1_Gy", "BrightUnifNote2_DkGy"})
        EXPECT_EQ(r.label(note).Text, "") << note;
}

TEST(MonitorReportFill, UniformityLimitsAndVerdicts3x3) {
    Store s;
    // White: centre missing, 90 and 110 pass, 89 fails; Grey: 111 fails; Dark grey passes.
    const std::pair<std::size_t, long> white[] = {{1, 90}, {2, 110}, {3, 97}, {8, 89}};
    for (const auto& [i, n] : white) {
        white3x3(s, i);
        s.ISO3x3_BrightNorm[0][i] = n;
    }
    s.ISO3x3_PFcode[3] = {0, 0};  // a failing luminance and chromaticity at UR
    for (std::size_t k = 1; k < 3; ++k)
        for (std::size_t i = 0; i < 9; ++i) {
            s.status3x3_Bright[k][i] = true;
            s.ISO3x3_BrightNorm[k][i] = i == 0 ? 100 : 104;
        }
    s.ISO3x3_BrightNorm[1][5] = 111;
    s.ISO3x3_CCT[2] = 100001;
    s.ISO3x3_CCT[1] = 999;
    ISO3664reportMon3x3 r;
    MonitorReportFill::fill3x3(r, s, "D65");
    expectLabel(r.label("BrightUnifUL"), "90%", kPass);
    expectLabel(r.label("BrightUnifUM"), "110%", kPass);
    expectLabel(r.label("BrightUnifUR"), "97%", kPass);
    expectLabel(r.label("BrightUnifLR"), "89%", kFail);
    expectLabel(r.label("BrightUnifCenter"), "N.A.", kGrey);
    EXPECT_EQ(r.label("BrightUnifNote1").Text, "Note: The ref. is the brightest value");
    EXPECT_EQ(r.label("BrightUnifNote2").Text, "");
    expectLabel(r.label("BrightUnifPF"), "FAIL", kFail);
    expectLabel(r.label("BrightUnifMR_Gy"), "111%", kFail);
    expectLabel(r.label("BrightUnifPF_Gy"), "FAIL", kFail);
    expectLabel(r.label("BrightUnifPF_DkGy"), "PASS", kPass);
    EXPECT_EQ(r.label("BrightUnifNote1_DkGy").Text, "");
    // Luminance: the failing code colours its cell and the verdict; it does not leak further.
    expectLabel(r.label("BrightUR"), "120", kFail);
    expectLabel(r.label("BrightUL"), "120", kPass);
    expectLabel(r.label("BrightCenter"), "N.A.", kGrey);
    expectLabel(r.label("BrightPF"), "FAIL", kFail);
    expectLabel(r.label("ChromaUR"), "", kFail);
    expectLabel(r.label("ChromaPF"), "FAIL", kFail);
    EXPECT_EQ(r.label("KelvinUL").Text, "999 K");
    EXPECT_EQ(r.label("KelvinUM").Text, "100001 K");
    EXPECT_EQ(r.label("uvRadiusUL").Text, Text::formatMask(0.0032, "-#.0000"));
}

TEST(MonitorReportFill, CellsFollowThePositionIndex5x5) {
    // Position index by row: the centre is 0, the others row by row.
    const int table[5][5] = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 0, 13, 14}, {15, 16, 17, 18, 19},
                             {20, 21, 22, 23, 24}};
    Store s;
    for (std::size_t i = 0; i < 25; ++i) {
        s.status5x5_Bright[0][i] = true;
        s.ISO5x5_Bright[0][i] = 100 + static_cast<double>(i);
        s.ISO5x5_PFcode[i] = {1, 1};
        s.ISO5x5_CCT[i] = 6000 + static_cast<long>(i);
    }
    ISO3664reportMon5x5 r;
    MonitorReportFill::fill5x5(r, s, "Goal");
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col) {
            const int i = table[row][col];
            EXPECT_EQ(r.label(cell5x5("Bright", row, col)).Text, std::to_string(100 + i)) << row << col;
            EXPECT_EQ(r.label(cell5x5("CCT", row, col)).Text, std::to_string(6000 + i) + " K") << row << col;
        }
    expectLabel(r.label("BrightPF"), "PASS", kPass);
    expectLabel(r.label("ChromaPF"), "PASS", kPass);
}

TEST(MonitorReportFill, ColourDifferenceTonalityAndLuminance5x5) {
    Store s;
    // White luminance 79.6 carries the code 1, 79.4 the code 0, as the evaluation judges them.
    const double luminances[] = {150, 79.6, 79.4};
    for (std::size_t i = 0; i < 3; ++i) {
        s.status5x5_Bright[0][i] = true;
        s.ISO5x5_Bright[0][i] = luminances[i];
        ISO3664Model::passFail(s, 3, true, static_cast<ISO3664Model::Integer>(i), "Goal", {});
    }
    s.ISO5x5_DE00[0] = {};
    s.ISO5x5_DE00[0][1] = 4.049;
    s.ISO5x5_DE00[0][2] = 4.05;
    // Grey: the centre missing, two others measured, all below the limit.
    s.status5x5_Bright[1][5] = s.status5x5_Bright[1][6] = true;
    s.ISO5x5_DE00[1][5] = 0;
    s.ISO5x5_DE00[1][6] = 3.9;
    // Tonality: the centre missing, 0.0994 passes, 0.0995 fails.
    s.status5x5_Tone[1] = s.status5x5_Tone[2] = true;
    s.ISO5x5_Tone[1] = 0.0994;
    s.ISO5x5_Tone[2] = 0.0995;
    ISO3664reportMon5x5 r;
    MonitorReportFill::fill5x5(r, s, "Goal");

    expectLabel(r.label("Bright_R0C0"), "80", kPass);
    expectLabel(r.label("Bright_R0C1"), "79", kFail);
    expectLabel(r.label("BrightPF"), "FAIL", kFail);
    expectLabel(r.label("ColorW_R2C2"), Text::formatMask(0, "#.0"), kPass);
    expectLabel(r.label("ColorW_R0C0"), Text::formatMask(4.049, "#.0"), kPass);
    expectLabel(r.label("ColorW_R0C1"), Text::formatMask(4.05, "#.0"), kFail);
    expectLabel(r.label("BrightUnifPF_W"), "FAIL", kFail);
    EXPECT_EQ(r.label("ColorW_Note1").Text, "");
    expectLabel(r.label("ColorGy_R2C2"), "N.A.", kGrey);
    EXPECT_EQ(r.label("ColorGy_Note1").Text, "Note: The ref. is the brightest value");
    EXPECT_EQ(r.label("ColorGy_Note2").Text, "");
    expectLabel(r.label("BrightUnifPF_Gy"), "PASS", kPass);
    expectLabel(r.label("BrightUnifPF_DkGy"), "N.A.", kGrey);
    expectLabel(r.label("ColorDkGy_R4C4"), "N.A.", kGrey);
    // The chromaticity codes pass (distance 0): the luminance failure stays in its own section.
    expectLabel(r.label("ChromaPF"), "PASS", kPass);
    expectLabel(r.label("Tone_R0C0"), "9.9%", kPass);
    expectLabel(r.label("Tone_R0C1"), "10.0%", kFail);
    expectLabel(r.label("Tone_R2C2"), "N.A.", kGrey);
    EXPECT_EQ(r.label("Tone_Note1").Text, "Note: The ref. is the position for the");
    EXPECT_EQ(r.label("Tone_Note2").Text, "brightest WHITE with tonality computed");
    expectLabel(r.label("ToneUnifPF"), "FAIL", kFail);

    // One tonality value: no note, "N.A." verdict.
    s.status5x5_Tone[2] = false;
    ISO3664reportMon5x5 one;
    MonitorReportFill::fill5x5(one, s, "Goal");
    EXPECT_EQ(one.label("Tone_Note1").Text, "");
    expectLabel(one.label("ToneUnifPF"), "N.A.", kGrey);
}

TEST(MonitorReportFill, DataChecks) {
    Store s;
    EXPECT_FALSE(MonitorReportFill::presence5x5(s).anyTone());
    s.status5x5_Tone[3] = true;
    EXPECT_FALSE(MonitorReportFill::presence5x5(s).anyTone());  // tonality alone is no data
    s.status5x5_Bright[2][7] = true;
    auto p = MonitorReportFill::presence5x5(s);
    EXPECT_TRUE(p.any[2]);
    EXPECT_FALSE(p.multi[2]);
    EXPECT_FALSE(p.toneMulti);
    s.status5x5_Bright[2][8] = true;
    s.status5x5_Tone[4] = true;
    p = MonitorReportFill::presence5x5(s);
    EXPECT_TRUE(p.multi[2]);
    EXPECT_TRUE(p.toneMulti);
    s.status3x3_Bright[0][4] = true;
    EXPECT_TRUE(MonitorReportFill::presence3x3(s).any[0]);
    EXPECT_FALSE(MonitorReportFill::presence3x3(s).multi[0]);
}

}  // namespace
