// The colour-managed preview: patch colours through the display transforms,
// the out-of-gamut mark, and the swatches painted for the current test.
#include "density_fixture.h"

#include "state/GlobalVariables.h"

namespace {

using DensityTest::Fixture;

class DensityPreviewTest : public Fixture {};

std::array<double, 36> flat(double r) {
    std::array<double, 36> s;
    s.fill(r);
    return s;
}

TEST_F(DensityPreviewTest, GreyPatchesAreInGamutWithoutMark) {
    Density& w = window();
    w.D_COMPcolor(0, 1, 0, flat(0.5));
    const unsigned c = w.patches.color[0][1][0];
    const int r = int(c >> 16), g = int((c >> 8) & 0xFF), b = int(c & 0xFF);
    EXPECT_NEAR(r, g, 3);
    EXPECT_NEAR(g, b, 3);
    EXPECT_GT(r, 150);
    EXPECT_LT(r, 220);
    EXPECT_TRUE(w.patches.clip[0][1][0].empty());
    EXPECT_EQ(w.patches.clipColor[0][1][0], c);
}

TEST_F(DensityPreviewTest, OutOfGamutPatchesAreMarkedByLightness) {
    Density& w = window();
    // A narrow-band reflector outside the display gamut, dark and light.
    std::array<double, 36> dark{}, light{};
    for (int i = 0; i < 36; ++i) {
        dark[i] = (i >= 14 && i <= 16) ? 0.6 : 0.0;   // 520-540 nm
        light[i] = (i >= 12 && i <= 18) ? 1.0 : 0.0;  // 500-560 nm: a bright green
    }
    w.D_COMPcolor(2, 0, 0, dark);
    ASSERT_EQ(w.patches.clip[2][0][0], " ! ");
    EXPECT_LT(GlobalVariables::XYZvector[1], 18.4);
    EXPECT_EQ(w.patches.clipColor[2][0][0], 0xFFFFFFu);
    w.D_COMPcolor(2, 0, 1, light);
    ASSERT_EQ(w.patches.clip[2][0][1], " ! ");
    EXPECT_GE(GlobalVariables::XYZvector[1], 18.4);
    EXPECT_EQ(w.patches.clipColor[2][0][1], 0x000000u);
}

TEST_F(DensityPreviewTest, UnmeasuredPatchIsGreyWhateverItsColourEntries) {
    Density& w = window();
    chooseTest(1);
    w.patches.color[1][0][1] = 0xFF0000;
    w.patches.color[1][0][0] = 0x0000FF;
    measure(0, {0});
    const QImage image = w.patchImage();
    EXPECT_EQ(image.width(), 181);
    EXPECT_EQ(image.pixel(45, 35) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(image.pixel(135, 35) & 0xFFFFFF, 0xDADADAu);
    // The M3 set's flags decide while it is shown; the colours are shared.
    w.DM3_mode = true;
    EXPECT_EQ(w.patchImage().pixel(45, 35) & 0xFFFFFF, 0xDADADAu);
}

TEST_F(DensityPreviewTest, SameProfileRebuildsNothingAndTheHelpTagNamesIt) {
    Density& w = window();
    EXPECT_TRUE(w.PatchCanvas->toolTip().startsWith(QStringLiteral("Display profile: ")));
    EXPECT_TRUE(w.PatchCanvas->toolTip().endsWith(QStringLiteral("\nRendering Intent: Relative Colorimetric\nBPC: OFF")));
    EXPECT_FALSE(w.displayColour().profileName().empty());
    EXPECT_FALSE(w.DisplayProfileChanged());
}

}  // namespace
