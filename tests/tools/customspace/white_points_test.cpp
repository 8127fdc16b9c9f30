// The custom illuminant's whites against the published values, the 10 nm
// observer against its check rows, the names and the temperature filter.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/customspace/white_points.h"

using namespace CustomSpace;

namespace {

TEST(WhitePoints, ObserverCheckRows) {
    const auto& o = stdObs2deg();
    const struct {
        int nm;
        double x, y, z;
    } rows[] = {{380, 0.001368, 0.000039, 0.00645}, {440, 0.34828, 0.023, 1.74706},
                {550, 0.4334499, 0.9949501, 0.00875}, {600, 1.0622, 0.631, 0.0008},
                {640, 0.4479, 0.175, 0.00002},       {700, 0.01135916, 0.004102, 0},
                {730, 0.00143997, 0.00052, 0}};
    for (const auto& r : rows) {
        const std::size_t i = std::size_t((r.nm - 380) / 10);
        EXPECT_DOUBLE_EQ(o[0][i], r.x) << r.nm;
        EXPECT_DOUBLE_EQ(o[1][i], r.y) << r.nm;
        EXPECT_DOUBLE_EQ(o[2][i], r.z) << r.nm;
    }
    for (std::size_t i = 27; i < 36; ++i) EXPECT_EQ(o[2][i], 0) << "z-bar from 650 nm on";
}

TEST(WhitePoints, BlackBodyAndDaylightToFiveDecimals) {
    const struct {
        bool daylight;
        double T, x, y, z;
    } cases[] = {
        {false, 1000, 0.65242, 0.34479, 0.00279}, {false, 2856, 0.44752, 0.40755, 0.14493},
        {false, 5500, 0.33248, 0.34120, 0.32632}, {false, 6500, 0.31358, 0.32380, 0.36262},
        {false, 99999, 0.24264, 0.23821, 0.51915}, {true, 4000, 0.38234, 0.38377, 0.23389},
        {true, 6500, 0.31278, 0.32918, 0.35804},  {true, 7000, 0.30536, 0.32165, 0.37300},
        {true, 9300, 0.28315, 0.29711, 0.41974},  {true, 25000, 0.24985, 0.25480, 0.49535},
        {true, 6504, 0.31271, 0.32912, 1 - 0.31271 - 0.32912},
    };
    for (const auto& c : cases) {
        const auto w = c.daylight ? daylightWhite(c.T) : blackbodyWhite(c.T);
        EXPECT_NEAR(w[0], c.x, 5e-6) << c.T;
        EXPECT_NEAR(w[1], c.y, 5e-6) << c.T;
        EXPECT_NEAR(w[2], c.z, 1e-5) << c.T;
        EXPECT_DOUBLE_EQ(w[0] + w[1] + w[2], 1);
    }
    // 7000 K takes the lower formula; just above it the upper one.
    EXPECT_GT(std::abs(daylightWhite(7000.0001)[0] - daylightWhite(7000)[0]), 0);
}

TEST(WhitePoints, OtherIlluminants) {
    const double z[] = {0.29979, 0.25281, 0.35797, 0.24254};
    const char* names[] = {"B", "F2", "F7", "F11"};
    for (std::size_t r = 0; r < 4; ++r) {
        const auto& i = otherIlluminants()[r];
        EXPECT_STREQ(i.name, names[r]);
        EXPECT_NEAR(1 - i.x - i.y, z[r], 5e-6);
    }
}

TEST(WhitePoints, Names) {
    const struct {
        double T;
        const char* daylight;
        const char* blackbody;
    } cases[] = {{0, "D40", "1000K"},         {999, "D40", "1000K"},      {1000, "D40", "1000K"},
                 {3999, "D40", "D40"},         {4000, "D40", "4000K"},     {4049, "D40", "4049K"},
                 {4051, "D41", "4051K"},       {6500, "D65", "6500K"},     {6550, "D66", "6550K"},
                 {9300, "D93", "9300K"},       {25000, "D250", "25000K"},  {99999, "D1000", "99999K"}};
    for (const auto& c : cases) {
        EXPECT_EQ(daylightName(c.T), c.daylight) << c.T;
        if (std::string(c.blackbody) != "D40") {
            EXPECT_EQ(blackbodyName(c.T), c.blackbody) << c.T;
        }
    }
    EXPECT_EQ(blackbodyName(2856), "2856K");
}

TEST(WhitePoints, TemperatureFilter) {
    const struct {
        const char* in;
        float upper;
        const char* out;
        int caret;
    } cases[] = {
        {"65a00", 25000, "6500", 2},  // the caret where the letter was
        {"30000", 25000, "25000", 5}, {"123456", 99999, "99999", 5}, {"3500", 25000, "3500", 99},
        {"0065", 25000, "65", 99},    {"x65", 25000, "65", 0},       {"\xC3\xA9" "5", 25000, "5", 0},
    };
    for (const auto& c : cases) {
        std::string t = c.in;
        EXPECT_EQ(cleanPosInt(t, 0, c.upper), c.caret) << c.in;
        EXPECT_EQ(t, c.out) << c.in;
    }
    // A zero with a letter typed after it: "0" stays, the caret after it.
    std::string zero = "0a";
    EXPECT_EQ(cleanPosInt(zero, 0, 25000), 1);
    EXPECT_EQ(zero, "0");
}

}  // namespace
