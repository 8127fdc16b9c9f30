// The window's one history through the kit's controls, driven by real key,
// mouse and wheel events: each step of the person's (typing, a pop-up's
// choice, a check box, a slider, a button) gives back the whole window on
// undo, including what the window computed from its controls, from any of
// its boxes and after later steps; a write by the program starts anew; a
// pop-up takes the wheel only once the person clicked or tabbed into it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>

#include "app/widgets/bevel_button.h"
#include "app/widgets/check_box.h"
#include "app/widgets/history_values.h"
#include "app/widgets/popup_menu.h"
#include "app/widgets/scroll_bar.h"
#include "app/widgets/text_field.h"
#include "app/widgets/window_history.h"
#include "support/control_clicks.h"
#include "support/desktop_keys.h"
#include "support/popup_choice.h"

namespace {

using TestSupport::ctrlKey;
using TestSupport::press;
using TestSupport::wheelNotch;

// A small window: a box whose value a pop-up rewrites, a check box, a
// slider, and a GO button that computes a "colour" the window holds in a
// member, kept through the window's state hook.
struct Form : QWidget {
    TextField box{this}, result{this};
    PopupMenu popup{this};
    CheckBox check{this};
    ScrollBar slider{Qt::Horizontal, this};
    BevelButton go{this};
    int applied = 0;  // what GO computed: not shown in any control
    Form() {
        resize(400, 300);
        box.setGeometry(10, 10, 100, 24);
        popup.setGeometry(10, 50, 100, 24);
        check.setGeometry(10, 90, 100, 24);
        slider.setGeometry(10, 130, 200, 20);
        go.setGeometry(10, 170, 60, 24);
        result.setGeometry(150, 10, 100, 24);
        result.setReadOnly(true);
        for (const char* row : {"10", "20", "30"}) popup.AddRow(row);
        popup.setListIndex(0);
        slider.setRange(0, 100);
        slider.setLineStep(1);
        box.setText("10");
        QObject::connect(&popup, &PopupMenu::Change, &box, [this] { box.setText(popup.Text()); });
        QObject::connect(&slider, &ScrollBar::ValueChanged, &result, [this] { result.setText(QString::number(slider.Value())); });
        QObject::connect(&go, &BevelButton::Action, &result, [this] {
            applied = box.text().toInt() * (check.Value() ? 2 : 1);
            result.setText(QString::number(applied));
        });
        WindowHistory::of(this).setWindowState([this] { return QVariant(applied); },
                                              [this](const QVariant& v) { applied = v.toInt(); });
        show();
        activateWindow();
    }
    struct Seen {
        QString box, result;
        int popup;
        bool check;
        int slider, applied;
        bool operator==(const Seen&) const = default;
    };
    Seen seen() const { return {box.text(), result.text(), popup.ListIndex(), check.Value(), slider.Value(), applied}; }
};

void PrintTo(const Form::Seen& s, std::ostream* os) {
    *os << "box " << s.box.toStdString() << ", result " << s.result.toStdString() << ", popup " << s.popup
        << ", check " << s.check << ", slider " << s.slider << ", applied " << s.applied;
}

// The box clicked, its text selected and typed over.
void typeOver(TextField& box, const char* keys) {
    QTest::mouseClick(&box, Qt::LeftButton);
    box.selectAll();
    QTest::keyClicks(&box, keys);
}

// The box's format: two decimals, written when the editing ends.
void twoDecimals(TextField& box) {
    TextField::EntryRules rules;
    rules.format = [](const QString& t) { return QString::number(t.toDouble(), 'f', 2); };
    box.setEntryRules(rules);
}

TEST(WindowHistory, EveryStepOfTheWindowIsUndoneWholeAndRedoneInOrderFromAnyBox) {
    Form f;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    std::vector<Form::Seen> states{f.seen()};
    // A typed run, the format-free text kept as typed.
    typeOver(f.box, "7");
    states.push_back(f.seen());
    // GO: the window's own value follows.
    QTest::mouseClick(&f.go, Qt::LeftButton);
    ASSERT_EQ(f.applied, 7);
    states.push_back(f.seen());
    // A check box, by Space.
    f.check.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&f.check, Qt::Key_Space);
    ASSERT_TRUE(f.check.Value());
    states.push_back(f.seen());
    // A pop-up's choice by key, which rewrites the box.
    f.popup.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&f.popup, Qt::Key_Down);
    ASSERT_EQ(f.box.text(), "20");
    states.push_back(f.seen());
    // Two slider steps by a click on its arrow, and one by the wheel.
    const QPoint arrow(f.slider.width() - 4, f.slider.height() / 2);
    QTest::mouseClick(&f.slider, Qt::LeftButton, Qt::NoModifier, arrow);
    ASSERT_EQ(f.slider.Value(), 1);
    states.push_back(f.seen());
    QTest::mouseClick(&f.slider, Qt::LeftButton, Qt::NoModifier, arrow);
    states.push_back(f.seen());
    wheelNotch(f.slider, -120);
    ASSERT_NE(f.seen(), states.back()) << "the wheel moves the slider";
    states.push_back(f.seen());
    QTest::mouseClick(&f.go, Qt::LeftButton);
    ASSERT_EQ(f.applied, 40);
    states.push_back(f.seen());

    // Undone to the start from the box, each state whole as first reached.
    f.box.setFocus();
    for (std::size_t i = states.size() - 1; i-- > 0;) {
        ctrlKey(&f.box, Qt::Key_Z);
        EXPECT_EQ(f.seen(), states[i]) << "undo back to state " << i;
    }
    ctrlKey(&f.box, Qt::Key_Z);
    EXPECT_EQ(f.seen(), states.front()) << "nothing before the first step";
    const TestSupport::Keystroke redo{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)), "Ctrl+Shift+Z"};
    for (std::size_t i = 1; i < states.size(); ++i) {
        press(f.box, redo);
        EXPECT_EQ(f.seen(), states[i]) << "redo to state " << i;
    }
    // An undo after later steps reaches the older ones in order.
    ctrlKey(&f.box, Qt::Key_Z);
    ctrlKey(&f.box, Qt::Key_Z);
    EXPECT_EQ(f.seen(), states[states.size() - 3]);
    // A new step drops what was undone.
    QTest::mouseClick(&f.go, Qt::LeftButton);
    press(f.box, redo);
    EXPECT_EQ(f.applied, 20 * 2) << "nothing left to redo after a new step";
}

