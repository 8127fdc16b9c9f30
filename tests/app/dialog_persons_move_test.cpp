// A person's own move and size of a dialog kept on its screen
// (app/dialog_on_screen.h) are theirs, on the offscreen platform's screen
// set to 1024 by 768, its window manager played through the platform
// window: a dialog the person put partly off the screen, then maximised
// and restored, is as the window system maximised it meanwhile, and comes
// back where and as large as they had it, whether its frame stays as it
// was while maximised or loses its borders (as openbox's does), and
// whichever of the restored place and the restored state the window
// system reports first, also one the window system read while its window
// manager made its frame, its frame read as it was before the maximise too
// (its title bar then seeming above the screen), and its restored place
// reported at the maximised size, the maximised frame read only then; one
// whose screen shrank while it was maximised comes back within the new
// screen as large as they had it. The file dialogs themselves are judged in
// the real program (file_dialog_on_screen_test.cpp), on two screens too.
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QListView>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <memory>
#include <optional>
#include <string>

#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include "app/dialog_on_screen.h"
#include "app/screens.h"
#include "app/window_geometry.h"
#include "support/screen_set_to.h"

namespace {

std::string text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// A dialog of a list, 500 by 400, kept on its screen, shown.
std::unique_ptr<QDialog> shownDialog() {
    auto dialog = std::make_unique<QDialog>();
    auto* layout = new QVBoxLayout(dialog.get());
    layout->addWidget(new QListView);
    DialogOnScreen::keep(*dialog);
    dialog->resize(500, 400);
    dialog->show();
    return dialog;
}

// The frame report a test set, taken away as the test ends.
struct FrameReportUndone {
    FrameReportUndone() = default;
    FrameReportUndone(const FrameReportUndone&) = delete;
    FrameReportUndone& operator=(const FrameReportUndone&) = delete;
    ~FrameReportUndone() { Screens::setFrameReport({}); }
};

// Every fit the dialog's keeper has queued, run now.
void queuedFitsRun(QDialog& dialog) {
    if (QObject* keeper = dialog.findChild<QObject*>(QStringLiteral("dialogOnScreen")))
        QCoreApplication::sendPostedEvents(keeper);
    QWindowSystemInterface::flushWindowSystemEvents();
}

// The dialog restored by the window manager: not maximised, of `size`,
// and the fits that asked run.
::testing::AssertionResult restoredAs(QDialog& dialog, const QSize& size) {
    if (!QTest::qWaitFor([&] { return !dialog.isMaximized() && dialog.size() == size; }, 10000))
        return ::testing::AssertionFailure() << "never restored: " << text(dialog.geometry());
    queuedFitsRun(dialog);
    return ::testing::AssertionSuccess();
}

// The dialog dragged by the person to `to`: reported there, and no fit
// moving it back.
::testing::AssertionResult draggedTo(QDialog& dialog, const QRect& to) {
    dialog.windowHandle()->handle()->setGeometry(to);
    QWindowSystemInterface::flushWindowSystemEvents();
    if (!QTest::qWaitFor([&] { return WindowGeometry::place(dialog) == to.topLeft(); }, 20000))
        return ::testing::AssertionFailure() << "the person's move did not reach the dialog: " << text(dialog.geometry());
    queuedFitsRun(dialog);
    if (dialog.geometry() != to)
        return ::testing::AssertionFailure() << "the person's move was undone: " << text(dialog.geometry());
    return ::testing::AssertionSuccess();
}

// Mended fault: a file dialog moved partly off the screen, then maximised
// and restored, came back moved onto the screen (at 0,0 or 604,267) and on
// 1024 by 768 as large as maximised: its restore's resize, partly off the
// screen, was fitted, and so was its frame's change back from the
// maximised one, a fit the restored size had not yet reached.
TEST(DialogPersonsMove, AMaximisedDialogRestoredComesBackWhereAndAsLargeAsThePersonHadIt) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "the test plays the window manager through the offscreen platform's window";
    TestSupport::ScreenSetTo screen;
    screen.set(QSize(1024, 768));
    const QMargins own(2, 20, 2, 2), maximised(0, 19, 0, 0);
    for (const bool bordersGo : {false, true}) {
        SCOPED_TRACE(bordersGo ? "its frame of no borders while maximised" : "its frame the same while maximised");
        // The frame as the window manager makes it (the platform's own where
        // it stays), read as the maximised one a while after the restore
        // where `stale` (X11 reads the frame's extents as their own report
        // comes, after the restored place).
        bool stale = false;
        if (bordersGo)
            Screens::setFrameReport([&](const QWidget& w) -> std::optional<QMargins> {
                if (!w.isVisible()) return std::nullopt;
                return w.isMaximized() || stale ? maximised : own;
            });
        const FrameReportUndone undone;
        const std::unique_ptr<QDialog> shown = shownDialog();
        QDialog& dialog = *shown;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.screen()->availableGeometry().contains(dialog.frameGeometry()); },
                                    10000));
        queuedFitsRun(dialog);
        QWindow* window = dialog.windowHandle();
        ASSERT_TRUE(window && window->handle());
        // Dragged by the person partly off the bottom right corner.
        const QRect theirs(700, 600, dialog.width(), dialog.height());
        window->handle()->setGeometry(theirs);
        QWindowSystemInterface::flushWindowSystemEvents();
        ASSERT_EQ(dialog.geometry(), theirs) << "the person's move did not reach the dialog";
        // The program takes the dialog for where the person put it once no
        // place it asked is still to be answered.
        ASSERT_TRUE(QTest::qWaitFor([&] { return WindowGeometry::place(dialog) == theirs.topLeft(); }, 20000));
        queuedFitsRun(dialog);
        ASSERT_EQ(dialog.geometry(), theirs) << "the person's move was undone: " << text(dialog.geometry());
        const QRect whole = dialog.screen()->availableGeometry() - (bordersGo ? maximised : window->frameMargins());
        for (const bool placeFirst : {true, false}) {
            SCOPED_TRACE(placeFirst ? "its place reported before its state" : "its state reported before its place");
            // Maximised by the window manager.
            if (placeFirst) {
                window->handle()->setWindowState(Qt::WindowMaximized);  // the offscreen platform's order
            } else {
                QWindowSystemInterface::handleWindowStateChanged(window, Qt::WindowMaximized);
                QWindowSystemInterface::handleGeometryChange(window, whole);
            }
            QWindowSystemInterface::flushWindowSystemEvents();
            ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isMaximized(); }, 10000)) << "never maximised";
            const QRect maximisedAt = dialog.geometry();
            queuedFitsRun(dialog);
            EXPECT_EQ(dialog.geometry(), maximisedAt) << "the maximised dialog was fitted: " << text(dialog.geometry());
            // Restored.
            if (placeFirst) {
                window->handle()->setWindowState(Qt::WindowNoState);
            } else {
                stale = true;
                QWindowSystemInterface::handleWindowStateChanged(window, Qt::WindowNoState);
                QWindowSystemInterface::handleGeometryChange(window, theirs);
            }
            QWindowSystemInterface::flushWindowSystemEvents();
            queuedFitsRun(dialog);
            // The frame's own report in, as the window system shows the
            // restored window.
            stale = false;
            QWindowSystemInterface::handleExposeEvent(window, QRegion(QRect(QPoint(), window->size())));
            QWindowSystemInterface::flushWindowSystemEvents();
            ASSERT_TRUE(restoredAs(dialog, theirs.size()));
            EXPECT_EQ(dialog.geometry(), theirs) << "restored at " << text(dialog.geometry());
        }
    }
}

