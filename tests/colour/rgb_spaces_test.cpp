#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "colour/rgb_spaces.h"
#include "state/GlobalVariables.h"

using namespace GlobalVariables;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kACES = 0, kAdobe = 1, kSRGB = 22, kCustom = 24;

// The built-in rows the tests need, as the program's space table holds them.
class RgbSpaces : public ::testing::Test {
protected:
    void SetUp() override {
        RGBtoXYZ[kACES] = {{{0.9525523959, 0, 0.0000936786},
                            {0.3439664498, 0.7281660966, -0.0721325464},
                            {0, 0, 1.0088251844}}};
        XYZtoRGB[kACES] = {{{1.0498110175, 0, -0.0000974845},
                            {-0.4959030231, 1.3733130458, 0.0982400361},
                            {0, 0, 0.9912520182}}};
        GlobalVariables::gamma[kACES] = {0, 0, 0, 0, 1};
        RGBtoXYZ[kSRGB] = {{{0.412456439089806, 0.357576077643862, 0.180437483266396},
                            {0.212672851405681, 0.715152155287724, 0.0721749933065582},
                            {0.0193338955823346, 0.119192025881287, 0.95030407853635}}};
        XYZtoRGB[kSRGB] = {{{3.24045416211303, -1.53713851279711, -0.498531409555878},
                            {-0.969266030505244, 1.87601084544687, 0.0415560175303553},
                            {0.0556434309591118, -0.204025913516754, 1.0572251882232}}};
        GlobalVariables::gamma[kSRGB] = {0.055, 0.416666666666667, 0.0031308, 12.92, 0.454545454545455};
        GlobalVariables::gamma[kAdobe] = {0, 0, 0, 0, 0.454545454545455};
        PrefRGBvsRGB_clipXYZ = "1";
        gammaMode = 1;
    }
    void TearDown() override {
        RGBtoXYZ = {};
        XYZtoRGB = {};
        GlobalVariables::gamma = {};
        PrefRGBvsRGB_clipXYZ.clear();
        gammaMode = 0;
        spaceID = 0;
    }
};

}  // namespace

TEST(MakeXYZ2RGB, PrimariesAndWhiteGiveTheMatrixAndItsInverse) {
    const Mat3 P{{{0.64, 0.33, 0.03}, {0.30, 0.60, 0.10}, {0.15, 0.06, 0.79}}};
    const Vec3 w{0.3127, 0.3290, 0.3583};
    makeXYZ2RGB(P, w);
    const Mat3 want{{{0.412391, 0.357584, 0.180481}, {0.212639, 0.715169, 0.072192}, {0.019331, 0.119195, 0.950532}}};
    const Vec3 rowSums{w[0] / w[1], 1, w[2] / w[1]};
    for (int k = 0; k < 3; ++k) {
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(RGB_to_XYZ[k][c], want[k][c], 5e-7) << k << "," << c;
        EXPECT_NEAR(RGB_to_XYZ[k][0] + RGB_to_XYZ[k][1] + RGB_to_XYZ[k][2], rowSums[k], 1e-15);
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double s = 0;
            for (int m = 0; m < 3; ++m) s += XYZ_to_RGB[i][m] * RGB_to_XYZ[m][j];
            EXPECT_NEAR(s, i == j ? 1 : 0, 1e-14);
        }

    // The same white as XYZ with Y = 100, or at any other scale.
    const Mat3 fromChromaticity = RGB_to_XYZ;
    for (double scale : {100 / w[1], 1e-3, 7.0}) {
        makeXYZ2RGB(P, {w[0] * scale, w[1] * scale, w[2] * scale});
        for (int k = 0; k < 3; ++k)
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(RGB_to_XYZ[k][c], fromChromaticity[k][c], 1e-15);
    }
}