// The desktop's undo and redo keys reach the history from a pop-up or a
// check box that has the keys, in a window without a menu bar too.
TEST(WindowHistory, TheUndoAndRedoKeysActFromAnyControl) {
    WindowHistory::installKeys();
    Form f;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.popup.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&f.popup, Qt::Key_Down);
    f.check.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&f.check, Qt::Key_Space);
    ASSERT_TRUE(f.check.Value());
    ctrlKey(&f.check, Qt::Key_Z);
    EXPECT_FALSE(f.check.Value());
    EXPECT_EQ(f.box.text(), "20");
    f.popup.setFocus(Qt::TabFocusReason);
    ctrlKey(&f.popup, Qt::Key_Z);
    EXPECT_EQ(f.popup.ListIndex(), 0);
    EXPECT_EQ(f.box.text(), "10");
    const TestSupport::Keystroke redo{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)), "Ctrl+Shift+Z"};
    press(f.popup, redo);
    press(f.popup, redo);
    EXPECT_EQ(f.popup.ListIndex(), 1);
    EXPECT_TRUE(f.check.Value());
    EXPECT_FALSE(f.box.hasSelectedText()) << "a box without the keys shows no selection put back";
}

TEST(WindowHistory, AWriteByTheProgramStartsTheHistoryAnew) {
    Form f;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.popup.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&f.popup, Qt::Key_Down);
    ASSERT_EQ(f.box.text(), "20");
    f.popup.setListIndex(2);  // the program (a file read) chooses
    f.box.setFocus();
    ctrlKey(&f.box, Qt::Key_Z);
    EXPECT_EQ(f.popup.ListIndex(), 2);
    EXPECT_EQ(f.box.text(), "30");
}

