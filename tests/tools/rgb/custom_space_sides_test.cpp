// The custom RGB space dialog's OK on the real RGB vs RGB window: a side on
// the custom space is recomputed with the new primaries, tone curve and
// white, and deck chips under the "Custom" white follow the new white.
#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QTest>
#include <functional>

#include "app/widgets/popup_menu.h"
#include "app/widgets/window_history.h"
#include "platform/message_service.h"
#include "support/desktop_keys.h"
#include "support/first_run_custom_space.h"
#include "support/popup_choice.h"
#include "colour/chromatic_adaptation.h"
#include "controller_fixture.h"
#include "refdata/colour_decks.h"
#include "tools/customspace/space_define.h"
#include "tools/rgb/deck_loading.h"

namespace {

using RgbWindowTest::ControllerFixture;
namespace GV = GlobalVariables;
using CustomSpace::SpaceDefine;

constexpr int kCustomSpace = 24, kCustomWhite = 7;

class CustomSpaceOk : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        TestSupport::installFirstRunCustomSpace();
        GlobalVariables::PrefRGBvsRGB_RGBsp1 = {200, 50, 30};
    }
    void TearDown() override {
        if (SpaceDefine* d = SpaceDefine::existing()) d->Cancel_Action();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ControllerFixture::TearDown();
    }

    // The dialog on the installed custom space, a popup row chosen by its text, then OK.
    static void commit(PopupMenu* SpaceDefine::*popup, const char* row) {
        SpaceDefine& d = SpaceDefine::instance();
        const int index = (d.*popup)->findText(QString::fromLatin1(row));
        ASSERT_GE(index, 0) << row;
        (d.*popup)->setListIndex(index);
        d.OK_Action();
        EXPECT_EQ(SpaceDefine::existing(), nullptr) << "OK closed the dialog";
    }
    // "Define custom space..." chosen in side 1's pop-up by the keys, as a
    // person chooses it (Alt+Down, Down to the row, Return), the dialog
    // answered by answer (its OK or its Cancel).
    static void chooseDefine(Window1& w, const std::function<Messages::Answer()>& answer) {
        Messages::setHandler([answer](const Messages::Request& r) {
            if (r.kind != Messages::Kind::Modal || r.text != "SpaceDefine") return Messages::Answer(0);
            return answer();
        });
        PopupMenu* list = w.Sp1SpaceList;
        list->setFocus(Qt::TabFocusReason);
        const int define = list->findText(QStringLiteral("Define custom space..."));
        TestSupport::windowKey(*list, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* rows = list->view();
        ASSERT_TRUE(QTest::qWaitFor([&] { return rows->isVisible(); }, 1000)) << "the list opened";
        while (rows->currentIndex().row() < define) TestSupport::windowKey(*list, Qt::Key_Down);
        TestSupport::windowKey(*list, Qt::Key_Return);
        Messages::setHandler({});
        ASSERT_EQ(list->ListIndex(), kCustomSpace) << "the choice leaves the pop-up on the custom space";
    }
    static Messages::Answer okWith(const char* primaries) {
        SpaceDefine& d = SpaceDefine::instance();
        d.primariesSel->setListIndex(d.primariesSel->findText(QString::fromLatin1(primaries)));
        d.OK_Action();
        return Messages::Answer(1);
    }
    static std::vector<QString> texts(ControlArray<TextField>& boxes, int first) {
        return {boxes[first]->text(), boxes[first + 1]->text(), boxes[first + 2]->text()};
    }
    // Side 0's XYZ (0-100) and the three XYZ boxes, which show them to three digits.
    static void expectXYZ(Window1& w, std::array<double, 3> xyz, std::vector<QString> shown) {
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(GV::XYZ[0][std::size_t(i)], xyz[std::size_t(i)], 0.005) << i;
        EXPECT_EQ(texts(w.XYZsp1box, 0), shown);
    }
};

