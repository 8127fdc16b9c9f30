// Shortcuts and pastes in the window's boxes through real key events: Ctrl+C
// copies and presses nothing, Ctrl+A, X, V and Z edit the box as in any text
// box, Return and keypad Enter press GO, and a paste gives what typing the
// same text gives.
#include <QClipboard>

#include "controller_fixture.h"
#include "support/desktop_keys.h"
#include "support/edit_menu.h"

namespace {

using RgbWindowTest::ControllerFixture;
namespace GV = GlobalVariables;

class BoxKeys : public ControllerFixture {
protected:
    // What the window shows of both sides: R'G'B' and L*a*b* boxes and the GO buttons.
    static QStringList shown(Window1& w) {
        QStringList s;
        for (int i = 0; i < 3; ++i) s << w.RGBboxSp1[i]->text() << w.RGBboxSp2[i]->text();
        for (int i = 0; i < 6; ++i) s << w.LabBox[i]->text();
        s << w.GoButtonSp1->text() << w.GoButtonSp2->text();
        return s;
    }
    static void ctrl(QWidget* box, Qt::Key key) { TestSupport::ctrlKey(box, key); }
    static void pasteKeys(TextField* box, const QString& clip) {
        QApplication::clipboard()->setText(clip);
        box->setFocus();
        box->selectAll();
        ctrl(box, Qt::Key_V);
    }
};

TEST_F(BoxKeys, EditingShortcutsInAnLabBoxPressNothing) {
    Window1& w = window();
    w.Show();
    w.Sp1LabIn->setValue(true);
    TextField* a = w.LabBox[1];
    type(a, "0.25");
    ASSERT_EQ(a->text(), "0.25");
    ASSERT_EQ(GV::GObutton[0], 1);
    const int conversions = w.conversionCount();
    const QStringList before = shown(w);

    a->selectAll();
    ctrl(a, Qt::Key_C);
    EXPECT_EQ(QApplication::clipboard()->text(), "0.25");
    EXPECT_EQ(shown(w), before) << "the copy leaves every value as it was";
    EXPECT_EQ(GV::GObutton[0], 1) << "GO stays armed";

    a->setCursorPosition(0);
    ctrl(a, Qt::Key_A);
    EXPECT_EQ(a->selectedText(), "0.25");
    ctrl(a, Qt::Key_X);
    EXPECT_EQ(QApplication::clipboard()->text(), "0.25");
    EXPECT_EQ(a->text(), "") << "what the cut leaves stays while the person edits";
    ctrl(a, Qt::Key_Z);
    EXPECT_EQ(a->text(), "0.25") << "Ctrl+Z undoes the cut";
    a->selectAll();
    ctrl(a, Qt::Key_V);
    EXPECT_EQ(a->text(), "0.25");
    // Typing over the value, then Ctrl+Z: the value before is back.
    TextField* l = w.LabBox[0];
    const QString lightness = l->text();
    l->setFocus();
    l->selectAll();
    QTest::keyClicks(l, "4");
    ASSERT_NE(l->text(), lightness);
    ctrl(l, Qt::Key_Z);
    EXPECT_EQ(l->text(), lightness);
    EXPECT_EQ(w.conversionCount(), conversions) << "no shortcut pressed GO";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w.RGBboxSp1[i]->text(), before[2 * i]);
        EXPECT_EQ(w.RGBboxSp2[i]->text(), before[2 * i + 1]);
    }

    // Return and keypad Enter are the keys that press it.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                        std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
        type(a, "0.25");
        const int n = w.conversionCount();
        QTest::keyClick(a, key, modifiers);
        EXPECT_EQ(w.conversionCount(), n + 1);
        EXPECT_EQ(GV::GObutton[0], 0);
    }
}

// Each R', G', B' box holds a whole number from 0 to 255: a paste of one is
// typed key by key and ends where typing it ends; any other text (a
// decimal, a value past 255, letters) is refused whole and the window stays.
TEST_F(BoxKeys, PasteInTheRGBBoxesGivesWhatTypingGives) {
    Window1& w = window();
    w.Show();
    const struct {
        const char* text;
        const char* number;  // what it says, as typed; "1": refused, the box stays
    } cases[] = {{"0.25", "1"}, {"12.34", "1"}, {"300", "1"}, {"7a9", "1"}, {" 42\n", "42"}, {"+255", "255"}};
    for (ControlArray<TextField>* boxes : {&w.RGBboxSp1, &w.RGBboxSp2})
        for (int i = 0; i < 3; ++i)
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(c.text) + " in box " + std::to_string(i));
                TextField* box = (*boxes)[i];
                type(box, QString::fromLatin1(c.number));
                const QString typed = box->text();
                const QStringList after = shown(w);
                box->setText(QStringLiteral("1"));
                pasteKeys(box, QString::fromLatin1(c.text));
                EXPECT_EQ(box->text(), typed);
                EXPECT_EQ(box->text(), QString::fromLatin1(c.number));
                EXPECT_EQ(shown(w), after) << "the paste ends where the typing ended";
            }
}

// A box selects all when the person enters it, not when the focus comes
// back from the Edit menu: R' "123", Home, Edit > Clear gives "23" as the
// Delete key does (it gave "0"), Edit > Paste goes in at the caret (it
// replaced the whole text) and Edit > Cut takes the selection the person
// made. Going to another window and back keeps the caret too.
TEST_F(BoxKeys, EditMenuCommandsActAtTheCaretNotOnTheWholeText) {
    Window1& w = window();
    w.Show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    TextField* r = w.RGBboxSp1[0];
    TextField* g = w.RGBboxSp1[1];
    type(r, "123");
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), r);
    EXPECT_EQ(r->selectedText(), "123") << "Backtab into the box selects all";

    QTest::keyClick(r, Qt::Key_Home);
    TestSupport::chooseFromEditMenu(w, "EditClear");
    EXPECT_EQ(r->text(), "23");
    EXPECT_DOUBLE_EQ(GV::spRGB[0][0], 23);
    QApplication::clipboard()->setText("1");
    TestSupport::chooseFromEditMenu(w, "EditPaste");
    EXPECT_EQ(r->text(), "123") << "pasted at the caret";
    QTest::keyClick(r, Qt::Key_Right, Qt::ShiftModifier);
    TestSupport::chooseFromEditMenu(w, "EditCut");
    EXPECT_EQ(QApplication::clipboard()->text(), "2");
    EXPECT_EQ(r->text(), "13");

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(QApplication::focusWidget(), r);
    EXPECT_FALSE(r->hasSelectedText()) << "back from another window, nothing is selected";
    QTest::keyClicks(r, "0");
    EXPECT_EQ(r->text(), "103") << "typed at the caret";
    QTest::keyClick(r, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(r->selectedText(), "103") << "entered again by Backtab, all is selected";
}

}  // namespace