TEST(WindowHistory, APopUpTakesTheWheelOnlyOnceThePersonClickedOrTabbedIntoIt) {
    Form f;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.popup.setFocus(Qt::ActiveWindowFocusReason);  // the window's first focus
    wheelNotch(f.popup, -120);
    EXPECT_EQ(f.popup.ListIndex(), 0) << "a first focus is not the person's";
    f.box.setFocus(Qt::TabFocusReason);
    wheelNotch(f.popup, -120);
    EXPECT_EQ(f.popup.ListIndex(), 0) << "a pop-up under the pointer only";
    f.popup.setFocus(Qt::TabFocusReason);
    wheelNotch(f.popup, -120);
    EXPECT_EQ(f.popup.ListIndex(), 1) << "tabbed into";
    EXPECT_EQ(f.box.text(), "20");
    f.box.setFocus(Qt::MouseFocusReason);
    wheelNotch(f.popup, -120);
    EXPECT_EQ(f.popup.ListIndex(), 1) << "left again";
    // Each notch is a step: undo gives the typed box back.
    ctrlKey(&f.box, Qt::Key_Z);
    EXPECT_EQ(f.popup.ListIndex(), 0);
    EXPECT_EQ(f.box.text(), "10");
}

// A box left with its text already in its format changes nothing the person
// sees: no step of its own, so the next undo takes back the step before it.
TEST(WindowHistory, LeavingABoxWhoseTextIsInItsFormatIsNoStep) {
    Form f;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    twoDecimals(f.box);
    typeOver(f.box, "7.00");
    wheelNotch(f.slider, -120);  // a step elsewhere while the box keeps the keys
    const int moved = f.slider.Value();
    ASSERT_GT(moved, 0);
    QTest::keyClick(&f.box, Qt::Key_Tab);
    ASSERT_EQ(f.box.text(), "7.00");
    f.box.setFocus(Qt::MouseFocusReason);
    ctrlKey(&f.box, Qt::Key_Z);
    EXPECT_EQ(f.slider.Value(), 0) << "the wheel's step is the latest";
    EXPECT_EQ(f.box.text(), "7.00");
    ctrlKey(&f.box, Qt::Key_Z);
    EXPECT_EQ(f.box.text(), "10");
}

// An undo that hides the box with the keys leaves the text it put back: the
// format the box writes as it is left would be a change that no step holds,
// and the redo would then find the box otherwise than the step left it.
TEST(WindowHistory, ABoxThatAnUndoHidesKeepsTheTextPutBack) {
    Form f;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    twoDecimals(f.box);
    // The box shows while the slider is off zero, also as an undo or redo puts the window back.
    QObject::connect(&f.slider, &ScrollBar::ValueChanged, &f.box, [&f] { f.box.setVisible(f.slider.Value() != 0); });
    WindowHistory::of(&f).setWindowState([&f] { return QVariant(f.applied); }, [&f](const QVariant& v) {
        f.applied = v.toInt();
        f.box.setVisible(f.slider.Value() != 0);
    });
    f.box.hide();
    wheelNotch(f.slider, -120);  // shows the box
    ASSERT_TRUE(f.box.isVisible());
    const Form::Seen shown = f.seen();
    typeOver(f.box, "10");  // typed as it stood: no step, but the person's edit, not yet in its format
    ASSERT_EQ(f.seen(), shown);
    ctrlKey(&f.box, Qt::Key_Z);  // the wheel's step: hides the box that has the keys
    ASSERT_FALSE(f.box.isVisible());
    EXPECT_EQ(f.box.text(), "10");
    QWidget* keys = QApplication::focusWidget();
    ASSERT_NE(keys, nullptr);
    const TestSupport::Keystroke redo{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)), "Ctrl+Shift+Z"};
    press(*keys, redo);
    EXPECT_EQ(f.seen(), shown) << "the box as the wheel's step left it";
}

