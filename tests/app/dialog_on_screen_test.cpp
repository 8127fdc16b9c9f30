// A dialog kept within its screen (app/dialog_on_screen.h), on the offscreen
// platform's screen set to a display's sizes: laid out as a file dialog is
// (a list above a row of a label, a box and a button), it opens within the
// screen, its list and then its box giving way where its least size needs
// more than the screen, its label and button whole; it follows the screen
// as that shrinks, comes back within it when grown past it, and its parts
// get their own least sizes back on a screen with room for them; a row of
// a label, a pop-up menu and buttons gives way down to the menu's arrow,
// fitted once and again; a frame still being made misleads none of that,
// and the whole frame's coming is fitted for; put elsewhere than asked by
// the window system, it is fitted again once the answer is due, and moved
// by the person after the answer, it stays. The file
// dialogs themselves are judged in the real program
// (file_dialog_on_screen_test.cpp).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <qpa/qwindowsysteminterface.h>

#include "app/dialog_on_screen.h"
#include "app/least_size_room.h"
#include "app/screens.h"
#include "app/window_geometry.h"
#include "support/screen_set_to.h"

using TestSupport::ScreenSetTo;

namespace {

struct Sample {
    std::unique_ptr<QDialog> dialog = std::make_unique<QDialog>();
    QListView* list = new QListView;
    QLabel* label = new QLabel(QStringLiteral("Files of type:"));
    QLineEdit* box = new QLineEdit;
    QPushButton* button = new QPushButton(QStringLiteral("Cancel"));
};

// The dialog, its list's least size `list` and its box's least width `box`
// (0: their own), kept within its screen.
std::unique_ptr<Sample> sample(const QSize& list, int box = 0) {
    auto s = std::make_unique<Sample>();
    auto* grid = new QGridLayout(s->dialog.get());
    grid->addWidget(s->list, 0, 0, 1, 3);
    grid->addWidget(s->label, 1, 0);
    grid->addWidget(s->box, 1, 1);
    grid->addWidget(s->button, 1, 2);
    if (!list.isEmpty()) s->list->setMinimumSize(list);
    if (box) s->box->setMinimumWidth(box);
    DialogOnScreen::keep(*s->dialog);
    return s;
}

bool within(const QDialog& d) { return d.screen()->availableGeometry().contains(d.frameGeometry()); }

std::string where(const QDialog& d) {
    const QRect f = d.frameGeometry(), a = d.screen()->availableGeometry();
    return "the dialog at " + std::to_string(f.x()) + "," + std::to_string(f.y()) + " " + std::to_string(f.width()) +
           "x" + std::to_string(f.height()) + " on " + std::to_string(a.width()) + "x" + std::to_string(a.height());
}

// The sample shown on a screen of 1024 by 768, placed by the person at
// 100,150 900 by 580, where it fits: kept so, and reported there.
void showPlacedOn1024By768(ScreenSetTo& screen, Sample& s) {
    screen.set(QSize(1024, 768));
    s.dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.dialog.get()));
    s.dialog->setGeometry(100, 150, 900, 580);
    const QRect placed(100, 150, 900, 580);
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.dialog->geometry() == placed; }, 10000))
        << "the dialog's own place and size were not kept on a screen they fit";
    // The window system's answer in, at that place.
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.dialog->windowHandle()->geometry() == placed; }, 10000));
}

#define SKIP_UNLESS_OFFSCREEN()                                                              \
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))                     \
    GTEST_SKIP() << "the test sets the screen's size, which a display and its window manager hold"

