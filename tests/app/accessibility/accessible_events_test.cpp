// What the accessibility bus hears of a window, as a screen reader hears
// it (every event the program's rule lets through, seen with what was true
// as it came): a window built, filled and shown tells nothing of its hidden
// controls (their fills, choices, namings) nor of the shown ones without
// the keys, and no focus but that of the control with the keys; a group
// shown later tells nothing either, and no focus goes to a row of a hidden
// list. What has the keys is told, a progress bar wherever the keys are, and
// every change of an object a reader has asked about, so that what it keeps
// of it stays true.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/accessibility/accessible_events.h"
#include "app/widgets/check_box.h"
#include "app/widgets/mark.h"
#include "app/widgets/popup_menu.h"
#include "app/widgets/text_field.h"
#include "support/accessibility_on.h"
#include "support/bus_reader.h"
#include "support/focus_keys.h"
#include "support/heard_events.h"
#include "support/hook_scope.h"

namespace {

using TestSupport::HeardEvent;
std::vector<HeardEvent>& heard() { return TestSupport::heardEvents(); }

struct Listening {
    Listening() { heard().clear(); }
    TestSupport::AccessibilityOn on{TestSupport::hearEvent};
};

// A window of boxes and pop-ups, some in a group hidden as it opens, each
// filled and chosen as a window fills them before it shows.
struct Window : QWidget {
    QLabel* nameLabel = new QLabel(QStringLiteral("Name:"), this);
    TextField* name = new TextField(this);
    PopupMenu* illuminant = new PopupMenu(this);
    CheckBox* more = new CheckBox(this);
    QWidget* group = new QWidget(this);
    PopupMenu* mode = new PopupMenu(group);
    TextField* factor = new TextField(group);
    QProgressBar* progress = new QProgressBar(this);
    static void place(QWidget* w, const char* name, QRect at) {
        w->setObjectName(QLatin1String(name));
        w->setGeometry(at);
    }
    Window() {
        resize(400, 220);
        place(nameLabel, "nameLabel", {10, 10, 50, 24});
        place(name, "name", {65, 10, 120, 24});
        place(illuminant, "illuminant", {10, 45, 120, 24});
        place(more, "more", {10, 80, 150, 24});
        more->setText(QStringLiteral("More"));
        place(group, "group", {10, 110, 300, 70});
        place(mode, "mode", {0, 0, 120, 24});
        place(factor, "factor", {0, 35, 120, 24});
        place(progress, "progress", {200, 45, 150, 20});
        group->hide();
        for (int pass = 0; pass < 2; ++pass) {  // a window fills its pop-ups more than once as it builds
            illuminant->DeleteAllRows();
            mode->DeleteAllRows();
            for (const char* row : {"A", "D50", "D65", "D75", "E", "F2", "F7", "F11"}) illuminant->AddRow(row);
            for (const char* row : {"Emission", "Ambient", "Reflectance", "Flash"}) mode->AddRow(row);
            illuminant->setListIndex(2);
            mode->setListIndex(2);
            name->setText(QStringLiteral("Lamp %1").arg(pass));
            factor->setText(QStringLiteral("1.0%1").arg(pass));
        }
    }
    int shownControls() const {
        int n = 0;
        for (QWidget* w : findChildren<QWidget*>()) n += w->isVisible() && (w->focusPolicy() & Qt::TabFocus);
        return n;
    }
};

void expectOnlyTheKeysTold(std::size_t from, const std::string& when) {
    for (const std::string& fault : TestSupport::toldBeyondTheKeys(from)) ADD_FAILURE() << when << ": " << fault;
}

TEST(AccessibleEvents, AWindowsFirstShowAndAGroupsShowTellOnlyWhatHasTheKeys) {
    const Listening listening;
    auto w = std::make_unique<Window>();
    EXPECT_TRUE(heard().empty()) << "a window built and filled, not shown: " << heard().front().what;
    ASSERT_TRUE(TestSupport::giveKeys(*w->name));
    QTest::qWait(50);  // the namings of the show's moment, and what follows them
    expectOnlyTheKeysTold(0, "the first show");
    EXPECT_LE(int(heard().size()), w->shownControls())
        << "the count is bounded by the controls shown, not by pop-up rows";
    bool focus = false;
    for (const HeardEvent& h : heard()) focus = focus || (h.type == QAccessible::Focus && h.object == w->name);
    EXPECT_TRUE(focus) << "the box with the keys is told";

    // The group shows (a tick shows it) while the keys stay on the box.
    const std::size_t before = heard().size();
    w->group->show();
    w->mode->setListIndex(3);
    w->factor->setText(QStringLiteral("2.0"));
    QTest::qWait(50);
    expectOnlyTheKeysTold(before, "the group's show");
    EXPECT_TRUE(w->name->hasFocus());
}

TEST(AccessibleEvents, WhatHasTheKeysAndWhatAReaderAskedAboutAreTold) {
    Window w;
    w.group->show();
    ASSERT_TRUE(TestSupport::giveKeys(*w.illuminant));
    const Listening listening;
    const auto told = [](QObject* o, QAccessible::Event type) {
        for (const HeardEvent& h : heard())
            if (h.object == o && h.type == type) return true;
        return false;
    };
    // The pop-up with the keys: its new choice.
    ASSERT_TRUE(TestSupport::pressIn(*w.illuminant, Qt::Key_Down));
    EXPECT_TRUE(told(w.illuminant, QAccessible::ValueChanged)) << "the choice by the keys";
    // A progress bar, wherever the keys are.
    w.progress->setValue(40);
    EXPECT_TRUE(told(w.progress, QAccessible::ValueChanged));
    // A control without the keys that no reader has asked about: nothing.
    w.factor->setAccessibleName(QStringLiteral("Factor"));
    w.mode->setListIndex(0);
    EXPECT_FALSE(told(w.factor, QAccessible::NameChanged));
    EXPECT_FALSE(told(w.mode, QAccessible::ValueChanged));
    // Once a reader has asked about it, what it keeps is kept true.
    (void)TestSupport::busInterfaces(QAccessible::queryAccessibleInterface(w.factor));
    w.factor->setAccessibleName(QStringLiteral("Factor of the lamp"));
    EXPECT_TRUE(told(w.factor, QAccessible::NameChanged)) << "the name a reader read";
    w.factor->setEnabled(false);
    EXPECT_TRUE(told(w.factor, QAccessible::StateChanged)) << "the state a reader read";
    // Its text and caret are the box's with the keys only.
    w.factor->setEnabled(true);
    w.factor->setText(QStringLiteral("3.5"));
    EXPECT_FALSE(told(w.factor, QAccessible::TextUpdated));
    EXPECT_FALSE(told(w.factor, QAccessible::TextCaretMoved));
}

// The pop-up's list, opened and closed by the keys: the focus goes to its
// rows while it is open, and no window's activation is told for it.
TEST(AccessibleEvents, APopUpsListOpeningTellsItsRowsAndNoActivation) {
    Window w;
    ASSERT_TRUE(TestSupport::giveKeys(*w.illuminant));
    const Listening listening;
    QTest::keyClick(w.window()->windowHandle(), Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* view = w.illuminant->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible() && view->hasFocus(); }, 5000));
    QTest::keyClick(view->window()->windowHandle(), Qt::Key_Down);
    QApplication::processEvents();
    bool row = false;
    for (const HeardEvent& h : heard()) row = row || (h.type == QAccessible::Focus && h.object == view && h.child == 3);
    EXPECT_TRUE(row) << "the row the person moved to";
    QTest::keyClick(view->window()->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(TestSupport::activeAgainAfterPopup(w));
    for (const HeardEvent& h : heard()) {
        if (h.type == QAccessible::StateChanged && h.window && h.object != &w)
            ADD_FAILURE() << "a popup's activation told: " << h.what;
        if (h.type == QAccessible::Focus) EXPECT_TRUE(h.keys && h.shown) << "focus told to " << h.what;
    }
}

