// The window's one history through real keys and mouse: every undo gives
// back a whole window as it stood when that state was first reached (every
// box, pop-up, check, slider and the colour, patch, difference and working
// space computed from them), back to the start and forth to the end; a
// slider click, arrow key or wheel notch is one step; a wheel turned over a
// pop-up the person is not at changes nothing.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <sstream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "controller_fixture.h"
#include "refdata/colour_decks.h"
#include "support/desktop_keys.h"
#include "support/two_screens.h"

namespace {

using RgbWindowTest::ControllerFixture;
namespace GV = GlobalVariables;

// What the window shows and holds, one line per value.
using View = std::vector<std::string>;

template <class A>
std::string numbers(const A& a, int n) {
    std::ostringstream o;
    o.precision(10);
    for (int i = 0; i < n; ++i) o << a[std::size_t(i)] << " ";
    return o.str();
}

View viewOf(Window1& w) {
    View v;
    for (const Window1::Control& c : w.controls()) {
        const std::string key = c.name.toStdString() + "(" + std::to_string(c.index) + ") ";
        if (auto* t = qobject_cast<TextField*>(c.object))
            v.push_back(key + t->text().toStdString() + (t->isReadOnly() ? " ro " : " rw ") +
                        t->BackgroundColor().name().toStdString());
        else if (auto* p = qobject_cast<QComboBox*>(c.object))
            v.push_back(key + std::to_string(p->currentIndex()) + (p->isEnabled() ? "" : " off"));
        else if (auto* s = qobject_cast<QScrollBar*>(c.object))
            v.push_back(key + std::to_string(s->value()) + (s->isHidden() ? " hidden" : ""));
        else if (auto* b = qobject_cast<BevelButton*>(c.object))
            v.push_back(key + b->Caption().toStdString() + " " + std::to_string(b->MenuValue()) +
                        (b->isEnabled() ? "" : " off"));
        else if (auto* a = qobject_cast<QAbstractButton*>(c.object))
            v.push_back(key + (a->isChecked() ? "on" : "off") + (a->isEnabled() ? "" : " disabled"));
        else if (auto* p = qobject_cast<PagePanel*>(c.object))
            v.push_back(key + "page " + std::to_string(p->Value()));
        else if (auto* l = qobject_cast<QLabel*>(c.object))
            v.push_back(key + l->text().toStdString() + " " + l->palette().color(QPalette::WindowText).name().toStdString());
    }
    for (int s = 0; s < 2; ++s) {
        const std::string side = "side " + std::to_string(s) + " ";
        v.push_back(side + "R'G'B' " + numbers(GV::spRGB[std::size_t(s)], 3));
        v.push_back(side + "XYZ " + numbers(GV::XYZ[std::size_t(s)], 3));
        v.push_back(side + "L*a*b* " + numbers(GV::Lab[std::size_t(s)], 3));
        v.push_back(side + "patch " + numbers(GV::sRGBpatch[std::size_t(s)], 3));
        v.push_back(side + "input " + std::to_string(GV::InputMode[std::size_t(s)]) + " GO " +
                    std::to_string(GV::GObutton[std::size_t(s)]));
        v.push_back(side + "point " + numbers(GV::drawdata[std::size_t(s + 1)], 5));
    }
    v.push_back("deck picks " + std::to_string(GV::D1_LchPick) + " " + std::to_string(GV::D1_ListPick) + " pad " +
                std::to_string(GV::D1PadIndex[0][0]) + " " + std::to_string(GV::D1PadIndex[1][0]) + " deck " +
                numbers(GV::D1Lab, 3));
    v.push_back("spaces " + std::to_string(GV::space1ID) + " " + std::to_string(GV::space2ID));
    v.push_back("colours " + std::to_string(GV::sp1color) + " " + std::to_string(GV::sp2color));
    v.push_back("difference " + numbers(GV::Delta[std::size_t(GV::PrefRGBvsRGB_DeltaEmode)], 5));
    const auto& swatch = w.swatchBuffer().packed();
    v.push_back("swatch " + std::to_string(std::hash<std::string>{}(std::string(swatch.begin(), swatch.end()))));
    return v;
}

std::string differences(const View& a, const View& b) {
    std::string out;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "(none)", y = i < b.size() ? b[i] : "(none)";
        if (x != y) out += "  " + x + "\n  -> " + y + "\n";
    }
    return out;
}

class WindowHistoryTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        GV::space1ID = RgbWindowTest::kAdobe;  // the first run's left space
        Window1& w = window();
        w.Show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    // The view after each of the person's actions, the start first (an
    // action that changed nothing adds none).
    std::vector<View> reached;
    void note() {
        View now = viewOf(window());
        if (reached.empty() || reached.back() != now) reached.push_back(std::move(now));
    }

    static QWidget* focused() { return QApplication::focusWidget() ? QApplication::focusWidget() : &window(); }
    static Window1& window() { return Window1::instance(); }
    static void undo() { QTest::keyClick(focused(), Qt::Key_Z, Qt::ControlModifier); }
    static void redo() { QTest::keyClick(focused(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    static void press(QWidget* w, const TestSupport::Keystroke& k) { QTest::keyClick(w, k.key, k.modifiers); }

    // The reached view the window shows now, searched from `from` toward
    // `to` (exclusive); -1 when none.
    int found(int from, int to) const {
        const View now = viewOf(window());
        for (int i = from; i != to; i += from < to ? 1 : -1)
            if (reached[std::size_t(i)] == now) return i;
        return -1;
    }

    // Undoes to the start, each state one reached before the last one, then
    // redoes to the end the same way forth. The undo and redo keys go to a
    // box of the window.
    void undoToStartAndRedoToEnd(TextField* keys) {
        QTest::mouseClick(keys, Qt::LeftButton);
        const View end = viewOf(window());
        ASSERT_EQ(end, reached.back()) << differences(reached.back(), end);
        int last = int(reached.size()) - 1;
        for (int n = 0; n < 40 && last > 0; ++n) {
            undo();
            const int i = found(last - 1, -1);
            ASSERT_GE(i, 0) << "undo " << n + 1 << " gave a window never shown before the last:\n"
                            << differences(reached[std::size_t(last - 1)], viewOf(window()));
            last = i;
        }
        ASSERT_EQ(last, 0) << "the undos reached the start";
        undo();
        EXPECT_EQ(viewOf(window()), reached[0]) << "nothing before the start";
        for (int n = 0; n < 40 && last < int(reached.size()) - 1; ++n) {
            redo();
            const int i = found(last + 1, int(reached.size()));
            ASSERT_GE(i, 0) << "redo " << n + 1 << " gave a window never shown after the last:\n"
                            << differences(reached[std::size_t(last + 1)], viewOf(window()));
            last = i;
        }
        EXPECT_EQ(viewOf(window()), end) << differences(end, viewOf(window()));
    }

    // A click of the person's (at the middle unless told), then the view noted.
    void clickNoting(QWidget* w, QPoint at = {}) {
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
        note();
    }
    // The entry check box's box ticked or unticked.
    void tick(CheckBox* c) { clickNoting(c, QPoint(6, c->height() / 2)); }

    // Clicks into a box (the box left before writes its format), selects its
    // text and types over it.
    void typeInto(TextField* box, const char* text) {
        QTest::mouseClick(box, Qt::LeftButton);
        note();
        press(box, TestSupport::kSelectAll);
        QTest::keyClicks(box, QString::fromLatin1(text));
        note();
    }
    // Side 1 on a deck of 40 greys and near greys of rising lightness, shown as pads.
    static void showTestDeck(Window1& w) {
        GV::D1_Compare.resize(4, 40);
        GV::D1_CompareN.assign(40, {});
        for (std::size_t k = 0; k < 40; ++k) {
            const double Y = 5 + 85.0 * double(k) / 39;
            const double chroma = 1 + 0.1 * double(k % 5);
            GV::D1_Compare(1, k) = 0.9505 * Y * chroma, GV::D1_Compare(2, k) = Y, GV::D1_Compare(3, k) = 1.089 * Y;
            GV::D1_CompareN[k] = "c" + std::to_string(k) + " ";
        }
        GV::D1CompareLoaded = true;
        GV::Deck1illuminant = 3;
        GV::D1_LchPick = GV::D1_ListPick = 0;
        GV::space1mode = 1;
        w.SpacePanel1->setValue(1);
        w.recalcLeft();
    }
};

QString rgb(Window1& w) {
    return w.RGBboxSp1[0]->text() + "/" + w.RGBboxSp1[1]->text() + "/" + w.RGBboxSp1[2]->text();
}

TEST_F(WindowHistoryTest, LabEntryAndItsGOsUndoneToTheStartAndRedoneToTheEnd) {
    Window1& w = window();
    note();
    tick(w.Sp1LabIn);
    ASSERT_TRUE(w.Sp1LabIn->Value());
    typeInto(w.LabBox[0], "50");
    press(w.LabBox[0], TestSupport::kTab);
    note();
    typeInto(w.LabBox[1], "10");
    typeInto(w.LabBox[2], "10");
    clickNoting(w.GoButtonSp1);
    ASSERT_EQ(rgb(w), "133/112/103");
    const View afterFirstGO = reached.back();
    typeInto(w.LabBox[0], "70");
    // Return ends the typing (the box's format, part of the typed run), then presses GO.
    View formatted = reached.back();
    for (std::string& line : formatted)
        if (line.rfind("LabBox(0) 70 ", 0) == 0) line.replace(0, 13, "LabBox(0) 70.0 ");
    reached.push_back(formatted);
    press(w.LabBox[0], TestSupport::kReturn);
    ASSERT_EQ(rgb(w), "186/163/153");
    note();

    undo();
    const View back = viewOf(window());
    EXPECT_TRUE(back == afterFirstGO || back == formatted)
        << "L* 50 after GO:\n" << differences(afterFirstGO, back) << "typed 70 before GO:\n" << differences(formatted, back);
    redo();
    ASSERT_EQ(viewOf(w), reached.back()) << differences(reached.back(), viewOf(w));
    undoToStartAndRedoToEnd(w.RGBboxSp2[0]);
}

// A slider's arrow clicked, an arrow key in it, a wheel notch over it: one
// step each, every state back and forth as it was.
TEST_F(WindowHistoryTest, EverySliderClickArrowKeyAndWheelNotchIsAStep) {
    Window1& w = window();
    ScrollBar* red = w.RGBscrollSp1[0];
    note();
    clickNoting(red, QPoint(red->width() / 2, red->height() - 4));  // its down arrow
    red->setFocus(Qt::TabFocusReason);
    QTest::keyClick(red, Qt::Key_Up);
    note();
    wheel(w.RGBscrollSp1[1], -120);
    note();
    wheel(w.YscrollSp1, 120);
    note();
    ASSERT_EQ(reached.size(), 5u) << "each action changed the colour";
    QTest::mouseClick(w.RGBboxSp2[0], Qt::LeftButton);  // the keys from a box of the window
    for (int i = int(reached.size()) - 2; i >= 0; --i) {
        undo();
        ASSERT_EQ(viewOf(w), reached[std::size_t(i)]) << "undo to " << i << ":\n"
                                                      << differences(reached[std::size_t(i)], viewOf(w));
    }
    for (std::size_t i = 1; i < reached.size(); ++i) {
        redo();
        ASSERT_EQ(viewOf(w), reached[i]) << "redo to " << i << ":\n" << differences(reached[i], viewOf(w));
    }
}

// An R'G'B' box emptied and left after a luminance step ends as it began:
// no step, so the next undo takes back the luminance step (the side's
// largest channel, which the step leaves behind, is no state of its own).
TEST_F(WindowHistoryTest, ABoxEmptiedAndLeftAfterALuminanceStepIsNoStep) {
    Window1& w = window();
    TextField* box = w.RGBboxSp1[2];
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClicks(box, "0");
    QTest::keyClick(box, Qt::Key_Tab);
    note();
    wheel(w.YscrollSp1, 120);
    note();
    ASSERT_EQ(reached.size(), 2u) << "the luminance step changed the colour";
    ASSERT_EQ(box->text(), "0");
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Tab);
    ASSERT_EQ(viewOf(w), reached.back()) << differences(reached.back(), viewOf(w));
    QTest::mouseClick(w.RGBboxSp2[0], Qt::LeftButton);
    undo();
    EXPECT_EQ(viewOf(w), reached.front()) << differences(reached.front(), viewOf(w));
}

// The space pop-up the person is not at takes no wheel: the side keeps its
// typed values and space, however many notches turn, and no custom space
// dialog opens. Chosen with its keys, the space is a step whose undo gives
// the typed values and the first space back.
TEST_F(WindowHistoryTest, SpacePopUpTakesTheWheelOnlyWhenThePersonIsAtIt) {
    Window1& w = window();
    tick(w.Sp1LabIn);
    typeInto(w.LabBox[0], "50");
    typeInto(w.LabBox[1], "10");
    typeInto(w.LabBox[2], "10");
    QTest::mouseClick(w.GoButtonSp1, Qt::LeftButton);
    ASSERT_EQ(rgb(w), "133/112/103");
    typeInto(w.LabBox[0], "60");
    const View typed = viewOf(w);
    PopupMenu* spaces = w.Sp1SpaceList;
    wheel(spaces, -120);
    EXPECT_EQ(viewOf(w), typed) << differences(typed, viewOf(w));
    for (int i = 0; i < 30; ++i) wheel(spaces, -120);
    EXPECT_EQ(viewOf(w), typed) << differences(typed, viewOf(w));
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top != &w && top->isVisible() && top->isModal()) << "a dialog opened";

    spaces->setFocus(Qt::TabFocusReason);  // L* leaves with its format
    const View pending = viewOf(w);
    QTest::keyClick(spaces, Qt::Key_Up);
    ASSERT_EQ(GV::space1ID, RgbWindowTest::kAdobe - 1);
    ASSERT_EQ(w.LabBox[0]->text(), "50.0") << "the new space drops the typed value";
    const View chosen = viewOf(w);
    QTest::mouseClick(w.RGBboxSp2[0], Qt::LeftButton);  // the keys from a box of the window
    undo();
    EXPECT_EQ(viewOf(w), pending) << differences(pending, viewOf(w));
    EXPECT_EQ(w.LabBox[0]->text(), "60.0");
    redo();
    EXPECT_EQ(viewOf(w), chosen) << differences(chosen, viewOf(w));
}