TEST(MakeXYZ2RGB, ZIsTakenAsGivenAndDegenerateInputIsNotFinite) {
    // A z that does not complete x + y to 1 changes the Z row only.
    const Mat3 P{{{0.64, 0.33, 0.03}, {0.30, 0.60, 0.10}, {0.15, 0.06, 0.79}}};
    Mat3 Pz = P;
    Pz[2][2] = 0.9;
    makeXYZ2RGB(P, {0.3127, 0.3290, 0.3583});
    const Mat3 ref = RGB_to_XYZ;
    makeXYZ2RGB(Pz, {0.3127, 0.3290, 0.3583});
    EXPECT_NE(RGB_to_XYZ[2], ref[2]);

    // Two equal primaries: no solution.
    const Mat3 dependent{{{0.64, 0.33, 0.03}, {0.64, 0.33, 0.03}, {0.15, 0.06, 0.79}}};
    makeXYZ2RGB(dependent, {0.3127, 0.3290, 0.3583});
    EXPECT_FALSE(std::isfinite(RGB_to_XYZ[0][0]));
    EXPECT_FALSE(std::isfinite(XYZ_to_RGB[0][0]));
    makeXYZ2RGB(P, {0.3127, 0, 0.3583});  // white with y = 0
    EXPECT_FALSE(std::isfinite(RGB_to_XYZ[0][0]));
}

TEST(MatrixMult33_31, RowsTimesVectorAlsoInPlace) {
    const Mat3 m{{{1, 2, 3}, {4, 5, 6}, {7, 8, 10}}};
    Vec3 v{1, -1, 2};
    Vec3 r{};
    MatrixMult33_31(m, v, r);
    EXPECT_EQ(r, (Vec3{5, 11, 19}));
    MatrixMult33_31(m, v, v);  // result aliasing the input
    EXPECT_EQ(v, (Vec3{5, 11, 19}));
}

TEST_F(RgbSpaces, RGB2XYZWhiteBlackAndClipping) {
    spaceID = kSRGB;
    RGBvector = {255, 255, 255, 7};
    XYZvector[3] = 42;
    RGB2XYZ();
    EXPECT_NEAR(XYZvector[0], 95.047, 5e-4);
    EXPECT_NEAR(XYZvector[1], 100.000, 1e-9);
    EXPECT_NEAR(XYZvector[2], 108.883, 5e-4);
    EXPECT_EQ(XYZvector[3], 42);  // the fourth element is left alone

    RGBvector = {0, 0, 0, 0};
    RGB2XYZ();
    EXPECT_EQ(XYZvector[0], 0);
    EXPECT_EQ(XYZvector[1], 0);
    EXPECT_EQ(XYZvector[2], 0);

    // ACES AP0 blue: a negative Y, clipped or kept; X and Z stay either way.
    spaceID = kACES;
    RGBvector = {0, 0, 255, 0};
    RGB2XYZ();
    EXPECT_NEAR(XYZvector[0], 0.00936786, 1e-12);
    EXPECT_EQ(XYZvector[1], 0);
    EXPECT_NEAR(XYZvector[2], 100.88251844, 1e-10);
    PrefRGBvsRGB_clipXYZ = "0";
    RGB2XYZ();
    EXPECT_NEAR(XYZvector[1], -7.21325464, 1e-10);
    PrefRGBvsRGB_clipXYZ = "";  // empty (preferences not read yet) clips
    RGB2XYZ();
    EXPECT_EQ(XYZvector[1], 0);
}

TEST_F(RgbSpaces, RGB2XYZBlackRuleComesBeforeClipping) {
    // Y exactly 0 with X and Z not: both become 0, even with the flag "0".
    spaceID = kCustom;
    RGBtoXYZ[kCustom] = {{{1, 0, 0}, {1, -1, 0}, {0, 0, -1}}};
    PrefRGBvsRGB_clipXYZ = "0";
    RGBvector = {51, 51, 51, 0};
    RGB2XYZ();
    EXPECT_EQ(XYZvector[0], 0);
    EXPECT_EQ(XYZvector[1], 0);
    EXPECT_EQ(XYZvector[2], 0);
    // Y slightly negative: not black; with clipping only the negatives go.
    PrefRGBvsRGB_clipXYZ = "1";
    RGBvector = {51, 51.255, 51, 0};
    RGB2XYZ();
    EXPECT_NEAR(XYZvector[0], 20, 1e-12);
    EXPECT_EQ(XYZvector[1], 0);
    EXPECT_EQ(XYZvector[2], 0);
}

