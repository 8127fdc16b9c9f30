// A seeded random walk over whole windows as a person works in them: typed
// runs, deletions right where typing left the caret, pastes of the paste
// table, Ctrl+X and Edit > Clear in any box, Tab out of a box, pop-up
// choices, check box and radio button clicks, slider clicks, arrow keys and
// wheel notches, the up-down arrows, GO, and a wheel notch over a pop-up
// (which changes nothing unless the person clicked or tabbed into it).
// After each step the window's whole state (window_state.h: every control
// and what the window computed from them) is kept. Now and then one to five
// Ctrl+Z (or Edit > Undo) from a box must give back the states before the
// latest steps one by one, as they were when first reached, and as many
// Ctrl+Shift+Z the states after them; at the end of each sequence undo goes
// back to its start and redo forth to its end.
//
// Between some steps the windows' timers run for a second (the
// preferences stay open beside every walked window, their display list's
// timer running, and are walked too). A pop-up's row is chosen by a click
// on the pop-up and one on the row, after which the keys are on the pop-up;
// the undos then start from it now and then. A choice in the list of a
// pop-up that a click does not give the keys leaves the box that had them.
//
// Between steps and undos the walk now and then changes the window outside
// every step: another CRI lamp shown, lamps loaded, an MI side or a Density
// paper or patch measured on the stand-in instrument, an MI light loaded, RGB vs RGB's custom space
// defined in the dialog a side's pop-up opens, and the window moved to a
// screen of another display (two_screens.h). Each change but the move
// starts the window's history anew: Ctrl+Z then changes nothing. A custom
// space dialog whose OK leaves the custom space as it was (the red x typed
// was the installed one) changed nothing: the side's move onto the custom
// space is the person's step, which Ctrl+Z takes back, as after Cancel. The move
// changes nothing of the window's content and keeps the history; after it,
// each undo and redo must give the content of the state it reaches, with the
// display values that the window computes on the screen it is on (the
// window moved away and back reads the same). CRI names are typed with
// blanks at either end: the trim is part of the person's step.
//
// A name (a box that holds no number, a CRI lamp's name) is also emptied as
// a person does (Ctrl+A, BackSpace) and a new one typed before Return or
// Tab. After every undo and redo every name is one that the window had once
// an editing ended (or one of the edit still open): never an empty or
// half-typed name that the end of the editing would not leave.
//
// A box's format, written when the person leaves it, belongs to the box's
// own step when that is the latest; after another control's step it is a
// step of its own (where an undo or redo came between, either is taken).
// Leaving the box ends its edit: the edit's steps since it began (a
// deletion, then typing) become one, undone and redone whole. A step of
// another control that came into the edit (an arrow, a slider's notch)
// stays apart where the box showed, before and after it, the text the edit
// found or the one its end left; else it joins the edit.
//
// VELQUOR_WALK_SEED and VELQUOR_WALK_STEPS as for the edit walk; a failure
// names the seed, the window and its mode, every step with the control it
// acted on and what it left, and the control or computed value that differs.

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "app/menu_bar.h"
#include "app/widgets/bevel_button.h"
#include "app/widgets/check_box.h"
#include "app/widgets/popup_menu.h"
#include "app/widgets/radio_button.h"
#include "app/widgets/scroll_bar.h"
#include "app/widgets/text_field.h"
#include "app/widgets/up_down_arrows.h"
#include "app/widgets/window_history.h"
#include "dialogs/options/options.h"
#include "support/desktop_keys.h"
#include "support/edit_menu.h"
#include "tools/customspace/space_define.h"
#include "tools/customspace/space_templates.h"
#include "tools/density/density_window.h"
#include "tools/graph/graph_window.h"
#include "tools/munsell/munsell_window.h"
#include "tools/rgb/window1.h"
#include "walk/control_steps.h"
#include "walk/cri_outside.h"
#include "walk/edit_oracle.h"
#include "walk/number_box_table.h"
#include "walk/paste_table.h"
#include "walk/space_dialog.h"
#include "walk/standin_readings.h"
#include "walk/state_difference.h"
#include "walk/two_screens.h"
#include "walk/walk_fixture.h"
#include "walk/walk_keys.h"
#include "walk/walk_random.h"

using namespace AppTestSupport;
using namespace WalkSupport;
using TestSupport::kPaste;
using TestSupport::kReturn;
using TestSupport::kSelectAll;
using TestSupport::kTab;
using TestSupport::press;
namespace GV = GlobalVariables;

namespace {

// A state of the window that a step reached, as it was first reached.
struct Kept {
    WindowState state;
    std::string step;
    bool ownCompletion = false;             // a box's format written after another control's step
    std::optional<WindowState> unfinished = std::nullopt;  // the state before the box's format, taken into this step
    QPointer<QWidget> control = nullptr;    // the control the step acted on
    bool editEnded = false;                 // the box was left after it: the box's later steps are another edit
};

// A change of the window outside every step: what it did (empty: nothing
// it could do now). leaveBox is called with the control it clicks first.
using OutsideChange = std::function<std::string(Random&, const std::function<void(QWidget&)>& leaveBox)>;

// What a window's walk leaves alone: controls by key (a prefix), and the
// buttons that are its steps (GO), each with whether it is armed; its
// changes outside every step, and a step of its own (what it did, on which control).
struct WindowRules {
    std::set<std::string> skipped;
    std::function<std::vector<QAbstractButton*>()> applyButtons = [] { return std::vector<QAbstractButton*>{}; };
    std::vector<OutsideChange> outside = {};
    std::function<std::pair<std::string, QWidget*>(Random&)> ownStep = {};
    std::function<bool()> moveSettled = {};  // a window that waits for a move to come to rest: whether it has
    bool moves = true;     // the window is moved to the other screen now and then
};

class WindowHistoryWalk : public Walk {
protected:
    void SetUp() override {
        Walk::SetUp();
        useTwoScreens();
        GV::PrefRGBvsRGB_clipXYZ = "1";
        // The preferences open beside the walked windows, their display
        // list's timer running, as a person leaves them open.
        Options& o = Options::instance();
        o.setWindowModality(Qt::NonModal);  // the walk closes every other modal window
        o.show();
        ASSERT_TRUE(QTest::qWaitFor([&o] { return o.ProfileListBox->ListCount() > 0; }, 20000))
            << "the display list was never filled";
        guard_.stop();  // the walk closes only the dialogs that it did not mean to open
        QObject::connect(&dialogs_, &QTimer::timeout, [this] {
            QWidget* m = QApplication::activeModalWidget();
            if (m && m != window_) {
                opened_.push_back(m->windowTitle().toStdString());
                m->close();
            }
        });
        dialogs_.start(50);
    }
    void TearDown() override {
        dialogs_.stop();
        if (qEnvironmentVariableIsSet("VELQUOR_WALK_LOG")) {
            std::cout << steps_ << " window steps, " << undos_ << " undos and redos checked\n";
            for (const std::string& f : faults_) std::cout << "FAULT " << f << "\n";
        }
        Walk::TearDown();
        useOneScreen();
    }

