// The Munsell window's one history, through real key and mouse events: an
// arrow step, a typed run and a deletion undone in order from the box, each
// giving back the notation and the patch of its state; every kind of step
// (arrow, pop-up, check box, radio button, Get button, context menu) undone
// back to the start and redone to the end, every box, choice, computed value
// and patch as it was when that state was first reached; and a correction
// right after typing, at the caret, as a person makes it.
#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>
#include <functional>
#include <memory>

#include "app/widgets/contextual_menu.h"
#include "app/widgets/window_history.h"
#include "instruments/display/display_profile.h"
#include "munsell_fixture.h"
#include "support/control_clicks.h"
#include "support/desktop_keys.h"
#include "support/two_screens.h"

namespace {

using MunsellTest::Fixture;
using TestSupport::clickArrow;
using TestSupport::ctrlKey;
using TestSupport::press;

const TestSupport::Keystroke kRedo{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)),
                                   "Ctrl+Shift+Z"};

// Everything a person sees of the window's typed colours and what it keeps of them.
struct Seen {
    std::vector<QString> boxes;
    std::vector<bool> enabled;
    std::vector<int> choices;
    std::vector<bool> checks;
    std::vector<QString> labels;
    std::array<GlobalVariables::Integer, 3> rgb{};
    std::array<double, 3> lab{}, hvc{};
    std::vector<QImage> patches;
    std::string prefs;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
    for (const QString& b : s.boxes) out << '[' << b.toStdString() << ']';
    out << " choices";
    for (int c : s.choices) out << ' ' << c;
    out << " labels";
    for (const QString& l : s.labels) out << " [" << l.toStdString() << ']';
    return out << " RGB " << s.rgb[0] << ' ' << s.rgb[1] << ' ' << s.rgb[2] << " L*a*b* " << s.lab[0] << ' '
               << s.lab[1] << ' ' << s.lab[2] << " HVC " << s.hvc[0] << ' ' << s.hvc[1] << ' ' << s.hvc[2] << ' '
               << s.prefs;
}

class MunsellHistoryTest : public Fixture {
protected:
    Munsell& shown() {
        Munsell& w = window();
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }
    static void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(w, button, {}, w->rect().center());
        AppTestSupport::processEvents();
    }
    // A pop-up tabbed into and its row changed by a key.
    static void choose(PopupMenu* p, Qt::Key key) {
        p->setFocus(Qt::TabFocusReason);
        QTest::keyClick(p, key);
        AppTestSupport::processEvents();
    }
    static void keys(QWidget* w, const char* typed) {
        for (const char* k = typed; *k; ++k) QTest::keyClicks(w, QString(QChar::fromLatin1(*k)));
    }
    // A click into the box, Ctrl+A, the keys one by one; Tab when tab is set.
    static void typeOver(TextField* box, const char* typed, bool tab) {
        click(box);
        ctrlKey(box, Qt::Key_A);
        keys(box, typed);
        if (tab) press(*box, TestSupport::kTab);
    }
    static Seen seen(const Munsell& w) {
        using namespace GlobalVariables;
        Seen s;
        for (const TextField* t : w.findChildren<TextField*>()) {
            s.boxes.push_back(t->Text());
            s.enabled.push_back(t->isEnabled());
        }
        for (const PopupMenu* p : w.findChildren<PopupMenu*>()) s.choices.push_back(p->ListIndex());
        for (const CheckBox* c : w.findChildren<CheckBox*>()) s.checks.push_back(c->Value());
        for (const RadioButton* r : w.findChildren<RadioButton*>()) s.checks.push_back(r->Value());
        for (int i = 1; i <= 3; ++i) s.labels.push_back(w.NaC_label[i]->text());
        s.labels.push_back(w.DeltaText[1]->text());
        s.labels.push_back(w.DeltaText[2]->text());
        s.labels.push_back(w.RGBspaceLabel->text());
        s.labels.push_back(w.LabIllumLabel->text());
        for (int i : {0, 2}) s.checks.push_back(w.HVCarrows[i]->isVisible());
        s.rgb = w.RGBin;
        s.lab = w.LABin;
        s.hvc = w.HVCin;
        for (int c = 1; c <= 3; ++c) s.patches.push_back(w.patchImage(c));
        for (std::size_t i = 0; i < 3; ++i)
            s.prefs += std::to_string(PrefMunsell_RGBin[i]) + " " + std::to_string(PrefMunsell_LABin[i]) + " " +
                       std::to_string(PrefMunsell_HVCin[i]) + " ";
        s.prefs += PrefMunsell_RGBspace + "|" + PrefMunsell_Illuminant + "|" + PrefMunsell_Hue + "|" +
                   PrefMunsell_MeasSpace + "|" + PrefMunsell_DeltaFormula;
        return s;
    }
};

