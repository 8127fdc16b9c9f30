// The preferences window with the tools' own services: a change reaches a
// real RGB vs RGB window, hidden or shown, without a failure message, and no
// other tool window is created on the way.
#include "options_fixture.h"

#include "tools/rgb/window1.h"

using namespace OptionsTest;

TEST_F(OptionsWindow, ChangesReachTheRealRgbWindowAndCreateNoOtherTool) {
    Tools::install();  // the tools' own services in place of the recorder
    Window1& rgb = Window1::instance();
    rgb.Hide();
    Options& o = open();
    o.gammaOption->click();
    o.dimOption->click();
    o.hideCanvasOption->click();
    o.LChBorderOption->click();
    o.LChPadScroll[0]->setValue(30);
    o.DeltaE_refButton[1]->click();
    o.ProfileCheckTimer_Action();  // the first tick tells the RGB vs RGB window
    EXPECT_TRUE(texts().empty()) << texts().front();
    EXPECT_EQ(GV::DIMmode, 1);
    EXPECT_DOUBLE_EQ(GV::DeltaPad, 3.0);
    for (int row = 1; row < ToolTable::kTools; ++row) EXPECT_EQ(ToolTable::existing(row), nullptr) << row;
}