// R'G'B' 200/50/30 in Adobe D50 g1.8 is XYZ 42.93 / 24.87 / 3.86; the same
// values in the Rec. 2020 primaries 45.89 / 22.16 / 1.84, and with a simple
// gamma of 2.6 34.63 / 18.60 / 1.99 (from the primaries, white and curve).
TEST_F(CustomSpaceOk, OkRecomputesASideOnTheCustomSpace) {
    Window1& w = window();
    w.Show();
    w.Sp1SpaceList->setListIndex(kCustomSpace);
    w.Sp1XYZlist->setListIndex(5);  // "XYZ"
    expectXYZ(w, {42.93, 24.87, 3.86}, {"42.9", "24.9", "3.86"});
    if (HasFailure()) return;

    commit(&SpaceDefine::primariesSel, "Rec. 2020 (UHDTV)");
    EXPECT_EQ(w.Sp1SpaceList->ListIndex(), kCustomSpace);
    expectXYZ(w, {45.89, 22.16, 1.84}, {"45.9", "22.2", "1.84"});

    commit(&SpaceDefine::primariesSel, "Adobe (1998)");
    commit(&SpaceDefine::gammaSel, "simple 2.6");
    expectXYZ(w, {34.63, 18.60, 1.99}, {"34.6", "18.6", "1.99"});
    EXPECT_EQ(w.Sp2SpaceList->ListIndex(), RgbWindowTest::kSRGB) << "a side on a built-in space is left alone";
}

// A new custom white moves the side's illuminant, its label and its
// L*a*b* with it: the space's white is L*a*b* 100 / 0 / 0.
TEST_F(CustomSpaceOk, OkMovesASideToTheNewWhite) {
    GV::PrefRGBvsRGB_RGBsp1 = {255, 255, 255};
    Window1& w = window();
    w.Show();
    w.Sp1SpaceList->setListIndex(kCustomSpace);
    ASSERT_EQ(GV::illuminantID1, 2);
    ASSERT_EQ(w.Sp1IllumBox->text(), "Illuminant: D50");

    commit(&SpaceDefine::illuminSel, "D65");
    EXPECT_EQ(GV::illuminantID1, 3);
    EXPECT_EQ(w.Sp1IllumBox->text(), "Illuminant: D65");
    EXPECT_NEAR(GV::Lab[0][0], 100, 0.005);
    EXPECT_NEAR(GV::Lab[0][1], 0, 0.005);
    EXPECT_NEAR(GV::Lab[0][2], 0, 0.005);
    EXPECT_EQ(w.LabBox[0]->text(), "100");
}

// A deck side under "Custom" ends under "Custom" again, its chips and values
// those of the new white (here the template white D65, the row the popup's
// "Custom" then stands for).
TEST_F(CustomSpaceOk, OkCarriesADeckSideUnderTheCustomWhite) {
    ASSERT_TRUE(Loaders::loadDeckNames(GV::GetColorDecks()));
    unloadDecks(1);
    GV::Deck2illuminant = 3;
    Window1& w = window();
    w.Show();
    w.SpaceTab2->chooseRow(1);  // side 2 shows its Compare deck as a pad
    ASSERT_EQ(GV::space2mode, 1);
    ASSERT_TRUE(GV::D2CompareLoaded);
    w.D2illumList[0]->setListIndex(kCustomWhite);
    ASSERT_EQ(GV::Deck2illuminant, 2) << "the custom space's white, D50";

    // What the side shows when D65 is chosen directly.
    w.D2illumList[0]->setListIndex(3);
    const Array2D<double> underD65 = GV::D2_Compare;
    const auto lab = texts(w.D2LabBox, 0);
    w.D2illumList[0]->setListIndex(kCustomWhite);
    ASSERT_NE(texts(w.D2LabBox, 0), lab);

    commit(&SpaceDefine::illuminSel, "D65");
    EXPECT_EQ(w.D2illumList[0]->ListIndex(), kCustomWhite);
    EXPECT_EQ(GV::Deck2illuminant, 3);
    ASSERT_EQ(GV::D2_Compare.cols(), underD65.cols());
    for (std::size_t k = 0; k < underD65.cols(); ++k)
        for (std::size_t r = 1; r < 4; ++r) ASSERT_EQ(GV::D2_Compare(r, k), underD65(r, k)) << k;
    EXPECT_EQ(texts(w.D2LabBox, 0), lab) << "the side is recomputed";
}