TEST(DialogOnScreen, ItOpensWithinItsScreenWhatCanGiveWayGivingWayAndBackWithRoom) {
    SKIP_UNLESS_OFFSCREEN();
    ScreenSetTo screen;
    const struct Case {
        const char* what;
        QSize list;
        int box;
        bool listGives, boxGives;
    } cases[] = {
        {"a dialog that fits", QSize(300, 200), 0, false, false},
        {"a list larger than the screen", QSize(1000, 700), 0, true, false},
        {"a box wider than the screen", QSize(), 1200, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen.set(QSize(800, 600));
        const auto s = sample(c.list, c.box);
        const QSize labelLeast = s->label->minimumSizeHint(), buttonLeast = s->button->minimumSizeHint();
        s->dialog->resize(s->dialog->minimumSizeHint().boundedTo(QSize(500, 400)));
        const QSize asked = s->dialog->size();
        s->dialog->show();
        // Fitted as it shows, before the window system shows it.
        EXPECT_TRUE(within(*s->dialog)) << "shown " << where(*s->dialog);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(s->dialog.get()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return within(*s->dialog); }, 10000)) << where(*s->dialog);
        if (!c.listGives) {
            EXPECT_EQ(s->dialog->size(), asked) << "a dialog that fits was resized";
        }
        EXPECT_EQ(s->list->minimumSize().width() < c.list.width(), c.listGives && !c.list.isEmpty());
        EXPECT_EQ(s->box->minimumWidth() < c.box, c.boxGives);
        EXPECT_GE(s->label->width(), labelLeast.width()) << "the label was cut";
        EXPECT_GE(s->button->width(), buttonLeast.width()) << "the button was cut";
        EXPECT_TRUE(s->dialog->rect().contains(QRect(s->button->mapTo(s->dialog.get(), QPoint()), s->button->size())));
        // A screen with room: each part's own least size back.
        screen.set(QSize(1920, 1200));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return s->list->minimumSize() == c.list.expandedTo(QSize(0, 0)) && s->box->minimumWidth() == c.box; },
            10000))
            << "the list's least " << s->list->minimumWidth() << "x" << s->list->minimumHeight() << ", the box's "
            << s->box->minimumWidth();
    }
}

// Mended fault: a shown dialog kept its size and place as its screen
// became smaller (a display's mode set anew), its buttons beyond the edge.
// It also comes back within the screen once grown past it.
TEST(DialogOnScreen, AShownDialogFollowsItsScreenAndComesBackWhenGrownPastIt) {
    SKIP_UNLESS_OFFSCREEN();
    ScreenSetTo screen;
    const auto s = sample(QSize(200, 100));
    ASSERT_NO_FATAL_FAILURE(showPlacedOn1024By768(screen, *s));
    screen.set(QSize(800, 600));
    EXPECT_TRUE(QTest::qWaitFor([&] { return within(*s->dialog); }, 10000)) << where(*s->dialog);
    EXPECT_EQ(s->dialog->frameGeometry().width(), 800) << "shrunk no further than the screen";
    s->dialog->resize(2000, 1500);
    EXPECT_TRUE(QTest::qWaitFor([&] { return within(*s->dialog); }, 10000)) << "grown: " << where(*s->dialog);
}

// The window system's report of the window 40 above the screen's top (its
// title bar off the screen), as the window manager or the person put it.
void reportAboveTheScreen(QWindow& window) {
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
        &window, QRect(QPoint(window.x(), -40), window.size()));
}

// The window system's answers to the places the dialog's fits ask, put
// elsewhere: each of the next `misplacing` answers is reported 40 above
// the screen's top instead of at the place asked (the program never hears
// of that place).
struct Misplacer : QObject {
    explicit Misplacer(QWindow& w) : window(w), last(w.geometry()) { window.installEventFilter(this); }
    void misplace() {
        answered = QRect();
        reportAboveTheScreen(window);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if ((e->type() != QEvent::Move && e->type() != QEvent::Resize) || !e->spontaneous()) return false;
        if (window.geometry() == answered) return true;  // the move and the resize of one answer
        // A report of no change (the screen's) or of the place put instead.
        if (window.geometry() == last || window.y() == -40 || misplacing == 0) {
            last = window.geometry();
            return false;
        }
        last = answered = window.geometry();
        --misplacing;
        ++asks;
        QMetaObject::invokeMethod(this, [this] { misplace(); }, Qt::QueuedConnection);
        return true;
    }
    QWindow& window;
    int misplacing = 0;
    int asks = 0;  // the answers put elsewhere
    QRect last, answered;
};