    // The walk of one window in one mode (set again before each sequence).
    void walkWindow(QWidget& window, const std::string& modeName, const std::function<void()>& mode,
                    WindowRules rules = {}) {
        window_ = &window;
        rules_ = std::move(rules);
        key_ = std::string(window.metaObject()->className()) + " [" + modeName + "]";
        nameControls(window);
        Random rnd{std::mt19937_64(walkSeedOf(seed_, key_))};
        const int steps = walkSteps();
        for (int done = 0; done < steps;) {
            if (mode) mode();
            show(window);
            // Each sequence starts the window's history anew, as a window opened afresh.
            WindowHistory::of(&window).programChange();
            log_.clear();
            kept_.assign(1, Kept{windowState(window), "the start"});
            startAnew();
            const int length = 4 + rnd.below(8);
            for (int i = 0; i < length && done < steps; ++i, ++done) {
                ++steps_;
                if (!step(rnd)) return;
                if (kept_.size() > 1 && rnd.chance(0.3) && !undoAndRedo(1 + rnd.below(5), rnd)) return;
                if (rnd.chance(0.12) && !outsideChange(rnd)) return;
                if (rnd.chance(0.04) && !timersRun()) return;
            }
            if (!undoAndRedo(int(kept_.size()), rnd)) return;
            if (QWidget* f = QApplication::focusWidget(); f && f->window() == &window) press(*f, kTab);
            processEvents();
        }
    }

    // The history as it starts anew: the window's state now its only one.
    void startAnew() {
        at_ = 0;
        last_ = nullptr;
        typedLast_ = false;
        moved_ = false;
        endedNames_.clear();
        openNames_.clear();
        namesEnded();
    }

    // ---- Names ----

    // The names a person edits: every box that holds no number, and CRI's lamp names.
    bool holdsName(const TextField& b) const { return !numberBox(b) && !qobject_cast<const QComboBox*>(b.parentWidget()); }
    std::map<std::string, QString> names() const {
        std::map<std::string, QString> out;
        for (TextField* b : boxes())
            if (holdsName(*b)) out[name(b)] = b->text();
        if (auto* cri = qobject_cast<CRI*>(window_.data()))
            for (int r = 0; r < cri->MeasList->ListCount(); ++r)
                out["lamp " + std::to_string(r + 1) + "'s name"] = cri->MeasList->Cell(r, 2);
        return out;
    }

    // The window's names as a step or an editing ended (or the history
    // began): names an undo or redo may show. A name whose edit is still
    // open is not done unless another control's step wrote it.
    void namesEnded() {
        for (const auto& [k, v] : names()) {
            std::set<QString>& open = openNames_[k];
            if (open.count(v)) continue;
            open.clear();
            endedNames_[k].insert(v);
        }
    }

    // After an undo or redo: every name is one a step or an ended editing
    // left, or one of the edit still open; never one typed in an edit that
    // has ended (an emptied name, half a new one) that the end of the
    // editing would not leave.
    bool namesKnown(const std::string& how) {
        for (const auto& [k, v] : names())
            if (!endedNames_[k].count(v) && !openNames_[k].count(v))
                return fail(how + " shows " + k + " " + quoted(v) +
                            ", a name that no ended editing left (the edit's steps not undone whole)");
        return true;
    }

    // The windows' timers (the preferences' display list among them) run
    // for a second between the person's steps: they change nothing that
    // the window shows, so the history goes on.
    bool timersRun() {
        const WindowState before = windowState(*window_);
        QTest::qWait(1000);
        log_.push_back("the windows' timers ran for a second");
        if (const std::string d = stateDifference(before, windowState(*window_)); !d.empty())
            return fail("the windows' timers changed the window: " + d);
        return true;
    }

    // ---- Changes outside every step ----

    // One of the window's changes outside every step, or a move to the
    // other screen; then one to three Ctrl+Z and Ctrl+Shift+Z.
    bool outsideChange(Random& rnd) {
        const std::size_t n = rules_.outside.size();
        const std::size_t kind = std::size_t(rnd.below(int(n) + 1));
        if (kind == n && !rules_.moves) return true;
        dialogs_.stop();  // a dialog that the change opens is the change's to answer
        // The state the change starts from: after the box it leaves has
        // completed its edit (the person's step, not the change's).
        WindowState before = windowState(*window_);
        const auto leave = [this, &before](QWidget& c) {
            leaveBox(c);
            processEvents();
            before = windowState(*window_);
        };
        const std::string what = kind < n ? rules_.outside[kind](rnd, leave)
                                          : "a move to " + moveToOtherScreen(*window_, rules_.moveSettled);
        processEvents();
        dialogs_.start(50);
        show(*window_);  // active again after a dialog, as the window manager gives it back
        if (what.empty()) return true;
        if (kind == n) return screenMoved(what, before);
        if (what.ends_with(kSpaceAsItWas)) {
            keep(QApplication::focusWidget(), what);
            return true;
        }
        const WindowState now = windowState(*window_);
        log_.push_back("outside every step: " + what);
        if (now == before) {
            log_.back() += " (changed nothing)";
            return true;
        }
        log_.back() += " (the history starts anew)";
        kept_.assign(1, Kept{now, what + ", outside every step"});
        startAnew();
        return undoAndRedo(1 + rnd.below(3), rnd);
    }

    // A move is no change of the window's content: the history stays, and
    // the state kept last takes the display values of the new screen.
    bool screenMoved(const std::string& what, const WindowState& before) {
        const WindowState now = windowState(*window_);
        log_.push_back(what);
        if (const std::string d = stateDifference(content(before), content(now)); !d.empty())
            return fail(what + " changed the window's content: " + d);
        kept_.back().state = now;
        moved_ = true;
        return true;
    }

    // Whether the window reads as the wanted state: whole where it never
    // moved since the state was kept, else its content.
    bool agrees(const WindowState& wanted, const WindowState& now) const {
        return moved_ ? content(wanted) == content(now) : wanted == now;
    }
    std::string difference(const WindowState& wanted, const WindowState& now) const {
        return moved_ ? stateDifference(content(wanted), content(now)) : stateDifference(wanted, now);
    }

    // After a move, the display values that an undo or redo left are those
    // the window computes on the screen it is on: moved away and back, it reads the same.
    bool displayFresh(const std::string& how) {
        if (!moved_) return true;
        const WindowState now = windowState(*window_);
        moveToOtherScreen(*window_, rules_.moveSettled);
        moveToOtherScreen(*window_, rules_.moveSettled);
        const WindowState again = windowState(*window_);
        if (const std::string d = stateDifference(again, now); !d.empty())
            return fail(how + " left display values that are not the window's own on this screen (moved away "
                              "and back, it reads otherwise): " + d);
        return true;
    }