// A side on its space page keeps its deck popups; its loaded chips that were
// adapted to the custom white are adapted to the new one, from their values
// as read.
TEST_F(CustomSpaceOk, OkReadaptsTheDecksOfASideOnItsSpacePage) {
    ASSERT_TRUE(Loaders::loadDeckNames(GV::GetColorDecks()));
    unloadDecks(0);
    Window1& w = window();
    w.Show();
    w.SpaceTab1->chooseRow(1);
    ASSERT_TRUE(GV::D1CompareLoaded);
    w.D1illumList[0]->setListIndex(kCustomWhite);
    w.SpaceTab1->chooseRow(0);
    ASSERT_EQ(GV::space1mode, 0);
    ASSERT_EQ(GV::Deck1illuminant, 2);

    commit(&SpaceDefine::illuminSel, "A");
    EXPECT_EQ(w.D1illumList[0]->ListIndex(), kCustomWhite);
    EXPECT_EQ(GV::Deck1illuminant, 0) << "the custom space's white";
    const RgbDecks::HeldChips& held = RgbDecks::heldCompare(0);
    ASSERT_FALSE(held.chips.empty());
    ASSERT_NE(held.white[0], 0);
    GV::CAT_make(held.white[0], 0, 2, false);
    std::array<double, 4> v{held.chips[0].X, held.chips[0].Y, held.chips[0].Z, 0};
    GV::CAT_COMP(v, GV::PrefRGBvsRGB_clipXYZ);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(GV::D1_Compare(std::size_t(1 + k), 0), v[std::size_t(k)]) << k;
}

// Mended fault: the custom space dialog, opened from a side's pop-up, ran
// inside the pop-up's step, so that an undo after its OK put the old space's
// colour back on the new space. The dialog ends the step before it opens,
// and its OK starts the window's history anew: Ctrl+Z changes nothing.
TEST_F(CustomSpaceOk, AnUndoAfterTheDialogsOkChangesNothing) {
    Window1& w = window();
    w.Show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const auto shown = [&w] {
        return std::vector<QString>{w.RGBboxSp1[0]->text(), w.RGBboxSp1[1]->text(), w.RGBboxSp1[2]->text(),
                                    w.LabBox[0]->text(),    w.LabBox[1]->text(),    w.LabBox[2]->text()};
    };
    const std::vector<QString> before = shown();
    // The person's OK in the dialog: other primaries.
    ASSERT_NO_FATAL_FAILURE(chooseDefine(w, [] { return okWith("Rec. 2020 (UHDTV)"); }));
    const std::vector<QString> after = shown();
    ASSERT_NE(after, before);
    TestSupport::ctrlKey(w.RGBboxSp1[0], Qt::Key_Z);
    EXPECT_EQ(shown(), after);
    EXPECT_EQ(w.Sp1SpaceList->ListIndex(), kCustomSpace);
    EXPECT_FALSE(WindowHistory::of(&w).canUndo());
}

// The dialog chosen again from a side already on the custom space: a Cancel
// leaves the window as the choice found it, so the history stays and Ctrl+Z
// undoes the step before; an OK that changes the space starts the history
// anew also where the side's boxes read the same (black is black in any
// primaries), so that no undo puts back a colour of the old space.
TEST_F(CustomSpaceOk, TheDialogsCancelKeepsTheHistoryAndAnOkOfOtherPrimariesStartsItAnew) {
    GV::PrefRGBvsRGB_RGBsp1 = {0, 0, 0};
    Window1& w = window();
    w.Show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_NO_FATAL_FAILURE(chooseDefine(w, [] { return okWith("Adobe (1998)"); }));
    TextField* red = w.RGBboxSp1[0];
    const auto type = [red](const char* keys) {
        QTest::mouseClick(red, Qt::LeftButton);
        red->selectAll();
        QTest::keyClicks(red, keys);
        QTest::keyClick(red, Qt::Key_Tab);
    };
    type("200");
    const QString lRed = w.LabBox[0]->text();
    type("0");
    const QString lBlack = w.LabBox[0]->text();
    ASSERT_NE(lBlack, lRed);

    ASSERT_NO_FATAL_FAILURE(chooseDefine(w, [] { return Messages::Answer(0); }));  // Cancel
    TestSupport::ctrlKey(red, Qt::Key_Z);
    EXPECT_EQ(red->text(), QStringLiteral("200")) << "the step before the Cancel undone";
    EXPECT_EQ(w.LabBox[0]->text(), lRed);
    TestSupport::press(*red, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)), "Ctrl+Shift+Z"});
    ASSERT_EQ(red->text(), QStringLiteral("0"));

    ASSERT_NO_FATAL_FAILURE(chooseDefine(w, [] { return okWith("Rec. 2020 (UHDTV)"); }));
    ASSERT_EQ(red->text(), QStringLiteral("0"));
    ASSERT_EQ(w.LabBox[0]->text(), lBlack) << "black in the new primaries too";
    TestSupport::ctrlKey(red, Qt::Key_Z);
    EXPECT_EQ(red->text(), QStringLiteral("0")) << "no red of the old primaries put back";
    EXPECT_FALSE(WindowHistory::of(&w).canUndo());
}

