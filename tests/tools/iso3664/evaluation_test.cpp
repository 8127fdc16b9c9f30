// Judging of the store: the verdict codes at the limits of each criterion,
// the uniformity values and verdicts, and the chromaticity centres.
#include <gtest/gtest.h>

#include <cmath>

#include "colour/rendering/cie13_cri.h"
#include "tools/iso3664/iso3664_evaluation.h"
#include "tools/iso3664/iso3664_uv_plot.h"

using namespace ISO3664Model;

namespace {

BoothPosition& measuredBooth(Store& s, Integer test, Integer p) {
    BoothPosition& b = s.booth[static_cast<std::size_t>(test)][static_cast<std::size_t>(p)];
    b.testStatus = true;
    b.CRI = {95, 90, 90, 90, 90, 90, 90, 90, 90};
    b.CRIref = "D50";
    b.MI = "B";
    return b;
}

}  // namespace

TEST(ISOEvaluation, BrightnessLimitsRoundTheDeviation) {
    struct Case { Integer test; double value; Integer code; };
    const Case cases[] = {
        {0, 1500, kPass}, {0, 2500, kPass}, {0, 1499.4, kFail}, {0, 1499.6, kPass},
        {1, 375, kPass},  {1, 625, kPass},  {1, 625.6, kFail},  {2, 950, kPass},
        {2, 1590, kPass}, {2, 949.4, kFail}, {3, 79.6, kPass},  {3, 79.4, kFail}, {3, 5000, kPass},
    };
    for (const Case& c : cases) {
        Store s;
        if (c.test < 3) {
            measuredBooth(s, c.test, 4).Bright = c.value;
            ASSERT_TRUE(passFail(s, c.test, false, 4, "Goal", "D50"));
            EXPECT_EQ(s.booth[static_cast<std::size_t>(c.test)][4].PFcode[0], c.code) << c.test << " " << c.value;
        } else {
            s.status5x5_Bright[0][24] = true;
            s.ISO5x5_Bright[0][24] = c.value;
            ASSERT_TRUE(passFail(s, 3, true, 24, "Goal", "D50"));
            EXPECT_EQ(s.ISO5x5_PFcode[24][0], c.code) << c.value;
        }
    }
}

TEST(ISOEvaluation, ChromaticityPassesAtTheRadiusAndMarksOtherReferences) {
    struct Case { Integer test; double offset; const char* target; Integer code; };
    const Case cases[] = {
        {0, 0.005, "Goal", kPass},  {0, 0.005, "D50", kPass},   {0, 0.004, "D65", kPassOther},
        {1, 0.003, "5000 K", kPassOther}, {2, 0.0051, "D65", kFail}, {2, 0.0051, "Goal", kFail},
        {3, 0.025, "Goal", kPass},  {3, 0.025, "D65", kPass},   {3, 0.01, "D50", kPassOther}, {3, 0.0251, "D65", kFail},
        // An offset that is no number is judged neither way (it used to pass).
        {0, std::nan(""), "Goal", kNotAvailable}, {3, std::nan(""), "D65", kNotAvailable},
    };
    for (const Case& c : cases) {
        Store s;
        if (c.test < 3) {
            measuredBooth(s, c.test, 0).uv1976[4] = c.offset;
            passFail(s, c.test, false, 0, c.target, "D50");
            EXPECT_EQ(s.booth[static_cast<std::size_t>(c.test)][0].PFcode[1], c.code) << c.offset << c.target;
        } else {
            s.status3x3_Bright[0][0] = true;
            s.ISO3x3_Bright[0][0] = 100;
            s.ISO3x3_uv1976[0][4] = c.offset;
            passFail(s, 3, false, 0, c.target, "D50");
            EXPECT_EQ(s.ISO3x3_PFcode[0][1], c.code) << c.offset << c.target;
        }
    }
}