// Found on the roads: the screen changed while the dialog was maximised
// (a smaller mode, a panel) is fitted for once it is restored, which the
// window manager does at the place and size the person had before.
TEST(DialogPersonsMove, ADialogRestoredAfterItsScreenShrankWhileMaximisedIsFittedToIt) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "the test plays the window manager through the offscreen platform's window";
    for (const bool placeFirst : {true, false}) {
        SCOPED_TRACE(placeFirst ? "its restored place reported before its state"
                                : "its restored state reported, and handled, before its place");
        TestSupport::ScreenSetTo screen;
        screen.set(QSize(1024, 768));
        const std::unique_ptr<QDialog> shown = shownDialog();
        QDialog& dialog = *shown;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QWindow* window = dialog.windowHandle();
        ASSERT_TRUE(window && window->handle());
        const QRect theirs(500, 350, dialog.width(), dialog.height());  // on 1024 by 768, not on 800 by 600
        window->handle()->setGeometry(theirs);
        QWindowSystemInterface::flushWindowSystemEvents();
        ASSERT_TRUE(QTest::qWaitFor([&] { return WindowGeometry::place(dialog) == theirs.topLeft(); }, 20000));
        window->handle()->setWindowState(Qt::WindowMaximized);
        QWindowSystemInterface::flushWindowSystemEvents();
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isMaximized(); }, 10000)) << "never maximised";
        screen.set(QSize(800, 600));
        queuedFitsRun(dialog);
        if (placeFirst) {
            window->handle()->setWindowState(Qt::WindowNoState);
            QWindowSystemInterface::flushWindowSystemEvents();
        } else {
            QWindowSystemInterface::handleWindowStateChanged(window, Qt::WindowNoState);
            QWindowSystemInterface::flushWindowSystemEvents();
            queuedFitsRun(dialog);
            QWindowSystemInterface::handleGeometryChange(window, theirs);
            QWindowSystemInterface::flushWindowSystemEvents();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isMaximized(); }, 10000)) << "never restored";
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return dialog.screen()->availableGeometry().contains(dialog.frameGeometry()); }, 10000))
            << "restored at " << text(dialog.geometry()) << " on 800 by 600";
    }
}