// "Define custom space..." chosen by the mouse in a side's pop-up, the real
// dialog closed by its Cancel or its close box: the custom space stays as it
// was, the side moves onto it (R'G'B' 201/153/138 from Adobe (1998), L*a*b*
// 69.4/21.6/17.8, in the Adobe D50 g1.8 custom space 74.8/20.5/15.8), the
// keys are back on the pop-up and Ctrl+Z from it gives the side its former
// space back, Ctrl+Shift+Z the custom space again.
TEST_F(CustomSpaceOk, AfterTheDialogsCancelOrCloseBoxCtrlZGivesTheSideItsFormerSpace) {
    WindowHistory::installKeys();
    GV::PrefRGBvsRGB_RGBsp1 = {201, 153, 138};
    for (const bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox ? "the close box" : "Cancel");
        Window1& w = window();
        w.Show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        PopupMenu* list = w.Sp1SpaceList;
        list->setListIndex(list->findText(QStringLiteral("Adobe (1998)")));
        const int adobe = list->ListIndex();
        const auto lab = [&w] {
            return std::vector<QString>{w.LabBox[0]->text(), w.LabBox[1]->text(), w.LabBox[2]->text()};
        };
        ASSERT_EQ(lab(), (std::vector<QString>{"69.4", "21.6", "17.8"}));
        WindowHistory::of(&w).programChange();  // as opened
        const std::string codeBefore = GV::Custom_SpaceCode;
        Messages::setHandler([byCloseBox](const Messages::Request& r) {
            if (r.kind != Messages::Kind::Modal || r.text != "SpaceDefine") return Messages::Answer(0);
            SpaceDefine& d = SpaceDefine::instance();
            QTimer::singleShot(0, &d, [&d, byCloseBox] {
                if (byCloseBox) d.close();
                else QTest::mouseClick(d.Cancel, Qt::LeftButton, {}, QPoint(8, d.Cancel->height() / 2));
            });
            return Messages::Answer(SpaceDefine::showModal());
        });
        ASSERT_NO_FATAL_FAILURE(TestSupport::clickRow(list, list->findText(QStringLiteral("Define custom space..."))));
        Messages::setHandler({});
        ASSERT_EQ(SpaceDefine::existing(), nullptr) << "the dialog closed";
        EXPECT_EQ(GV::Custom_SpaceCode, codeBefore);
        EXPECT_EQ(list->ListIndex(), kCustomSpace);
        EXPECT_EQ(lab(), (std::vector<QString>{"74.8", "20.5", "15.8"}));
        w.activateWindow();  // as the window manager gives it back after the dialog
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_EQ(QApplication::focusWidget(), list) << "the keys are back on the pop-up";
        TestSupport::windowKey(*list, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(list->ListIndex(), adobe) << "Ctrl+Z";
        EXPECT_EQ(lab(), (std::vector<QString>{"69.4", "21.6", "17.8"}));
        TestSupport::windowKey(*list, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(list->ListIndex(), kCustomSpace) << "Ctrl+Shift+Z";
        EXPECT_EQ(lab(), (std::vector<QString>{"74.8", "20.5", "15.8"}));
        w.close();
    }
}

}  // namespace