// R 137 Tab; back in R, End BackSpace gives 13; the up arrow 14. Ctrl+Z
// twice gives 137 with the notation and the patch of 137, Ctrl+Shift+Z the
// later states again.
TEST_F(MunsellHistoryTest, AnArrowStepIsUndoneBeforeTheTypingUnderIt) {
    Munsell& w = shown();
    TextField* r = w.RGBbox[0];
    typeOver(r, "137", true);
    ASSERT_EQ(QApplication::focusWidget(), w.RGBbox[1]);
    const Seen s137 = seen(w);
    click(r);
    QTest::keyClick(r, Qt::Key_End);
    QTest::keyClick(r, Qt::Key_Backspace);
    ASSERT_EQ(text(r), "13");
    const Seen s13 = seen(w);
    clickArrow(*w.RGBArrows[0], true);
    ASSERT_EQ(text(r), "14");
    const Seen s14 = seen(w);
    ASSERT_NE(s13.patches[0], s137.patches[0]) << "the steps change the colour";
    ASSERT_EQ(QApplication::focusWidget(), r) << "the arrows take no focus";

    ctrlKey(r, Qt::Key_Z);
    EXPECT_EQ(seen(w), s13);
    ctrlKey(r, Qt::Key_Z);
    EXPECT_EQ(text(r), "137");
    EXPECT_EQ(seen(w), s137);
    press(*r, kRedo);
    EXPECT_EQ(seen(w), s13);
    press(*r, kRedo);
    EXPECT_EQ(seen(w), s14);
}

// A minus, a digit, the point and a digit, then two BackSpaces where the
// typing left the caret: the box reads "-4" and the notation is that of -4;
// the format is written only as the box is left.
TEST_F(MunsellHistoryTest, ACorrectionRightAfterTypingTakesOutWhatWasTyped) {
    Munsell& w = shown();
    TextField* a = w.LabBox[1];
    typeOver(a, "-4", true);
    ASSERT_EQ(text(a), "-4.00");
    const std::vector<QString> notation{w.HVC2out[0]->Text(), w.HVC2out[1]->Text(), w.HVC2out[2]->Text()};
    const QImage patch = w.patchImage(2);

    typeOver(a, "-4.5", false);
    EXPECT_EQ(text(a), "-4.5");
    QTest::keyClick(a, Qt::Key_Backspace);
    QTest::keyClick(a, Qt::Key_Backspace);
    EXPECT_EQ(text(a), "-4");
    EXPECT_EQ(w.LABin[1], -4.0);
    EXPECT_EQ((std::vector<QString>{w.HVC2out[0]->Text(), w.HVC2out[1]->Text(), w.HVC2out[2]->Text()}), notation);
    EXPECT_EQ(w.patchImage(2), patch);
    press(*a, TestSupport::kTab);
    EXPECT_EQ(text(a), "-4.00");
}

// One step of each kind after another; undone one by one back to the start
// from a box, then redone to the end, the whole window as it was each time.
TEST_F(MunsellHistoryTest, EveryKindOfStepIsUndoneAndRedoneWithWhatTheWindowComputed) {
    Munsell& w = shown();
    struct Step {
        const char* name;
        std::function<void()> act;
    };
    const auto rightClick = [](QWidget* target, int row) {
        ContextualMenu::setChooser([row](QMenu& m) { return m.actions().value(row); });
        const QPoint at = target->rect().center();
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &e);
        ContextualMenu::setChooser({});
        AppTestSupport::processEvents();
    };
    const Step steps[] = {
        // Not the R of the start, which is a random colour on a first run.
        {"R typed", [&] { typeOver(w.RGBbox[0], w.RGBin[0] == 200 ? "201" : "200", true); }},
        {"G arrow down", [&] { clickArrow(*w.RGBArrows[1], false); }},
        {"value arrow up", [&] { clickArrow(*w.HVCarrows[1], true); }},
        {"chroma arrow down", [&] { clickArrow(*w.HVCarrows[2], false); }},
        {"hue family chosen by key", [&] { choose(w.HueMenu, Qt::Key_Down); }},
        {"the neutral family", [&] { choose(w.HueMenu, Qt::Key_End); }},
        {"a family again", [&] { choose(w.HueMenu, Qt::Key_Home); }},
        {"Get RGB", [&] { click(w.InsertButton[0]); }},
        {"working space chosen", [&] { choose(w.RGBspaceList, Qt::Key_Down); }},
        {"illuminant chosen", [&] { choose(w.illuminSel, Qt::Key_Down); }},
        {"L*a*b* auto-input checked", [&] { click(w.AutoInputBox[1]); }},
        {"hue arrow up", [&] { clickArrow(*w.HVCarrows[0], true); }},
        {"difference formula from its menu", [&] { rightClick(w.DeltaText[2], 0); }},
        {"HVC from the RGB results' menu", [&] { rightClick(w.HVC1out[0], 0); }},
        {"units of the measured results", [&] { click(w.UnitsButton[1]); }},
    };
    std::vector<Seen> states{seen(w)};
    for (const Step& s : steps) {
        s.act();
        states.push_back(seen(w));
        EXPECT_NE(states.back(), states[states.size() - 2]) << s.name << " changes the window";
    }
    TextField* box = w.LabBox[0];
    click(box);
    ASSERT_EQ(seen(w), states.back()) << "a click into a box is no step";
    for (std::size_t k = std::size(steps); k > 0; --k) {
        ctrlKey(box, Qt::Key_Z);
        EXPECT_EQ(seen(w), states[k - 1]) << "undo of " << steps[k - 1].name;
    }
    for (std::size_t k = 1; k <= std::size(steps); ++k) {
        press(*box, kRedo);
        EXPECT_EQ(seen(w), states[k]) << "redo of " << steps[k - 1].name;
    }
}