// The timer of the dialog's wait for the window system's answer to a
// fit's ask.
const QTimer* answerDue(const QDialog& d) {
    const QObject* keeper = d.findChild<QObject*>(QStringLiteral("dialogOnScreen"));
    return keeper ? keeper->findChild<QTimer*>(QStringLiteral("answerDue")) : nullptr;
}

// A dialog shown and placed by the person (showPlacedOn1024By768), and its
// wait for the window system's answer.
class DialogOnScreenAnswer : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_UNLESS_OFFSCREEN();
        ASSERT_NO_FATAL_FAILURE(showPlacedOn1024By768(screen, *s));
        due = answerDue(*s->dialog);
        ASSERT_NE(due, nullptr);
    }
    ScreenSetTo screen;
    const std::unique_ptr<Sample> s = sample(QSize(200, 100));
    const QTimer* due = nullptr;
};

// Mended fault: a dialog fitted to its screen, which the window system then
// put elsewhere than asked (on X11 the window manager, Qt having placed it
// by a frame it had not yet read: its title bar above the screen, as the
// print dialog's chooser at 200 % on 1280 by 720 opened at 0,-10), stayed
// there: the fit takes the asked place for the dialog's until the answer
// is due, and nothing fitted it after. It is fitted again once the answer
// is due; a window system that keeps it there is not fought for ever.
TEST_F(DialogOnScreenAnswer, ADialogTheWindowSystemPutsElsewhereThanAskedIsFittedAgainOnceItIsDue) {
    Misplacer misplacer(*s->dialog->windowHandle());
    // The screen shrinks: the dialog is fitted to it, and put elsewhere.
    misplacer.misplacing = 1;
    screen.set(QSize(800, 600));
    ASSERT_TRUE(QTest::qWaitFor([&] { return misplacer.asks == 1 && s->dialog->geometry().top() == -40; }, 10000))
        << "the answer was not put elsewhere: " << where(*s->dialog);
    EXPECT_TRUE(QTest::qWaitFor([&] { return within(*s->dialog); }, 20000)) << "misplaced: " << where(*s->dialog);
    QWindowSystemInterface::flushWindowSystemEvents();  // the answer to that fit, at the place asked
    // Kept off its screen by the window system on every answer: fitted a
    // few times, then left, no answer still due.
    misplacer.misplacing = 1000;
    misplacer.asks = 0;
    screen.set(QSize(780, 590));
    ASSERT_TRUE(QTest::qWaitFor([&] { return misplacer.asks >= 1; }, 10000))
        << "the dialog was not fitted to the smaller screen";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !due->isActive() && !within(*s->dialog); }, 60000))
        << "still fitted again after " << misplacer.asks << " asks: " << where(*s->dialog);
    EXPECT_EQ(misplacer.asks, 4) << "the first fit and three more";
}

// Found on the roads: a dialog the window system had put at the place
// asked and the person then moved partly off the screen, before the
// answer was due, was moved back as the answer fell due, and again after
// each of the person's moves for some seconds. Once reported at the place
// asked, its moves are the person's own.
TEST_F(DialogOnScreenAnswer, APersonsMoveAfterTheWindowSystemPutTheDialogWhereAskedIsKept) {
    screen.set(QSize(800, 600));
    ASSERT_TRUE(QTest::qWaitFor([&] { return within(*s->dialog); }, 10000)) << where(*s->dialog);
    QWindowSystemInterface::flushWindowSystemEvents();  // the platform's answer, at the place asked
    ASSERT_TRUE(due->isActive()) << "no answer was due";
    // Dragged by the person 40 above the screen's top.
    QWindow* window = s->dialog->windowHandle();
    reportAboveTheScreen(*window);
    ASSERT_EQ(s->dialog->geometry().top(), -40) << "the person's move did not reach the dialog";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !due->isActive(); }, 20000)) << "the answer never fell due";
    EXPECT_EQ(s->dialog->geometry().top(), -40) << "the person's move was undone: " << where(*s->dialog);
}

