// Position rules: index <-> cell, the arrow-key tables of both layouts and
// the full-screen target placements at 1920 x 1080.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/iso3664/iso3664_positions.h"

using namespace ISO3664Model;

namespace {
const std::string kLeft(1, '\x1c'), kRight(1, '\x1d'), kUp(1, '\x1e'), kDown(1, '\x1f');
}

TEST(ISOPositions, IndexAndCellAreInverseInBothLayouts) {
    for (Integer count : {9, 25}) {
        for (Integer i = 0; i < count; ++i) {
            Integer r = -1, c = -1;
            RCfromIndex(i, count, r, c);
            EXPECT_EQ(IndexFromRC(r, c, count), i) << count << " " << i;
        }
    }
    Integer r = 0, c = 0;
    RCfromIndex(0, 9, r, c);
    EXPECT_EQ(r * 10 + c, 11);
    RCfromIndex(5, 9, r, c);
    EXPECT_EQ(r * 10 + c, 12);
    RCfromIndex(12, 25, r, c);
    EXPECT_EQ(r * 10 + c, 21);
    RCfromIndex(13, 25, r, c);
    EXPECT_EQ(r * 10 + c, 23);
    RCfromIndex(3, 16, r, c);
    EXPECT_EQ(r * 10 + c, 0);
    EXPECT_EQ(IndexFromRC(1, 2, 16), 0);
    EXPECT_EQ(IndexFromRC(1, 0, 9), 4);
    EXPECT_EQ(IndexFromRC(1, 2, 9), 5);
    EXPECT_EQ(IndexFromRC(2, 1, 25), 12);
    EXPECT_EQ(IndexFromRC(2, 3, 25), 13);
    EXPECT_EQ(positionName(0), "Center");
    EXPECT_EQ(positionName(8), "Lower-Right");
}

TEST(ISOPositions, ArrowKeysFollowTheTables) {
    // From: left, right, up, down.
    const Integer nine[9][5] = {{0, 4, 5, 2, 7}, {1, 3, 2, 6, 4}, {2, 1, 3, 7, 0}, {3, 2, 1, 8, 5}, {4, 5, 0, 1, 6},
                                {5, 0, 4, 3, 8}, {6, 8, 7, 4, 1}, {7, 6, 8, 0, 2}, {8, 7, 6, 5, 3}};
    const Integer twentyFive[7][5] = {{0, 12, 13, 8, 17}, {1, 5, 2, 20, 6},    {8, 7, 9, 3, 0},    {11, 14, 12, 6, 15},
                                      {13, 0, 14, 9, 18}, {17, 16, 18, 0, 22}, {24, 23, 20, 19, 5}};
    const std::string keys[4] = {kLeft, kRight, kUp, kDown};
    for (const auto& row : nine)
        for (int k = 0; k < 4; ++k) EXPECT_EQ(movedPosition(row[0], 9, keys[k]), row[k + 1]) << row[0] << " key " << k;
    for (const auto& row : twentyFive)
        for (int k = 0; k < 4; ++k) EXPECT_EQ(movedPosition(row[0], 25, keys[k]), row[k + 1]) << row[0] << " key " << k;
    EXPECT_FALSE(movedPosition(0, 9, "a"));
    EXPECT_FALSE(movedPosition(0, 9, ""));
    EXPECT_FALSE(movedPosition(0, 9, kLeft + kLeft));
}

TEST(ISOPositions, TargetPlacementsOnAFullHdScreen) {
    struct Case {
        bool grid5x5;
        Integer index;
        int top, left, instructions;
    };
    const Case cases[] = {{false, 0, 470, 890, 28}, {false, 1, 200, 410, 540}, {false, 8, 740, 1370, 28},
                          {true, 0, 470, 890, 28},  {true, 1, 38, 122, 540},   {true, 24, 902, 1658, 28}};
    for (const Case& c : cases) {
        const TargetPlacement p = targetPlacement(c.index, c.grid5x5, 1920, 1080, 140);
        EXPECT_EQ(p.ovalTop, c.top) << c.grid5x5 << " " << c.index;
        EXPECT_EQ(p.ovalLeft, c.left) << c.grid5x5 << " " << c.index;
        EXPECT_EQ(p.instructionsTop, c.instructions) << c.grid5x5 << " " << c.index;
    }
    EXPECT_EQ(monitorGuideText(0, false), "Take all : Center");
    EXPECT_EQ(monitorGuideText(1, true), "Take all : Row-1 / Column-1");
    EXPECT_EQ(monitorGuideText(24, true), "Take all : Row-5 / Column-5");
}

TEST(ISOPositions, UvDeltaIsTheOffsetFromTheTarget) {
    std::array<double, 5> uv{0.21, 0.48, 0, 0, 0};
    uvDelta(uv, {0.2, 0.47});
    EXPECT_NEAR(uv[2], 0.01, 1e-12);
    EXPECT_NEAR(uv[3], 0.01, 1e-12);
    EXPECT_NEAR(uv[4], std::sqrt(2e-4), 1e-12);
}