TEST(ISOEvaluation, ColourRenderingAndMetamerism) {
    Store s;
    BoothPosition& b = measuredBooth(s, 0, 0);
    b.CRI = {95, 90, 90, 79, 90, 90, 90, 90, 90};  // R3 at 79
    passFail(s, 0, false, 0, "Goal", "D50");
    EXPECT_EQ(b.PFcode[2], kFail);
    EXPECT_EQ(b.PFSIcode[2], kFail);
    EXPECT_EQ(b.PFSIcode[0], kPass);
    b.CRI = {90, 80, 80, 80, 80, 80, 80, 80, 80};
    passFail(s, 0, false, 0, "Goal", "D50");
    EXPECT_EQ(b.PFcode[2], kPass);
    b.CRIref = "D65";
    passFail(s, 0, false, 0, "Goal", "D50");
    EXPECT_EQ(b.PFcode[2], kPassOther);
    b.CRI[0] = 89;
    passFail(s, 0, false, 0, "Goal", "D50");
    EXPECT_EQ(b.PFcode[2], kFail);
    // An index that could not be computed is no verdict, unless another fails.
    b.CRI = {90, 80, static_cast<double>(Colour::kNoIndex), 80, 80, 80, 80, 80, 80};
    passFail(s, 0, false, 0, "Goal", "D50");
    EXPECT_EQ(b.PFSIcode[1], kNotAvailable);
    EXPECT_EQ(b.PFSIcode[0], kPass);
    EXPECT_EQ(b.PFcode[2], kNotAvailable);
    b.CRI[4] = 79;
    passFail(s, 0, false, 0, "Goal", "D50");
    EXPECT_EQ(b.PFcode[2], kFail);

    struct Case { const char* grade; const char* ref; Integer code; };
    const Case grades[] = {{"C", "D50", kPass}, {"D", "D50", kFail}, {"E", "D65", kFail}, {"A", "D55", kPassOther},
                           {"n/a", "D50", kFail}};
    for (const Case& c : grades) {
        b.MI = c.grade;
        passFail(s, 0, false, 0, "Goal", c.ref);
        EXPECT_EQ(b.PFcode[3], c.code) << c.grade << c.ref;
    }
    b.CRI = {95, 85, 92, 78, 90, 88, 95, 80, 83};
    EXPECT_EQ(minSI(s, 0, 0), 78);
}

TEST(ISOEvaluation, UnmeasuredPositionsKeepTheirCodes) {
    Store s;
    s.booth[0][3].PFcode = {1, 2, 1, 1};
    EXPECT_FALSE(passFail(s, 0, false, 3, "Goal", "D50"));
    EXPECT_EQ(s.booth[0][3].PFcode[1], 2);
    s.status3x3_Bright[1][0] = true;  // grey only: the position counts as unmeasured
    EXPECT_FALSE(passFail(s, 3, false, 0, "Goal", "D50"));
}

TEST(ISOEvaluation, BoothUniformityAgainstTheCentreOrTheBrightest) {
    Store s;
    const double values[9] = {1000, 750, 1250, 0, 0, 0, 0, 0, 1000};
    for (Integer j : {0, 1, 2, 8}) measuredBooth(s, 0, j).Bright = values[j];
    unifComp(s, 0, false);
    EXPECT_EQ(s.booth[0][1].BrightNorm, 75);
    EXPECT_EQ(s.booth[0][2].BrightNorm, 125);
    EXPECT_EQ(s.booth[0][5].BrightNorm, 0);
    passFailUnif(s, 0, false);
    EXPECT_EQ(s.ISO_PFunif[0], kPass);
    EXPECT_EQ(s.ISO_unifCount[0], 4);
    EXPECT_EQ(boothMark(s, 0, 2), 1);
    EXPECT_EQ(boothMark(s, 0, 5), 0);

    s.booth[0][1].Bright = 740;  // 74 %
    unifComp(s, 0, false);
    passFailUnif(s, 0, false);
    EXPECT_EQ(s.ISO_PFunif[0], kFail);
    EXPECT_EQ(boothMark(s, 0, 1), 2);

    // The centre not measured: the brightest stored position is 100 %.
    s.booth[0][0] = BoothPosition{};
    unifComp(s, 0, false);
    EXPECT_EQ(s.booth[0][2].BrightNorm, 100);
    EXPECT_EQ(s.booth[0][8].BrightNorm, 80);

    // One position alone is not judged.
    Store one;
    measuredBooth(one, 2, 0).Bright = 1270;
    unifComp(one, 2, false);
    passFailUnif(one, 2, false);
    EXPECT_EQ(one.ISO_unifCount[2], 1);
    EXPECT_EQ(one.ISO_PFunif[2], kFail);
    EXPECT_EQ(boothMark(one, 2, 0), 1);
}