// Mended fault: a place the dialog's own code asked (a file dialog grown
// for its columns, centred anew) stayed the dialog's for every fit within
// the answer's wait, the window system's report there and the person's
// move since notwithstanding: a Save dialog dropped across two screens and
// maximised and restored there was put by its old place's corner onto its
// new screen. Answered, that place is no longer the dialog's.
TEST_F(DialogOnScreenAnswer, APlaceItsOwnCodeAskedIsOnceAnsweredNoLongerWhereAFitStartsFrom) {
    QWindow* window = s->dialog->windowHandle();
    const QRect own(60, 60, 900, 580);
    WindowGeometry::setGeometry(*s->dialog, own);
    QWindowSystemInterface::flushWindowSystemEvents();  // the platform's answer, at the place asked
    ASSERT_EQ(window->geometry(), own) << "never put where its code asked";
    // Moved by the person, within the screen.
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
        window, QRect(10, 10, 900, 580));
    ASSERT_EQ(s->dialog->geometry().topLeft(), QPoint(10, 10)) << "the person's move did not reach the dialog";
    // A panel down the screen's left side: the dialog moved right as far as
    // its frame needs, no further, at the person's height.
    screen.set(QRect(0, 0, 1024, 768), QRect(100, 0, 924, 768));
    ASSERT_TRUE(QTest::qWaitFor([&] { return s->dialog->frameGeometry().left() == 100; }, 10000))
        << where(*s->dialog);
    EXPECT_EQ(s->dialog->geometry().topLeft(), QPoint(s->dialog->geometry().left(), 10))
        << "fitted from the place its code once asked: " << where(*s->dialog);
}

// Found on the roads: a file dialog opening larger than its screen (at
// 200 % on 1024 by 768) is fitted as it shows, before the window manager
// maps it; the X server reports the window at the place asked at once, and
// the window manager, mapping it, now and then put it elsewhere (its title
// bar above the screen), where it stayed: the report before the window
// showed was taken for the window manager's answer. Only a report at the
// place asked once the window shows is: the window manager's own place is
// fitted once the answer is due; a window shown at the place asked and
// then moved by the person stays where they put it.
TEST(DialogOnScreen, AsItShowsADialogTheWindowManagerPutsElsewhereIsFittedAndOneItShowsWhereAskedIsThePersons) {
    SKIP_UNLESS_OFFSCREEN();
    ScreenSetTo screen;
    // The window manager as it maps the window: the window put 40 above
    // the screen's top before it shows, or shown where asked.
    struct Mapper : QObject {
        bool eventFilter(QObject* watched, QEvent* e) override {
            auto* window = static_cast<QWindow*>(watched);
            if (e->type() == QEvent::Expose && window->isExposed() && !mapped) {
                mapped = true;
                if (elsewhere) reportAboveTheScreen(*window);
            }
            return false;
        }
        bool elsewhere = false;
        bool mapped = false;
    };
    for (const bool elsewhere : {true, false}) {
        SCOPED_TRACE(elsewhere ? "put elsewhere as it shows" : "shown where asked, then moved by the person");
        screen.set(QSize(800, 600));
        const auto s = sample(QSize(200, 100));
        s->dialog->resize(1000, 700);
        s->dialog->show();
        const QTimer* due = answerDue(*s->dialog);
        ASSERT_NE(due, nullptr);
        ASSERT_TRUE(due->isActive()) << "no fit asked a place as the dialog showed";
        Mapper mapper;
        mapper.elsewhere = elsewhere;
        QWindow* window = s->dialog->windowHandle();
        window->installEventFilter(&mapper);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(s->dialog.get()));
        window->removeEventFilter(&mapper);
        ASSERT_TRUE(mapper.mapped);
        if (!elsewhere) {
            ASSERT_TRUE(within(*s->dialog)) << where(*s->dialog);
            reportAboveTheScreen(*window);
        }
        ASSERT_EQ(s->dialog->geometry().top(), -40) << where(*s->dialog);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !due->isActive(); }, 20000)) << "the answer never fell due";
        if (elsewhere) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return within(*s->dialog); }, 20000)) << "left " << where(*s->dialog);
        } else {
            EXPECT_EQ(s->dialog->geometry().top(), -40) << "the person's move was undone: " << where(*s->dialog);
        }
    }
}

