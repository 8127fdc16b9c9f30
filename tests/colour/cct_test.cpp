#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "colour/cct.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"

using namespace GlobalVariables;

namespace {

class CCTTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Loaders::load_CCTuv(); }

    // Calls with outputs preset to junk, so every path must write both.
    bool cct(double x, double y) {
        CCT = -7;
        Duv = -7;
        return xy2CCT_NIST2013(std::array<double, 4>{x, y, 55, 66}, CCT, Duv);
    }
    // x, y of a CIE 1960 u, v point.
    bool cctUV(double u, double v) {
        const double d = 2 * u - 8 * v + 4;
        return cct(3 * u / d, 2 * v / d);
    }

    Integer CCT = 0;
    double Duv = 0;
};

TEST_F(CCTTest, PublishedIlluminants) {
    struct Case { const char* name; double x, y; Integer cct; double duv; };
    const Case cases[] = {
        {"D65", 0.31271, 0.32902, 6505, 0.0032},   // parabolic solution
        {"A", 0.44757, 0.40745, 2856, 0.0000},     // triangular solution
        {"E", 1.0 / 3.0, 1.0 / 3.0, 5456, -0.0044}, // below the locus
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(cct(c.x, c.y)) << c.name;
        EXPECT_EQ(CCT, c.cct) << c.name;
        EXPECT_NEAR(Duv, c.duv, 0.00005) << c.name;
    }
}

TEST_F(CCTTest, OutOfRangeMarks) {
    struct Case { double x, y; Integer cct; };
    const Case cases[] = {
        {0.64, 0.33, 999},     // nearest point at the cold end
        {0.15, 0.06, 100001},  // nearest point at the hot end
        {0.0, 0.0, 100001},
        {0.30, 0.60, 6066},    // |Duv| above 0.05: the CCT stays
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(cct(c.x, c.y)) << c.x << ", " << c.y;
        EXPECT_EQ(CCT, c.cct) << c.x << ", " << c.y;
        EXPECT_EQ(Duv, 1000) << c.x << ", " << c.y;
    }
}

TEST_F(CCTTest, NoChromaticityGivesHotEndMark) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::array<std::array<double, 2>, 5> cases{{
        {nan, 0.3},
        {0.3, inf},
        {-inf, 0.3},
        {1.5, 0.0},     // 12y - 2x + 3 = 0
        {1.5, 1e-120},  // finite u, v but farther than any start distance
    }};
    for (const auto& c : cases) {
        EXPECT_FALSE(cct(c[0], c[1])) << c[0] << ", " << c[1];
        EXPECT_EQ(CCT, 100001);
        EXPECT_EQ(Duv, 1000);
    }
    CCT = 0;
    Duv = 0;
    const std::array<double, 1> tooShort{0.31271};
    EXPECT_FALSE(xy2CCT_NIST2013(tooShort, CCT, Duv));
    EXPECT_EQ(CCT, 100001);
    EXPECT_EQ(Duv, 1000);
}

TEST_F(CCTTest, TableColumnsRoundTrip) {
    for (int i = 1; i <= 1846; ++i) {
        const double T = CCTuv[0][i];
        ASSERT_TRUE(cctUV(CCTuv[1][i], CCTuv[2][i])) << i;
        EXPECT_LE(std::fabs(CCT - T), 0.5 + 1e-5 * T) << i;
        EXPECT_LT(std::fabs(Duv), 1e-6) << i;
    }
}

// Points on the chord between the two neighbours of a column lie at a
// triangular distance of 0; rounding must not turn that into NaN.
TEST_F(CCTTest, PointsOnNeighbourChordGiveZeroDuv) {
    for (int i = 1; i <= 1845; ++i) {
        for (double f : {0.45, 0.5, 0.55}) {
            const double u = CCTuv[1][i - 1] + f * (CCTuv[1][i + 1] - CCTuv[1][i - 1]);
            const double v = CCTuv[2][i - 1] + f * (CCTuv[2][i + 1] - CCTuv[2][i - 1]);
            ASSERT_TRUE(cctUV(u, v)) << i << " " << f;
            ASSERT_TRUE(std::isfinite(Duv)) << i << " " << f;
            EXPECT_LT(std::fabs(Duv), 1e-6) << i << " " << f;
        }
    }
}

// Points at a distance k along the normal to the locus at a table column (its
// isotemperature line): the CCT is that column's temperature and Duv is k,
// closely by the parabola from 0.002 on (the triangle alone would be off by the
// sagitta of the chord, some 1e-7). Beyond 0.05 Duv is marked and the CCT kept.
TEST_F(CCTTest, IsotemperatureLines) {
    for (double target : {2000.0, 4000.0, 6500.0, 20000.0}) {
        int i = 1;
        while (CCTuv[0][i] < target) ++i;
        const double T = CCTuv[0][i];
        double tu = CCTuv[1][i + 1] - CCTuv[1][i - 1], tv = CCTuv[2][i + 1] - CCTuv[2][i - 1];
        const double len = std::hypot(tu, tv);
        const double sign = tu > 0 ? 1.0 : -1.0;
        const double nu = -sign * tv / len, nv = sign * tu / len;  // unit normal towards larger v
        ASSERT_GT(nv, 0);
        for (double k : {-0.0505, -0.0495, -0.02, -0.00201, -0.00199, 0.00199, 0.00201, 0.02, 0.0495, 0.0505}) {
            const bool valid = std::fabs(k) <= 0.05;
            EXPECT_EQ(cctUV(CCTuv[1][i] + k * nu, CCTuv[2][i] + k * nv), valid) << T << " " << k;
            EXPECT_LE(std::fabs(CCT - T), 1.0) << T << " " << k;
            if (valid)
                EXPECT_NEAR(Duv, k, std::fabs(k) < 0.002 ? 1e-6 : 1e-8) << T << " " << k;
            else
                EXPECT_EQ(Duv, 1000) << T << " " << k;
        }
    }
}

}  // namespace

namespace {

// Near the line 12y − 2x + 3 = 0 the denominator of u, v cancels and the
// point lies far from every table entry; rounding then hides the distances.
// Such a point is unusable like any other off the table, and no temperature
// outside the table reaches the integer conversion.
TEST_F(CCTTest, FarFromTheLocusNearTheLineOfNoChromaticity) {
    EXPECT_FALSE(cct(-0.033227204751491053, -0.25553786745835311));
    EXPECT_EQ(CCT, 100001);
    EXPECT_EQ(Duv, 1000);

    int scanned = 0;
    for (double x = -2; x <= 2; x += 0.0137) {
        const double y0 = (2 * x - 3) / 12;
        for (double off : {0.0, 1e-17, -1e-17, 1e-16, -1e-16, 1e-15, -1e-15, 1e-13, -1e-13, 1e-11, -1e-11}) {
            const double y = y0 + off;
            const bool ok = cct(x, y);
            ++scanned;
            ASSERT_FALSE(ok) << x << ", " << y << ": " << CCT << " " << Duv;
            ASSERT_TRUE(CCT == 999 || CCT == 100001 || (CCT >= 998 && CCT <= 100250)) << x << ", " << y << ": " << CCT;
            ASSERT_EQ(Duv, 1000) << x << ", " << y;
        }
    }
    EXPECT_GT(scanned, 3000);
}

}  // namespace