// Found on the roads: under a machine loaded far past its cores, a file
// dialog read by the window system while openbox made its frame, then
// dropped by the person across two screens (partly off its own), maximised
// and restored there, came back moved wholly onto its screen: the maximised
// dialog's title bar, at the screen's top, was taken for one put above the
// screen by the place read while its frame was made, and fitted for as it
// was restored. A maximised dialog is the window manager's; restored, it is
// where the person had it.
TEST(DialogPersonsMove, ADialogReadWhileItsFrameWasMadeComesBackWhereThePersonHadItAfterAMaximise) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "the test plays the window manager through the offscreen platform's window";
    TestSupport::ScreenSetTo screen;
    screen.set(QSize(1024, 768));
    // The frame 1 by 1 at the window's corner until the window manager has
    // made it, then its own, kept while maximised (openbox keeps the title
    // bar).
    bool framed = false;
    const QMargins own(1, 20, 1, 5);
    Screens::setFrameReport([&](const QWidget& w) -> std::optional<QMargins> {
        if (!w.isVisible()) return std::nullopt;
        return framed ? own : QMargins(0, 0, 1 - w.width(), 1 - w.height());
    });
    const FrameReportUndone undone;
    const std::unique_ptr<QDialog> shown = shownDialog();
    QDialog& dialog = *shown;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QWindow* window = dialog.windowHandle();
    ASSERT_TRUE(window && window->handle());
    const QRect asked = window->geometry();
    // Read at the screen's corner while the frame is being made, then
    // framed where it was.
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
        window, QRect(QPoint(0, 0), window->size()));
    framed = true;
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(window, asked);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return dialog.screen()->availableGeometry().contains(dialog.geometry().marginsAdded(own)); }, 10000))
        << "never framed on the screen: " << text(dialog.geometry());
    queuedFitsRun(dialog);
    // Dropped by the person partly off the screen's right edge.
    const QRect theirs(800, 200, dialog.width(), dialog.height());
    ASSERT_TRUE(draggedTo(dialog, theirs));
    // Maximised by the window manager, its title bar at the screen's top.
    window->handle()->setWindowState(Qt::WindowMaximized);
    QWindowSystemInterface::flushWindowSystemEvents();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isMaximized(); }, 10000)) << "never maximised";
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
        window, dialog.screen()->availableGeometry() - own);
    queuedFitsRun(dialog);
    // Restored.
    window->handle()->setWindowState(Qt::WindowNoState);
    QWindowSystemInterface::flushWindowSystemEvents();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isMaximized(); }, 10000)) << "never restored";
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(window, theirs);
    for (int pass = 0; pass < 3; ++pass) queuedFitsRun(dialog);
    EXPECT_EQ(dialog.geometry(), theirs) << "restored at " << text(dialog.geometry());
}