// Mended fault: a row of its own (a file dialog's Look in: its label, its
// pop-up menu and six buttons) wider than the screen with the menu at a box's
// least stayed so, the dialog beyond the screen's edge; and a refit (the
// screen changed under the dialog) measured the row as the last fit had
// left it, and laid out grew the dialog past the screen again. The menu
// gives way down to its arrow round "…", and keeps within the screen on
// every fit: each fit within one room asks the same least.
TEST(DialogOnScreen, ARowOfALabelAPopUpMenuAndButtonsGivesWayDownToTheMenusArrowOnEveryFit) {
    SKIP_UNLESS_OFFSCREEN();
    ScreenSetTo screen;
    screen.set(QSize(800, 600));
    QDialog dialog;
    auto* grid = new QGridLayout(&dialog);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Look in:"));
    auto* menu = new QComboBox;
    QFont large = menu->font();
    large.setPixelSize(60);  // a box's least, three lines, is then well above its arrow's room
    menu->setFont(large);
    menu->addItem(QStringLiteral("/home/someone/Documents/measurements"));
    row->addWidget(label);
    row->addWidget(menu, 1);
    auto* buttons = new QPushButton(QStringLiteral("Back"));
    row->addWidget(buttons);
    grid->addLayout(row, 0, 0);
    grid->addWidget(new QListView, 1, 0);
    DialogOnScreen::keep(dialog);
    // The button as wide as leaves the menu two lines of the room: more than
    // its arrow and an ellipsis need, less than a box's least.
    const int margins = grid->contentsMargins().left() + grid->contentsMargins().right();
    const int line = QFontMetrics(large).height();
    buttons->setFixedWidth(800 - 20 - margins - label->minimumSizeHint().width() - 2 * row->spacing() - 2 * line);
    const QSize labelLeast = label->minimumSizeHint();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(QTest::qWaitFor([&] { return within(dialog); }, 10000)) << where(dialog);
    EXPECT_LT(menu->minimumWidth(), 2 * line) << "the menu did not give way below a box's least";
    // Fitted again as the screen changes under it, the row measured anew.
    for (const QSize& size : {QSize(790, 600), QSize(800, 590), QSize(795, 600)}) {
        screen.set(size);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.screen()->availableGeometry().size() == size; }, 10000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return within(dialog) && dialog.frameGeometry().width() <= size.width(); }, 10000))
            << "refitted on " << size.width() << "x" << size.height() << ": " << where(dialog);
    }
    // Fitted once more, and again, within one room: the same least, within it.
    const QSize room = dialog.screen()->availableGeometry().size();
    for (int fit = 1; fit <= 3; ++fit)
        EXPECT_LE(LeastSizeRoom::fitWithin(dialog, room).width(), room.width()) << "fit " << fit;
    EXPECT_GE(label->width(), labelLeast.width()) << "the label was cut";
}