// Focus in the hue number; an undo to the neutral family disables it and the
// focus goes on to the hue menu: the next Ctrl+Z, pressed where the focus is,
// goes on through the history, and so does Ctrl+Shift+Z.
TEST_F(MunsellHistoryTest, TheKeysGoOnAfterAnUndoDisablesTheBoxThatHadThem) {
    Munsell& w = shown();
    const Seen start = seen(w);
    choose(w.HueMenu, Qt::Key_End);
    ASSERT_EQ(w.HueMenu->Text(), "N");
    const Seen neutral = seen(w);
    choose(w.HueMenu, Qt::Key_Up);
    const Seen family = seen(w);
    TextField* hue = w.HVCbox[0];
    click(hue);
    ASSERT_EQ(QApplication::focusWidget(), hue);

    ctrlKey(hue, Qt::Key_Z);
    EXPECT_EQ(seen(w), neutral);
    ASSERT_FALSE(hue->isEnabled());
    QWidget* keys = QApplication::focusWidget();
    ASSERT_TRUE(keys && keys != hue && keys->window() == &w) << "the focus stays in the window";
    ctrlKey(keys, Qt::Key_Z);
    EXPECT_EQ(seen(w), start);
    press(*QApplication::focusWidget(), kRedo);
    EXPECT_EQ(seen(w), neutral);
    press(*QApplication::focusWidget(), kRedo);
    EXPECT_EQ(seen(w), family);
}

// A run of typing in the value that passes through a clipped patch (its mark
// in black) and comes back to where it began is no step: the mark's colour,
// kept while no mark shows, is nothing the person sees.
TEST_F(MunsellHistoryTest, ARunBackToItsStartThroughAClippedPatchIsNoStep) {
    Munsell& w = shown();
    typeOver(w.HVCbox[2], "6", true);
    typeOver(w.HVCbox[1], "10", true);
    ASSERT_TRUE(w.RGB_clip3.empty()) << "value 10 is in the gamut";
    const Seen before = seen(w);
    click(w.HVCbox[1]);
    ctrlKey(w.HVCbox[1], Qt::Key_A);
    keys(w.HVCbox[1], "9");
    ASSERT_FALSE(w.RGB_clip3.empty()) << "value 9 is clipped";
    keys(w.HVCbox[1], "9");  // 99, held at 10
    ASSERT_EQ(text(w.HVCbox[1]), "10.0");
    ctrlKey(w.HVCbox[1], Qt::Key_Z);
    EXPECT_EQ(text(w.HVCbox[1]), "6.5") << "the value typed before, not the run that came back";
    EXPECT_NE(seen(w), before);
}

// A typed R, then the window moved onto the screen of the other profile
// (its own road: the move reads the profile and converts again): the move
// changes nothing the history keeps, Ctrl+Z takes the R back, and the
// patches are those of the new screen, as the conversions draw them there.
TEST_F(MunsellHistoryTest, AnUndoOnAnotherScreenShowsThatScreensPatches) {
    DisplayProfile::setSource(TestSupport::screensOfTwoProfiles);
    const std::shared_ptr<void> platformScreens(nullptr, [](void*) { DisplayProfile::setSource({}); });
    Munsell& w = shown();
    const Seen start = seen(w);
    // A first start's colour is drawn at random: an R other than its own.
    typeOver(w.RGBbox[0], text(w.RGBbox[0]) == "137" ? "138" : "137", true);
    ASSERT_NE(seen(w), start);
    const QVariant kept = w.historyState();
    w.move(TestSupport::kRightScreenLeft, TestSupport::kRightScreenTop);
    AppTestSupport::processEvents();
    ASSERT_TRUE(w.PatchCanvas1->toolTip().contains(QLatin1String(TestSupport::kRightScreenProfile)));
    EXPECT_EQ(w.historyState(), kept) << "the move changed what the history keeps";
    ctrlKey(w.RGBbox[1], Qt::Key_Z);
    const Seen undone = seen(w);
    EXPECT_EQ(undone.boxes, start.boxes) << "the typed R undone";
    EXPECT_NE(undone.patches, start.patches) << "the left screen's patches";
    w.Munsell_HVC2Lab();
    w.RGBprime2HVC();
    w.Lab2HVC();
    EXPECT_EQ(seen(w), undone) << "the patches as the conversions draw them on this screen";
}

}  // namespace
