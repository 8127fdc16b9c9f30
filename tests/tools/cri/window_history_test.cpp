// The CRI window's one history through real mouse events and the Edit menu:
// a metric chosen for the lower pane and the TM-30 view are undone one by
// one, the panes laid out and the choices saved as they were.
#include <QApplication>
#include <QTest>

#include "cri_fixture.h"
#include "support/edit_menu.h"
#include "support/popup_choice.h"
#include "support/pointer_park.h"

namespace {

using namespace GlobalVariables;

struct Panes {
    std::vector<bool> shown;
    int height;
    std::string metric1, metric2;
    long long tm30show;
    bool operator==(const Panes&) const = default;
};

Panes panes(CRI& w) {
    Panes p;
    for (QWidget* c : std::initializer_list<QWidget*>{w.CRI_PatchCan, w.CQS_PatchCan, w.CRI2012_PatchCan,
                                                      w.TM3015_PatchCan, w.TM3015_BarCan, w.TM3015_JabCan})
        p.shown.push_back(c->isVisibleTo(&w));
    p.height = w.contentHeight();
    p.metric1 = PrefCRI_Metric1;
    p.metric2 = PrefCRI_Metric2;
    p.tm30show = PrefCRI_TM3015show;
    return p;
}

class CRIWindowHistory : public CriTest::Fixture {
protected:
    void TearDown() override {
        TestSupport::parkPointer();
        CriTest::Fixture::TearDown();
    }
};

TEST_F(CRIWindowHistory, AMetricAndTheTM30ViewAreUndoneWithTheirPanes) {
    CRI& w = window();
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const Panes first = panes(w);
    // TM-30 shown in one of the panes, another metric in the lower one.
    const bool upperTM30 = w.MetricMenu[0]->Text() == CRI::kMetricTM30;
    PopupMenu* lower = w.MetricMenu[1];
    ASSERT_NO_FATAL_FAILURE(
        TestSupport::chooseRow(lower, lower->findText(upperTM30 ? CRI::kMetricCQS : CRI::kMetricTM30)));
    const Panes second = panes(w);
    ASSERT_NE(second, first);
    RadioButton* view = w.TM3015_ShowButton[w.TM3015_ShowButton[0]->Value() ? 1 : 0];
    ASSERT_TRUE(view->isVisible());
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(6, view->height() / 2));
    ASSERT_NE(panes(w), second);

    TestSupport::chooseFromEditMenu(w, "EditUndo");
    EXPECT_EQ(panes(w), second);
    TestSupport::chooseFromEditMenu(w, "EditUndo");
    EXPECT_EQ(panes(w), first);
}

}  // namespace
