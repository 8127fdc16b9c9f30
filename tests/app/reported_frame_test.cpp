// A window's frame read as the window system last reported it: a frame
// that comes with no move and no resize of the window (a window manager
// framing a window it maps) is read at once, though the widget's own copy
// of it, which the toolkit takes only as the window moves or resizes, still
// holds the frame from before, and a dialog kept on its screen is fitted
// for it. The offscreen platform's windows have a border of 2 unless they
// ask for none; the dialog shows asking for none, then its window asks for
// its border again as the window system keeps its place and size. A report
// with a side below 0 is no frame yet.
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <optional>
#include <string>

#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include "app/dialog_on_screen.h"
#include "app/screens.h"
#include "support/screen_set_to.h"

namespace {

TEST(ReportedFrame, AFrameThatComesWithNoMoveOrResizeIsReadAtOnceAndTheDialogIsFittedForIt) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "the test makes the window system's frame come, which a window manager holds on a display";
    TestSupport::ScreenSetTo screen;
    screen.set(QSize(1024, 768));
    QDialog dialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    DialogOnScreen::keep(dialog);
    dialog.setGeometry(100, 568, 400, 200);  // its bottom on the screen's
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QWindow* window = dialog.windowHandle();
    ASSERT_TRUE(window && window->handle());
    ASSERT_EQ(window->frameMargins(), QMargins());
    ASSERT_EQ(Screens::reportedFrame(dialog), std::nullopt);
    ASSERT_EQ(dialog.geometry(), QRect(100, 568, 400, 200)) << "a frameless dialog on its screen is left where it is";

    // The frame comes: the window system reports the window again where it
    // was, as large, and shows it.
    window->setFlags(window->flags() & ~Qt::FramelessWindowHint);
    window->handle()->setGeometry(window->geometry());
    QWindowSystemInterface::flushWindowSystemEvents();
    const QMargins frame = window->frameMargins();
    ASSERT_FALSE(frame.isNull()) << "the offscreen platform gave the window no frame";
    EXPECT_EQ(Screens::reportedFrame(dialog), frame);

    const auto fitted = [&] {
        return dialog.screen()->availableGeometry().contains(dialog.geometry().marginsAdded(window->frameMargins()));
    };
    EXPECT_TRUE(QTest::qWaitFor(fitted, 10000))
        << "the dialog at " << dialog.geometry().x() << "," << dialog.geometry().y() << " "
        << dialog.geometry().width() << "x" << dialog.geometry().height() << " with a frame of " << frame.top()
        << " kept it off its 1024x768 screen";
}

}  // namespace

// A frame lies round its window: a report with any side below 0 (a frame
// still being made, read against the window's size) or with none is no
// frame yet, each side told alone.
TEST(ReportedFrame, AReportWithAnySideBelowZeroOrNoneIsNoFrameYet) {
    QDialog dialog;
    std::optional<QMargins> report;
    Screens::setFrameReport([&](const QWidget&) { return report; });
    struct Unreport {
        ~Unreport() { Screens::setFrameReport({}); }
    } unreport;
    const struct {
        std::optional<QMargins> reported;
        std::optional<QMargins> read;
    } cases[] = {
        {QMargins(2, 20, 2, 2), QMargins(2, 20, 2, 2)},
        {QMargins(0, 24, 0, 0), QMargins(0, 24, 0, 0)},
        {QMargins(-1, 20, 2, 2), std::nullopt},
        {QMargins(2, -20, 2, 2), std::nullopt},
        {QMargins(2, 20, -1023, 2), std::nullopt},
        {QMargins(2, 20, 2, -767), std::nullopt},
        {QMargins(), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        report = c.reported;
        EXPECT_EQ(Screens::reportedFrame(dialog), c.read)
            << (c.reported ? std::to_string(c.reported->left()) + "," + std::to_string(c.reported->top()) + "," +
                                 std::to_string(c.reported->right()) + "," + std::to_string(c.reported->bottom())
                           : std::string("none"));
    }
}
