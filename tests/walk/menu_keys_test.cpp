// Every read-out, label and chart of every tool window and dialog whose
// contextual menu holds rows (a choice, a command, a copy) is a stop of its
// window's Tab round, shows its focus, and opens that menu at itself by the
// Menu key and by Shift+F10, as a right-click opens it; the keys come back to
// it when the menu closes; each window is looked at as it opens and after
// every step of the new user's walk through it. The controls that a person must reach so (the
// colour-difference formula, the hue-bin chart) are named in a table, so
// that the walk cannot pass by finding none.
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QWindow>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>

#include "app/widgets/canvas.h"
#include "app/widgets/control_array.h"
#include "app/widgets/label.h"
#include "app/widgets/text_field.h"
#include "support/focus_keys.h"
#include "support/menu_keys.h"
#include "walk/focus_round.h"
#include "walk/walk_fixture.h"

using namespace AppTestSupport;

namespace {

// The contextual menu of a read-out, label or chart; null for other controls.
ContextualMenuEvents* menuOf(QWidget& w) {
    if (auto* c = qobject_cast<Canvas*>(&w)) return &c->menu;
    if (auto* l = qobject_cast<Label*>(&w)) return &l->menu;
    if (auto* t = qobject_cast<TextField*>(&w)) return &t->menu;
    return nullptr;
}

// Whether the control's menu, built as the keys would build it, holds rows.
bool holdsRows(QWidget& w) {
    ContextualMenuEvents* events = menuOf(w);
    if (!events || !events->ConstructContextualMenu) return false;
    QMenu scratch;
    const QPoint at = ContextualMenu::keyPoint(w.rect());
    return events->ConstructContextualMenu(scratch, at.x(), at.y()) && !scratch.isEmpty();
}

// The control that takes the keys for it (a label's focus proxy).
QWidget* keysOf(QWidget* w) {
    while (w->focusProxy()) w = w->focusProxy();
    return w;
}

std::string controlName(const QWidget& w) {
    const int index = ControlIndex::of(&w);
    return WalkSupport::name(&w) + (index >= 0 ? "(" + std::to_string(index) + ")" : "");
}

std::string corners(const QRect& r) {
    return ::testing::PrintToString(std::vector<int>{r.left(), r.top(), r.right(), r.bottom()});
}

class MenuKeysWalk : public WalkSupport::Walk {
protected:
    // Every control of the shown page with a menu: in the round, reached by
    // Tab from the stop before it, its menu opened by both keys at it.
    void lookAtPage(QWidget& window, const std::string& where) {
        std::vector<QWidget*> withMenus;
        for (QWidget* w : window.findChildren<QWidget*>())
            if (w->window() == &window && w->isVisibleTo(&window) && w->isEnabled() && !tried_.count(w) && holdsRows(*w))
                withMenus.push_back(w);
        if (withMenus.empty()) return;
        // The step's own later work (a redraw a timer brings, a dialog of a
        // load that a loaded machine shows, late events) may still change
        // the stops or hold the keys as the round is walked. Each round is
        // walked once no other dialog or popup is in front, the window given the
        // keys as a window manager gives them to the window under a closed
        // dialog; a round that misses a control is walked again, until the
        // deadline, and its failure says what the control and the keys were then.
        std::vector<QWidget*> round;
        const auto walkRound = [&] {
            const auto nothingInFront = [&window] {
                const QWidget* modal = QApplication::activeModalWidget();
                return (!modal || modal == &window) && !QApplication::activePopupWidget();
            };
            (void)QTest::qWaitFor(nothingInFront, TestSupport::kFocusWaitMs);
            EXPECT_TRUE(TestSupport::activateAsManagerDoes(window)) << where << ": the window never became active";
            round = WalkSupport::tabRound(window);
        };
        const auto inRound = [&round](QWidget* w) { return std::find(round.begin(), round.end(), w) != round.end(); };
        const auto missing = [&] {
            return std::any_of(withMenus.begin(), withMenus.end(), [&](QWidget* w) { return !inRound(keysOf(w)); });
        };
        walkRound();
        for (QDeadlineTimer deadline(TestSupport::kFocusWaitMs); missing() && !deadline.hasExpired();) walkRound();
        for (QWidget* control : withMenus) {
            tried_.insert(control);
            // A control built later may take a deleted one's address.
            QObject::connect(control, &QObject::destroyed, &triedWatch_, [this, control] { tried_.erase(control); });
            const std::string trace = where + ": " + controlName(*control);
            found_.insert(window.objectName().toStdString() + " " + controlName(*control));
            QWidget* target = keysOf(control);
            const auto at = std::find(round.begin(), round.end(), target);
            if (at == round.end()) {
                ADD_FAILURE() << trace << " is no stop of the Tab round of " << round.size() << " stops (shown "
                              << target->isVisible() << ", Tab focus " << bool(target->focusPolicy() & Qt::TabFocus)
                              << ", enabled " << target->isEnabled() << "; the active window "
                              << WalkSupport::name(QApplication::activeWindow()) << ", the keys in "
                              << WalkSupport::name(QApplication::focusWidget()) << ", the platform's active window "
                              << (QGuiApplication::focusWindow() ? QGuiApplication::focusWindow()->title().toStdString()
                                                                 : std::string("none"))
                              << ")";
                continue;
            }
            QWidget* before = at == round.begin() ? round.back() : *(at - 1);
            if (!TestSupport::giveKeys(*before)) {
                ADD_FAILURE() << trace << ": the stop before it takes no keys";
                continue;
            }
            TestSupport::pressIn(*before, Qt::Key_Tab);
            if (QApplication::focusWidget() != target) {
                ADD_FAILURE() << trace << " is not reached by Tab from " << WalkSupport::name(before);
                continue;
            }
            if (!qobject_cast<TextField*>(target)) {
                const QImage shown = target->grab().toImage();
                EXPECT_EQ(shown.pixelColor(0, shown.height() / 2), target->palette().color(QPalette::Highlight))
                    << trace << ": a focus frame";
            }
            for (const auto& [key, mods, road] : {std::tuple{Qt::Key_Menu, Qt::KeyboardModifiers{}, "Menu key"},
                                                  std::tuple{Qt::Key_F10, Qt::KeyboardModifiers{Qt::ShiftModifier}, "Shift+F10"}}) {
                const bool guarding = guard_.isActive();
                guard_.stop();  // the walk's guard closes popups
                const TestSupport::MenuKeys seen = TestSupport::menuOfKey(*target, key, mods);
                if (guarding) guard_.start();
                EXPECT_TRUE(seen.opened) << trace << ": no menu by the " << road;
                if (!seen.opened) continue;
                // A corner of the menu at the control (the screen's edge may
                // turn it up or left of the point); a control beyond the
                // screen's edge has its menu on the screen.
                const QRect control = TestSupport::screenRect(*target);
                if (target->screen()->geometry().contains(control)) {
                    EXPECT_TRUE(seen.geometry.adjusted(-1, -1, 1, 1).intersects(control))
                        << trace << ": the " << road << "'s menu opens at the control " << corners(control) << ", not at "
                        << corners(seen.geometry);
                }
                // The window takes the keys back once the popup's end is delivered.
                EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == target; }, 2000))
                    << trace << ": the keys back after the " << road;
            }
        }
    }

    void look(QWidget& window) {
        onEveryPage(window, [&](const std::string& pages) { lookAtPage(window, window.windowTitle().toStdString() + pages); });
    }

    // The walk's choices show further controls (CRI's TM-30 charts come with
    // its metric and pane choices): the window is looked at after each.
    void afterStep() override {
        if (current_ && current_->isVisible()) look(*current_);
    }

    QWidget* current_ = nullptr;
    std::set<QWidget*> tried_;
    QObject triedWatch_;  // ends the erasing connections with the fixture
    std::set<std::string> found_;  // window name and control
};