// The window manager's frame as the platform reports it while the test
// lasts: on X11 made 1 by 1 at the dialog's corner (its right and bottom
// some thousand below 0) until `framed`, then `whole`.
struct FrameBeingMade {
    explicit FrameBeingMade(const QMargins& frame) : whole(frame) {
        Screens::setFrameReport([this](const QWidget& w) -> std::optional<QMargins> {
            if (!w.isVisible()) return std::nullopt;
            if (framed) return whole;
            return QMargins(0, 0, 1 - w.width(), 1 - w.height());
        });
    }
    ~FrameBeingMade() { Screens::setFrameReport({}); }
    FrameBeingMade(const FrameBeingMade&) = delete;
    FrameBeingMade& operator=(const FrameBeingMade&) = delete;
    QMargins whole;
    bool framed = false;
};

// Mended fault: on X11 the window manager creates a window's frame 1 by 1
// at the window's corner and sizes it after. The dialog's own frame read
// meanwhile (its right and bottom some thousand below 0) made the fit at a
// change of the screen's mode take the screen for that much larger: a
// dialog of 1022 by 743 kept its size on 800 by 600. And the whole frame's
// coming was fitted for only as the dialog moved or was activated, and
// only where the widget's copy of the frame had changed, which Qt takes
// only as the dialog moves or resizes: a window manager maps a window once
// framed, which may come with neither.
TEST(DialogOnScreen, AFrameStillBeingMadeMisleadsNoFitAndTheWholeFrameIsFittedForAsItComes) {
    SKIP_UNLESS_OFFSCREEN();
    ScreenSetTo screen;
    screen.set(QSize(1024, 768));
    // A title bar of 18 over a border of 2, as wide as the offscreen
    // platform's own border, which it keeps on the screen.
    FrameBeingMade frame(QMargins(2, 20, 2, 2));
    QMargins& whole = frame.whole;
    bool& framed = frame.framed;
    const auto s = sample(QSize(200, 100));
    s->dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s->dialog.get()));
    s->dialog->setGeometry(1, 20, 1022, 743);
    ASSERT_TRUE(QTest::qWaitFor([&] { return s->dialog->geometry() == QRect(1, 20, 1022, 743); }, 10000))
        << "a dialog that fits was moved or resized";
    // No larger than the screen (the platform keeps its own border on it).
    const auto noLarger = [&] {
        const QSize area = s->dialog->screen()->availableGeometry().size();
        return s->dialog->width() <= area.width() && s->dialog->height() <= area.height();
    };
    const auto inside = [&](const QMargins& frame) {
        return s->dialog->screen()->availableGeometry().contains(s->dialog->geometry().marginsAdded(frame));
    };
    const auto at = [&] {
        const QRect g = s->dialog->geometry();
        return "the dialog at " + std::to_string(g.x()) + "," + std::to_string(g.y()) + " " + std::to_string(g.width()) +
               "x" + std::to_string(g.height());
    };
    screen.set(QSize(800, 600));
    EXPECT_TRUE(QTest::qWaitFor(noLarger, 10000)) << "on 800 by 600: " << at();
    // Told again of its old size (the window manager's answer to an ask of
    // before), the frame still being made.
    s->dialog->resize(1022, 743);
    EXPECT_TRUE(QTest::qWaitFor(noLarger, 10000)) << "grown back: " << at();
    // The frame whole and the dialog shown by the window system, as the
    // window manager maps it once framed (no move, no resize, no
    // activation): fitted for it.
    framed = true;
    QWindow* window = s->dialog->windowHandle();
    QWindowSystemInterface::handleExposeEvent(window, QRegion(QRect(QPoint(), window->size())));
    QWindowSystemInterface::flushWindowSystemEvents();
    EXPECT_TRUE(QTest::qWaitFor([&] { return inside(whole); }, 10000)) << "framed: " << at();
    // Its frame changed (a title bar grown) as it is activated.
    whole.setTop(40);
    QWindowSystemInterface::handleWindowActivated(nullptr);
    QWindowSystemInterface::handleWindowActivated(window, Qt::ActiveWindowFocusReason);
    QWindowSystemInterface::flushWindowSystemEvents();
    EXPECT_TRUE(QTest::qWaitFor([&] { return inside(whole); }, 10000)) << "activated: " << at();
    // Resized where its title bar goes above the screen and only the
    // platform's border would fit: judged by its whole frame.
    s->dialog->setGeometry(2, 2, 796, 596);
    EXPECT_TRUE(QTest::qWaitFor([&] { return inside(whole); }, 10000)) << "resized: " << at();
}

