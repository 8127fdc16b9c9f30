#include <gtest/gtest.h>

#include "colour/whites.h"
#include "state/GlobalVariables.h"

using namespace GlobalVariables;

TEST(XnYnZn, BuiltInWhitesByObserver) {
    struct Case { const char* code; Integer obs; double xn, zn; };
    const Case cases[] = {
        {"D65", 2, 95.0499505, 108.8830888}, {"D65", 10, 94.809, 107.307}, {"D65", 0, 94.809, 107.307},
        {"D65", 1, 94.809, 107.307},         {"A", 2, 109.8145327, 35.5491867}, {"d50", 10, 96.7219672, 81.4298143},
        {"ACES", 2, 95.264607457, 100.88251844}, {"ACES", 10, 0, 0}, {"DCI P3 Th.", 2, 89.4586894587, 95.4415954416},
        {"F11", 10, 103.863, 65.607},
        // Unknown or padded codes give the equal-energy white.
        {"E", 2, 100, 100}, {"X", 2, 100, 100}, {"D65 ", 2, 100, 100}, {"", 10, 100, 100}, {"Emi50", 2, 100, 100},
    };
    for (const Case& c : cases) {
        double xn = -1, zn = -1;
        XnYnZn(c.code, c.obs, xn, zn);
        EXPECT_EQ(xn, c.xn) << c.code << " " << c.obs;
        EXPECT_EQ(zn, c.zn) << c.code << " " << c.obs;
    }
}

TEST(XnYnZn, StoredWhitesReadXAndZOnly) {
    XYZcustomWP2 = {96.2, 100, 81.1};
    XYZcustomWP10 = {1, 2, 3};
    Ambient_XYZwhite10 = {{{10, 100, 11}, {20, 100, 21}}};
    XYZw2_AmbTransfer = {5, 999, 6};
    double xn, zn;
    XnYnZn("Emi", 2, xn, zn);
    EXPECT_EQ(xn, 96.2);
    EXPECT_EQ(zn, 81.1);
    XnYnZn("EMI", 10, xn, zn);
    EXPECT_EQ(xn, 1);
    EXPECT_EQ(zn, 3);
    XnYnZn("Amb-2", 10, xn, zn);
    EXPECT_EQ(xn, 20);
    EXPECT_EQ(zn, 21);
    XnYnZn("Amb", 2, xn, zn);
    EXPECT_EQ(xn, 5);
    EXPECT_EQ(zn, 6);
}
