#include <gtest/gtest.h>

#include <cmath>

#include "state/GlobalVariables.h"
#include "state/loaders.h"

using namespace GlobalVariables;

TEST(LoadIlluminants, FillsBuiltInRowsAndCustomRow) {
    Custom_Illuminant = {0.345666841, 0.35848671, 0.295846448};
    Custom_IlluminantStr = {"D50", "Daylight, used for Color Rendering, 5000 K *"};
    illuminantID = 0;
    Loaders::loadIlluminants();
    EXPECT_EQ(illuminantID, 7);
    EXPECT_EQ(illuminantIDStr[6][0], "DCI P3 Th.");
    EXPECT_EQ(illuminant[6][0], 0.314);
    EXPECT_EQ(illuminant[6][1], 0.351);
    EXPECT_EQ(illuminant[6][2], 0.335);
    EXPECT_EQ(illuminantIDStr[7][0], "D50");
    EXPECT_EQ(illuminant[7][1], 0.35848671);
    EXPECT_DOUBLE_EQ(illuminant[4][0] + illuminant[4][1] + illuminant[4][2], 0.999999999);
}

TEST(LoadCCTuv, PublishedColumns) {
    Loaders::load_CCTuv();
    struct Col { int i; double u, v; };
    const Col cols[] = {{0, 0.448551, 0.354579}, {1, 0.447966, 0.354629}, {421, 0.256033, 0.349550},
                        {751, 0.200416, 0.310339}, {1846, 0.180638, 0.265950}};
    for (const Col& c : cols) {
        EXPECT_NEAR(CCTuv[1][c.i], c.u, 5e-7) << c.i;
        EXPECT_NEAR(CCTuv[2][c.i], c.v, 5e-7) << c.i;
    }
    EXPECT_EQ(CCTuv[0][0], 997.506234413965);
    EXPECT_NEAR(CCTuv[0][1], 1000, 1e-9);
    EXPECT_EQ(CCTuv[0][1846], 100000.0);
    EXPECT_EQ(CCTuv[0][1847], 100250.0);
    double smallest = 1, where = -1;
    for (int i = 1; i < kCCTColumns; ++i) {
        EXPECT_GT(CCTuv[0][i], CCTuv[0][i - 1]);
        const double d = std::hypot(CCTuv[1][i] - CCTuv[1][i - 1], CCTuv[2][i] - CCTuv[2][i - 1]);
        if (d < smallest) { smallest = d; where = i; }
    }
    EXPECT_EQ(where, 1846);
}