// Mended fault: on X11 a dialog read by the window system while its window
// manager made its frame (the frame 1 by 1 at the window's corner) was
// later put back at the place read then, client at 0,0 and frame at
// -1,-20, after its fit had been answered: its title bar above the screen,
// where nothing fitted it again. Put back at that place, or with its title
// bar above the work area anywhere once so read (below a panel too), it is
// fitted again onto the work area.
TEST(DialogOnScreen, ADialogPutBackWhereItWasReadWhileItsFrameWasMadeIsFittedAgain) {
    SKIP_UNLESS_OFFSCREEN();
    const QMargins whole(1, 20, 1, 1);
    const struct {
        const char* what;
        QPoint putBack;
        QRect available;
    } cases[] = {
        {"at the place read", {0, 0}, {0, 0, 1024, 768}},
        {"at the place read, below a panel", {0, 30}, {0, 30, 1024, 738}},
        {"elsewhere, its title bar above the screen", {300, 5}, {0, 0, 1024, 768}},
        {"elsewhere, its title bar over a panel", {300, 40}, {0, 30, 1024, 738}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenSetTo screen;
        screen.set(QRect(0, 0, 1024, 768), c.available);
        FrameBeingMade frame(whole);
        const auto s = sample(QSize(200, 100));
        s->dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(s->dialog.get()));
        QWindow* window = s->dialog->windowHandle();
        const QRect asked = s->dialog->geometry();
        // Read at the work area's corner while the frame is being made.
        QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
            window, QRect(c.available.topLeft(), window->size()));
        // Framed, and reported at the place its fit asked.
        frame.framed = true;
        QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(window, asked);
        const auto inside = [&] { return c.available.contains(s->dialog->geometry().marginsAdded(whole)); };
        ASSERT_TRUE(QTest::qWaitFor(inside, 10000)) << "framed where asked: " << where(*s->dialog);
        // The fits that report asked handled: the whole frame is the one
        // fitted for.
        bool handled = false;
        QTimer::singleShot(0, [&] { handled = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return handled; }, 10000));
        QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
            window, QRect(c.putBack, window->size()));
        EXPECT_TRUE(QTest::qWaitFor(inside, 10000)) << "put back: " << where(*s->dialog);
    }
}

// A dialog its own code grows over a task bar, still within the screen,
// comes back onto the work area: judged by the work area, not the screen.
TEST(DialogOnScreen, ADialogGrownOverATaskBarComesBackOntoTheWorkArea) {
    SKIP_UNLESS_OFFSCREEN();
    ScreenSetTo screen;
    const auto s = sample(QSize(200, 100));
    ASSERT_NO_FATAL_FAILURE(showPlacedOn1024By768(screen, *s));
    screen.set(QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 728));  // a task bar 40 high
    ASSERT_TRUE(QTest::qWaitFor([&] { return within(*s->dialog); }, 10000)) << where(*s->dialog);
    s->dialog->resize(s->dialog->width(), s->dialog->height() + 20);
    ASSERT_LE(s->dialog->frameGeometry().bottom(), 767) << "grown past the screen, not only over the task bar";
    EXPECT_TRUE(QTest::qWaitFor([&] { return within(*s->dialog); }, 10000)) << "grown: " << where(*s->dialog);
}