// Found under load: a file dialog dropped across two screens, then
// maximised and restored, came back moved wholly onto one screen (its frame
// at 1024,80 where the person left it at 778,80), or as large as maximised
// with its title bar above the screen (1023,-1 802x606). Its window had been
// read as its frame was made, and the maximise was first reported with the
// frame as it was before (X11 reads the frame's extents as their own report
// comes): its title bar seemed above the screen, which was taken for the
// window system's stale place and fitted, a change held through the
// maximise and so fitted as it was restored, the person's place and all.
// A maximised dialog's place is the window manager's: it comes back where
// and as large as the person had it.
TEST(DialogPersonsMove, ADialogReadAsItsFrameWasMadeThenMaximisedWithItsFrameAsBeforeComesBackWhereThePersonHadIt) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "the test plays the window manager through the offscreen platform's window";
    TestSupport::ScreenSetTo screen;
    screen.set(QSize(1024, 768));
    const QMargins own(1, 20, 1, 5);
    // The frame made 1 by 1 at the window's corner, then whole; read as it
    // was until the maximised one is read anew.
    bool made = false;
    Screens::setFrameReport([&](const QWidget& w) -> std::optional<QMargins> {
        if (!w.isVisible()) return std::nullopt;
        return made ? own : QMargins(0, 0, 1 - w.width(), 1 - w.height());
    });
    const FrameReportUndone undone;
    const std::unique_ptr<QDialog> shown = shownDialog();
    QDialog& dialog = *shown;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QWindow* window = dialog.windowHandle();
    ASSERT_TRUE(window && window->handle());
    // Read by the window system at its place while its frame was made.
    QWindowSystemInterface::handleGeometryChange(window, QRect(window->position() + QPoint(0, 1), window->size()));
    QWindowSystemInterface::flushWindowSystemEvents();
    made = true;
    QWindowSystemInterface::handleExposeEvent(window, QRegion(QRect(QPoint(), window->size())));
    QWindowSystemInterface::flushWindowSystemEvents();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.screen()->availableGeometry().contains(dialog.frameGeometry()); },
                                10000));
    queuedFitsRun(dialog);
    // Dragged by the person partly off the bottom right corner.
    const QRect theirs(700, 600, dialog.width(), dialog.height());
    ASSERT_TRUE(draggedTo(dialog, theirs));
    const QRect whole = dialog.screen()->availableGeometry() - QMargins(0, 19, 0, 0);
    for (const bool placeFirst : {true, false}) {
        SCOPED_TRACE(placeFirst ? "its place reported before its state" : "its state reported before its place");
        // Maximised, the frame read as it was: its title bar above the screen.
        if (placeFirst) {
            window->handle()->setWindowState(Qt::WindowMaximized);  // the offscreen platform's order
        } else {
            QWindowSystemInterface::handleWindowStateChanged(window, Qt::WindowMaximized);  // openbox's
            QWindowSystemInterface::handleGeometryChange(window, whole);
        }
        QWindowSystemInterface::flushWindowSystemEvents();
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isMaximized(); }, 10000)) << "never maximised";
        ASSERT_LT(dialog.geometry().top() - own.top(), 0)
            << "the title bar not above the screen: " << text(dialog.geometry());
        queuedFitsRun(dialog);
        if (placeFirst) {
            window->handle()->setWindowState(Qt::WindowNoState);
        } else {
            QWindowSystemInterface::handleWindowStateChanged(window, Qt::WindowNoState);
            QWindowSystemInterface::handleGeometryChange(window, theirs);
        }
        QWindowSystemInterface::flushWindowSystemEvents();
        ASSERT_TRUE(restoredAs(dialog, theirs.size()));
        EXPECT_EQ(dialog.geometry(), theirs) << "restored at " << text(dialog.geometry());
    }
}