    void show(QWidget& window) {
        if (!window.isVisible()) window.show();
        window.raise();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        processEvents();
    }

    std::string name(const QWidget* w) const { return w ? controlKey(*w) : std::string("(nothing)"); }

    bool skipped(const QWidget& w) const {
        const std::string k = controlKey(w);
        for (const std::string& s : rules_.skipped)
            if (k.rfind(s, 0) == 0) return true;
        return false;
    }

    template <class T>
    std::vector<T*> controls(const std::function<bool(const T&)>& usable = {}) const {
        std::vector<T*> out;
        for (T* c : window_->findChildren<T*>())
            if (c->isVisibleTo(window_) && c->isEnabled() && !skipped(*c) && (!usable || usable(*c))) out.push_back(c);
        return out;
    }

    std::vector<TextField*> boxes() const {
        return controls<TextField>([](const TextField& b) {
            return !b.isReadOnly() && !qobject_cast<const QComboBox*>(b.parentWidget());
        });
    }

    // ---- Keeping the states ----

    // After a step on control: its state kept when it changed anything.
    void keep(QWidget* control, const std::string& what) {
        const WindowState now = windowState(*window_);
        log_.push_back(what + describe(control));
        if (agrees(kept_.back().state, now)) {
            log_.back() += " (changed nothing)";
            return;
        }
        kept_.push_back({now, what, false, std::nullopt, control});
        at_ = kept_.size() - 1;
        last_ = control;
        if (auto* box = qobject_cast<TextField*>(control); box && !numberBox(*box)) openNames_[name(box)].insert(box->text());
        namesEnded();  // the names the step wrote elsewhere (a template's name)
    }

    // A move of the focus from a box (a click into another control, Tab):
    // the format the box writes as it is left is part of its own latest
    // step, else a step of its own.
    void focusMove(const std::string& what, const std::function<void()>& move) {
        QWidget* from = QApplication::focusWidget();
        move();
        processEvents();
        left(what, from, windowState(*window_));
    }

    // The control from, a box or another, left with the window in the state now.
    void left(const std::string& what, QWidget* from, const WindowState& now) {
        // The box's edit has ended: its names from now on are those it left.
        // What the leaving wrote (its name, or another it wrote as a template's
        // row no longer matched) is a name an editing left.
        if (from) openNames_.erase(name(from));
        for (TextField* b : window_->findChildren<TextField*>()) {
            if (!holdsName(*b)) continue;
            const std::string k = name(b);  // also a name the choice then made read-only
            if (const auto shown = now.controls.find(k); shown != now.controls.end())
                if (const QString v = QString::fromStdString(shown->second.text); !openNames_[k].count(v))
                    endedNames_[k].insert(v);
        }
        struct Ended {
            WindowHistoryWalk* walk;
            ~Ended() { walk->namesEnded(); }
        } ended{this};
        const bool same = agrees(kept_.back().state, now);
        // The box's edit has ended: its steps since the edit began are one,
        // with the steps of other controls that came into it while the box
        // kept the keys (an arrow, a slider's notch). Another box's step,
        // or the box's own ended edit, is where the edit began at the latest.
        std::size_t first = kept_.size();
        if (qobject_cast<TextField*>(from))
            for (std::size_t i = kept_.size(); i-- > 1;) {
                const Kept& k = kept_[i];
                if (k.control == from && !k.editEnded) first = i;
                else if (!k.control || k.control == from || qobject_cast<TextField*>(k.control.data())) break;
            }
        if (from && (from == last_ || first < kept_.size())) {
            if (first == kept_.size()) first = kept_.size() - 1;
            for (std::size_t i = first; i < kept_.size(); ++i)
                if (kept_[i].control != from) return regroup(what, from, first, now);
            const std::size_t steps = kept_.size() - first;
            if (steps > 1) {
                Kept joined{kept_.back().state, "", false, std::nullopt, from};
                for (std::size_t i = first; i < kept_.size(); ++i) joined.step += (i > first ? "; " : "") + kept_[i].step;
                kept_.erase(kept_.begin() + std::ptrdiff_t(first), kept_.end());
                kept_.push_back(std::move(joined));
                at_ = kept_.size() - 1;
                last_ = from;
            } else if (same) {
                kept_.back().editEnded = true;
                return;
            }
            log_.push_back(what + ": " + name(from) + " left" + describe(from) +
                           (steps > 1 ? " (the edit's " + std::to_string(steps) + " steps made one)" : ""));
            Kept& k = kept_.back();
            if (!same) {
                if (steps == 1 && !k.unfinished) k.unfinished = k.state;
                k.state = now;
                k.step += ", then left";
            }
            k.editEnded = true;
            if (kept_.size() > 1 && agrees(kept_[kept_.size() - 2].state, now)) {
                // The edit ended as it began ("0" emptied and left): no step.
                log_.back() += " (no step: as before it)";
                kept_.pop_back();
                at_ = kept_.size() - 1;
                last_ = kept_.back().control;
            }
        } else if (!same) {
            log_.push_back(what + ": " + name(from) + " left" + describe(from));
            kept_.push_back({now, name(from) + " left", true, std::nullopt, from, true});
            at_ = kept_.size() - 1;
            last_ = from;
        }
    }

    // A box's edit that ended with steps of other controls in it (an arrow,
    // a slider's notch while the box kept the keys): its steps, and its
    // ending, one; another control's step stays apart where the box showed,
    // before and after it, what the edit found or what its ending left, else
    // it joins the edit.
    void regroup(const std::string& what, QWidget* from, std::size_t first, const WindowState& now) {
        const std::string key = name(from);
        const auto value = [&key](const WindowState& st) {
            const auto shown = st.controls.find(key), colours = st.controls.find(key + " colours");
            return std::make_pair(shown == st.controls.end() ? ShownValue{} : shown->second,
                                  colours == st.controls.end() ? ShownValue{} : colours->second);
        };
        const auto began = value(kept_[first - 1].state), ended = value(now);
        const auto leftByAnEditing = [&](const auto& v) { return v == began || v == ended; };
        std::vector<Kept> out;
        for (std::size_t i = first; i < kept_.size(); ++i) {
            const Kept& k = kept_[i];
            const bool apart = k.control != from && leftByAnEditing(value(kept_[i - 1].state)) &&
                               leftByAnEditing(value(k.state));
            if (!apart && !out.empty() && out.back().control == from) {
                out.back().state = k.state;
                out.back().step += "; " + k.step;
            } else {
                out.push_back(k);
            }
        }
        if (out.back().control == from) {
            out.back().state = now;
            out.back().step += ", then left";
        } else {
            out.push_back({now, key + " left", false, std::nullopt, from});
        }
        kept_.erase(kept_.begin() + std::ptrdiff_t(first), kept_.end());
        for (Kept& k : out) {
            if (agrees(kept_.back().state, k.state)) continue;  // an edit that ended as it began
            if (k.control == from) {
                k.editEnded = true;
                k.ownCompletion = false;
                k.unfinished.reset();
            }
            kept_.push_back(std::move(k));
        }
        at_ = kept_.size() - 1;
        last_ = kept_.back().control;
        log_.push_back(what + ": " + key + " left" + describe(from) + " (the edit and the steps that came into it: " +
                       std::to_string(kept_.size() - first) + " steps)");
    }

