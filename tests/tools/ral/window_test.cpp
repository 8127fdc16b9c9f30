// The RAL DESIGN window: its controls where the layout puts them, gating by
// the connected instrument, the next-input flag, the patch strip (grey
// cells, ticks, the gamut mark) and a grab after a measurement.
#include <QImage>

#include "ral_fixture.h"

using namespace RalTest;

TEST_F(Fixture, ControlsStandWhereTheLayoutPutsThem) {
    RAL& w = window();
    EXPECT_EQ(w.windowTitle(), "RAL Design");
    auto at = [&](QWidget* c) { return QRect(c->mapTo(w.centralWidget(), QPoint(0, 0)), c->size()); };
    EXPECT_EQ(at(w.RALdata[4]), QRect(259, 85, 149, 20));
    EXPECT_EQ(at(w.RALdata[2]), QRect(416, 145, 149, 26));
    EXPECT_EQ(at(w.RAL_loadData), QRect(27, 271, 114, 20));
    EXPECT_EQ(at(w.PatchCanvas), QRect(183, 204, 301, 100));
    EXPECT_EQ(w.RALtext[7]->text(), "M2/UV-cut");
    EXPECT_EQ(fillOf(w.RALstatus), RAL::kRed);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(w.RALdata[i]->palette().color(QPalette::Base), QColor(0xDA, 0xDA, 0xDA));
    EXPECT_TRUE(w.RAL_MeasCond.empty());
}

TEST_F(Fixture, GatingAndTheNextInputFlag) {
    RAL& w = window();
    GlobalVariables::InstrumentNameInternal = "SpyderX";
    w.updateFlags();
    EXPECT_FALSE(w.RALget->isEnabled());
    EXPECT_FALSE(w.Calibrate->isEnabled());
    EXPECT_TRUE(w.next_flag->isHidden());
    GlobalVariables::InstrumentNameInternal = "i1Pro3(SA)";
    w.updateFlags();
    EXPECT_TRUE(w.RALget->isEnabled());
    EXPECT_TRUE(w.next_flag->isHidden()) << "until the launcher says On";
    w.manageNextFlags("On");
    EXPECT_FALSE(w.next_flag->isHidden());
    w.manageNextFlags("Off");
    EXPECT_TRUE(w.next_flag->isHidden());
}

TEST_F(Fixture, PatchStripGreyCellsTicksAndColours) {
    RAL& w = window();
    QImage img = w.patchImage();
    ASSERT_EQ(img.size(), QSize(301, 100));
    EXPECT_EQ(img.pixel(50, 50) & 0xFFFFFF, 0xDADADAu);
    EXPECT_EQ(img.pixel(100, 10) & 0xFFFFFF, 0x000000u) << "tick at the top";
    EXPECT_EQ(img.pixel(100, 50) & 0xFFFFFF, 0xDADADAu) << "the middle half stays open";
    EXPECT_EQ(img.pixel(200, 90) & 0xFFFFFF, 0x000000u) << "tick at the bottom";
    EXPECT_EQ(img.pixel(0, 50) & 0xFFFFFF, 0x000000u) << "frame";
    // M1 measured only: the middle patch in its colour.
    w.RAL_MeasCond = "M1";
    w.RALspectrum[1].fill(0.5);
    w.RAL_COMPcolor(1);
    img = w.patchImage();
    EXPECT_EQ(img.pixel(150, 50) & 0xFFFFFF, w.RAL_patchColor[1]);
    EXPECT_EQ(img.pixel(50, 50) & 0xFFFFFF, 0xDADADAu);
    EXPECT_TRUE(w.RAL_clip[1].empty()) << "a mid grey is inside sRGB";
    EXPECT_EQ(w.RAL_clipColor[1], w.RAL_patchColor[1]);
    const unsigned grey = w.RAL_patchColor[1];
    EXPECT_NEAR(double(grey >> 16), double(grey & 0xFF), 3) << "a flat spectrum is nearly neutral";
}

TEST_F(Fixture, OutOfGamutPatchesCarryAMarkInTheContrastingColour) {
    RAL& w = window();
    w.RAL_MeasCond = "M0M1M2";
    // A saturated dark blue-green spectrum: outside sRGB, Y well below 18.4.
    for (int i = 0; i < 36; ++i) w.RALspectrum[0][i] = i >= 8 && i <= 12 ? 0.6 : 0.0;
    w.RAL_COMPcolor(0);
    EXPECT_EQ(w.RAL_clip[0], " ! ");
    EXPECT_EQ(w.RAL_clipColor[0], 0xFFFFFFu);
}

TEST_F(Fixture, WindowAfterAMeasurement) {
    connect();
    window().RALget->click();
    RAL& w = window();
    const QImage grab = w.centralWidget()->grab().toImage();
    const QPoint patch = w.PatchCanvas->mapTo(w.centralWidget(), QPoint(150, 50));
    EXPECT_NE(grab.pixel(patch) & 0xFFFFFF, 0xDADADAu) << "the measured patch shows";
    EXPECT_FALSE(w.RALdata[0]->text().isEmpty());
}
