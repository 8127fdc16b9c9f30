#include <gtest/gtest.h>

#include <cmath>

#include "colour/lab_inverse.h"
#include "colour/xyz_conversions.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"

using namespace GlobalVariables;

namespace {
void setXYZ(double x, double y, double z) { XYZvector = {x, y, z, 42}; }
}  // namespace

TEST(XYZToXyY, BlackTakesTheWhiteChromaticity) {
    setXYZ(0, 0, 0);
    XYZ2xyY("E", 2);
    EXPECT_EQ(xyYvector[0], 0.3333333333333333);
    EXPECT_EQ(xyYvector[1], 0.3333333333333333);
    EXPECT_EQ(xyYvector[2], 0.000003);
    XYZ2xyY("D65", 2);
    EXPECT_DOUBLE_EQ(xyYvector[0], 0.31273319517652054);
    EXPECT_DOUBLE_EQ(xyYvector[1], 0.3290198401276606);
    setXYZ(20, 30, 50);
    XYZ2xyY("D65", 2);
    EXPECT_DOUBLE_EQ(xyYvector[0], 0.2);
    EXPECT_DOUBLE_EQ(xyYvector[1], 0.3);
    EXPECT_EQ(xyYvector[2], 30);
    EXPECT_EQ(XYZvector[3], 42);  // the fourth element is never touched
}

TEST(XYZToLabLuv, BlackWhiteAndLinearBranches) {
    setXYZ(0, 0, 0);
    XYZ2Lab("D65", 2);
    EXPECT_EQ(LabVector, (std::array<double, 3>{0, 0, 0}));
    XYZ2Luv("D65", 2);
    EXPECT_EQ(LuvVector[0], 0);
    EXPECT_EQ(LuvVector[1], 0);
    EXPECT_EQ(LuvVector[2], 0);
    XYZ2LuvP("D65", 2);
    EXPECT_EQ(LuvPvector[1], 0.21052631578947367);
    EXPECT_EQ(LuvPvector[2], 0.47368421052631576);

    setXYZ(95.0499505, 100, 108.8830888);
    XYZ2Lab("D65", 2);
    EXPECT_EQ(LabVector, (std::array<double, 3>{100, 0, 0}));
    XYZ2Luv("D65", 2);
    EXPECT_DOUBLE_EQ(LuvVector[0], 100);
    EXPECT_NEAR(LuvVector[1], 0, 1e-12);
    EXPECT_NEAR(LuvVector[2], 0, 1e-12);

    setXYZ(0, -1, 0);
    XYZ2Lab("E", 2);
    EXPECT_DOUBLE_EQ(LabVector[0], -9.032962962962964);
    XYZ2Luv("E", 2);
    EXPECT_DOUBLE_EQ(LuvVector[0], -9.033);

    setXYZ(50, 100 * 216.0 / 24389.0, 50);  // exactly on the threshold: linear branch
    XYZ2Lab("E", 2);
    EXPECT_DOUBLE_EQ(LabVector[0], 8);
}

TEST(XYZToLuvP, IndependentOfWhite) {
    setXYZ(30, 40, 50);
    XYZ2LuvP("A", 2);
    const auto a = LuvPvector;
    XYZ2LuvP("D65", 10);
    EXPECT_EQ(a, LuvPvector);
}

TEST(TableRowConversions, UseIlluminantRowAndRefuseBadRows) {
    Loaders::loadIlluminants();
    EXPECT_EQ(illuminantID, 7);
    illuminantID = 3;  // D65 row
    setXYZ(100 * 0.312733195 / 0.32901984, 100, 100 * 0.358246965 / 0.32901984);
    XYZ2LabW1();
    EXPECT_NEAR(LabVector[0], 100, 1e-12);
    EXPECT_NEAR(LabVector[1], 0, 1e-12);
    EXPECT_NEAR(LabVector[2], 0, 1e-12);
    XYZ2LuvW1();
    EXPECT_NEAR(LuvVector[1], 0, 1e-12);
    setXYZ(0, 0, 0);
    XYZ2xyYW1();
    EXPECT_EQ(xyYvector[0], 0.312733195);
    EXPECT_EQ(xyYvector[2], 0.000003);

    for (Integer bad : {Integer(-1), Integer(8), Integer(1000)}) {
        illuminantID = bad;
        setXYZ(20, 30, 40);
        XYZ2LabW1();
        EXPECT_TRUE(std::isnan(LabVector[0]));
        Lab2XYZW1("1");
        EXPECT_TRUE(std::isnan(XYZvector[1]));
    }
}

TEST(XyYToXYZ, Example) {
    xyYvector = {0.3127, 0.329, 100, 0};
    xyY2XYZ();
    EXPECT_DOUBLE_EQ(XYZvector[0], 95.04559270516717);
    EXPECT_EQ(XYZvector[1], 100);
    EXPECT_DOUBLE_EQ(XYZvector[2], 108.90577507598783);
}

