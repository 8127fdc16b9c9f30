// The window as drawn: grabbed to an image after a change of test and
// probed where the control tables place the controls.
#include "density_fixture.h"

#include <cstdlib>

namespace {

using DensityTest::Fixture;

class DensityGrabTest : public Fixture {};

QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

TEST_F(DensityGrabTest, TrapLayoutAsDrawn) {
    Density& w = window();
    connectSpectro();
    chooseTest(2);
    measure(2, {0});
    w.D_measNum[2]->setValue(true);
    w.patches.color[2][2][0] = 0x3060C0;
    w.showStatusOvals();
    w.redisplay();
    AppTestSupport::processEvents();
    const QImage image = w.centralWidget()->grab().toImage();
    if (const char* path = std::getenv("VELQUOR_DENSITY_SHOT")) image.save(QString::fromLocal8Bit(path));

    // D_MEASstatus(7): measurement #3 of patch 1, red, at (100, 428).
    EXPECT_EQ(at(image, 104, 432), 0xFF0000u);
    // D_MEASstatus(2): measurement #3 of patch 0, measured: green.
    EXPECT_EQ(at(image, 76, 432), 0x00FF00u);
    // The preview: 271 wide from x 180, the measured swatch in its colour,
    // the others light grey, ticks at 90 and 180 only near the edges.
    EXPECT_EQ(w.PatchCanvas->width(), 271);
    EXPECT_EQ(at(image, 180 + 45, 224 + 35), 0x3060C0u);
    EXPECT_EQ(at(image, 180 + 135, 224 + 35), 0xDADADAu);
    EXPECT_EQ(at(image, 180 + 225, 224 + 35), 0xDADADAu);
    for (int x : {90, 180}) {
        EXPECT_EQ(at(image, 180 + x, 224 + 5), 0x000000u) << x;
        EXPECT_EQ(at(image, 180 + x, 224 + 65), 0x000000u) << x;
        EXPECT_EQ(at(image, 180 + x, 224 + 35), 0xDADADAu) << x;
    }
    // "Man" drawn above "Auto", both inside the filter group at left 460.
    EXPECT_LT(where(w.densityFilterMode[1]).top(), where(w.densityFilterMode[0]).top());
    EXPECT_EQ(where(w.densityFilterGroup).left(), 460);
    // The next-input flag beside "Get OP" only.
    EXPECT_EQ(at(image, 252 + 6, 303 + 6), 0x79FFFFu);
    EXPECT_NE(at(image, 342 + 6, 303 + 6), 0x79FFFFu);
    // The cyan swatch of channel 0 at (492, 132).
    EXPECT_EQ(at(image, 499, 139), 0x00FFFFu);
}

TEST_F(DensityGrabTest, OneSwatchInTheReflectionDensityTest) {
    Density& w = window();
    chooseTest(2);
    chooseTest(0);
    AppTestSupport::processEvents();
    const QImage image = w.centralWidget()->grab().toImage();
    EXPECT_EQ(w.PatchCanvas->width(), 91);
    EXPECT_EQ(at(image, 180 + 45, 224 + 35), 0xDADADAu);
    EXPECT_NE(at(image, 180 + 135, 224 + 35), 0xDADADAu);  // no second swatch
    EXPECT_TRUE(w.D_MEASstatus[7]->isHidden());
}

}  // namespace
