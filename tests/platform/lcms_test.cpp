#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/lcms/display_transforms.h"
#include "platform/lcms/lcms2_mbs.h"

TEST(Lcms, EmptyTransformDoesNotRunAndLeavesTheOutput) {
    const LCMS2TransformMBS none;
    EXPECT_FALSE(none.isValid());
    const double in[3] = {50, 0, 0};
    double out[3] = {7, 8, 9};
    EXPECT_FALSE(none.Transform(in, out, 1));
    EXPECT_EQ(out[0], 7);
    EXPECT_EQ(out[2], 9);

    const auto t = Lcms::makeDisplayTransforms(LCMS2ProfileMBS::CreateSRGBProfile());
    EXPECT_FALSE(t.colour.Transform(nullptr, out, 1));
    EXPECT_FALSE(t.colour.Transform(in, nullptr, 1));
    EXPECT_EQ(out[1], 8);
}

TEST(Lcms, DisplayTransformsFormatsAndScale) {
    auto t = Lcms::makeDisplayTransforms(LCMS2ProfileMBS::CreateSRGBProfile());
    ASSERT_TRUE(t.colour.isValid());
    ASSERT_TRUE(t.alarm.isValid());
    // The D50 white shows as display white: doubles on 0-1, and 16-bit.
    const double white[3] = {100, 0, 0};
    double rgb[3] = {};
    ASSERT_TRUE(t.colour.Transform(white, rgb, 1));
    for (double v : rgb) EXPECT_NEAR(v, 1, 1e-4);
    std::uint16_t rgb16[3] = {};
    ASSERT_TRUE(t.alarm.Transform(white, rgb16, 1));
    for (std::uint16_t v : rgb16) EXPECT_GE(v, 0xFFF0);

    // Moving hands the transform over; the source is left empty.
    LCMS2TransformMBS moved = std::move(t.colour);
    EXPECT_FALSE(t.colour.isValid());
    EXPECT_TRUE(moved.Transform(white, rgb, 1));
    moved = std::move(t.alarm);
    EXPECT_TRUE(moved.isValid());
    EXPECT_FALSE(t.alarm.isValid());
}

TEST(Lcms, ProfilesThatCannotServeAsDisplayGiveEmptyTransforms) {
    const auto fromEmpty = Lcms::makeDisplayTransforms(LCMS2ProfileMBS());
    EXPECT_FALSE(fromEmpty.colour.isValid());
    EXPECT_FALSE(fromEmpty.alarm.isValid());
    // A CIELAB profile is no RGB display.
    const auto fromLab = Lcms::makeDisplayTransforms(LCMS2ProfileMBS::CreateLabD50Profile());
    EXPECT_FALSE(fromLab.colour.isValid());
    EXPECT_FALSE(fromLab.alarm.isValid());
}

TEST(Lcms, ProfileFromTheBytesOfAnICCFile) {
    const LCMS2ProfileMBS srgb = LCMS2ProfileMBS::CreateSRGBProfile();
    cmsUInt32Number size = 0;
    ASSERT_TRUE(cmsSaveProfileToMem(srgb.handle(), nullptr, &size));
    std::vector<unsigned char> bytes(size);
    ASSERT_TRUE(cmsSaveProfileToMem(srgb.handle(), bytes.data(), &size));
    const LCMS2ProfileMBS reopened = LCMS2ProfileMBS::OpenProfileFromMemory(bytes.data(), bytes.size());
    ASSERT_TRUE(reopened.isValid());
    EXPECT_TRUE(Lcms::makeDisplayTransforms(reopened).colour.isValid());

    const std::vector<unsigned char> garbage(200, 0x5A);
    EXPECT_FALSE(LCMS2ProfileMBS::OpenProfileFromMemory(garbage.data(), garbage.size()).isValid());
    EXPECT_FALSE(LCMS2ProfileMBS::OpenProfileFromMemory(nullptr, 10).isValid());
    EXPECT_FALSE(LCMS2ProfileMBS::OpenProfileFromMemory(bytes.data(), 0).isValid());
}

TEST(Lcms, AlarmCodesAreTheLibrarysMidGrey) {
    std::array<std::int64_t, 16> codes;
    codes.fill(-1);
    LCMS2MBS::GetAlarmCodes(codes);
    EXPECT_EQ(codes[0], 0x7F00);
    EXPECT_EQ(codes[1], 0x7F00);
    EXPECT_EQ(codes[2], 0x7F00);
    for (std::size_t i = 3; i < codes.size(); ++i) EXPECT_EQ(codes[i], 0) << i;

    // An out-of-gamut colour comes back from the alarm transform as those codes.
    const auto t = Lcms::makeDisplayTransforms(LCMS2ProfileMBS::CreateSRGBProfile());
    const double green[3] = {60, -120, 40};
    std::uint16_t out[3] = {};
    ASSERT_TRUE(t.alarm.Transform(green, out, 1));
    EXPECT_EQ(out[0], 0x7F00);
    EXPECT_EQ(out[1], 0x7F00);
    EXPECT_EQ(out[2], 0x7F00);
}

namespace {

// An RGB display profile with the sRGB primaries and white but a plain gamma.
LCMS2ProfileMBS gammaProfile(double gamma) {
    cmsCIExyY white{0.3127, 0.3290, 1.0};
    cmsCIExyYTRIPLE primaries{{0.64, 0.33, 1.0}, {0.30, 0.60, 1.0}, {0.15, 0.06, 1.0}};
    cmsToneCurve* curve = cmsBuildGamma(nullptr, gamma);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    LCMS2ProfileMBS p(cmsCreateRGBProfile(&white, &primaries, curves));
    cmsFreeToneCurve(curve);
    return p;
}

std::vector<double> colourOf(const Lcms::DisplayTransforms& t, double L, double a, double b) {
    const double lab[3] = {L, a, b};
    std::vector<double> rgb(3, -1.0);
    EXPECT_TRUE(t.colour.Transform(lab, rgb.data(), 1));
    return rgb;
}

}  // namespace

// The pairs are kept by profile content: a profile with the same content
// (built again, so with another creation date) gets the same results, and a
// profile of other content never gets a kept pair.
TEST(Lcms, KeptDisplayTransformsFollowTheProfileContent) {
    const std::vector<double> first = colourOf(Lcms::makeDisplayTransforms(gammaProfile(2.2)), 50, 20, -30);
    const std::vector<double> again = colourOf(Lcms::makeDisplayTransforms(gammaProfile(2.2)), 50, 20, -30);
    EXPECT_EQ(first, again);

    for (double gamma : {1.0, 1.8, 2.2, 2.6, 3.0, 1.0}) {  // more profiles than are kept, and back
        const Lcms::DisplayTransforms kept = Lcms::makeDisplayTransforms(gammaProfile(gamma));
        cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
        LCMS2ProfileMBS display = gammaProfile(gamma);
        cmsHTRANSFORM fresh = cmsCreateTransform(lab, TYPE_Lab_DBL, display.handle(), TYPE_RGB_DBL,
                                                 INTENT_RELATIVE_COLORIMETRIC, 0);
        const double in[3] = {50, 20, -30};
        double expected[3];
        cmsDoTransform(fresh, in, expected, 1);
        cmsDeleteTransform(fresh);
        cmsCloseProfile(lab);
        const std::vector<double> got = colourOf(kept, 50, 20, -30);
        for (int c = 0; c < 3; ++c) EXPECT_DOUBLE_EQ(got[c], expected[c]) << "gamma " << gamma;
    }
}