    // Before a click on a control that takes the keys: the box that has
    // them is left by Tab first, so that the format it writes as it is left
    // and the click are two steps that the walk sees apart. A box the Tab
    // goes to that still holds an edit of the person's (left while a menu
    // had the keys) is left by Tab as well, for the same reason.
    void leaveBox(QWidget& target) {
        if (!(target.focusPolicy() & Qt::ClickFocus)) return;
        for (int i = 0; i < 8; ++i) {
            auto* box = qobject_cast<TextField*>(QApplication::focusWidget());
            if (!box || box->window() != window_ || box == &target || (i > 0 && !box->isModified())) return;
            focusMove("Tab", [box] { press(*box, kTab); });
        }
    }

    std::string describe(const QWidget* control) const {
        if (const auto* box = qobject_cast<const QLineEdit*>(control)) return " -> " + quoted(box->text());
        if (const auto* popup = qobject_cast<const QComboBox*>(control))
            return " -> " + quoted(popup->currentText());
        if (const auto* b = qobject_cast<const QAbstractButton*>(control); b && b->isCheckable())
            return b->isChecked() ? " -> on" : " -> off";
        if (const auto* s = qobject_cast<const QAbstractSlider*>(control)) return " -> " + std::to_string(s->value());
        return {};
    }

    // ---- The steps ----

    bool step(Random& rnd) {
        const std::vector<TextField*> b = boxes();
        const std::vector<PopupMenu*> popups = controls<PopupMenu>([](const PopupMenu& p) { return p.count() > 1; });
        std::vector<QAbstractButton*> checks;
        for (CheckBox* c : controls<CheckBox>()) checks.push_back(c);
        for (RadioButton* r : controls<RadioButton>()) checks.push_back(r);
        const std::vector<ScrollBar*> sliders =
            controls<ScrollBar>([](const ScrollBar& s) { return s.maximum() > s.minimum(); });
        const std::vector<UpDownArrows*> arrows = controls<UpDownArrows>();
        std::vector<QAbstractButton*> apply;
        for (QAbstractButton* a : rules_.applyButtons())
            if (a->isVisibleTo(window_) && a->isEnabled()) apply.push_back(a);
        const auto some = [](std::size_t n, int w) { return n ? w : 0; };
        const std::vector<int> weights{some(b.size(), 50), some(popups.size(), 9), some(checks.size(), 7),
                                       some(sliders.size(), 9), some(arrows.size(), 7), some(popups.size(), 5),
                                       some(apply.size(), 8), rules_.ownStep ? 8 : 0};
        if (std::all_of(weights.begin(), weights.end(), [](int w) { return w == 0; })) return true;  // nothing to walk
        switch (rnd.weighted(weights)) {
        case 0: return boxStep(*b[std::size_t(rnd.below(int(b.size())))], rnd);
        case 1: return popupStep(*popups[std::size_t(rnd.below(int(popups.size())))], rnd);
        case 2: {
            QAbstractButton& c = *checks[std::size_t(rnd.below(int(checks.size())))];
            leaveBox(c);
            clickButton(c);
            keep(&c, "click on " + name(&c));
            return true;
        }
        case 3: return sliderStep(*sliders[std::size_t(rnd.below(int(sliders.size())))], rnd);
        case 4: {
            UpDownArrows& a = *arrows[std::size_t(rnd.below(int(arrows.size())))];
            const bool up = rnd.chance(0.5);
            clickArrow(a, up);
            keep(&a, std::string("click on ") + (up ? "the up arrow of " : "the down arrow of ") + name(&a));
            return true;
        }
        case 5: return popupWheel(*popups[std::size_t(rnd.below(int(popups.size())))], rnd);
        case 7: {
            const auto [what, control] = rules_.ownStep(rnd);
            if (!what.empty()) keep(control, what);
            namesEnded();  // its editing ended with the step
            return true;
        }
        default: {
            QAbstractButton& a = *apply[std::size_t(rnd.below(int(apply.size())))];
            leaveBox(a);
            clickButton(a);
            keep(&a, "click on " + name(&a) + " \"" + a.text().toStdString() + "\"");
            return true;
        }
        }
    }

