// WCAG 2.0 contrast ratios and verdicts of the two sides' luminances.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/rgb/wcag_contrast.h"

namespace {

TEST(WcagContrast, RatiosAgainstWhiteBlackAndTheOtherSide) {
    const Wcag::Contrast black = Wcag::compute(0, 100);
    EXPECT_DOUBLE_EQ(black.ratio[0], 21);
    EXPECT_DOUBLE_EQ(black.ratio[1], 1);
    EXPECT_DOUBLE_EQ(black.ratio[3], 1);
    EXPECT_DOUBLE_EQ(black.ratio[4], 21);
    EXPECT_DOUBLE_EQ(black.ratio[2], 21);
    EXPECT_EQ(black.ratio[5], black.ratio[2]);

    const Wcag::Contrast swapped = Wcag::compute(100, 0);
    EXPECT_EQ(swapped.ratio[2], black.ratio[2]);
    EXPECT_EQ(swapped.ratio[0], black.ratio[3]);
    EXPECT_EQ(swapped.ratio[4], black.ratio[1]);

    const Wcag::Contrast same = Wcag::compute(40, 40);
    EXPECT_EQ(same.ratio[2], 1);
    for (int size = 0; size < 2; ++size)
        for (int pair : {2, 5}) EXPECT_FALSE(same.AA[size][pair] || same.AAA[size][pair]);
}

TEST(WcagContrast, ThresholdsPassAtEquality) {
    struct Case {
        double r;
        bool nAA, nAAA, lAA, lAAA;
    };
    const Case cases[] = {{4.5, true, false, true, true}, {3, false, false, true, false},
                          {7, true, true, true, true},    {4.46, false, false, true, false},
                          {2.99, false, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        const Wcag::Levels l = Wcag::levels(c.r);
        EXPECT_EQ(l.normalAA, c.nAA);
        EXPECT_EQ(l.normalAAA, c.nAAA);
        EXPECT_EQ(l.largeAA, c.lAA);
        EXPECT_EQ(l.largeAAA, c.lAAA);
    }
    EXPECT_EQ(Wcag::ratioText(4.46), "4.5 : 1") << "shown rounded, judged unrounded";
}

TEST(WcagContrast, ANegativeLuminanceGivesNoRatioAndNoVerdict) {
    const Wcag::Contrast c = Wcag::compute(-10, 50);  // L + 0.05 = -0.05
    for (int pair : {0, 1, 2, 5}) {
        EXPECT_TRUE(std::isnan(c.ratio[pair])) << pair;
        for (int size = 0; size < 2; ++size) EXPECT_FALSE(c.AA[size][pair] || c.AAA[size][pair]);
        EXPECT_EQ(Wcag::ratioText(c.ratio[pair]), "-");
    }
    EXPECT_DOUBLE_EQ(c.ratio[4], 11) << "side 2 keeps its ratios";
    // Y above 100 is used as it is: below 1 against white, failing every level.
    const Wcag::Contrast bright = Wcag::compute(120, 50);
    EXPECT_LT(bright.ratio[0], 1);
    EXPECT_FALSE(bright.AA[1][0]);
}

TEST(WcagContrast, RatioTextsOfTheCanvas) {
    EXPECT_EQ(Wcag::ratioText(21), "21 : 1");
    EXPECT_EQ(Wcag::ratioText(9.96), "10 : 1");
    EXPECT_EQ(Wcag::ratioText(9.94), "9.9 : 1");
    EXPECT_EQ(Wcag::ratioText(4.5), "4.5 : 1");
    EXPECT_EQ(Wcag::ratioText(1), "1.0 : 1");
}

}  // namespace
