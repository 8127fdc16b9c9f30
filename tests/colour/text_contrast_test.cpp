// The WCAG 2 contrast of two screen colours against the standard's own
// figures: black on white is 21:1, a colour on itself 1:1, and the order of
// the two does not matter; #777777 on white lies just below the 4.5:1 of
// normal text and #767676 just above (the grey the standard's
// understanding document names as the lightest that passes on white).
#include <gtest/gtest.h>

#include "colour/text_contrast.h"

namespace {

double ratioOf(int a, int b) {
    return TextContrast::ratio(TextContrast::luminance(a >> 16, (a >> 8) & 0xFF, a & 0xFF),
                               TextContrast::luminance(b >> 16, (b >> 8) & 0xFF, b & 0xFF));
}

TEST(TextContrast, MatchesTheStandardsFigures) {
    EXPECT_DOUBLE_EQ(TextContrast::luminance(0, 0, 0), 0);
    EXPECT_NEAR(TextContrast::luminance(255, 255, 255), 1, 1e-9);
    EXPECT_NEAR(ratioOf(0x000000, 0xFFFFFF), 21, 1e-6);
    EXPECT_DOUBLE_EQ(ratioOf(0x808080, 0x808080), 1);
    EXPECT_DOUBLE_EQ(ratioOf(0x222020, 0xFFFFFF), ratioOf(0xFFFFFF, 0x222020));
    EXPECT_GT(ratioOf(0x767676, 0xFFFFFF), 4.5);
    EXPECT_LT(ratioOf(0x777777, 0xFFFFFF), 4.5);
}

}  // namespace