    // The box clicked and given the keys (a move of the focus from another box).
    void enterBox(TextField& box) {
        if (QApplication::focusWidget() == &box) return;
        focusMove("click into " + name(&box), [&box] {
            QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() / 2, box.height() / 2));
            box.setFocus(Qt::MouseFocusReason);
        });
    }

    const NumberBox* numberBox(const TextField& box) const {
        const std::string cls = window_->metaObject()->className();
        std::string n = box.objectName().toStdString();
        n = n.substr(0, n.find('('));
        for (const NumberBox& nb : numberBoxes())
            if (cls == nb.window && n == nb.name) return &nb;
        return nullptr;
    }

    // A caret, a selection or the whole text: its keys.
    std::string place(TextField& box, Random& rnd) {
        const int n = int(box.text().size());
        std::string keys;
        const auto repeat = [&](const Keystroke& k, int times) {
            for (int i = 0; i < times; ++i) press(box, k);
            if (times > 0) keys += std::string(k.name) + (times > 1 ? "x" + std::to_string(times) : "") + " ";
        };
        switch (rnd.weighted({4, 3, 3, 2})) {
        case 0: break;  // where the caret is
        case 1: repeat(kSelectAll, 1); break;
        case 2: {
            const int at = rnd.below(n + 1);
            repeat(kEnd, 1);
            repeat(kLeft, n - at);
            break;
        }
        default: {
            const int from = rnd.below(n + 1);
            repeat(kHome, 1);
            repeat(kRight, from);
            repeat(kShiftRight, 1 + rnd.below(std::max(1, n - from)));
        }
        }
        processEvents();
        return keys;
    }

    bool boxStep(TextField& box, Random& rnd) {
        enterBox(box);
        const NumberBox* number = numberBox(box);
        const std::optional<Limits> limits = number ? std::optional<Limits>(number->limits(box)) : std::nullopt;
        const bool afterTyping = typedLast_ && last_ == &box;
        typedLast_ = false;
        if (!number && rnd.chance(0.25)) return renameStep(box, rnd);
        const std::string at = name(&box) + " " + quoted(box.text()) + ": ";
        // Right after typing: a deletion where typing left the caret, more often than not.
        const int kind = afterTyping ? rnd.weighted({0, 12, 3, 2, 2, 1, 1, 2})
                                     : rnd.weighted({30, 8, 3, 2, 8, 3, 3, 6});
        switch (kind) {
        case 0: {
            std::string what = at + place(box, rnd) + "typed \"";
            const int count = 1 + rnd.below(4);
            for (int i = 0; i < count; ++i) {
                const QString& from = number ? (rnd.chance(0.85) ? kNumberKeys : kOtherKeys)
                                             : (rnd.chance(0.6) ? kLetters : kNumberKeys);
                const QChar c = from[rnd.below(int(from.size()))];
                const Caret before = caretOf(box);
                typeKey(box, c);
                processEvents();
                what += QString(c).toStdString();
                if (const std::string f = typingFault(box, before, c, limits); !f.empty()) {
                    log_.push_back(what + "\" -> " + quoted(box.text()));
                    return fail(at + f);
                }
            }
            keep(&box, what + "\"");
            typedLast_ = true;
            return true;
        }
        case 1:
        case 2:
        case 3:
        case 4: {
            const Keystroke& k = kind == 1 ? kBackSpace : kind == 2 ? kDelete : kind == 3 ? kWordBackSpace : kWordDelete;
            const std::string where = afterTyping ? "" : place(box, rnd);
            const Caret before = caretOf(box);
            press(box, k);
            processEvents();
            const std::string what = at + where + k.name;
            if (const std::string f = deletionFault(box, before, k, number != nullptr); !f.empty()) {
                log_.push_back(what + " -> " + quoted(box.text()));
                return fail(at + f + " (from " + quoted(before.text) + ", caret " + std::to_string(before.caret) + ")");
            }
            keep(&box, what);
            return true;
        }
        case 5: {
            const std::string where = place(box, rnd);
            press(box, kCut);
            keep(&box, at + where + "Ctrl+X");
            return true;
        }
        case 6: {
            const std::string where = place(box, rnd);
            editMenu("EditClear");
            keep(&box, at + where + "Edit > Clear");
            return true;
        }
        default:
            if (number && rnd.chance(0.7)) return pasteStep(box, *number, rnd);
            focusMove("Tab", [&box] { press(box, kTab); });
            log_.push_back(at + "Tab -> " + name(QApplication::focusWidget()));
            return true;
        }
    }

    // The whole name emptied as a person does (Ctrl+A, BackSpace), a new one
    // (or none) typed, then Tab, or Return in a window that is no dialog
    // (there Return presses the default button): one edit, undone whole.
    bool renameStep(TextField& box, Random& rnd) {
        const std::string at = name(&box) + " " + quoted(box.text()) + ": ";
        press(box, kSelectAll);
        press(box, kBackSpace);
        processEvents();
        keep(&box, at + "Ctrl+A BackSpace");
        std::string what = name(&box) + " " + quoted(box.text()) + ": typed \"";
        const int count = rnd.below(5);  // none: the emptied name left as it is
        for (int i = 0; i < count; ++i) {
            const QString& from = rnd.chance(0.7) ? kLetters : kNumberKeys;
            const QChar c = from[rnd.below(int(from.size()))];
            const Caret before = caretOf(box);
            typeKey(box, c);
            processEvents();
            what += QString(c).toStdString();
            if (const std::string f = typingFault(box, before, c, std::nullopt); !f.empty()) {
                log_.push_back(what + "\" -> " + quoted(box.text()));
                return fail(at + f);
            }
        }
        if (count > 0) keep(&box, what + "\"");
        typedLast_ = false;
        const bool byReturn = !qobject_cast<QDialog*>(window_.data()) && rnd.chance(0.5);
        focusMove(byReturn ? "Return" : "Tab", [&box, byReturn] { press(box, byReturn ? kReturn : kTab); });
        if (byReturn) log_.push_back(at + "Return -> " + quoted(box.text()));
        return true;
    }

    // A text of the paste table over the whole text: the number it says, or
    // the paste refused whole with one beep.
    bool pasteStep(TextField& box, const NumberBox& number, Random& rnd) {
        const PastedNumber& p = pastedNumbers()[std::size_t(rnd.below(int(pastedNumbers().size())))];
        press(box, kSelectAll);
        const QString before = box.text();
        const int beepsBefore = beeps();
        QApplication::clipboard()->setText(p.text);
        const bool byMenu = rnd.chance(0.3);
        if (byMenu) editMenu("EditPaste");
        else press(box, kPaste);
        processEvents();
        const std::string what = name(&box) + ": Ctrl+A " + (byMenu ? "Edit > Paste" : "Ctrl+V") + " of " + quoted(p.text);
        if (const std::string f = pasteFault(name(&box) + ": the paste of " + quoted(p.text) + " over " + quoted(before),
                                             before, box.text(), beeps() - beepsBefore,
                                             pasteTakes(p, number, number.limits(box)));
            !f.empty()) {
            log_.push_back(what + " -> " + quoted(box.text()));
            return fail(f);
        }
        keep(&box, what);
        return true;
    }

    // An Edit menu item on the box that has the keys: by the mouse on the
    // window's menu bar, or triggered in a dialog, which has none.
    void editMenu(const char* item) {
        auto* main = qobject_cast<QMainWindow*>(window_);
        if (main && main->menuBar() && main->menuBar()->isVisible()) TestSupport::chooseFromEditMenu(*main, item);
        else MenuBar1::instance().item(QString::fromLatin1(item))->trigger();
        processEvents();
    }

    // A row that a person may choose in the walk: one that opens a dialog is left.
    static bool walkable(const QComboBox& popup, int row) {
        const QString t = popup.itemText(row);
        return choosable(popup, row) && !t.endsWith(QLatin1String("...")) && !t.endsWith(QChar(0x2026));
    }

    bool popupStep(PopupMenu& popup, Random& rnd) {
        std::vector<int> rows;
        for (int r = 0; r < popup.count(); ++r)
            if (r != popup.currentIndex() && walkable(popup, r)) rows.push_back(r);
        if (rows.empty()) return true;
        const int row = rows[std::size_t(rnd.below(int(rows.size())))];
        leaveBox(popup);
        const std::string what = "click on " + name(&popup) + ", row " + quoted(popup.itemText(row));
        // A pop-up that a click does not give the keys: the box that has
        // them is left by the choice in its list, just before the choice
        // (the state is taken as the box first says the person left it),
        // and the choice is a step of its own.
        auto* box = qobject_cast<TextField*>(QApplication::focusWidget());
        if (box && box->window() != window_) box = nullptr;
        std::optional<WindowState> atLeaving;
        QMetaObject::Connection leaving;
        if (box)
            leaving = QObject::connect(box, &TextField::LostFocus, box, [this, box, &atLeaving] {
                if (!atLeaving && box->personLeft()) atLeaving = windowState(*window_);
            });
        const bool opened = choosePopupRow(popup, row);
        QObject::disconnect(leaving);
        if (box && atLeaving) left("the click on " + name(&popup), box, *atLeaving);
        if (!opened) return fail(name(&popup) + ": the click opened no list");
        const std::size_t kept = kept_.size();
        keep(&popup, what);
        // The keys are on the pop-up, so that Ctrl+Z from it undoes the
        // choice (a choice that a box's check took back leaves them there).
        if (QWidget* f = QApplication::focusWidget();
            kept_.size() > kept && popup.isVisible() && popup.isEnabled() && f != &popup)
            return fail(what + ": the keys are then on " + name(f) + ", not on the pop-up");
        return true;
    }

    // A notch over a pop-up: a step when the person gave it the keys, else nothing at all.
    bool popupWheel(PopupMenu& popup, Random& rnd) {
        const int angle = rnd.chance(0.5) ? 120 : -120;
        const int next = popup.currentIndex() + (angle > 0 ? -1 : 1);
        const bool focused = popup.hasFocus();
        if (focused && (next < 0 || next >= popup.count() || !walkable(popup, next))) return true;
        const WindowState before = windowState(*window_);
        wheelNotch(popup, angle);
        const std::string what = "a wheel notch " + std::string(angle > 0 ? "up" : "down") + " over " + name(&popup) +
                                 (focused ? ", which has the keys" : "");
        if (!focused) {
            log_.push_back(what + describe(&popup));
            const std::string d = stateDifference(before, windowState(*window_));
            if (!d.empty()) return fail(what + ", which the person had not clicked or tabbed into, changed: " + d);
            return true;
        }
        keep(&popup, what);
        return true;
    }

    bool sliderStep(ScrollBar& slider, Random& rnd) {
        std::string what;
        const int kind = rnd.weighted({4, 4, slider.hasFocus() ? 3 : 0});
        if (kind == 0) {
            const double f = std::uniform_real_distribution<double>(0, 1)(rnd.g);
            leaveBox(slider);
            clickSlider(slider, f);
            what = "click in the groove of " + name(&slider) + " at " + std::to_string(int(f * 100)) + "%";
        } else if (kind == 1) {
            const int angle = rnd.chance(0.5) ? 120 : -120;
            wheelNotch(slider, angle);
            what = "a wheel notch " + std::string(angle > 0 ? "up" : "down") + " over " + name(&slider);
        } else {
            const Keystroke& k = rnd.chance(0.5) ? kUp : kDown;
            press(slider, k);
            processEvents();
            what = std::string(k.name) + " in " + name(&slider);
        }
        keep(&slider, what);
        return true;
    }

    // ---- Undo and redo ----

    // Up to count Ctrl+Z from a box (from the control with the keys in a
    // window without boxes), each giving back the state before the latest
    // step as it was first reached, then as many Ctrl+Shift+Z. At the start
    // of the history a further Ctrl+Z changes nothing.
    bool undoAndRedo(int count, Random& rnd) {
        QWidget* target = QApplication::focusWidget();
        auto* box = qobject_cast<TextField*>(target);
        const bool fromPopup = qobject_cast<PopupMenu*>(target) && target->window() == window_ && rnd.chance(0.5);
        if (!fromPopup && (!box || box->window() != window_ || box->isReadOnly())) {
            const std::vector<TextField*> b = boxes();
            if (!b.empty()) {
                box = b[std::size_t(rnd.below(int(b.size())))];
                enterBox(*box);
                target = box;
            } else if (!target || target->window() != window_) {
                return true;  // nothing in the window takes the keys
            }
        }
        QPointer<QWidget> keys = target;
        int undone = 0;
        for (; undone < count && at_ > 0; ++undone)
            if (!undo(keys, rnd)) return false;
        if (undone < count && at_ == 0 && !nothingBefore(keys)) return false;
        for (; undone > 0; --undone)
            if (!redo(keys)) return false;
        return true;
    }

    // Where the keys go: the window's focus widget (an undo that disables the
    // box moves the focus on, as to Munsell's hue menu), else the control the
    // run began in.
    QWidget* keyTarget(QPointer<QWidget>& keys) {
        QWidget* f = QApplication::focusWidget();
        if (f && f->window() == window_) return keys = f;
        return keys;
    }

    // A Ctrl+Z at the start of the history (the sequence's start, or where a
    // change outside every step started it anew) changes nothing.
    bool nothingBefore(QPointer<QWidget>& keys) {
        QWidget* target = keyTarget(keys);
        if (!target) return fail("the control the undo began in is gone");
        press(*target, kUndo);
        processEvents();
        ++undos_;
        const std::string how = "Ctrl+Z in " + name(target) + " at the start of the history";
        const WindowState now = windowState(*window_);
        if (!agrees(kept_[0].state, now)) {
            log_.push_back(how + " | wanted no change from: " + kept_[0].step);
            return fail(how + " (the state after \"" + kept_[0].step + "\") changed: " + difference(kept_[0].state, now));
        }
        log_.push_back(how + " -> no change");
        return true;
    }

    bool undo(QPointer<QWidget>& keys, Random& rnd) {
        QWidget* box = keyTarget(keys);
        if (!box) return fail("the control the undo began in is gone");
        const bool byMenu = rnd.chance(0.25);
        if (byMenu) editMenu("EditUndo");
        else press(*box, kUndo);
        processEvents();
        ++undos_;
        const std::string how = std::string(byMenu ? "Edit > Undo" : "Ctrl+Z") + " in " + name(box);
        const WindowState now = windowState(*window_);
        Kept& here = kept_[at_];
        if (agrees(kept_[at_ - 1].state, now)) {
            --at_;
        } else if (here.ownCompletion && at_ >= 2 && agrees(kept_[at_ - 2].state, now)) {
            kept_.erase(kept_.begin() + std::ptrdiff_t(at_ - 1));  // the format joined its box's step
            at_ -= 2;
        } else if (here.unfinished && agrees(*here.unfinished, now)) {
            Kept before{*here.unfinished, here.step + " (before it was left)"};
            here.unfinished.reset();
            kept_.insert(kept_.begin() + std::ptrdiff_t(at_), before);  // the format was a step of its own
        } else {
            log_.push_back(how + " | wanted the state after: " + kept_[at_ - 1].step);
            return fail(how + " (back to the state after \"" + kept_[at_ - 1].step +
                        "\"): " + difference(kept_[at_ - 1].state, now));
        }
        log_.push_back(how + " -> the state after: " + kept_[at_].step);
        return reached(how);
    }

    bool redo(QPointer<QWidget>& keys) {
        QWidget* box = keyTarget(keys);
        if (!box) return fail("the control the redo began in is gone");
        press(*box, kRedo);
        processEvents();
        ++undos_;
        const std::string how = std::string("Ctrl+Shift+Z in ") + name(box);
        const WindowState now = windowState(*window_);
        if (!agrees(kept_[at_ + 1].state, now)) {
            log_.push_back(how + " | wanted the state after: " + kept_[at_ + 1].step);
            return fail(how + " (forth to the state after \"" + kept_[at_ + 1].step +
                        "\"): " + difference(kept_[at_ + 1].state, now));
        }
        ++at_;
        log_.push_back(how + " -> the state after: " + kept_[at_].step);
        return reached(how);
    }

    // The state an undo or redo reached, after a move: its display values
    // the window's own on this screen, then kept with them.
    bool reached(const std::string& how) {
        if (!namesKnown(how)) return false;
        if (!moved_) return true;
        if (!displayFresh(how)) return false;
        kept_[at_].state = windowState(*window_);
        return true;
    }

    // A fault with what replays it; the window's walk stops there.
    bool fail(const std::string& what) {
        std::ostringstream s;
        s << "VELQUOR_WALK_SEED=" << seed_ << " VELQUOR_WALK_STEPS=" << walkSteps() << ", " << key_ << ": " << what
          << "\n    steps:";
        for (std::size_t i = 0; i < log_.size(); ++i) s << "\n      " << i + 1 << ". " << log_[i];
        faults_.push_back(s.str());
        return false;
    }

    void expectNoFaults() {
        EXPECT_GT(steps_, 0) << "steps walked";
        std::string all;
        for (std::size_t i = 0; i < faults_.size() && i < 8; ++i) all += "\n  " + faults_[i];
        EXPECT_TRUE(faults_.empty()) << faults_.size()
                                     << " windows failed (undo gives back each state as first reached, redo the "
                                        "states after), the first:"
                                     << all;
        EXPECT_TRUE(opened_.empty()) << "a step opened the dialog " << (opened_.empty() ? "" : opened_.front());
    }

    const std::uint64_t seed_ = walkSeed();
    QPointer<QWidget> window_;
    WindowRules rules_;
    std::string key_;
    std::vector<Kept> kept_;
    std::size_t at_ = 0;              // the kept state the window is in
    QPointer<QWidget> last_;          // the control of the latest kept step
    bool typedLast_ = false;          // the latest step typed into last_
    bool moved_ = false;              // the window moved to another screen since the history began
    std::vector<std::string> faults_, opened_;
    // Per name: the texts a step or an editing left, and those of the edit still open.
    std::map<std::string, std::set<QString>> endedNames_, openNames_;
    int steps_ = 0, undos_ = 0;
    QTimer dialogs_;
};