// A deck side's chip picked by clicks on its pad and strip: each click a
// step, its pad, chip and colour given back.
TEST_F(WindowHistoryTest, DeckChipsPickedByClicksAreSteps) {
    Window1& w = window();
    ASSERT_TRUE(Loaders::loadDeckNames(GV::GetColorDecks()));
    showTestDeck(w);
    note();
    for (int cell : {1, 2, 4}) clickNoting(w.D1PadCan[cell]);
    clickNoting(w.D1deckStrip[0], QPoint(12, w.D1deckStrip[0]->height() - 10));
    ASSERT_EQ(reached.size(), 5u) << "each click picked another chip";
    undoToStartAndRedoToEnd(w.RGBboxSp2[0]);
}

// The mode and direction buttons: each press a step, every side's looks
// (the destination's locked boxes, the entry checks) given back with it.
TEST_F(WindowHistoryTest, ModeAndDirectionPressesAreStepsWithTheSidesLooks) {
    Window1& w = window();
    note();
    tick(w.Sp2LabIn);
    const std::pair<BevelButton*, int> presses[] = {{w.ModeButton, 1}, {w.ModeButtonLR[0], 2}, {w.ModeButton, 0}};
    for (const auto& [button, mode] : presses) {
        clickNoting(button);
        ASSERT_EQ(GV::GUImode, mode);
    }
    ASSERT_EQ(reached.size(), 5u);
    undoToStartAndRedoToEnd(w.RGBboxSp1[0]);
}

