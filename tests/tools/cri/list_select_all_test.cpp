// Ctrl+A while a list has the keys is the list's: the CRI lamp list (empty
// or with rows) selects all its rows and the single-selection list of the
// Density window keeps its one row, and no window moves; elsewhere Ctrl+A
// still arranges the windows (Tools > Arrange).
#include <map>

#include "app/tool_table.h"
#include "app/window_registry.h"
#include "cri_fixture.h"
#include "support/desktop_keys.h"
#include "support/focus_keys.h"

namespace {

using CriTest::illuminant;

class CriListSelectAll : public CriTest::Fixture {
protected:
    // Every program window's place.
    std::map<const QWidget*, QRect> places() {
        std::map<const QWidget*, QRect> out;
        for (QWidget* w : WindowRegistry::instance().windows()) out[w] = w->geometry();
        return out;
    }
    // Ctrl+A as the desktop gives it, into the widget that has the keys.
    void selectAll(QWidget& target) {
        ASSERT_TRUE(TestSupport::giveKeys(target, Qt::OtherFocusReason)) << "the keys in the widget meant";
        TestSupport::press(target, TestSupport::kSelectAll);
        AppTestSupport::processEvents();
    }
};

// Mended fault: with the keys in the lamp list, empty or not, Ctrl+A ran
// Tools > Arrange and moved every window.
TEST_F(CriListSelectAll, CtrlAInAListSelectsItsRowsAndMovesNoWindow) {
    CRI& w = window();
    w.Show();
    ToolWindow& density = ToolTable::window(ToolTable::Density);
    density.Show();
    auto* single = density.findChild<ListBox*>(QStringLiteral("D_listbox"));
    ASSERT_NE(single, nullptr);
    ASSERT_EQ(single->selectionMode(), QAbstractItemView::SingleSelection);
    // Places that the arrangement would change.
    w.move(310, 290);
    density.move(420, 330);
    AppTestSupport::processEvents();
    const std::map<const QWidget*, QRect> before = places();

    selectAll(*w.MeasList);
    EXPECT_EQ(places(), before) << "empty lamp list";
    EXPECT_EQ(w.MeasList->SelCount(), 0);

    for (int i = 1; i <= 4; ++i) addRow(illuminant("A", 100.0 * i));
    w.MeasList->setListIndex(1);
    const std::vector<int> checked = checkedRows();
    selectAll(*w.MeasList);
    EXPECT_EQ(places(), before) << "lamp list with rows";
    EXPECT_EQ(selectedRows(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(checkedRows(), checked) << "the shown row stays";
    EXPECT_EQ(w.SAMPLES_Number, 4);

    single->setListIndex(2);
    selectAll(*single);
    EXPECT_EQ(places(), before) << "single-selection list";
    EXPECT_EQ(single->SelCount(), 1);
    EXPECT_TRUE(single->Selected(2));

    // Elsewhere (a button has the keys) Ctrl+A is still Tools > Arrange.
    w.CRI_loadData->setFocusPolicy(Qt::StrongFocus);
    selectAll(*w.CRI_loadData);
    EXPECT_NE(places(), before);
    EXPECT_EQ(w.MeasList->SelCount(), 4);
}

}  // namespace