// A pop-up that a click does not give the keys opens its list without
// ending the edit of the box that has them (the list closed by Escape leaves
// the box as typed); a choice in the list takes the keys onto the pop-up, so
// the box is left just before it: its format comes, and the undo of the
// choice gives the box as its editing ended, never the text as typed.
TEST(WindowHistory, APopUpsChoiceByTheMouseEndsTheEditOfTheBoxWithTheKeys) {
    Form f;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.popup.setFocusPolicy(Qt::TabFocus);
    twoDecimals(f.box);
    typeOver(f.box, "7.5");
    QWindow* window = f.windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, window->mapFromGlobal(f.popup.mapToGlobal(f.popup.rect().center())));
    ASSERT_TRUE(QTest::qWaitFor([&f] { return f.popup.view()->isVisible(); }, 1000));
    QTest::keyClick(f.popup.view(), Qt::Key_Escape);
    EXPECT_EQ(f.box.text(), "7.5") << "the list open and closed: the edit goes on";
    TestSupport::chooseRow(&f.popup, 2);
    ASSERT_EQ(f.box.text(), "30");
    EXPECT_EQ(QApplication::focusWidget(), &f.popup);
    ctrlKey(&f.popup, Qt::Key_Z);
    EXPECT_EQ(f.popup.ListIndex(), 0);
    EXPECT_EQ(f.box.text(), "7.50") << "the box as its editing ended";
    ctrlKey(&f.popup, Qt::Key_Z);
    EXPECT_EQ(f.box.text(), "10") << "the edit undone whole";
}

// The box's leaving, just before a choice by the mouse in such a pop-up's
// list, may itself move the pop-up (a value that no longer matches a
// template's row): the choice's undo gives the row that the leaving wrote,
// never the one from before it beside the box the leaving wrote.
TEST(WindowHistory, APopUpsChoiceStartsFromTheRowThatTheBoxsLeavingWrote) {
    Form f;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.popup.setFocusPolicy(Qt::TabFocus);
    QObject::connect(&f.box, &TextField::LostFocus, &f.popup, [&f] {
        if (f.box.personLeft() && f.box.text() == "25") f.popup.setListIndex(1);  // its rewrite ("20") is part of the leaving
    });
    typeOver(f.box, "25");
    TestSupport::chooseRow(&f.popup, 2);
    ASSERT_EQ(f.box.text(), "30");
    ctrlKey(&f.popup, Qt::Key_Z);
    EXPECT_EQ(f.popup.ListIndex(), 1);
    EXPECT_EQ(f.box.text(), "20") << "the window as the box's leaving left it";
    ctrlKey(&f.popup, Qt::Key_Z);
    EXPECT_EQ(f.popup.ListIndex(), 0);
    EXPECT_EQ(f.box.text(), "10");
}

// The window's state: one figure it computed, kept as a part.
void keepFigure(QWidget& window, double& figure) {
    WindowHistory::of(&window).setWindowState([&figure] { return QVariantList{HistoryValues::part(figure)}; },
                                              [&figure](const QVariant& v) {
                                                  qsizetype i = 0;
                                                  HistoryValues::take(v.toList(), i, figure);
                                              });
}

// What the window computes compares as the same value where two roads
// to it differ only in the last bits (0.1 + 0.2 against 3 / 10): an edit
// that ends with the box as it began is then no step, and the next Ctrl+Z
// takes back the step before it, which the person sees.
TEST(WindowHistory, AFigureThatDiffersOnlyInItsLastBitsIsNoChange) {
    Form f;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    double figure = 0.1 + 0.2;  // as another road computed it
    f.box.setText("3");
    QObject::connect(&f.box, &TextField::TextChange, &f, [&] { figure = f.box.text().toDouble() / 10; });
    keepFigure(f, figure);
    f.check.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&f.check, Qt::Key_Space);
    ASSERT_TRUE(f.check.Value());
    QTest::mouseClick(&f.box, Qt::LeftButton);
    QTest::keyClick(&f.box, Qt::Key_End);
    QTest::keyClicks(&f.box, "5");
    ASSERT_EQ(figure, 3.5);
    QTest::keyClick(&f.box, Qt::Key_Backspace);
    QTest::keyClick(&f.box, Qt::Key_Tab);
    ASSERT_EQ(f.box.text(), "3");
    ASSERT_NE(figure, 0.1 + 0.2) << "the figure now comes by the other road";
    f.box.setFocus(Qt::MouseFocusReason);
    ctrlKey(&f.box, Qt::Key_Z);
    EXPECT_FALSE(f.check.Value()) << "the check box's step, the latest that shows";
}

