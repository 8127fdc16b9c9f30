// The Density window's one history through real key and mouse events: a
// test chosen, its formula chosen and its white base chosen are undone one
// by one from the Edit menu, the window laid out, enabled and filled as it
// was at each state.
#include <QApplication>
#include <QTest>
#include <memory>

#include "app/widgets/window_history.h"
#include "density_fixture.h"
#include "instruments/display/display_profile.h"
#include "support/desktop_keys.h"
#include "support/edit_menu.h"
#include "support/pointer_park.h"
#include "support/two_screens.h"

namespace {

using DensityTest::Fixture;

// What the person sees of the layout and the choices.
struct Look {
    std::vector<QString> texts;
    std::vector<bool> flags;
    std::vector<int> numbers;
    bool operator==(const Look&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Look& l) {
    for (const QString& t : l.texts) out << '[' << t.toStdString() << ']';
    for (bool f : l.flags) out << f;
    for (int n : l.numbers) out << ' ' << n;
    return out;
}

Look look(Density& w) {
    Look l;
    // A caption is seen while its control is shown.
    const auto seen = [&](QWidget* c, const QString& text) {
        l.flags.push_back(c->isVisibleTo(&w));
        l.texts.push_back(c->isVisibleTo(&w) ? text : QString());
    };
    for (int i = 0; i < 3; ++i) seen(w.densityGet[i], w.densityGet[i]->text());
    for (int i = 0; i < 7; ++i) seen(w.D_measText[i], w.D_measText[i]->text());
    for (int r = 0; r < w.D_EqSel->ListCount(); ++r) l.texts.push_back(w.D_EqSel->List(r));
    // The list's cells in the columns its width shows.
    ListBox* list = w.D_listbox;
    for (int r = 0; r < list->ListCount(); ++r)
        for (int c = 0; c < list->ColumnCount(); ++c)
            if (!list->isColumnHidden(c) && list->columnViewportPosition(c) < list->viewport()->width())
                l.texts.push_back(list->Cell(r, c));
    seen(w.D_nFactorText, w.D_nFactorText->text());
    seen(w.D_nFactorIN, w.D_nFactorIN->Text());
    seen(w.D_copyToAll, w.D_copyToAll->text());
    l.flags.push_back(w.D_FormulaGroup->isVisibleTo(&w));
    for (QWidget* c : std::initializer_list<QWidget*>{w.D_WBASEsel[0], w.densityFilterMode[1], w.densityShowAll,
                                                      w.D_CMYKsel[0], w.D_showAvg})
        l.flags.push_back(c->isEnabled());
    for (RadioButton* r : {w.D_WBASEsel[0], w.D_WBASEsel[1], w.densityFilterMode[0], w.densityFilterMode[1]})
        l.flags.push_back(r->Value());
    l.numbers = {int(w.D_test()), w.D_TestSel->ListIndex(), w.D_EqSel->ListIndex(), w.D_listbox->width(),
                 w.D_listbox->height(), int(w.D_meas)};
    for (int t = 0; t < 5; ++t)
        for (int k = 0; k < 3; ++k) l.numbers.push_back(int(w.D_setting[t][k]));
    return l;
}

class DensityHistoryTest : public Fixture {
protected:
    void TearDown() override {
        TestSupport::parkPointer();
        Fixture::TearDown();
    }
};

TEST_F(DensityHistoryTest, TestFormulaAndWhiteBaseStepsAreUndoneWithTheirLayout) {
    Density& w = window();
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    std::vector<Look> states{look(w)};
    const auto byKey = [&](PopupMenu* menu, Qt::Key key) {
        menu->setFocus(Qt::TabFocusReason);
        QTest::keyClick(menu, key);
        AppTestSupport::processEvents();
        states.push_back(look(w));
    };
    byKey(w.D_TestSel, Qt::Key_Down);  // Dot Area: the formula menu and the n factor
    ASSERT_EQ(w.D_test(), 1);
    byKey(w.D_EqSel, Qt::Key_End);  // the last formula row: no n factor
    byKey(w.D_TestSel, Qt::Key_Home);  // back to Reflection Density
    RadioButton* base = w.D_WBASEsel[w.D_WBASEsel[0]->Value() ? 1 : 0];
    QTest::mouseClick(base, Qt::LeftButton, {}, base->rect().center());
    states.push_back(look(w));
    for (std::size_t k = 1; k < states.size(); ++k) ASSERT_NE(states[k], states[k - 1]) << "step " << k;

    for (std::size_t k = states.size() - 1; k > 0; --k) {
        TestSupport::chooseFromEditMenu(w, "EditUndo");
        EXPECT_EQ(look(w), states[k - 1]) << "undo to state " << k - 1;
    }
}

// A measured patch, the other white base chosen, then the window moved onto
// the screen of the other profile (its own road: the move reads the profile
// and computes the previews again): the move changes nothing the history
// keeps, and Ctrl+Z there gives the first white base back with the preview
// of the new screen, as the window computes it there.
TEST_F(DensityHistoryTest, AnUndoOnAnotherScreenShowsThatScreensPreview) {
    DisplayProfile::setSource(TestSupport::screensOfTwoProfiles);
    const std::shared_ptr<void> platformScreens(nullptr, [](void*) { DisplayProfile::setSource({}); });
    Density& w = window();
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(w.D_test(), 0);
    for (int i = 0; i < 36; ++i)
        for (int c = 0; c < 4; ++c) w.D_densSpectrum[i][c][0] = 0.1 + 0.7 * i / 35.0;
    measure(0, {0});
    w.D_RECOMP(true);
    WindowHistory::of(&w).programChange();
    const unsigned left = w.patches.color[0][0][0];
    RadioButton* base = w.D_WBASEsel[w.D_WBASEsel[0]->Value() ? 1 : 0];
    QTest::mouseClick(base, Qt::LeftButton, {}, base->rect().center());
    ASSERT_TRUE(base->Value());
    const QVariant kept = w.historyState();
    w.move(TestSupport::kRightScreenLeft, TestSupport::kRightScreenTop);
    AppTestSupport::processEvents();
    ASSERT_TRUE(w.PatchCanvas->toolTip().contains(QLatin1String(TestSupport::kRightScreenProfile)));
    ASSERT_NE(w.patches.color[0][0][0], left) << "the patch has other display values there";
    EXPECT_EQ(w.historyState(), kept) << "the move changed what the history keeps";

    TestSupport::chooseFromEditMenu(w, "EditUndo");
    EXPECT_FALSE(base->Value()) << "the white base step undone";
    const DensityData::PatchColours undone = w.patches;
    w.D_RECOMP(true);
    EXPECT_TRUE(w.patches == undone) << "the preview as the window computes it on this screen";
    EXPECT_NE(undone.color[0][0][0], left);
}

}  // namespace
