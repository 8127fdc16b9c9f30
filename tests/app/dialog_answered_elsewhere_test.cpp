// A dialog kept on its screen (app/dialog_on_screen.h) whose window system
// answers the place a fit asked with another (icewm maps a window a title
// bar lower than asked), on the offscreen platform's screen set to 1024 by
// 768, its window manager played through the platform's queue of reports:
// - the person's move after that answer, partly off the screen, stays once
//   the answer is due (it was fitted back onto the screen then, 2.1 s
//   after the ask: under icewm every dialog dragged half off the screen's
//   edge within that time came back);
// - the answer itself (the first report once framed), off the screen, is
//   fitted again once due, also after a move of the dialog's own code;
// - a window framed where it last was, with no move reported (the widget's
//   copy keeping the place asked), is fitted from its window's place.
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QListView>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>
#include <qpa/qwindowsysteminterface_p.h>

#include "app/dialog_on_screen.h"
#include "app/screens.h"
#include "app/window_geometry.h"
#include "support/screen_set_to.h"

namespace {

std::string text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

void queuedFitsRun(QDialog& dialog) {
    if (QObject* keeper = dialog.findChild<QObject*>(QStringLiteral("dialogOnScreen")))
        QCoreApplication::sendPostedEvents(keeper);
    QWindowSystemInterface::flushWindowSystemEvents();
}

// The platform's reports of the window's place queued so far, dropped: the
// window manager never puts it where asked.
void unanswered(QWindow& window) {
    using Q = QWindowSystemInterfacePrivate;
    for (;;) {
        Q::WindowSystemEvent* report = nullptr;
        for (Q::WindowSystemEvent* e = Q::peekWindowSystemEvent(Q::GeometryChange); e && !report;
             e = Q::peekWindowSystemEvent(Q::GeometryChange)) {
            if (static_cast<Q::GeometryChangeEvent*>(e)->window == &window) report = e;
            else break;
        }
        if (!report) return;
        Q::removeWindowSystemEvent(report);
    }
}

// The window put where the window manager or the person puts it.
void reportedAt(QWindow& window, const QRect& g) {
    QWindowSystemInterface::handleGeometryChange(&window, g);
    QWindowSystemInterface::flushWindowSystemEvents();
}

// The frame the test reports for its windows, the platform's again at the end.
struct FrameReport {
    explicit FrameReport(std::function<std::optional<QMargins>(const QWidget&)> report) {
        Screens::setFrameReport(std::move(report));
    }
    ~FrameReport() { Screens::setFrameReport({}); }
};

// A dialog of a list, kept on its screen, shown 500 wide and as tall as
// given, its first fits run: its window, and the timer of the answer due.
struct Shown {
    QWindow* window = nullptr;
    QTimer* answerDue = nullptr;
};
void keepAndShow(QDialog& dialog, int height, Shown& shown) {
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QListView);
    DialogOnScreen::keep(dialog);
    dialog.resize(500, height);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    queuedFitsRun(dialog);
    shown.window = dialog.windowHandle();
    ASSERT_TRUE(shown.window && shown.window->handle());
    shown.answerDue = dialog.findChild<QTimer*>(QStringLiteral("answerDue"));
    ASSERT_TRUE(shown.answerDue);
}

