// The Metamerism Index window's one history through real mouse events and
// the Edit menu: the observer and the difference formula chosen are undone
// one by one, the model, its texts and patches as they were.
#include <QApplication>
#include <QTest>
#include <memory>

#include "instruments/display/display_profile.h"
#include "mi_fixture.h"
#include "support/desktop_keys.h"
#include "support/edit_menu.h"
#include "support/popup_choice.h"
#include "support/pointer_park.h"
#include "support/two_screens.h"

namespace {

using MiTest::Fixture;

class MIHistory : public Fixture {
protected:
    void TearDown() override {
        TestSupport::parkPointer();
        Fixture::TearDown();
    }
    // Both sides measured, the window shown and active.
    void showTwoSides() {
        measured(0, 0.2, 0.4, 0.6);
        measured(1, 0.5, 0.3, 0.6);
        MI& w = window();
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
};

std::vector<QString> shown(const MI& w) {
    std::vector<QString> out;
    for (int i = 0; i < 4; ++i) out.push_back(w.MI_CIIText[i]->text());
    for (int i = 0; i < 4; ++i) out.push_back(w.MI_PatchText[i]->text());
    out.push_back(w.MI_GenText[13]->text());
    return out;
}

TEST_F(MIHistory, ObserverAndFormulaStepsAreUndoneWithTheModel) {
    ASSERT_NO_FATAL_FAILURE(showTwoSides());
    MI& w = window();
    const MiModel::Data first = w.data;
    const std::vector<QString> firstTexts = shown(w);
    RadioButton* other = w.MI_Observer[w.MI_Observer[0]->Value() ? 1 : 0];
    QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(6, other->height() / 2));
    ASSERT_FALSE(w.data == first) << "the other observer gives other values";
    const MiModel::Data second = w.data;
    PopupMenu* formula = w.MI_DeltaSel;
    ASSERT_NO_FATAL_FAILURE(TestSupport::chooseRow(formula, formula->ListIndex() == 0 ? 1 : 0));
    ASSERT_FALSE(w.data == second) << "another formula gives other differences";

    TestSupport::chooseFromEditMenu(w, "EditUndo");
    EXPECT_TRUE(w.data == second);
    TestSupport::chooseFromEditMenu(w, "EditUndo");
    EXPECT_TRUE(w.data == first);
    EXPECT_EQ(shown(w), firstTexts);
}

// Mended fault: an undo after a light loaded put the slot back as before the
// load (its lamp red, its label still the file's, its Save... enabled), so
// that Save... wrote an empty light over the real one. The load starts the
// history anew: Ctrl+Z changes nothing. So does the same light loaded again
// from another file, which changes only the label that names the file.
TEST_F(MIHistory, ALightLoadedStartsTheHistoryAnew) {
    ASSERT_NO_FATAL_FAILURE(showTwoSides());
    MI& w = window();
    for (const char* file : {"lamp.txt", "same lamp.txt"}) {
        SCOPED_TRACE(file);
        RadioButton* other = w.MI_Observer[w.MI_Observer[0]->Value() ? 1 : 0];
        QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(6, other->height() / 2));
        ASSERT_TRUE(WindowHistory::of(&w).canUndo());
        messages.queue({0, MiTest::writeLight(dir / file, 40.0)});
        QTest::mouseClick(w.MI_loadAMBIENT[1], Qt::LeftButton);
        ASSERT_EQ(fillOf(w.AMBIENTstatus[1]), 0x00FF00u);
        ASSERT_EQ(w.MI_GenText[17]->text(), QString::fromLatin1(file));
        const MiModel::Data loaded = w.data;
        TestSupport::ctrlKey(other, Qt::Key_Z);
        EXPECT_TRUE(w.data == loaded);
        EXPECT_EQ(fillOf(w.AMBIENTstatus[1]), 0x00FF00u);
        EXPECT_EQ(w.MI_GenText[17]->text(), QString::fromLatin1(file));
        EXPECT_TRUE(w.MI_saveAMBIENT[1]->isEnabled());
        EXPECT_TRUE(other->Value()) << "the observer clicked before the load stays";
    }
}

// The other observer chosen, then the window moved onto the screen of the
// other profile (its own road: the move reads the profile and computes the
// patches again): Ctrl+Z there gives the first observer back with the
// patches of the new screen, as the window computes them there.
TEST_F(MIHistory, AnUndoOnAnotherScreenShowsThatScreensPatches) {
    DisplayProfile::setSource(TestSupport::screensOfTwoProfiles);
    const std::shared_ptr<void> platformScreens(nullptr, [](void*) { DisplayProfile::setSource({}); });
    ASSERT_NO_FATAL_FAILURE(showTwoSides());
    MI& w = window();
    const MiModel::Data left = w.data;
    RadioButton* other = w.MI_Observer[w.MI_Observer[0]->Value() ? 1 : 0];
    QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(6, other->height() / 2));
    ASSERT_FALSE(w.data == left);
    w.move(TestSupport::kRightScreenLeft, TestSupport::kRightScreenTop);
    AppTestSupport::processEvents();
    ASSERT_TRUE(w.MI_Canvas->toolTip().contains(QLatin1String(TestSupport::kRightScreenProfile)));

    TestSupport::chooseFromEditMenu(w, "EditUndo");
    const MiModel::Data undone = w.data;
    EXPECT_EQ(undone.MI_CIIvalue, left.MI_CIIvalue) << "the observer step undone";
    EXPECT_NE(undone.PatchColor, left.PatchColor) << "the left screen's patches";
    w.MI_CIIcompute(0);
    w.MI_CIIcompute(1);
    EXPECT_TRUE(w.data == undone) << "the patches as the window computes them on this screen";
}

}  // namespace
