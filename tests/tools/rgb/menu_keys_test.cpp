// The window's menu buttons by the keys alone: the side tabs (Space #1,
// Space #2) and the colour-difference button are reached by Tab and their
// rows chosen from their menus, as a click and a choice would.
#include <QApplication>

#include "controller_fixture.h"
#include "support/focus_keys.h"
#include "support/menu_keys.h"

namespace {

using RgbWindowTest::ControllerFixture;
namespace GV = GlobalVariables;

class RgbMenuKeys : public ControllerFixture {
protected:
    void TearDown() override {
        GV::PrefRGBvsRGB_DeltaEmode = 0;
        ControllerFixture::TearDown();
    }
    // Tab from where the keys are until they reach `target`; false after a whole round without it.
    static bool tabTo(QWidget* target) {
        for (int i = 0; i < 200 && QApplication::focusWidget() != target; ++i) TestSupport::pressTab();
        return QApplication::focusWidget() == target;
    }
};

// Mended fault: the side tabs and the colour-difference button took no
// keys, so neither a deck on a side nor another formula could be chosen
// without the mouse.
TEST_F(RgbMenuKeys, TheSideTabsAndTheFormulaButtonAreReachedByTabAndChosenByTheKeys) {
    Window1& w = window();
    w.Show();
    ASSERT_TRUE(TestSupport::giveKeys(*w.RGBboxSp1[0]));
    for (BevelButton* b : {w.SpaceTab1, w.SpaceTab2, w.DeltaElistBox2}) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_TRUE(tabTo(b)) << "Tab reaches it";
    }

    // Space #2 > Deck #2: Space opens the menu on "Space #2", Down, Return.
    ASSERT_TRUE(tabTo(w.SpaceTab2));
    TestSupport::MenuKeys seen = TestSupport::keysInMenu(*w.SpaceTab2, Qt::Key_Space, {}, {Qt::Key_Down, Qt::Key_Return});
    EXPECT_TRUE(seen.opened);
    EXPECT_EQ(seen.active, "Space #2");
    EXPECT_EQ(GV::space2mode, 1);
    EXPECT_EQ(w.SpaceTab2->Caption(), "Deck #2");
    EXPECT_EQ(w.SpacePanel2->Value(), 1);
    // The deck's loading window has gone: the window manager makes the
    // window active again, and the keys are on the tab.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(QApplication::focusWidget(), w.SpaceTab2);
    // And back to its space the same way.
    seen = TestSupport::keysInMenu(*w.SpaceTab2, Qt::Key_Down, Qt::AltModifier, {Qt::Key_Up, Qt::Key_Return});
    EXPECT_EQ(seen.active, "Deck #2");
    EXPECT_EQ(GV::space2mode, 0);
    EXPECT_EQ(w.SpaceTab2->Caption(), "Space #2");

    // The formula: DeltaE*ab, three rows down.
    ASSERT_TRUE(tabTo(w.DeltaElistBox2));
    seen = TestSupport::keysInMenu(*w.DeltaElistBox2, Qt::Key_Space, {},
                                   {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    EXPECT_EQ(seen.active, "DeltaE*ab");
    EXPECT_EQ(GV::PrefRGBvsRGB_DeltaEmode, 3);
    EXPECT_EQ(w.DeltaElistBox2->Caption(), w.DeltaElistBox2->List(3));
    // Escape closes the menu and changes nothing.
    seen = TestSupport::keysInMenu(*w.DeltaElistBox2, Qt::Key_Return, {}, {Qt::Key_Down, Qt::Key_Escape});
    EXPECT_TRUE(seen.opened);
    EXPECT_EQ(GV::PrefRGBvsRGB_DeltaEmode, 3);
    EXPECT_EQ(QApplication::focusWidget(), w.DeltaElistBox2) << "the keys stay on the button";
}

}  // namespace