TEST(DialogAnsweredElsewhere, APersonsMoveAfterTheAnswerStaysAndAnAnswerOffTheScreenIsFittedAgain) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "the test plays the window manager through the offscreen platform's window";
    TestSupport::ScreenSetTo screen;
    screen.set(QSize(1024, 768));
    // The window manager's frame, whose title bar (10) a dialog at the
    // top is asked below.
    const QMargins frame(2, 10, 2, 2);
    bool framing = false;  // the window manager making the frame: none whole yet
    const FrameReport report([&](const QWidget& w) -> std::optional<QMargins> {
        if (!w.isVisible() || framing) return std::nullopt;
        return frame;
    });
    struct Case {
        const char* what;
        int height;        // the dialog's
        bool personMoves;  // partly off the screen, after the answer
    };
    for (const Case& c : {Case{"moved by the person after the answer", 400, true},
                          Case{"answered off the screen (as tall as it)", 768 - 12, false}}) {
        SCOPED_TRACE(c.what);
        QDialog dialog;
        Shown shown;
        ASSERT_NO_FATAL_FAILURE(keepAndShow(dialog, c.height, shown));
        QWindow* window = shown.window;
        QTimer* answerDue = shown.answerDue;
        // Its first place answered, put by the window manager with its
        // title bar above the screen, then fitted (its own code grew it):
        // asked at 10, answered 20 lower.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !answerDue->isActive(); }, 20000));
        reportedAt(*window, QRect(300, 0, 500, c.height));
        ASSERT_TRUE(DialogOnScreen::refit(dialog));
        if (QObject* keeper = dialog.findChild<QObject*>(QStringLiteral("dialogOnScreen")))
            QCoreApplication::sendPostedEvents(keeper);
        ASSERT_TRUE(answerDue->isActive()) << "no place asked: " << text(dialog.geometry());
        ASSERT_EQ(dialog.property(WindowGeometry::Asked::kPlace).toPoint(), QPoint(300, 10));
        unanswered(*window);
        if (!c.personMoves) {
            // Read elsewhere first while the window manager made the frame:
            // no answer yet.
            framing = true;
            reportedAt(*window, QRect(300, 50, 500, c.height));
            framing = false;
        }
        reportedAt(*window, QRect(300, 30, 500, c.height));
        ASSERT_EQ(window->position(), QPoint(300, 30));
        if (!c.personMoves) {
            // Its own code's move meanwhile (answered where it asked) is no
            // person's: the answer is still fitted once due.
            WindowGeometry::setGeometry(dialog, dialog.geometry().translated(10, 0));
            QWindowSystemInterface::flushWindowSystemEvents();
            ASSERT_EQ(window->position(), QPoint(310, 30));
        }
        const qint64 askedAt = dialog.property(WindowGeometry::Asked::kAt).toLongLong();
        if (c.personMoves) {
            // Dragged by the person half off the bottom right corner, before
            // the answer is due.
            const QRect theirs(700, 600, 500, c.height);
            reportedAt(*window, theirs);
            ASSERT_EQ(dialog.geometry(), theirs) << "the person's move did not reach the dialog";
            ASSERT_TRUE(QTest::qWaitFor([&] { return !answerDue->isActive(); }, 20000));
            queuedFitsRun(dialog);
            EXPECT_EQ(dialog.geometry(), theirs) << "the person's move was undone: " << text(dialog.geometry());
            EXPECT_EQ(WindowGeometry::place(dialog), theirs.topLeft()) << "the program takes it for elsewhere";
        } else {
            // Its foot past the screen at the window manager's answer: asked
            // again once the answer is due.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !answerDue->isActive(); }, 20000));
            queuedFitsRun(dialog);
            EXPECT_NE(dialog.property(WindowGeometry::Asked::kAt).toLongLong(), askedAt)
                << "the answer off the screen was never fitted again: " << text(dialog.geometry());
        }
    }
}

// The window manager framing the dialog at the place the window was last
// reported at (its title bar above the screen), the place the program then
// asked never come to it, reported as Qt's X11 platform reports it: the
// platform window's geometry set, and no report delivered, its last being
// that place (under openbox a window framed at the place it was made at
// came as a resize alone). The widget's copy keeps the place asked, on the
// screen; once the answer is due the dialog is fitted from where its window
// is, and asked there even where the widget's copy has the place already.
TEST(DialogAnsweredElsewhere, ADialogFramedWhereItLastWasWithNoMoveReportedIsFittedOnceDue) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "the test plays the window manager through the offscreen platform's window";
    TestSupport::ScreenSetTo screen;
    screen.set(QSize(1024, 768));
    const QMargins frame(1, 20, 1, 5);
    const FrameReport report([&](const QWidget& w) -> std::optional<QMargins> {
        if (!w.isVisible()) return std::nullopt;
        return frame;
    });
    QDialog dialog;
    Shown shown;
    ASSERT_NO_FATAL_FAILURE(keepAndShow(dialog, 300, shown));
    QWindow* window = shown.window;
    QTimer* answerDue = shown.answerDue;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answerDue->isActive(); }, 20000));
    // Reported at the screen's corner, its frame's top above the screen:
    // fitted, the ask's answer held back.
    const QRect corner(QPoint(0, 0), dialog.size());
    reportedAt(*window, corner);
    ASSERT_TRUE(DialogOnScreen::refit(dialog));
    queuedFitsRun(dialog);
    ASSERT_TRUE(answerDue->isActive()) << "no place asked: " << text(dialog.geometry());
    const QRect asked = dialog.geometry();
    ASSERT_TRUE(QRect(0, 0, 1024, 768).contains(asked.marginsAdded(frame))) << text(asked);
    unanswered(*window);
    // Framed where it was: the platform's geometry that place again, with
    // nothing reported (nothing changed since the last report).
    window->handle()->QPlatformWindow::setGeometry(corner);
    QWindowSystemInterface::flushWindowSystemEvents();
    ASSERT_EQ(window->geometry(), corner);
    ASSERT_EQ(dialog.geometry(), asked) << "the widget's copy followed the window";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answerDue->isActive(); }, 20000));
    queuedFitsRun(dialog);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QWindowSystemInterface::flushWindowSystemEvents();
        return QRect(0, 0, 1024, 768).contains(window->geometry().marginsAdded(frame));
    }, 20000)) << "the frame stays at " << text(window->geometry().marginsAdded(frame));
}

}  // namespace
