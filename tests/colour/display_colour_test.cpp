#include <gtest/gtest.h>

#include <cmath>

#include "colour/display_colour.h"
#include "colour/rgb_spaces.h"
#include "colour/xyz_conversions.h"
#include "platform/lcms/display_transforms.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"

using namespace GlobalVariables;

namespace {

constexpr std::uint16_t kGrey = 0x7F00;  // the library's default alarm code

// A window's transforms for the built-in sRGB display, with its alarm codes.
class DisplayColour : public ::testing::Test {
protected:
    void SetUp() override {
        Loaders::loadIlluminants();
        display = Lcms::makeDisplayTransforms(LCMS2ProfileMBS::CreateSRGBProfile());
        ASSERT_TRUE(display.colour.isValid());
        ASSERT_TRUE(display.alarm.isValid());
        LCMS2MBS::GetAlarmCodes(AlarmCodesRGB);
    }
    void TearDown() override {
        AlarmCodesRGB = {};
        CLIPstatus = {};
        illuminantID = 0;
    }

    // XYZ (white Y = 100, D50 of the illuminant table) of a display R'G'B'
    // on 0-1, found by the library's reverse transform.
    static void setXYZOfDisplayColour(double r, double g, double b) {
        const LCMS2ProfileMBS srgb = LCMS2ProfileMBS::CreateSRGBProfile();
        const LCMS2ProfileMBS lab = LCMS2ProfileMBS::CreateLabD50Profile();
        const LCMS2TransformMBS back =
            LCMS2TransformMBS::CreateTransform(srgb, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
        const double rgb[3] = {r, g, b};
        cmsCIELab labColour{};
        ASSERT_TRUE(back.Transform(rgb, &labColour, 1));
        const auto& d50 = illuminant[2];
        const cmsCIEXYZ white{d50[0] / d50[1], 1, d50[2] / d50[1]};
        cmsCIEXYZ xyz{};
        cmsLab2XYZ(&white, &xyz, &labColour);
        XYZvector = {xyz.X * 100, xyz.Y * 100, xyz.Z * 100, 0};
    }

    void expectLabOfXYZ() {
        EXPECT_EQ(illuminantID, 2);
        const auto lab = LabVector;
        XYZ2LabW1();
        EXPECT_EQ(LabVector, lab);
    }

    Lcms::DisplayTransforms display;
};

}  // namespace

TEST_F(DisplayColour, DisplayColoursComeBackInOrderAndScale) {
    // interior: well inside the display gamut, so never flagged (the
    // primaries lie on its edge, where the gamut check may flag them).
    struct Case { double r, g, b; bool interior; };
    const Case cases[] = {{1, 0, 0, false},      {0, 1, 0, false},     {0, 0, 1, false},
                          {0.5, 0.2, 0.8, true}, {0.9, 0.9, 0.9, true}, {0.1, 0.6, 0.3, true}};
    for (const Case& c : cases) {
        setXYZOfDisplayColour(c.r, c.g, c.b);
        illuminantID = 5;
        CLIPstatus = {1, 1, 1, 1};
        RGBprime = {-1, -1, -1, 4};
        EXPECT_TRUE(XYZ2RGBprime_Display(display.colour, display.alarm));
        EXPECT_NEAR(RGBprime[0], 255 * c.r, 0.01) << c.r << "," << c.g << "," << c.b;
        EXPECT_NEAR(RGBprime[1], 255 * c.g, 0.01) << c.r << "," << c.g << "," << c.b;
        EXPECT_NEAR(RGBprime[2], 255 * c.b, 0.01) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(RGBprime[3], 4);
        EXPECT_EQ(CLIPstatus[0], 0);
        EXPECT_EQ(CLIPstatus[1], 0);
        EXPECT_EQ(CLIPstatus[2], 0);
        if (c.interior) {
            EXPECT_EQ(CLIPstatus[3], 0) << c.r << "," << c.g << "," << c.b;
        }
        expectLabOfXYZ();
    }
}

TEST_F(DisplayColour, NeutralsFollowTheSRGBCurve) {
    // A grey at 20 % of the D50 white shows as sRGB's encoding of 0.2.
    const auto& d50 = illuminant[2];
    XYZvector = {20 * d50[0] / d50[1], 20, 20 * d50[2] / d50[1], 0};
    ASSERT_TRUE(XYZ2RGBprime_Display(display.colour, display.alarm));
    EXPECT_NEAR(LabVector[1], 0, 1e-12);
    const double want = 255 * (1.055 * std::pow(0.2, 1 / 2.4) - 0.055);
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(RGBprime[j], want, 0.02);
}

TEST_F(DisplayColour, ColourOutsideTheDisplayGamutIsFlagged) {
    // A green far beyond the sRGB primaries, given as L*a*b* D50.
    const auto& d50 = illuminant[2];
    const cmsCIEXYZ white{d50[0] / d50[1], 1, d50[2] / d50[1]};
    const cmsCIELab lab{60, -120, 40};
    cmsCIEXYZ xyz{};
    cmsLab2XYZ(&white, &xyz, &lab);
    XYZvector = {xyz.X * 100, xyz.Y * 100, xyz.Z * 100, 0};
    CLIPstatus = {1, 1, 1, 0};
    EXPECT_TRUE(XYZ2RGBprime_Display(display.colour, display.alarm));
    EXPECT_EQ(CLIPstatus, (std::array<Integer, 4>{0, 0, 0, 1}));
    EXPECT_LT(RGBprime[0], 0);  // as the colour transform returns it, not clamped
    EXPECT_NEAR(LabVector[0], 60, 1e-9);
    EXPECT_NEAR(LabVector[1], -120, 1e-9);
}

TEST_F(DisplayColour, MissingColourTransformLeavesNoStaleColour) {
    // No display profile could be used: the window holds empty transforms.
    const Lcms::DisplayTransforms none;
    for (const LCMS2TransformMBS* alarm : {&none.alarm, static_cast<const LCMS2TransformMBS*>(&display.alarm)}) {
        setXYZOfDisplayColour(0.5, 0.2, 0.8);
        illuminantID = 5;
        RGBprime = {12, 34, 56, 4};
        CLIPstatus = {1, 1, 1, 1};
        EXPECT_FALSE(XYZ2RGBprime_Display(none.colour, *alarm));
        EXPECT_EQ(RGBprime, (std::array<double, 4>{0, 0, 0, 4}));
        EXPECT_EQ(CLIPstatus, (std::array<Integer, 4>{0, 0, 0, 0}));
        expectLabOfXYZ();
    }
}

TEST_F(DisplayColour, MissingAlarmTransformKeepsTheColourAndClearsTheFlags) {
    setXYZOfDisplayColour(0.5, 0.2, 0.8);
    CLIPstatus = {1, 1, 1, 1};
    const LCMS2TransformMBS none;
    EXPECT_FALSE(XYZ2RGBprime_Display(display.colour, none));
    EXPECT_NEAR(RGBprime[0], 127.5, 0.01);
    EXPECT_NEAR(RGBprime[1], 51, 0.01);
    EXPECT_NEAR(RGBprime[2], 204, 0.01);
    EXPECT_EQ(CLIPstatus, (std::array<Integer, 4>{0, 0, 0, 0}));
    expectLabOfXYZ();
}

TEST(DisplayGamutFlag, AlarmCodesAndTheGreyWindow) {
    AlarmCodesRGB = {kGrey, kGrey, kGrey, 0};
    struct Case { std::array<std::uint16_t, 3> alarm; std::array<double, 3> rgb; Integer want; };
    const Case cases[] = {
        {{kGrey, kGrey, kGrey}, {126.0, 126.4, 127.5}, 0},  // the alarm grey itself
        {{kGrey, kGrey, kGrey}, {125.5, 127.5, 126.5}, 0},  // bounds included
        {{kGrey, kGrey, kGrey}, {125.4, 126.0, 126.0}, 1},
        {{kGrey, kGrey, kGrey}, {126.0, 126.0, 127.6}, 1},
        {{kGrey, kGrey, kGrey}, {-40.0, 300.0, 10.0}, 1},
        {{kGrey, kGrey, 0x7F01}, {-40.0, 300.0, 10.0}, 0},  // two channels only
        {{0x7F01, kGrey, kGrey}, {-40.0, 300.0, 10.0}, 0},
        {{0, 0, 0}, {0.0, 0.0, 0.0}, 0},
    };
    for (const Case& c : cases) {
        RGBprime = {c.rgb[0], c.rgb[1], c.rgb[2], 0};
        EXPECT_EQ(Colour::displayGamutFlag(c.alarm), c.want) << c.rgb[0] << "," << c.rgb[1] << "," << c.rgb[2];
    }
    // Codes other than the default grey are compared as stored.
    AlarmCodesRGB = {0xFFFF, 0, 0xFFFF, 0};
    RGBprime = {255, 0, 255, 0};
    EXPECT_EQ(Colour::displayGamutFlag({0xFFFF, 0, 0xFFFF}), 1);
    EXPECT_EQ(Colour::displayGamutFlag({kGrey, kGrey, kGrey}), 0);
    AlarmCodesRGB = {};
}