// Found under load: a file dialog dropped across two screens, maximised
// and restored, came back as large as maximised with its title bar above
// the screen (1023,-1 802x606). X11 reported the restored state first,
// then the window at its restored place but still of the maximised size,
// its maximised frame (of no borders) read only then: taken for a new
// frame, it was fitted from that place and size, and the window manager
// took that place and size after its restore. The dialog comes back where
// and as large as the person had it.
TEST(DialogPersonsMove, ADialogRestoredIsNotFittedAtItsMaximisedSizeBeforeItsRestoredSizeIsReported) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "the test plays the window manager through the offscreen platform's window";
    TestSupport::ScreenSetTo screen;
    screen.set(QSize(1024, 768));
    const QMargins own(1, 20, 1, 5), maximised(0, 19, 0, 0);
    bool maximisedRead = false;  // the maximised frame read, from the restore on until the restored size
    Screens::setFrameReport([&](const QWidget& w) -> std::optional<QMargins> {
        if (!w.isVisible()) return std::nullopt;
        return maximisedRead ? maximised : own;
    });
    const FrameReportUndone undone;
    const std::unique_ptr<QDialog> shown = shownDialog();
    QDialog& dialog = *shown;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.screen()->availableGeometry().contains(dialog.frameGeometry()); },
                                10000));
    queuedFitsRun(dialog);
    QWindow* window = dialog.windowHandle();
    ASSERT_TRUE(window && window->handle());
    // Dragged by the person partly off the bottom right corner.
    const QRect theirs(700, 600, dialog.width(), dialog.height());
    ASSERT_TRUE(draggedTo(dialog, theirs));
    // Maximised, the state reported first, as openbox does.
    const QRect whole = dialog.screen()->availableGeometry() - maximised;
    QWindowSystemInterface::handleWindowStateChanged(window, Qt::WindowMaximized);
    QWindowSystemInterface::handleGeometryChange(window, whole);
    QWindowSystemInterface::flushWindowSystemEvents();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isMaximized(); }, 10000)) << "never maximised";
    queuedFitsRun(dialog);
    // Restored: the state, then the restored place at the maximised size,
    // the maximised frame read now.
    maximisedRead = true;
    QWindowSystemInterface::handleWindowStateChanged(window, Qt::WindowNoState);
    QWindowSystemInterface::flushWindowSystemEvents();
    queuedFitsRun(dialog);
    const QRect between(theirs.topLeft(), whole.size());
    QWindowSystemInterface::handleGeometryChange(window, between);
    QWindowSystemInterface::flushWindowSystemEvents();
    queuedFitsRun(dialog);
    // The window manager's restored size, heard where nothing was asked
    // meanwhile; a place and size asked meanwhile it takes after its
    // restore, the one report then heard.
    if (window->geometry() == between) {
        maximisedRead = false;
        QWindowSystemInterface::handleGeometryChange(window, theirs);
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    queuedFitsRun(dialog);
    EXPECT_EQ(dialog.geometry(), theirs) << "restored at " << text(dialog.geometry());
    // Its restored size reported, it is fitted as ever: onto a screen of
    // the very size of its frame, as large as that screen.
    screen.set(theirs.size().grownBy(own));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            queuedFitsRun(dialog);
            return dialog.screen()->availableGeometry().contains(dialog.geometry().marginsAdded(own));
        },
        10000))
        << "left at " << text(dialog.geometry()) << " once restored";
}

// Found on the roads: the screen shrunk (xrandr) while a dialog the person
// had put where the smaller screen does not hold it was maximised under
// openbox, which reports the restored state first, then the restored place
// and size. The fit the change asked ran as the state came, from the
// maximised place and size still reported: where the window manager had not
// maximised it anew for the smaller screen, or its own frame was read by
// then, the maximised size was taken for the dialog's, and its place asked
// from it kept the restored dialog off the new screen (the window manager
// takes an ask after its restore as large as maximised). It comes back
// within the new screen as large as the person had it.
TEST(DialogPersonsMove, ADialogRestoredStateFirstAfterItsScreenShrankWhileMaximisedComesBackWithinItAsLargeAsItWas) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "the test plays the window manager through the offscreen platform's window";
    const QMargins own(1, 20, 1, 5), maximised(0, 19, 0, 0);
    for (const bool maximisedPlaceFirst : {false, true})
        for (const bool anew : {false, true})
        for (const bool ownRead : {false, true}) {
            SCOPED_TRACE(std::string(maximisedPlaceFirst ? "maximised place first" : "maximised state first") +
                         (anew ? ", maximised anew for the smaller screen" : ", left at its maximised size") +
                         (ownRead ? ", its own frame read as the restored state comes"
                                  : ", the maximised frame read until its restored size"));
            TestSupport::ScreenSetTo screen;
            screen.set(QSize(1024, 768));
            // The maximised frame (of no borders, openbox's) while maximised
            // and, where `ownRead` is not, after the restore until its
            // restored size is reported.
            bool maximisedRead = false;
            Screens::setFrameReport([&](const QWidget& w) -> std::optional<QMargins> {
                if (!w.isVisible()) return std::nullopt;
                return w.isMaximized() || maximisedRead ? maximised : own;
            });
            const FrameReportUndone undone;
            const std::unique_ptr<QDialog> shown = shownDialog();
            QDialog& dialog = *shown;
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return dialog.screen()->availableGeometry().contains(dialog.geometry().marginsAdded(own)); },
                10000));
            queuedFitsRun(dialog);
            QWindow* window = dialog.windowHandle();
            ASSERT_TRUE(window && window->handle());
            const QRect theirs(500, 350, dialog.width(), dialog.height());  // on 1024 by 768, not on 800 by 600
            ASSERT_TRUE(draggedTo(dialog, theirs));
            // Maximised, its state reported first (openbox's order) or its
            // place.
            const QRect whole = dialog.screen()->availableGeometry() - maximised;
            if (maximisedPlaceFirst) QWindowSystemInterface::handleGeometryChange(window, whole);
            QWindowSystemInterface::handleWindowStateChanged(window, Qt::WindowMaximized);
            if (!maximisedPlaceFirst) QWindowSystemInterface::handleGeometryChange(window, whole);
            QWindowSystemInterface::flushWindowSystemEvents();
            ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isMaximized(); }, 10000)) << "never maximised";
            queuedFitsRun(dialog);
            screen.set(QSize(800, 600));
            queuedFitsRun(dialog);
            if (anew) {
                QWindowSystemInterface::handleGeometryChange(window, dialog.screen()->availableGeometry() - maximised);
                QWindowSystemInterface::flushWindowSystemEvents();
                queuedFitsRun(dialog);
            }
            const QRect whileMaximised = window->geometry();
            // Restored: the state, its fits handled, then the restored place
            // and size, where nothing was asked meanwhile; a place and size
            // asked meanwhile the window manager takes after its restore.
            maximisedRead = !ownRead;
            QWindowSystemInterface::handleWindowStateChanged(window, Qt::WindowNoState);
            QWindowSystemInterface::flushWindowSystemEvents();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isMaximized(); }, 10000)) << "never restored";
            queuedFitsRun(dialog);
            maximisedRead = false;
            if (window->geometry() == whileMaximised) {
                QWindowSystemInterface::handleGeometryChange(window, theirs);
                QWindowSystemInterface::flushWindowSystemEvents();
            }
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    queuedFitsRun(dialog);
                    return dialog.screen()->availableGeometry().contains(dialog.geometry().marginsAdded(own));
                },
                10000))
                << "restored at " << text(dialog.geometry()) << " on 800 by 600";
            EXPECT_EQ(dialog.size(), theirs.size()) << "restored at " << text(dialog.geometry());
        }
}