// A progress bar moved as a long load moves it, many times a second: its
// figure is told at a pace a reader can speak, and its end; nothing of it
// while its window is not active (a progress dialog is said first). The
// pace is judged on a clock the test drives, so that a busy machine that
// holds the test between moves changes nothing.
// Mended fault: every figure was told, 25 a second in a load, so that a
// reader's queue overflowed.
TEST(AccessibleEvents, AProgressBarsFiguresAreToldAtAReadersPaceOnceItsWindowIsActive) {
    qint64 now = 1'000'000;
    const TestSupport::HookScope clock(AccessibleEvents::setPaceClock, std::function<qint64()>([&now] { return now; }));
    Window w;
    w.progress->setRange(0, 1000);
    w.show();
    const Listening listening;
    const auto figures = [&w] {
        int n = 0;
        for (const HeardEvent& h : heard()) n += h.object == w.progress && h.type == QAccessible::ValueChanged;
        return n;
    };
    w.progress->setValue(1);  // the window's activation has not come yet
    EXPECT_EQ(figures(), 0) << "told before its window was active";
    ASSERT_TRUE(TestSupport::giveKeys(*w.name));
    const int before = figures();
    // 40 moves at one instant: one figure.
    for (int value = 2; value < 42; ++value) w.progress->setValue(value);
    EXPECT_EQ(figures() - before, 1) << "the first figure is told at once, the others of that instant not";
    // 950 moves 4 ms apart (3.8 s): at most two figures a second, and at least
    // one for each half second.
    const qint64 start = now;
    for (int value = 42; value < 992; ++value) {
        now += 4;
        w.progress->setValue(value);
    }
    const int told = figures() - before;
    const qint64 halfSeconds = (now - start) / 500;
    EXPECT_GE(told, halfSeconds) << "moved for " << now - start << " ms";
    EXPECT_LE(told, halfSeconds + 1) << "moved for " << now - start << " ms";
    const int moved = figures();
    w.progress->setValue(1000);
    EXPECT_EQ(figures(), moved + 1) << "its end is told";
}