// The side tab's menu chosen by its keys: the side becomes its deck (read
// from the deck database) and a space again, each a step with its page,
// deck and pick.
TEST_F(WindowHistoryTest, ASideTurnedToItsDeckAndBackAreStepsWithTheirPage) {
    Window1& w = window();
    ASSERT_TRUE(Loaders::loadDeckNames(GV::GetColorDecks()));
    unloadDecks(0);
    const auto choose = [](BevelButton* tab, int row) {
        QTimer::singleShot(0, [row] {
            QWidget* menu = QApplication::activePopupWidget();
            ASSERT_NE(menu, nullptr) << "the tab's menu opened";
            for (int i = 0; i <= row; ++i) QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::mouseClick(tab, Qt::LeftButton);
        // The off-screen platform leaves no window active after a menu.
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    };
    note();
    choose(w.SpaceTab1, 1);
    ASSERT_EQ(GV::space1mode, 1);
    ASSERT_TRUE(GV::D1CompareLoaded);
    note();
    clickNoting(w.D1deckStrip[0], QPoint(12, w.D1deckStrip[0]->height() / 2));
    choose(w.SpaceTab1, 0);
    ASSERT_EQ(GV::space1mode, 0);
    note();
    ASSERT_EQ(reached.size(), 4u);
    undoToStartAndRedoToEnd(w.RGBboxSp2[0]);
}

// The diagram painted between two typed keys (its point where the colour
// moved it) leaves the typed run one step.
TEST_F(WindowHistoryTest, ATypedRunStaysOneStepOverTheDiagramsPaint) {
    Window1& w = window();
    TextField* r = w.RGBboxSp1[0];
    QTest::mouseClick(r, Qt::LeftButton);
    press(r, TestSupport::kSelectAll);
    const QString before = r->text();
    QTest::keyClick(r, Qt::Key_5);
    w.w2->repaint();
    QTest::keyClick(r, Qt::Key_2);
    ASSERT_EQ(r->text(), "52");
    undo();
    EXPECT_EQ(r->text(), before);
}

// The view with the display colours of the deck cells of both sides.
View viewWithCells(Window1& w) {
    View v = viewOf(w);
    for (const auto* t : {&GV::D1PadIndex, &GV::D2PadIndex, &GV::D1PatchIndex, &GV::D2PatchIndex}) {
        std::string cells = "cells ";
        for (const auto& c : *t) cells += numbers(c, 4) + "| ";
        v.push_back(cells);
    }
    return v;
}

std::string patchLine(const View& v, int s) {
    for (const std::string& line : v)
        if (line.rfind("side " + std::to_string(s) + " patch ", 0) == 0) return line;
    return {};
}

// The entries of two kept states that differ, by place (their count when
// that differs).
std::string changedParts(const QVariant& a, const QVariant& b) {
    const QVariantList x = a.toList(), y = b.toList();
    if (x.size() != y.size() || x.isEmpty()) return "parts " + std::to_string(x.size()) + " / " + std::to_string(y.size());
    std::string out;
    for (qsizetype i = 0; i < x.size(); ++i)
        if (x[i] != y[i]) out += std::to_string(i) + " ";
    return out;
}

// An edit, then the window moved onto the screen of the other profile (its
// own road: the move event reads the profile and recomputes): the move
// changes nothing the history keeps, so Ctrl+Z still takes back the edit,
// and the undone window shows the patches with the new screen's display
// values, as the window computes that colour there.
class DisplayHistoryTest : public WindowHistoryTest {
protected:
    void movedAndUndone(const std::function<void()>& edit, int s) {
        Window1& w = window();
        DisplayProfile::setSource(TestSupport::screensOfTwoProfiles);
        ASSERT_EQ(w.ICCprofile_Name(), DisplayProfile::kNotFound);
        View start = viewWithCells(w);
        edit();
        ASSERT_NE(viewWithCells(w), start) << "the edit changed the window";
        const QVariant kept = w.captureWindowState();
        w.move(TestSupport::kRightScreenLeft, TestSupport::kRightScreenTop);
        QCoreApplication::processEvents();
        ASSERT_EQ(w.ICCprofile_Name(), TestSupport::kRightScreenProfile);
        EXPECT_EQ(changedParts(kept, w.captureWindowState()), "") << "the move changed what the history keeps";
        QTest::mouseClick(w.RGBboxSp2[0], Qt::LeftButton);
        undo();
        const View undone = viewWithCells(w);
        EXPECT_EQ(patchLine(undone, s).empty(), false);
        EXPECT_NE(patchLine(undone, s), patchLine(start, s)) << "the left screen's display values";
        w.recalcLeft();
        w.recalcRight();
        const View fresh = viewWithCells(w);
        EXPECT_EQ(undone, fresh) << "the undone window against the same colour computed on this screen:\n"
                                 << differences(fresh, undone);
        View back = undone;
        for (View* v : {&back, &start})
            v->erase(std::remove_if(v->begin(), v->end(),
                                    [](const std::string& l) {
                                        return l.find(" patch ") != std::string::npos || l.rfind("colours ", 0) == 0 ||
                                               l.rfind("swatch ", 0) == 0 || l.rfind("cells ", 0) == 0;
                                    }),
                     v->end());
        EXPECT_EQ(back, start) << "the edit undone:\n" << differences(start, back);
    }
};

TEST_F(DisplayHistoryTest, AnUndoOnAnotherScreenShowsThatScreensPatchOfASpaceSide) {
    Window1& w = window();
    movedAndUndone(
        [&] {
            typeInto(w.RGBboxSp1[0], "90");
            press(w.RGBboxSp1[0], TestSupport::kTab);
        },
        0);
}

TEST_F(DisplayHistoryTest, AnUndoOnAnotherScreenShowsThatScreensPatchAndCellsOfADeckSide) {
    Window1& w = window();
    showTestDeck(w);
    WindowHistory::of(&w).programChange();
    movedAndUndone([&] { QTest::mouseClick(w.D1PadCan[2], Qt::LeftButton); }, 0);
}

#if defined(__GLIBC__)
// The bytes a kept value holds on the heap: a copy of its own.
std::size_t heapBytes(const QVariant& v) {
    const std::size_t before = mallinfo2().uordblks;
    QVariant copy = v;
    copy.detach();
    const std::size_t after = mallinfo2().uordblks;
    return after > before ? after - before : 0;
}

// The kept state is a list of small parts: a slider step changes a few of
// them, so a step keeps little of the window's own state.
TEST_F(WindowHistoryTest, ASliderStepChangesFewSmallPartsOfTheKeptState) {
    Window1& w = window();
    const QVariantList before = w.captureWindowState().toList();
    ScrollBar* red = w.RGBscrollSp1[0];
    red->setFocus(Qt::TabFocusReason);
    QTest::keyClick(red, Qt::Key_Up);
    const QVariantList after = w.captureWindowState().toList();
    ASSERT_GT(after.size(), 50) << "one entry per part";
    ASSERT_EQ(before.size(), after.size());
    std::size_t whole = 0, changed = 0;
    int parts = 0;
    for (qsizetype i = 0; i < after.size(); ++i) {
        const std::size_t bytes = sizeof(QVariant) + heapBytes(after[i]);
        whole += bytes;
        if (before[i] == after[i]) continue;
        changed += bytes;
        ++parts;
    }
    RecordProperty("whole_state_bytes", int(whole));
    RecordProperty("changed_bytes", int(changed));
    std::printf("[ figures  ] kept state %zu bytes in %lld parts; a slider step changes %d parts, %zu bytes\n", whole,
                static_cast<long long>(after.size()), parts, changed);
    EXPECT_GT(parts, 0);
    EXPECT_LT(changed, whole / 2) << "a step changes a small part of the state";
    EXPECT_LT(changed, std::size_t(2048));
}
#endif

}  // namespace
