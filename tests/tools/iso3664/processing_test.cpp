// Processing of one reading into the store: the 1 lux limit, the texts of
// the value boxes per test, the unnormalised 5x5 tristimulus values, CCT
// codes outside the table, the "Auto" reference, Take-all stepping and
// clearing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "colour/spectral/spectral_colorimetry.h"
#include "state/work_vectors.h"
#include "tools/iso3664/iso3664_clearing.h"
#include "tools/iso3664/iso_spectra.h"

using namespace ISO3664Model;
using IsoTest::band;
using IsoTest::illuminant;

namespace {

ReadingContext booth(Integer test) {
    ReadingContext c;
    c.test = test;
    return c;
}

ReadingContext monitor(bool grid5x5, Integer tone) {
    ReadingContext c;
    c.test = 3;
    c.grid5x5 = grid5x5;
    c.tone = tone;
    return c;
}

}  // namespace

TEST(ISOProcessing, OneIsKeptAndLessOrNotANumberIsRefused) {
    Store s;
    const Outcome one = process(s, booth(0), illuminant("D50", 1.0000000001));
    EXPECT_TRUE(one.accepted);
    EXPECT_EQ(*one.boxes[0], "1 lux");
    EXPECT_TRUE(s.booth[0][0].testStatus);

    struct Case {
        ReadingContext context;
        const char* message;
        Integer clearButton;
    };
    const Case cases[] = {
        {booth(1), "The Illuminance is less than 1 lux. Please redo this measurement.", 0},
        {booth(2), "The Luminance is less than 1 cd/m2. Please redo this measurement.", 0},
        {monitor(false, 0), "The Luminance is less than 1 cd/m2. Please redo this measurement.", 1},
        {monitor(true, 1), "The Luminance is less than 1 cd/m2. Please redo this measurement.", 2},
    };
    for (const Case& c : cases) {
        const Outcome o = process(s, c.context, illuminant("D65", 0.999));
        EXPECT_FALSE(o.accepted);
        EXPECT_EQ(o.refusal, c.message);
        EXPECT_EQ(o.clearButton, c.clearButton);
    }
    EXPECT_FALSE(s.status3x3_Bright[0][0]);
    EXPECT_EQ(s.ISO3x3_Bright[0][0], 0);
    EXPECT_FALSE(s.status5x5_Bright[1][0]);

    // A refused reading clears an earlier one at the position but keeps the spectrum.
    const Outcome refused = process(s, booth(0), illuminant("A", 0.5));
    EXPECT_FALSE(s.booth[0][0].testStatus);
    EXPECT_EQ(s.booth[0][0].Bright, 0);
    EXPECT_EQ(s.booth[0][0].CRIref, "");
    EXPECT_NEAR(s.booth[0][0].spectrum[30], illuminant("A", 0.5)[30], 1e-12);
    EXPECT_EQ(*refused.boxes[5], "");

    Spectrum10nm damaged = illuminant("D50", 500);
    damaged[12] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(process(s, booth(0), damaged).accepted);
    // An infinite light is no reading either (it gave a chromaticity of no number).
    damaged.fill(std::numeric_limits<double>::infinity());
    EXPECT_FALSE(process(s, booth(0), damaged).accepted);
    EXPECT_FALSE(s.booth[0][0].testStatus);
}

TEST(ISOProcessing, BoothReadingFillsEveryBox) {
    Store s;
    s.ISO3x3_position = 4;
    s.ISO_uvCenter = {0.2092, 0.4881};
    const Outcome o = process(s, booth(0), illuminant("D50", 2000));
    ASSERT_TRUE(o.accepted);
    const BoothPosition& b = s.booth[0][4];
    EXPECT_NEAR(b.Bright, 2000, 1e-6);
    EXPECT_EQ(*o.boxes[0], "2000 lux");
    EXPECT_NEAR(static_cast<double>(b.CCT), 5003, 3);
    EXPECT_EQ(*o.boxes[1], std::to_string(b.CCT) + " K");
    EXPECT_NEAR(b.uv1976[4], std::hypot(b.uv1976[0] - 0.2092, b.uv1976[1] - 0.4881), 1e-12);
    EXPECT_EQ(o.boxes[2]->size(), 5u);  // ".0000" style: four decimals
    EXPECT_EQ(b.CRIref, "D50");
    EXPECT_EQ(*o.boxes[4], "D50");
    EXPECT_EQ(b.CRI[0], 100);
    EXPECT_EQ(*o.boxes[3], "100");
    ASSERT_TRUE(o.criRows);
    EXPECT_EQ((*o.criRows)[0][0], "1- light greyish red");
    EXPECT_EQ((*o.criRows)[7][1], "100");
    // Without the reference pairs the grade stands alone; with them, the index follows.
    if (b.MI == "n/a") EXPECT_EQ(*o.boxes[5], "n/a");
    else EXPECT_EQ(o.boxes[5]->substr(0, 4), b.MI + "  (");

    // The equal-energy light sits at u' = 4/19, v' = 9/19 (within the 10 nm sums).
    Store e;
    process(e, booth(0), band(0, 35, 1000));
    EXPECT_NEAR(e.booth[0][0].uv1976[0], 4.0 / 19, 2e-4);
    EXPECT_NEAR(e.booth[0][0].uv1976[1], 9.0 / 19, 2e-4);

    // T1 is a luminance.
    EXPECT_EQ(*process(s, booth(2), illuminant("D65", 1500)).boxes[0], "1500 cd/m2");
}

