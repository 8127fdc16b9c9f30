// The packed control state and the n factor kept in the preferences file.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/density/density_settings.h"

namespace {

using namespace DensitySettings;

TEST(DensitySettings, DefaultStateRoundTrips) {
    const State s = unpack(kDefaultState);
    EXPECT_EQ(s.test, 0);
    EXPECT_EQ(s.status, 3);
    EXPECT_EQ(s.setting[1], (std::array<Integer, 3>{1, 0, 0}));
    EXPECT_EQ(s.setting[2], (std::array<Integer, 3>{1, 0, 0}));
    for (int t : {0, 3, 4}) EXPECT_EQ(s.setting[t], (std::array<Integer, 3>{})) << t;
    EXPECT_EQ(pack(s), kDefaultState);
}

TEST(DensitySettings, TrapStatusEAndBrunner) {
    const State s = unpack("21001001010000");
    EXPECT_EQ(s.test, 2);
    EXPECT_EQ(s.status, 1);
    EXPECT_EQ(s.setting[2], (std::array<Integer, 3>{1, 0, 1}));
    EXPECT_EQ(pack(s), "21001001010000");
}

TEST(DensitySettings, MissingAndNonDigitPositionsReadZero) {
    const State empty = unpack("");
    EXPECT_EQ(pack(empty), "00000000000000");
    const State shortState = unpack("23");
    EXPECT_EQ(shortState.test, 2);
    EXPECT_EQ(shortState.status, 3);
    EXPECT_EQ(shortState.setting[1][0], 0);
    EXPECT_EQ(pack(unpack("x3a01001000000")), "03001001000000");
}

TEST(DensitySettings, OutOfRangeDigitsTakeTheDefaultsDigit) {
    // test 7, status 9, white base 5, filter 8, dot/tone formula 3, trap formula 2.
    const State s = unpack("79580031020000");
    EXPECT_EQ(s.test, 0);
    EXPECT_EQ(s.status, 3);
    EXPECT_EQ(s.setting[0][0], 0);
    EXPECT_EQ(s.setting[0][1], 0);
    EXPECT_EQ(s.setting[1][2], 0);  // 3 is no dot / tone formula
    EXPECT_EQ(s.setting[2][0], 1);
    EXPECT_EQ(s.setting[2][2], 0);  // 2 is no trap formula
    EXPECT_EQ(s.setting[2][1], 0);
    const State f = unpack("01003000000000");
    EXPECT_EQ(f.setting[1][1], 0);  // filter mode 3 -> default 0
}

TEST(DensitySettings, NFactorOutsideItsRangeRestoresAsDefault) {
    EXPECT_DOUBLE_EQ(restoredNFactor(2.35), 2.35);
    EXPECT_DOUBLE_EQ(restoredNFactor(0.5), 0.5);
    EXPECT_DOUBLE_EQ(restoredNFactor(9.9), 9.9);
    for (double bad : {0.0, 0.49, 9.91, -1.0, std::nan("")}) EXPECT_DOUBLE_EQ(restoredNFactor(bad), 1.7) << bad;
}

}  // namespace