// Mended fault: at 200 % on 1024 by 768 at 22 pt bold and more, a file
// dialog's Look in row (its label, its box at its least and six buttons)
// was wider than the screen, and the dialog with it. A row that may stack
// puts its buttons on a row of their own below where it is too wide, and
// back beside the box as the screen has room again; where another row is
// the wider one it stays as it is, as stacking would only make the dialog
// taller.
TEST(DialogOnScreen, ARowThatMayStackPutsItsButtonsBelowWhereTooWideAndBackWhereThereIsRoom) {
    SKIP_UNLESS_OFFSCREEN();
    const struct {
        int other;  // the width of a button on a row of its own (0: none)
        bool stacks;
    } cases[] = {{0, true}, {600, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("another row " + std::to_string(c.other) + " wide");
        ScreenSetTo screen;
        screen.set(QSize(800, 600));
        QDialog dialog;
        auto* grid = new QGridLayout(&dialog);
        auto* lookIn = new QHBoxLayout;
        lookIn->addWidget(new QLabel(QStringLiteral("Look in:")));
        auto* menu = new QComboBox;
        menu->addItem(QStringLiteral("/home/someone/Documents/measurements"));
        lookIn->addWidget(menu, 1);
        auto* tools = new QHBoxLayout;
        std::vector<QPushButton*> buttons;
        for (int i = 0; i < 6; ++i) {
            buttons.push_back(new QPushButton(QString::number(i)));
            buttons.back()->setFixedSize(70, 30);
            tools->addWidget(buttons.back());
        }
        tools->addStretch();
        auto* top = new QBoxLayout(QBoxLayout::LeftToRight);
        top->addLayout(lookIn, 1);
        top->addLayout(tools);
        LeastSizeRoom::mayStack(*top);
        grid->addLayout(top, 0, 0);
        grid->addWidget(new QListView, 1, 0);
        if (c.other) {
            auto* wide = new QPushButton(QStringLiteral("Cancel"));
            wide->setFixedWidth(c.other);
            grid->addWidget(wide, 2, 0);
        }
        DialogOnScreen::keep(dialog);
        // Whether the buttons lie below the box, each whole at its own size.
        const auto below = [&] {
            const QRect box(menu->mapTo(&dialog, QPoint()), menu->size());
            return buttons.front()->mapTo(&dialog, QPoint()).y() >= box.bottom();
        };
        const auto beside = [&] {
            const QRect box(menu->mapTo(&dialog, QPoint()), menu->size());
            const int y = buttons.front()->mapTo(&dialog, QPoint()).y();
            return y >= box.top() - 30 && y <= box.bottom() && buttons.back()->width() == 70;
        };
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_TRUE(QTest::qWaitFor([&] { return within(dialog) && beside(); }, 10000)) << where(dialog);
        // The row alone, side by side, is wider than 520 with its box at its
        // least (six buttons of 70); stacked, it is not.
        screen.set(QSize(520, 600));
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.screen()->availableGeometry().width() == 520; }, 10000));
        if (c.stacks) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return within(dialog) && below(); }, 10000))
                << "not stacked within the screen: " << where(dialog);
            for (QPushButton* b : buttons) EXPECT_EQ(b->size(), QSize(70, 30));
            // Its buttons below, the box has its own least back.
            EXPECT_EQ(menu->minimumWidth(), 0) << "the box kept the least it gave up beside the buttons";
        } else {
            // Fitted down to the other row's least (from the 800 it had), the
            // row still side by side.
            EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.width() <= c.other + 40; }, 10000)) << where(dialog);
            EXPECT_TRUE(beside()) << "stacked, where another row is the widest";
        }
        screen.set(QSize(800, 600));
        EXPECT_TRUE(QTest::qWaitFor([&] { return within(dialog) && beside(); }, 10000))
            << "the buttons did not come back beside the box: " << where(dialog);
    }
}

}  // namespace
