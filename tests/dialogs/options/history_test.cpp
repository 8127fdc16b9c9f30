// The preferences' one history through real mouse and key events: two flags
// and the tab's Default button undone one by one from a box, each setting in
// force again with the tools told, and redone.
#include <QTest>

#include "options_fixture.h"
#include "support/desktop_keys.h"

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