TEST_F(RgbSpaces, XYZ2RGBWhiteAndOutOfGamutGreen) {
    spaceID = kSRGB;
    CLIPstatus = {1, 1, 1, 1};
    RGBvector = {255, 255, 255, 0};
    RGB2XYZ();
    RGBvector = {};
    XYZ2RGB();
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(RGBvector[c], 255, 1e-11);
        EXPECT_LE(RGBvector[c], 255);
    }
    EXPECT_EQ(CLIPstatus, (std::array<Integer, 4>{0, 0, 0, 0}));

    XYZvector = {0, 100, 0, 0};
    XYZ2RGB();
    EXPECT_EQ(RGBvector[0], 0);
    EXPECT_EQ(RGBvector[1], 255);
    EXPECT_EQ(RGBvector[2], 0);
    EXPECT_EQ(CLIPstatus, (std::array<Integer, 4>{1, 1, 1, 0}));
}

TEST_F(RgbSpaces, XYZ2RGBClampsWithinAThousandthWithoutFlag) {
    // A custom row that makes RGB = 2.55 · XYZ channel by channel.
    spaceID = kCustom;
    XYZtoRGB[kCustom] = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    struct Case { double rgb; double want; Integer flag; };
    const Case cases[] = {
        {-0.0005, 0, 0}, {-0.002, 0, 1}, {255.0005, 255, 0}, {255.002, 255, 1},
        {100, 100, 0},   {-1e6, 0, 1},   {kNaN, kNaN, 1},  // not a number: flagged, left as it is
    };
    for (const Case& c : cases) {
        XYZvector = {c.rgb / 2.55, 50 / 2.55, 50 / 2.55, 0};
        CLIPstatus = {0, 1, 1, 1};
        XYZ2RGB();
        if (std::isnan(c.want))
            EXPECT_TRUE(std::isnan(RGBvector[0]));
        else
            EXPECT_NEAR(RGBvector[0], c.want, 1e-9) << c.rgb;
        EXPECT_EQ(CLIPstatus[0], c.flag) << c.rgb;
        EXPECT_EQ(CLIPstatus[3], 0);
        if (!std::isnan(c.rgb)) {
            EXPECT_NEAR(RGBvector[1], 50, 1e-12);
            EXPECT_EQ(CLIPstatus[1], 0);
            EXPECT_EQ(CLIPstatus[2], 0);
        }
    }
}

TEST_F(RgbSpaces, SpaceIndexOutsideTheTablesGivesNaN) {
    for (Integer id : {Integer{-1}, Integer{25}, Integer{1000}}) {
        spaceID = id;
        XYZvector = {20, 30, 40, 5};
        RGBvector = {10, 20, 30, 6};
        RGBprime = {10, 20, 30, 7};
        CLIPstatus = {0, 0, 0, 1};
        XYZ2RGB();
        for (int c = 0; c < 3; ++c) EXPECT_TRUE(std::isnan(RGBvector[c])) << id;
        EXPECT_EQ(CLIPstatus, (std::array<Integer, 4>{1, 1, 1, 0})) << id;
        RGB2RGBprime();
        RGBprime2RGB();
        RGB2XYZ();
        for (int c = 0; c < 3; ++c) {
            EXPECT_TRUE(std::isnan(RGBprime[c])) << id;
            EXPECT_TRUE(std::isnan(RGBvector[c])) << id;
            EXPECT_TRUE(std::isnan(XYZvector[c])) << id;
        }
        EXPECT_EQ(XYZvector[3], 5);
        EXPECT_EQ(RGBvector[3], 6);
        EXPECT_EQ(RGBprime[3], 7);
    }
}

