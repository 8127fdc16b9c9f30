// The ISO 3664+ window's one history through real mouse events and the Edit
// menu: the monitor test and its 5x5 grid chosen, each undone with the
// layout and the goals of the test it puts back.
#include <QApplication>
#include <QTest>

#include "iso_fixture.h"
#include "support/edit_menu.h"
#include "support/popup_choice.h"
#include "support/pointer_park.h"

namespace {

struct Layout {
    std::vector<bool> shown;
    std::vector<QString> goals;
    long long test;
    int grid;
    bool operator==(const Layout&) const = default;
};

Layout layout(ISO3664& w) {
    Layout l;
    for (QWidget* g : std::initializer_list<QWidget*>{w.ISO_CRIgroup, w.ISO_MIgroup, w.ISO_unifGroup,
                                                      w.ISO_gridSelGroup, w.MonitorBU_Group, w.ColorTone_Group})
        l.shown.push_back(g->isVisibleTo(&w));
    for (QLabel* t : w.ISOspecText) l.goals.push_back(t->text());
    l.test = w.store.ISO_test;
    l.grid = int(GlobalVariables::PrefISO_GridSelect);
    return l;
}

class ISOWindowHistory : public IsoTest::Fixture {
protected:
    void TearDown() override {
        TestSupport::parkPointer();
        IsoTest::Fixture::TearDown();
    }
};

TEST_F(ISOWindowHistory, ATestAndAGridAreUndoneWithTheirLayout) {
    ISO3664& w = window();
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const Layout booth = layout(w);
    ASSERT_LT(booth.test, 3);
    ASSERT_NO_FATAL_FAILURE(TestSupport::chooseRow(w.ISO_testSel, 3));
    const Layout monitor = layout(w);
    ASSERT_EQ(monitor.test, 3);
    RadioButton* grid = w.ISO_gridSel[monitor.grid == 0 ? 1 : 0];
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(6, grid->height() / 2));
    const Layout other = layout(w);
    ASSERT_NE(other, monitor);

    TestSupport::chooseFromEditMenu(w, "EditUndo");
    EXPECT_EQ(layout(w), monitor);
    TestSupport::chooseFromEditMenu(w, "EditUndo");
    EXPECT_EQ(layout(w), booth);
}

}  // namespace