// RGB vs RGB's GO buttons while they are armed; the custom space defined
// in the dialog that a side's space pop-up opens.
WindowRules rgbVsRgbRules(Window1& w, Messages::Recorder& messages) {
    WindowRules r;
    r.skipped = {"RGB_modeSel", "MeasCond", "SpaceTab", "ModeButton", "DeltaElistBox2"};
    r.outside = {[&w, &messages](Random& rnd, const std::function<void(QWidget&)>& leaveBox) -> std::string {
        PopupMenu* popup = spacePopup(w, rnd.below(2));
        if (!popup) return {};
        leaveBox(*popup);
        return defineCustomSpace(*popup, rnd, messages);
    }};
    r.applyButtons = [&w] {
        std::vector<QAbstractButton*> go;
        if (GV::GObutton[1] == 1) go.push_back(w.GoButtonSp1);
        if (GV::GObutton[2] == 1) go.push_back(w.GoButtonSp2);
        return go;
    };
    return r;
}

// In L*a*b* entry, side 1 measured on the stand-in instrument outside every step.
TEST_F(WindowHistoryWalk, RgbVsRgb) {
    Window1& w = Window1::instance();
    w.Show();
    walkWindow(w, "R'G'B' entry", [&w] {
        if (w.Sp1LabIn->Value()) w.Sp1LabIn->setValue(false);
        if (w.Sp2LabIn->Value()) w.Sp2LabIn->setValue(false);
    }, rgbVsRgbRules(w, messages));
    const Vendor::Sdk sdk = connectStandIn();
    WindowRules measuring = rgbVsRgbRules(w, messages);
    measuring.outside.push_back([&w, sdk](Random& rnd, const std::function<void(QWidget&)>& leaveBox) -> std::string {
        if (!w.RGB_get[0]->isVisible() || !w.RGB_get[0]->isEnabled()) return {};
        leaveBox(*w.RGB_get[0]);
        return rgbReading(w, sdk, rnd);
    });
    walkWindow(w, "side 1 L*a*b* entry, side 2 L*u*v* entry", [&w] {
        if (!w.Sp1LabIn->Value()) w.Sp1LabIn->setValue(true);
        if (w.Sp1LabList->ListIndex() != 0) w.Sp1LabList->setListIndex(0);
        if (!w.Sp2LabIn->Value()) w.Sp2LabIn->setValue(true);
        if (w.Sp2LabList->ListIndex() != 1) w.Sp2LabList->setListIndex(1);
        connectRgbVsRgb(w);
    }, measuring);
    StandIns::release();
    GV::InstrumentType.clear();
    expectNoFaults();
}

