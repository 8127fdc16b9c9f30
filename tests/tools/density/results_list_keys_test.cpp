// The results list by keyboard: the arrows move its one selected row, Tab
// and Shift+Tab go on to the window's next and previous controls.
#include "density_fixture.h"

#include <QApplication>

#include "support/focus_keys.h"

namespace {

using DensityTest::Fixture;

class DensityResultsListKeys : public Fixture {};

// Mended fault: Tab and Shift+Tab only went round the list's cells.
TEST_F(DensityResultsListKeys, TabAndShiftTabLeaveTheListAndArrowsMoveWithinIt) {
    Density& w = window();
    ListBox& list = *w.D_listbox;
    ASSERT_TRUE(TestSupport::giveKeys(list));
    ASSERT_EQ(list.currentRow(), 0) << "Tab into the list marks its first row";
    TestSupport::pressInFocus(Qt::Key_Down);
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_EQ(list.SelCount(), 1);
    EXPECT_TRUE(list.Selected(1));
    TestSupport::pressTab();
    EXPECT_FALSE(TestSupport::keysIn(list));
    EXPECT_TRUE(TestSupport::keysIn(w)) << "the window's next control";
    ASSERT_TRUE(TestSupport::giveKeys(list));
    TestSupport::pressBacktab();
    EXPECT_EQ(QApplication::focusWidget(), w.OK) << "the control before it in the window's order";
    TestSupport::pressTab();
    EXPECT_EQ(QApplication::focusWidget(), &list);
    EXPECT_TRUE(list.Selected(1)) << "coming back keeps the row";
}

}  // namespace