// Mended fault: Munsell's colour-difference formula was chosen only by a
// right-click on its ΔE read-out, CRI's hue-bin chart and reference
// spectrum only by a right-click on the chart, and the labels' copy menus
// likewise: none took the focus, and no other control offered the choice.
TEST_F(MenuKeysWalk, EveryReadOutLabelAndChartWithAMenuOpensItByTheKeys) {
    walkEveryToolWindow([this](QWidget& w) {
        current_ = &w;
        look(w);
    });
    current_ = nullptr;
    showEveryDialog([this](QWidget& d) { look(d); });
    for (const char* needed : {
             "Munsell Label(2)",                 // the ΔE read-out: its formula
             "CRI PictureCanvas TM3015_BinBarCan",  // the hue-bin chart: its kind and scale
             "CRI PictureCanvas spectrumCanvas",    // the reference spectrum
             "MI Label(0)", "MI Label(3)",          // the CII read-outs' copies
             "FC Label(0)", "FC Label(3)",          // the FI read-outs' copies
             "Whiteness Canvas",                    // the graph's grids
             "Graph Canvas spCan", "Graph Canvas mathCan",
         })
        EXPECT_TRUE(found_.count(needed)) << needed << " among " << ::testing::PrintToString(found_);
    EXPECT_TRUE(stray_.empty()) << "modal windows outside the message service: " << stray_.front();
}

}  // namespace