TEST(LabToXYZ, BlackRuleClippingAndLinearBranch) {
    LabVector = {0, 40, -30};
    for (const char* clip : {"0", "1"}) {
        Lab2XYZ("D65", 2, clip);
        EXPECT_EQ(XYZvector[0], 0);
        EXPECT_EQ(XYZvector[1], 0);
        EXPECT_EQ(XYZvector[2], 0);
    }
    LabVector = {8, 0, 0};
    Lab2XYZ("D65", 2, "1");
    EXPECT_DOUBLE_EQ(XYZvector[1], 0.8856451679035631);

    LabVector = {50, 0, 300};
    Lab2XYZ("D65", 2, "0");
    EXPECT_LT(XYZvector[2], 0);
    for (const char* clip : {"1", "", "x"}) {
        Lab2XYZ("D65", 2, clip);
        EXPECT_EQ(XYZvector[2], 0) << clip;
    }

    // A negative L* with clipping: Y clipped to 0 after the black rule, X and Z stay.
    LabVector = {-5, 60, 0};
    Lab2XYZ("E", 2, "1");
    EXPECT_EQ(XYZvector[1], 0);
    EXPECT_GT(XYZvector[0], 0);

    LabVector = {100, 0, 0};
    Lab2XYZ("D50", 2, "1");
    EXPECT_DOUBLE_EQ(XYZvector[0], 96.4238927);
    EXPECT_DOUBLE_EQ(XYZvector[2], 82.5264758);
    Loaders::loadIlluminants();
    illuminantID = 4;
    Lab2XYZW1("1");
    EXPECT_NEAR(XYZvector[0], 100, 1e-12);
    EXPECT_NEAR(XYZvector[2], 100, 1e-12);
}

TEST(LabToXYZ, RoundTripThroughXYZ) {
    setXYZ(41.24, 21.26, 1.93);
    XYZ2Lab("D65", 10);
    Lab2XYZ("D65", 10, "0");
    EXPECT_NEAR(XYZvector[0], 41.24, 1e-10);
    EXPECT_NEAR(XYZvector[1], 21.26, 1e-10);
    EXPECT_NEAR(XYZvector[2], 1.93, 1e-10);
}

TEST(LuvToXYZ, BlackLinearBranchAndRoundTrip) {
    Loaders::loadIlluminants();
    illuminantID = 2;
    LuvVector = {0, 20, 30, 0};
    Luv2XYZ("1");
    EXPECT_EQ(XYZvector[0], 0);
    EXPECT_EQ(XYZvector[1], 0);
    EXPECT_EQ(XYZvector[2], 0);
    LuvVector = {8, 0, 0, 0};
    Luv2XYZ("1");
    EXPECT_DOUBLE_EQ(XYZvector[1], 0.885641536588066);

    setXYZ(30, 40, 20);
    XYZ2LuvW1();
    Luv2XYZ("0");
    EXPECT_NEAR(XYZvector[0], 30, 1e-9);
    EXPECT_NEAR(XYZvector[1], 40, 1e-9);
    EXPECT_NEAR(XYZvector[2], 20, 1e-9);
}

TEST(PolarForms, HueRule) {
    struct Case { double a, b, h; };
    const Case cases[] = {{0, 0, 0}, {0, 5, 90}, {0, -5, 270}, {-5, 0, 180}, {5, 0, 0}, {-5, -5, 225}, {5, -5, 315}};
    for (const Case& c : cases) {
        LabVector = {50, c.a, c.b};
        Lab2LCh();
        EXPECT_DOUBLE_EQ(LCHabVector[2], c.h) << c.a << "," << c.b;
        LuvVector = {50, c.a, c.b, 0};
        Luv2LCh();
        EXPECT_DOUBLE_EQ(LCHuvVector[2], c.h);
    }
    LabVector = {50, 3, 4};
    Lab2LCh();
    EXPECT_EQ(LCHabVector[0], 50);
    EXPECT_EQ(LCHabVector[1], 5);
}

// A colour and its exact opposite (−a, −b) lie 180 apart in hue, to the
// last bit, whatever the quadrant; the colour-difference formulas rely on it.
TEST(PolarForms, ExactOppositesDifferBy180) {
    const double as[] = {-0.001, 0.0011, 2.49, -2.49, 3.7196, -19.225233918766378, 1e-9, -123.456, 0};
    const double bs[] = {2.49, -0.0009, 1e-12, 0.0012, -5.3901, 5.512747116339984, 77.7, -0.3, 4};
    for (double a : as)
        for (double b : bs)
            for (double s : {1.0, -1.0}) {
                LabVector = {50, s * a, s * b};
                Lab2LCh();
                const double h = LCHabVector[2];
                LuvVector = {50, -s * a, -s * b, 0};
                Luv2LCh();
                const double opposite = LCHuvVector[2];
                ASSERT_GE(h, 0);
                ASSERT_LT(h, 360);
                EXPECT_EQ(std::fabs(opposite - h), 180) << s * a << ", " << s * b << ": " << h << " " << opposite;
            }
}

TEST(Vxyz, WhiteBlackAndLinearPart) {
    std::array<double, 3> r{};
    XYZ2Vxyz({96.4238927, 100, 82.5264758}, r);
    EXPECT_DOUBLE_EQ(r[0], 100);
    EXPECT_DOUBLE_EQ(r[1], 100);
    EXPECT_DOUBLE_EQ(r[2], 100);
    XYZ2Vxyz({0, 0, 0}, r);
    EXPECT_NEAR(r[0], 0, 1e-14);
    EXPECT_NEAR(r[1], 0, 1e-14);
    XYZ2Vxyz({0, 0.5, 0}, r);  // below the threshold: 116·(7.787·r + 4/29) − 16
    EXPECT_NEAR(r[1], 116 * (7.787037037037037 * 0.005 + 0.13793103448275862) - 16, 1e-12);
}