TEST(ISOProcessing, AutoReferenceFollowsTheCCT) {
    Store s;
    ReadingContext c = booth(1);
    c.criRef = "Auto";
    process(s, c, illuminant("A", 800));
    EXPECT_EQ(s.booth[1][0].CRIref, std::to_string(s.booth[1][0].CCT) + " K");
    process(s, c, illuminant("D65", 800));
    EXPECT_EQ(s.booth[1][0].CRIref, "D65");
}

TEST(ISOProcessing, CCTOutsideTheTableIsStoredAsItsCode) {
    Store s;
    EXPECT_EQ(*process(s, booth(0), band(31, 35, 100)).boxes[1], "999 K");
    EXPECT_EQ(s.booth[0][0].CCT, 999);
    process(s, booth(0), band(0, 3, 100));
    EXPECT_EQ(s.booth[0][0].CCT, 100001);
    EXPECT_TRUE(s.booth[0][0].testStatus);
}

TEST(ISOProcessing, MonitorReadingsPerToneAndGrid) {
    Store s;
    s.ISO5x5_position = 17;
    const Spectrum10nm white = illuminant("D65", 120);
    const Outcome w = process(s, monitor(true, 0), white);
    EXPECT_EQ(*w.boxes[0], "120 cd/m2");
    EXPECT_EQ(w.boxes[2]->size(), 4u);  // ".000" style: three decimals
    EXPECT_FALSE(w.criRows);
    EXPECT_TRUE(s.status5x5_Bright[0][17]);
    EXPECT_GT(s.ISO5x5_CCT[17], 6400);
    // The stored XYZ is the reading's own, before the normalisation to Y = 100.
    EXPECT_NEAR(s.ISO5x5_XYZ[1][0][17], 120 * kEqualEnergyK2 / kBrightnessFactor, 1e-9);
    GlobalVariables::spectrumVector = white;
    GlobalVariables::spectrumCOMP("E", 2, "XYZ");
    EXPECT_NEAR(s.ISO5x5_XYZ[0][0][17], GlobalVariables::XYZvector[0], 1e-9);

    const Outcome grey = process(s, monitor(true, 1), illuminant("D65", 24));
    EXPECT_TRUE(grey.accepted);
    for (const auto& box : grey.boxes) EXPECT_FALSE(box);
    EXPECT_TRUE(s.status5x5_Bright[1][17]);
    EXPECT_NEAR(s.ISO5x5_Bright[1][17], 24, 1e-9);

    s.ISO3x3_position = 2;
    process(s, monitor(false, 2), illuminant("D65", 5));
    EXPECT_TRUE(s.status3x3_Bright[2][2]);
    EXPECT_EQ(s.ISO3x3_CCT[2], 0);
}

TEST(ISOProcessing, TakeAllAdvancesToTheEndOfItsLayout) {
    Store s;
    EXPECT_EQ(advanceTakeAll(s, booth(0)), TakeAllStep::None);
    EXPECT_EQ(s.ISO_TFposition, 0);
    s.ISO_TFmode = 1;
    s.ISO_TFposition = 7;
    EXPECT_EQ(advanceTakeAll(s, booth(0)), TakeAllStep::Next);
    EXPECT_EQ(advanceTakeAll(s, booth(0)), TakeAllStep::Last);
    s.ISO_TFmode = 2;
    s.ISO_TFposition = 8;
    EXPECT_EQ(advanceTakeAll(s, monitor(true, 0)), TakeAllStep::Next);
    s.ISO_TFposition = 24;
    EXPECT_EQ(advanceTakeAll(s, monitor(true, 0)), TakeAllStep::Last);
}

TEST(ISOClearing, OnePositionOrAllOfATone) {
    Store s;
    process(s, booth(2), illuminant("D50", 900));
    const double u = s.booth[2][0].uv1976[0];
    clearPosition(s, booth(2), 0, false);
    EXPECT_FALSE(s.booth[2][0].testStatus);
    EXPECT_EQ(s.booth[2][0].CCT, 0);
    EXPECT_EQ(s.booth[2][0].uv1976[0], u);  // kept; the status says not measured

    ReadingContext white = monitor(true, 0), grey = monitor(true, 1);
    for (Integer q : {0, 5}) {
        s.ISO5x5_position = q;
        process(s, white, illuminant("D65", 100));
        process(s, grey, illuminant("D65", 20));
    }
    EXPECT_EQ(measuredCount(s, grey), 2);
    s.ISO5x5_position = 5;
    clearPosition(s, grey, 5, false);
    EXPECT_EQ(measuredCount(s, grey), 1);
    EXPECT_NE(s.ISO5x5_CCT[5], 0);  // a grey clearing leaves the white patch
    EXPECT_EQ(s.ISO5x5_XYZ[1][1][5], 0);

    clearAllPositions(s, white);
    EXPECT_EQ(measuredCount(s, white), 0);
    EXPECT_EQ(measuredCount(s, grey), 1);
    EXPECT_EQ(s.ISO5x5_CCT[0], 0);
    EXPECT_EQ(s.ISO5x5_DE00[0][24], kNoDifference);
    EXPECT_EQ(s.ISO5x5_Tone[3], 1.0);

    EXPECT_EQ(clearAllExplanation(booth(0), 0), "");
    EXPECT_EQ(clearAllExplanation(monitor(false, 1), 1), "This action will clear ONLY the  (Grey patches only)");
    EXPECT_EQ(clearAllExplanation(monitor(true, 2), 2), "This action will clear ONLY the DARK-GREY patches!");
    EXPECT_EQ(clearedBoxes(monitor(false, 1))[0], std::nullopt);
    EXPECT_EQ(clearedBoxes(monitor(false, 0))[2], "");
    EXPECT_EQ(clearedBoxes(monitor(false, 0))[3], std::nullopt);
}