// A dialog as large as its screen's area (sized or fitted to it),
// minimised while its screen shrank, is fitted for the smaller screen once
// restored, where the window manager reports no place nor size: a
// minimised dialog's size is its own, never taken for the one the window
// manager gives it maximised, which is not fitted until its restored size
// comes.
TEST(DialogPersonsMove, ADialogAsLargeAsItsScreenRestoredFromMinimisedAfterItsScreenShrankIsFittedToIt) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "the test plays the window manager through the offscreen platform's window";
    TestSupport::ScreenSetTo screen;
    screen.set(QSize(1024, 768));
    const std::unique_ptr<QDialog> shown = shownDialog();
    QDialog& dialog = *shown;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QWindow* window = dialog.windowHandle();
    ASSERT_TRUE(window && window->handle());
    // Sized by the person to the whole area, as the window manager reports
    // it (the offscreen platform keeps a border of its own on the screen).
    const QRect whole = dialog.screen()->availableGeometry() - window->frameMargins();
    QWindowSystemInterface::handleGeometryChange(window, whole);
    QWindowSystemInterface::flushWindowSystemEvents();
    ASSERT_TRUE(QTest::qWaitFor([&] { return WindowGeometry::place(dialog) == whole.topLeft(); }, 20000));
    queuedFitsRun(dialog);
    ASSERT_EQ(dialog.geometry(), whole) << "the person's size was undone: " << text(dialog.geometry());
    QWindowSystemInterface::handleWindowStateChanged(window, Qt::WindowMinimized);
    QWindowSystemInterface::flushWindowSystemEvents();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isMinimized(); }, 10000)) << "never minimised";
    queuedFitsRun(dialog);
    screen.set(QSize(800, 600));
    queuedFitsRun(dialog);
    // Restored as it was, no place nor size reported.
    QWindowSystemInterface::handleWindowStateChanged(window, Qt::WindowNoState);
    QWindowSystemInterface::flushWindowSystemEvents();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isMinimized(); }, 10000)) << "never restored";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            queuedFitsRun(dialog);
            return dialog.screen()->availableGeometry().contains(dialog.frameGeometry());
        },
        10000))
        << "restored at " << text(dialog.geometry()) << " on 800 by 600";
}

}  // namespace