// A step that changes no control and the window's figures only past their
// sixth digit (GO recomputing a colour by another road) is no step, and the
// next Ctrl+Z takes back the step before it; one that moves a figure within
// six digits is a step.
TEST(WindowHistory, AStepThatMovesFiguresOnlyPastTheirSixthDigitIsNoStep) {
    Form f;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    double figure = 80.0;
    WindowHistory& h = WindowHistory::of(&f);
    keepFigure(f, figure);
    QObject::disconnect(&f.go, &BevelButton::Action, nullptr, nullptr);
    double by = 3e-7;  // as another road of arithmetic moves it
    QObject::connect(&f.go, &BevelButton::Action, &f, [&] { figure += by; });
    f.check.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&f.check, Qt::Key_Space);
    ASSERT_EQ(h.undoCount(), 1u);
    QTest::mouseClick(&f.go, Qt::LeftButton);
    EXPECT_EQ(h.undoCount(), 1u) << "80 moved by 3e-7";
    by = 1e-3;
    QTest::mouseClick(&f.go, Qt::LeftButton);
    ASSERT_EQ(h.undoCount(), 2u) << "80 moved by 1e-3";
    ctrlKey(&f.check, Qt::Key_Z);
    EXPECT_DOUBLE_EQ(figure, 80 + 3e-7) << "the figure put back exactly as the step found it";
    EXPECT_TRUE(f.check.Value());
    ctrlKey(&f.check, Qt::Key_Z);
    EXPECT_FALSE(f.check.Value());
}

// A run of typing ends with a deletion or a cut, also one that finds
// nothing to take, with the box left and with the caret moved, also back to
// where the run left it: what is typed next is a step of its own.
TEST(WindowHistory, ADeletionACutOrLeavingTheBoxEndsTheRunOfTyping) {
    Form f;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    typeOver(f.box, "12");
    QTest::keyClick(&f.box, Qt::Key_End);
    QTest::keyClick(&f.box, Qt::Key_Delete);  // nothing after the caret
    QTest::keyClicks(&f.box, "3");
    ctrlKey(&f.box, Qt::Key_Z);
    EXPECT_EQ(f.box.text(), "12");
    QTest::keyClicks(&f.box, "4");
    QTest::keyClick(&f.box, Qt::Key_Tab);
    f.box.setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&f.box, Qt::Key_End);
    QTest::keyClicks(&f.box, "5");
    ASSERT_EQ(f.box.text(), "1245");
    ctrlKey(&f.box, Qt::Key_Z);
    EXPECT_EQ(f.box.text(), "124");
    // The caret moved away and back: the run ends as well.
    QTest::keyClicks(&f.box, "6");
    QTest::keyClick(&f.box, Qt::Key_Left);
    QTest::keyClick(&f.box, Qt::Key_Right);
    QTest::keyClicks(&f.box, "7");
    ASSERT_EQ(f.box.text(), "12467");
    ctrlKey(&f.box, Qt::Key_Z);
    EXPECT_EQ(f.box.text(), "1246");
    // A Ctrl+X with nothing selected cuts nothing and still ends the run.
    QTest::keyClick(&f.box, Qt::Key_End);
    QTest::keyClicks(&f.box, "8");
    ctrlKey(&f.box, Qt::Key_X);
    QTest::keyClicks(&f.box, "9");
    ASSERT_EQ(f.box.text(), "124689");
    ctrlKey(&f.box, Qt::Key_Z);
    EXPECT_EQ(f.box.text(), "12468");
}