TEST(ISOEvaluation, MonitorThreeByThreeTonesAreJudgedApart) {
    Store s;
    for (std::size_t j = 0; j < 3; ++j) {
        s.status3x3_Bright[0][j] = s.status3x3_Bright[1][j] = true;
        s.ISO3x3_Bright[0][j] = 100;
        s.ISO3x3_Bright[1][j] = 20;
    }
    s.ISO3x3_Bright[0][1] = 90;
    s.ISO3x3_Bright[0][2] = 110;
    s.ISO3x3_Bright[1][2] = 22.4;  // 112 %
    unifComp(s, 3, false);
    EXPECT_EQ(s.ISO3x3_BrightNorm[0][1], 90);
    EXPECT_EQ(s.ISO3x3_BrightNorm[1][2], 112);
    EXPECT_EQ(s.ISO3x3_BrightNorm[2][0], 0);
    passFailUnif(s, 3, false);
    EXPECT_EQ(s.ISO3x3_PFunif[0], kPass);
    EXPECT_EQ(s.ISO3x3_PFunif[1], kFail);
    EXPECT_EQ(s.ISO3x3_unifCount[2], 0);
}

TEST(ISOEvaluation, FiveByFiveColourDifferencesAndTonality) {
    Store s;
    // White patches: the centre and one bluer, dimmer position; grey at both.
    auto put = [&](std::size_t tone, std::size_t p, double X, double Y, double Z) {
        s.status5x5_Bright[tone][p] = true;
        s.ISO5x5_Bright[tone][p] = Y;
        s.ISO5x5_XYZ[0][tone][p] = X;
        s.ISO5x5_XYZ[1][tone][p] = Y;
        s.ISO5x5_XYZ[2][tone][p] = Z;
    };
    put(0, 0, 95.047, 100, 108.883);
    put(0, 7, 90, 95, 110);
    put(1, 0, 19, 20, 21.8);
    put(1, 7, 19.95, 21, 23);  // ratio 21/95 against 20/100
    unifComp(s, 3, true);
    EXPECT_EQ(s.ISO5x5_DE00[0][0], 0);
    EXPECT_GT(s.ISO5x5_DE00[0][7], 0);
    EXPECT_EQ(s.ISO5x5_DE00[0][3], kNoDifference);
    EXPECT_EQ(s.ISO5x5_DE00[2][0], kNoDifference);
    EXPECT_TRUE(s.status5x5_Tone[7]);
    EXPECT_NEAR(s.ISO5x5_Tone[7], std::abs((21.0 / 95) / 0.2 - 1), 1e-12);
    EXPECT_FALSE(s.status5x5_Tone[3]);
    EXPECT_EQ(s.ISO5x5_Tone[3], 1.0);

    // Limits: colour 4.04 passes and 4.05 fails; tonality 0.0994 / 0.0995.
    Store v;
    for (std::size_t p : {0, 1}) {
        v.status5x5_Bright[0][p] = true;
        v.status5x5_Tone[p] = true;
    }
    v.ISO5x5_DE00[0][1] = 4.04;
    v.ISO5x5_Tone[1] = 0.0994;
    passFailUnif(v, 3, true);
    EXPECT_EQ(v.ISO5x5_PFunif[0], kPass);
    EXPECT_EQ(v.ISO5x5_PFunif[3], kPass);
    v.ISO5x5_DE00[0][1] = 4.05;
    v.ISO5x5_Tone[1] = 0.0995;
    passFailUnif(v, 3, true);
    EXPECT_EQ(v.ISO5x5_PFunif[0], kFail);
    EXPECT_EQ(v.ISO5x5_PFunif[3], kFail);
}