TEST_F(WindowHistoryWalk, Munsell) {
    Munsell& m = Munsell::instance();
    // The window opens on a random colour where no preferences hold one:
    // the walk starts from one of its seed's, so that a seed walks alike.
    std::mt19937_64 start(walkSeedOf(seed_, "Munsell start"));
    for (int i = 0; i < 3; ++i) m.RGBbox[i]->setText(QString::number(int(start() % 256)));
    walkWindow(m, "as opened", [] {}, {{"MunsellData", "InsertButton"}});
    expectNoFaults();
}

TEST_F(WindowHistoryWalk, CustomSpace) {
    CustomSpace::SpaceDefine& d = CustomSpace::SpaceDefine::instance();
    const WindowRules rules{{"TemplateSel", "ExtensionButton"}};
    walkWindow(d, "custom space, detailed curve", [&d] {
        CustomSpace::selectRow(d.spaceSel, CustomSpace::kCustomSpaceRow);
        CustomSpace::selectRow(d.gammaSel, CustomSpace::kCustomGammaRow);
    }, rules);
    walkWindow(d, "template " + d.tables.spaceStr[0], [&d] { CustomSpace::selectRow(d.spaceSel, 0); }, rules);
    d.hide();
    expectNoFaults();
}

// The preferences, tab by tab, their controls each taking effect at once
// in the open tools, while its display list's timer runs.
TEST_F(WindowHistoryWalk, Preferences) {
    Options& o = Options::instance();
    o.setWindowModality(Qt::NonModal);  // shown beside the tools: the walk closes every other modal window
    // Not moved: its Color tab shows the profile of the screen it is on, so
    // that a move changes what it shows.
    WindowRules rules;
    rules.moves = false;
    // Its opening ends with the profile watch's first tick, 200 ms after it
    // opened, which fills the display list: a person's steps come after it.
    o.show();
    ASSERT_TRUE(QTest::qWaitFor([&o] { return o.ProfileListBox->ListCount() > 0; }, 20000))
        << "the display list was never filled";
    for (int tab = 0; tab < o.OptionsTab->PanelCount(); ++tab)
        walkWindow(o, "tab " + std::to_string(tab + 1), [&o, tab] {
            if (o.OptionsTab->Value() != tab) o.OptionsTab->setValue(tab);
        }, rules);
    expectNoFaults();
}