// A run that comes back to where it began is no step, and the keys typed
// after it are a run of their own: they never join the step before it.
TEST(WindowHistory, ARunThatCameBackToItsStartJoinsNoEarlierStep) {
    Form f;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    TextField::EntryRules rules;
    rules.accept = [](QString& text, int& caret) {  // held at the most, 9.9
        if (text.toDouble() > 9.9) {
            text = "9.9";
            caret = 3;
        }
        return true;
    };
    f.box.setEntryRules(rules);
    typeOver(f.box, "9.9");
    QTest::keyClick(&f.box, Qt::Key_Home);
    QTest::keyClick(&f.box, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(&f.box, "077");  // "0", "07", then held: "9.9" as the run began
    QTest::keyClicks(&f.box, "0");
    ASSERT_EQ(f.box.text(), "9.90");
    ctrlKey(&f.box, Qt::Key_Z);
    EXPECT_EQ(f.box.text(), "9.9");
    ctrlKey(&f.box, Qt::Key_Z);
    EXPECT_EQ(f.box.text(), "10");
}

// An edit that has ended (Return, or the box left) is one step: the name
// emptied and a new one typed are undone together, so that no undo or redo
// shows the empty name that the end of the editing named afresh.
TEST(WindowHistory, AnEditThatEndedIsUndoneAndRedoneWhole) {
    const TestSupport::Keystroke redo{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)), "Ctrl+Shift+Z"};
    for (const Qt::Key ending : {Qt::Key_Return, Qt::Key_Tab}) {
        SCOPED_TRACE(ending == Qt::Key_Return ? "Return" : "Tab");
        Form f;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        TextField::EntryRules rules;  // an emptied name takes its default as the editing ends
        rules.format = [](const QString& t) { return t.isEmpty() ? QStringLiteral("sample1") : t; };
        f.box.setEntryRules(rules);
        f.box.setText("Lamp");
        QTest::mouseClick(&f.box, Qt::LeftButton);
        ctrlKey(&f.box, Qt::Key_A);
        QTest::keyClick(&f.box, Qt::Key_Backspace);
        QTest::keyClicks(&f.box, "X1");
        QTest::keyClick(&f.box, ending);
        ASSERT_EQ(f.box.text(), "X1");
        f.box.setFocus(Qt::MouseFocusReason);
        ctrlKey(&f.box, Qt::Key_Z);
        EXPECT_EQ(f.box.text(), "Lamp") << "one undo: the name before the edit";
        EXPECT_FALSE(WindowHistory::of(&f).canUndo()) << "the edit was one step";
        press(f.box, redo);
        EXPECT_EQ(f.box.text(), "X1");
        ctrlKey(&f.box, Qt::Key_Z);
        // While the person still edits, each deletion and run is a step of its own.
        ctrlKey(&f.box, Qt::Key_A);
        QTest::keyClick(&f.box, Qt::Key_Backspace);
        QTest::keyClicks(&f.box, "Y");
        ctrlKey(&f.box, Qt::Key_Z);
        EXPECT_EQ(f.box.text(), "");
        QTest::keyClick(&f.box, ending);
        EXPECT_EQ(f.box.text(), "sample1");
        f.box.setFocus(Qt::MouseFocusReason);
        ctrlKey(&f.box, Qt::Key_Z);
        EXPECT_EQ(f.box.text(), "Lamp") << "ended, the edit is one step again";
        press(f.box, redo);
        EXPECT_EQ(f.box.text(), "sample1");
        // A part of an edit undone while the person still edits is not redone once the edit has ended.
        ctrlKey(&f.box, Qt::Key_A);
        QTest::keyClick(&f.box, Qt::Key_Backspace);
        ctrlKey(&f.box, Qt::Key_Z);
        ASSERT_EQ(f.box.text(), "sample1");
        QTest::keyClick(&f.box, ending);
        f.box.setFocus(Qt::MouseFocusReason);
        press(f.box, redo);
        EXPECT_EQ(f.box.text(), "sample1") << "no redo of the emptied box";
    }
}

}  // namespace
