// The preferences' one history through real mouse, key and wheel events: two
// flags and the tab's Default button undone one by one from a box, each
// setting in force again with the tools told, and redone; a pad bar's wheel
// notch and arrow tick likewise.
#include <QTest>

#include "app/widgets/window_history.h"
#include "options_fixture.h"
#include "support/control_clicks.h"
#include "support/desktop_keys.h"
#include "support/focus_keys.h"

using namespace OptionsTest;
using Calls = std::vector<std::string>;

TEST_F(OptionsWindow, FlagsAndDefaultAreUndoneWithTheSettingsInForce) {
    tool(ToolTable::RGB);
    Options& o = open();
    o.show();
    o.OptionsTab->setValue(3);
    AppTestSupport::processEvents();
    const auto click = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); };
    click(o.dimOption);
    click(o.hideCanvasOption);
    ASSERT_EQ(GV::DIMmode, 1);
    ASSERT_EQ(GV::hideCanvasMode, 1);
    QTest::mouseClick(o.DefaultOption[4], Qt::LeftButton);
    ASSERT_EQ(GV::DIMmode, 0);
    ASSERT_EQ(GV::hideCanvasMode, 0);
    ASSERT_EQ(GV::printMode, 1);
    takeCalls();

    TextField* box = o.DeltaPadBox;
    TestSupport::ctrlKey(box, Qt::Key_Z);
    EXPECT_TRUE(o.dimOption->Value());
    EXPECT_TRUE(o.hideCanvasOption->Value());
    EXPECT_EQ(GV::DIMmode, 1);
    EXPECT_EQ(GV::hideCanvasMode, 1);
    EXPECT_EQ(takeCalls(), (Calls{"Window1.modeFaces(0)", "Window1.w2_Invalidate(0)", "Window1.displayCanvas(0)",
                                  "Window1.DisplayInvalidate(0)"}));
    TestSupport::ctrlKey(box, Qt::Key_Z);
    EXPECT_FALSE(o.hideCanvasOption->Value());
    EXPECT_EQ(GV::hideCanvasMode, 0);
    EXPECT_EQ(GV::DIMmode, 1);
    TestSupport::ctrlKey(box, Qt::Key_Z);
    EXPECT_EQ(GV::DIMmode, 0);
    takeCalls();
    const TestSupport::Keystroke redo{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)),
                                      "Ctrl+Shift+Z"};
    for (int i = 0; i < 3; ++i) TestSupport::press(*box, redo);
    EXPECT_EQ(GV::DIMmode, 0);
    EXPECT_EQ(GV::hideCanvasMode, 0);
    EXPECT_FALSE(o.dimOption->Value());
}

// A wheel notch over a pad bar is the person's step as a tick of the bar's
// arrow key is: Ctrl+Z undoes the notch, then the tick, with the setting in
// force again each time.
TEST_F(OptionsWindow, AWheelNotchOverAPadBarIsUndoneAfterAnEarlierTick) {
    WindowHistory::installKeys();  // as the program starts
    GV::DeltaPad = 3.0;
    Options& o = open();
    o.show();
    o.OptionsTab->setValue(3);
    AppTestSupport::processEvents();
    ScrollBar* bar = o.LChPadScroll[0];
    ASSERT_EQ(bar->Value(), 30);
    ASSERT_TRUE(TestSupport::giveKeys(*bar));
    ASSERT_TRUE(TestSupport::pressInFocus(Qt::Key_Right));  // a tick
    const int ticked = bar->Value();
    ASSERT_EQ(std::abs(ticked - 30), 1);
    TestSupport::wheelNotch(*bar, -120);  // towards the person: two positions down
    ASSERT_EQ(bar->Value(), ticked - 2);
    ASSERT_DOUBLE_EQ(GV::DeltaPad, (ticked - 2) / 10.0);

    ASSERT_TRUE(TestSupport::pressInFocus(Qt::Key_Z, Qt::ControlModifier));
    EXPECT_EQ(bar->Value(), ticked) << "the notch undone";
    EXPECT_DOUBLE_EQ(GV::DeltaPad, ticked / 10.0);
    EXPECT_EQ(o.DeltaPadBox->text(), QString::number(ticked / 10.0, 'f', 1));
    ASSERT_TRUE(TestSupport::pressInFocus(Qt::Key_Z, Qt::ControlModifier));
    EXPECT_EQ(bar->Value(), 30) << "the tick undone";
    EXPECT_DOUBLE_EQ(GV::DeltaPad, 3.0);
    ASSERT_TRUE(TestSupport::pressInFocus(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier));
    ASSERT_TRUE(TestSupport::pressInFocus(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_EQ(bar->Value(), ticked - 2) << "both redone";
    EXPECT_DOUBLE_EQ(GV::DeltaPad, (ticked - 2) / 10.0);
}