// CRI with two lamps and more: another lamp shown by a click on its box,
// lamps loaded by the drop road or Load..., and names typed with blanks at
// either end (over the name selected or emptied), which the window trims as
// the editing ends by Return or Tab.
TEST_F(WindowHistoryWalk, Cri) {
    CRI& w = CRI::instance();
    TestLamps::loadCriTables();
    int files = 0;
    WindowRules rules;
    rules.skipped = {"MeasList"};
    rules.moveSettled = [&w] { return !w.moveSettling(); };  // it redraws its patches once a move has rested 250 ms
    const auto load = [this, &w, &files](Random& rnd, const std::function<void(QWidget&)>& leaveBox) -> std::string {
        if (w.MeasList->ListCount() >= 12) return {};
        const std::string path = randomLamps(dir.path(), rnd, ++files);
        const std::string file = std::filesystem::path(path).filename().string();
        // A drop is refused while a window other than the tools is open (the
        // preferences): the person then uses Load....
        if (rnd.chance(0.5) && dropLamps(w, path)) return "a drop of " + file;
        leaveBox(*w.CRI_loadData);
        messages.queue({0, path});
        clickButton(*w.CRI_loadData);
        return "Load... of " + file;
    };
    const auto another = [&w](Random& rnd, const std::function<void(QWidget&)>& leaveBox) -> std::string {
        const int shown = shownLamp(w), n = w.MeasList->ListCount();
        if (n < 2) return {};
        const int row = (shown + 1 + rnd.below(n - 1)) % n;
        leaveBox(*w.MeasList);
        clickCell(*w.MeasList, row, 0);
        return "a click on lamp " + std::to_string(row + 1) + "'s box";
    };
    rules.outside = {load, another};
    rules.ownStep = [&w](Random& rnd) -> std::pair<std::string, QWidget*> {
        // The shown lamp's: a click on another row's name shows that lamp, outside every step.
        const int row = shownLamp(w);
        if (row < 0) return {};
        const QString before = w.MeasList->Cell(row, 2);
        const QPointer<TextField> editor = openName(w, row);
        if (!editor) return {};
        const QString name = blankEndedName(rnd);
        TestSupport::press(*editor, kSelectAll);
        const bool emptied = rnd.chance(0.5);  // Ctrl+A, BackSpace, as a person empties it first
        if (emptied && editor) TestSupport::press(*editor, kBackSpace);
        QTest::keyClicks(editor, name);
        const bool byTab = rnd.chance(0.3);
        if (editor) QTest::keyClick(editor, byTab ? Qt::Key_Tab : Qt::Key_Return);
        processEvents();
        return {"lamp " + std::to_string(row + 1) + "'s name " + quoted(before) + ": Ctrl+A" +
                    (emptied ? " BackSpace" : "") + ", typed " + quoted(name) + (byTab ? ", Tab -> " : ", Return -> ") +
                    quoted(w.MeasList->Cell(row, 2)),
                w.MeasList};
    };
    walkWindow(w, "lamps loaded", [&w, this, &files] {
        for (int tries = 0; w.MeasList->ListCount() < 2 && tries < 8; ++tries) {
            Random start{std::mt19937_64(walkSeedOf(seed_, "CRI lamps " + std::to_string(files)))};
            const std::string path = randomLamps(dir.path(), start, ++files);
            if (!dropLamps(w, path)) {
                messages.queue({0, path});
                clickButton(*w.CRI_loadData);
                processEvents();
            }
        }
        ASSERT_GE(w.MeasList->ListCount(), 2) << "lamps loaded";
    }, rules);
    expectNoFaults();
}

// MI with both sides measured on the stand-in instrument: a side measured
// again and a light loaded into an ambient slot outside every step.
TEST_F(WindowHistoryWalk, Mi) {
    MI& w = MI::instance();
    w.Show();
    processEvents();
    const Vendor::Sdk sdk = connectStandIn();
    w.updateFlags();
    int files = 0;
    WindowRules rules;
    const auto measure = [&w, sdk](Random& rnd, const std::function<void(QWidget&)>& leaveBox) -> std::string {
        const int side = rnd.below(2);
        leaveBox(*w.MI_getData[side]);
        return reading(*w.MI_getData[side], sdk, rnd);
    };
    const auto light = [this, &w, &files](Random& rnd, const std::function<void(QWidget&)>& leaveBox) -> std::string {
        const int slot = rnd.below(2);
        const double power = 0.5 + rnd.below(20) / 4.0;
        const std::string path = writeLight(dir.path() / ("light" + std::to_string(++files) + ".txt"), power);
        leaveBox(*w.MI_loadAMBIENT[slot]);
        messages.queue({0, path});
        clickButton(*w.MI_loadAMBIENT[slot]);
        return "Load... of a light of " + shortNumber(power) + " into ambient slot " + std::to_string(slot);
    };
    rules.outside = {measure, light};
    walkWindow(w, "both sides measured", [&w, sdk, this] {
        Random start{std::mt19937_64(walkSeedOf(seed_, "MI sides"))};
        for (int side = 0; side < 2; ++side)
            if (!w.data.hasData(side)) reading(*w.MI_getData[side], sdk, start);
    }, rules);
    StandIns::release();
    expectNoFaults();
}

// Windows whose state is all in their controls: Density with the
// Yule-Nielsen n-factor, its paper and patches measured on the stand-in
// instrument outside every step, Graph's sample names and choices.
TEST_F(WindowHistoryWalk, DensityAndGraph) {
    Density& d = Density::instance();
    const Vendor::Sdk sdk = connectStandIn();
    WindowRules rules;
    rules.outside = {[&d, sdk](Random& rnd, const std::function<void(QWidget&)>& leaveBox) -> std::string {
        const int patch = rnd.below(4);
        QPushButton& get = patch == 3 || !d.D_data.PAPERmeasured ? *d.densityPaperGet : *d.densityGet[patch];
        if (!get.isVisible() || !get.isEnabled()) return {};
        leaveBox(get);
        return reading(get, sdk, rnd);
    }};
    walkWindow(d, "Yule-Nielsen", [&d] {
        if (d.D_TestSel->ListIndex() != 1) d.D_TestSel->setListIndex(1);
        if (d.D_EqSel->ListIndex() != 1) d.D_EqSel->setListIndex(1);
        d.updateFlags(DensityData::lastPatch(d.D_test()), true);
    }, rules);
    StandIns::release();
    walkWindow(Graph::instance(), "as opened", [] {});
    expectNoFaults();
}

}  // namespace