TEST(ISOEvaluation, TonalityReferenceOnlyFromAToneValidPosition) {
    Store s;
    // Centre white only; position 5 has white and grey: it is the reference.
    s.status5x5_Bright[0][0] = true;
    s.ISO5x5_Bright[0][0] = 120;
    s.ISO5x5_XYZ[1][0][0] = 120;
    for (std::size_t tone : {0, 1}) {
        s.status5x5_Bright[tone][5] = true;
        s.ISO5x5_Bright[tone][5] = tone == 0 ? 100 : 20;
        s.ISO5x5_XYZ[1][tone][5] = tone == 0 ? 100 : 20;
    }
    unifComp(s, 3, true);
    EXPECT_TRUE(s.status5x5_Tone[5]);
    EXPECT_EQ(s.ISO5x5_Tone[5], 0);
    EXPECT_FALSE(s.status5x5_Tone[0]);
    // No tone-valid position: no value is formed, nothing is NaN.
    Store none;
    none.status5x5_Bright[0][0] = true;
    none.ISO5x5_Bright[0][0] = 100;
    unifComp(none, 3, true);
    for (double t : none.ISO5x5_Tone) EXPECT_EQ(t, 1.0);
}

TEST(ISOEvaluation, ChromaticityCentres) {
    EXPECT_EQ(uvReference("Goal", 3), uvReference("D65", 0));
    EXPECT_EQ(uvReference("Goal", 0), uvReference("D50", 3));
    EXPECT_DOUBLE_EQ(uvReference("D50", 0)[0], 0.210146545276184);
    EXPECT_DOUBLE_EQ(uvReference("4100 K", 2)[1], 0.499730625769459);
    EXPECT_EQ(uvReference("unknown", 2), uvReference("D50", 2));
}

TEST(ISOEvaluation, PlotPointsAndMarkers) {
    struct Case { double du, dv, S, L; double x, y, diameter; QRgb fill; };
    const Case cases[] = {
        {0.003, -0.002, 6600, 0.005, 96, 89, 10, 0xFFFFFF},
        {0, 0, 6600, 0.005, 76, 76, 10, 0xFFFFFF},
        {0.005, 0, 6600, 0.005, 109, 76, 10, 0xFFFFFF},
        {0.0050001, 0, 6600, 0.005, 109, 76, 10, 0xFFFF00},
        {0.0106, 0, 6600, 0.005, 146, 76, 10, 0xFFFF00},
        {0.0107, 0, 6600, 0.005, 147, 76, 8, 0xFFFF00},
        {0.053, 0, 1320, 0.025, 146, 76, 10, 0xFFFF00},
        {0, -0.054, 1320, 0.025, 76, 147, 8, 0xFFFF00},
    };
    for (const Case& c : cases) {
        const double d = std::sqrt(c.du * c.du + c.dv * c.dv);
        const ISOPlot::Point p = ISOPlot::readingPoint(c.du, c.dv, d, c.S, c.L);
        EXPECT_EQ(p.centre, QPointF(c.x, c.y)) << c.du << "," << c.dv;
        EXPECT_EQ(p.diameter, c.diameter) << c.du;
        EXPECT_EQ(p.fill, QColor(c.fill)) << c.du;
    }
    const auto m = ISOPlot::markerCentres(uvReference("D50", 0));
    EXPECT_NEAR(m[0].x(), 147.85, 0.01);
    EXPECT_NEAR(m[0].y(), 71.42, 0.01);
    EXPECT_NEAR(m[1].x(), 11.81, 0.01);
    EXPECT_NEAR(m[1].y(), 43.38, 0.01);
    EXPECT_NEAR(m[2].x(), 83.28, 0.01);
    EXPECT_NEAR(m[2].y(), 147.63, 0.01);
    EXPECT_NEAR(ISOPlot::markerCentres(uvReference("2856 K", 0))[0].y(), 78.59, 0.01);
}