TEST_F(RgbSpaces, TransferCurvesBothWays) {
    spaceID = kSRGB;
    struct Case { Integer mode; double linear; double encoded; };
    const Case cases[] = {
        {1, 0.5, 6.46},      // linear segment
        {1, 128, 187.845},   // power segment
        {1, 255, 255},
        {1, 0, 0},
        {0, 128, 186.415},   // simple curve
        {0, 255, 255},
    };
    for (const Case& c : cases) {
        gammaMode = c.mode;
        RGBvector = {c.linear, c.linear, c.linear, 0};
        RGB2RGBprime();
        for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(RGBprime[ch], c.encoded, 5e-4) << c.mode << " " << c.linear;
        RGBvector = {};
        RGBprime2RGB();
        for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(RGBvector[ch], c.linear, 1e-9) << c.mode << " " << c.linear;
    }

    // 6.46 lies below 255 · 12.92 · 0.0031308 = 10.315: the linear branch.
    gammaMode = 1;
    RGBprime = {6.46, 10.3, 10.4, 0};
    RGBprime2RGB();
    EXPECT_NEAR(RGBvector[0], 0.5, 1e-12);
    EXPECT_NEAR(RGBvector[1], 10.3 / 12.92, 1e-12);
    EXPECT_GT(RGBvector[2], 10.4 / 12.92);  // power branch above the threshold

    // Each branch clips on one side only.
    RGBvector = {-10, 300, 1e-9, 0};
    RGB2RGBprime();
    EXPECT_NEAR(RGBprime[0], -129.2, 1e-9);
    EXPECT_GT(RGBprime[1], 255);
    EXPECT_NEAR(RGBprime[2], 12.92e-9, 1e-20);
}

TEST_F(RgbSpaces, SpaceWithoutDetailedCurveIgnoresGammaMode) {
    spaceID = kAdobe;
    for (Integer mode : {Integer{0}, Integer{1}}) {
        gammaMode = mode;
        RGBvector = {0.5, 128, 255, 0};
        RGB2RGBprime();
        EXPECT_NEAR(RGBprime[0], 255 * std::pow(0.5 / 255, 0.454545454545455), 1e-12);
        EXPECT_NEAR(RGBprime[1], 186.415, 5e-4);
        EXPECT_NEAR(RGBprime[2], 255, 1e-12);
    }
    // ACES AP0 is linear.
    spaceID = kACES;
    RGBvector = {0.5, 128, -3, 0};
    RGB2RGBprime();
    EXPECT_DOUBLE_EQ(RGBprime[0], 0.5);
    EXPECT_DOUBLE_EQ(RGBprime[1], 128);
    EXPECT_DOUBLE_EQ(RGBprime[2], -3);  // nothing is clipped
}

TEST(RGBprime2HSB, HueSaturationBrightnessAndRescaledInput) {
    struct Case { double r, g, b; double hue, sat, bri; };
    const Case cases[] = {
        {255, 0, 0, 0, 100, 100},
        {255, 255, 0, 60, 100, 100},
        {0, 255, 255, 180, 100, 100},
        {10, 20, 30, 210, 66.667, 11.765},
        {128, 128, 128, 0, 0, 50.196},
        {0, 0, 0, 0, 0, 0},
        {255, 0, 2, 0, 100, 100},        // -0.47 + 360 = 359.53 rounds to 0
        {255, 0, 3, 359.294, 100, 100},
        {0, 0, 255, 240, 100, 100},
        {255, 0, 40, 350.588, 100, 100},
        {40, 0, 255, 249.412, 100, 100},
        {0, 100, 50, 150, 100, 39.216},
    };
    for (const Case& c : cases) {
        RGBprime = {c.r, c.g, c.b, 9};
        HSBvector = {-1, -1, -1, 8};
        RGBprime2HSB();
        EXPECT_NEAR(HSBvector[0], c.hue, 5e-4) << c.r << "," << c.g << "," << c.b;
        EXPECT_NEAR(HSBvector[1], c.sat, 5e-4) << c.r << "," << c.g << "," << c.b;
        EXPECT_NEAR(HSBvector[2], c.bri, 5e-4) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(HSBvector[3], 8);
        EXPECT_EQ(RGBprime[0], c.r / 255);
        EXPECT_EQ(RGBprime[1], c.g / 255);
        EXPECT_EQ(RGBprime[2], c.b / 255);
        EXPECT_EQ(RGBprime[3], 9);
    }
}