// A mark lights and goes dark while a reader runs, one that never asked
// about it (it could not have: a dark mark is not showing): each change is
// told to every reader, and a dark mark's widget shown with its window is
// not told as showing. The Space 2 R and B marks of a colour typed with a
// reader running were never heard before.
TEST(AccessibleEvents, AMarksLightingAndGoingDarkAreToldToEveryReader) {
    Window w;
    auto* mark = new Mark(QStringLiteral("!"), Qt::red, Qt::gray, &w);
    mark->setMarks(QStringLiteral("Space 2 B clipped"));
    mark->setGeometry(200, 80, 20, 20);
    ASSERT_TRUE(TestSupport::giveKeys(*w.name));
    const Listening listening;
    const auto told = [&](QAccessible::Event type) {
        int n = 0;
        for (const HeardEvent& h : heard()) n += h.object == mark && h.type == type;
        return n;
    };
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(mark);
    ASSERT_FALSE(AccessibilityBus::heardOf(face)) << "no reader has asked about the mark";
    struct Step {
        bool lit;
        QAccessible::Event event;
    };
    for (const Step& step : {Step{false, QAccessible::ObjectHide}, Step{true, QAccessible::ObjectShow},
                             Step{false, QAccessible::ObjectHide}, Step{true, QAccessible::ObjectShow}}) {
        SCOPED_TRACE(step.lit ? "lit" : "dark");
        const int before = told(step.event);
        mark->setLit(step.lit);
        EXPECT_EQ(told(step.event), before + 1) << "the change is told";
        EXPECT_EQ(face->state().invisible, !step.lit) << "a reader reads the mark as it is";
    }
    mark->setLit(true);
    EXPECT_EQ(told(QAccessible::ObjectShow), 2) << "no change, nothing told";

    // Dark while its window is hidden: the window's show tells no showing of it.
    w.hide();
    mark->setLit(false);
    const int shows = told(QAccessible::ObjectShow);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(told(QAccessible::ObjectShow), shows) << "a dark mark is not showing";
    EXPECT_TRUE(face->state().invisible);
    mark->setLit(true);
    EXPECT_EQ(told(QAccessible::ObjectShow), shows + 1);
}

}  // namespace
