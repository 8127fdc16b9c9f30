// Where a dialog kept on its screen first shows (app/first_place.h,
// app/dialog_on_screen.h), on the offscreen platform's screen set to
// 1920 by 1080: centred over the window it is for (the program's active
// window, its parent's where it has one, else the window in front), then
// moved up or left only as far as its frame needs to lie on the screen;
// one its caller placed stays there. The file dialogs themselves are
// judged in the real program (file_dialog_on_screen_test.cpp).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QListView>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <string>

#include <qpa/qwindowsysteminterface.h>

#include "app/dialog_on_screen.h"
#include "app/window_registry.h"
#include "support/screen_set_to.h"

namespace {

std::string text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// A program window shown at the place.
std::unique_ptr<QWidget> windowAt(const QRect& place, const char* title) {
    auto w = std::make_unique<QWidget>();
    w->setWindowTitle(QString::fromLatin1(title));
    w->setGeometry(place);
    w->show();
    return w;
}

TEST(FirstPlace, ADialogFirstShowsCentredOverTheWindowItIsForThenWithinItsScreen) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "the test sets the screen's size, which a display holds";
    TestSupport::ScreenSetTo screen;
    screen.set(QSize(1920, 1080));
    const QSize size(600, 400);
    enum class For { Active, Parent, Front };
    const struct Case {
        const char* what;
        For by;
        QRect window;    // the window it is for
        QRect placed;    // where its caller put it (empty: nowhere)
        QRect expected;  // the dialog's own place; empty: centred over the window
    } cases[] = {
        {"over the active window, off the screen's centre", For::Active, {200, 150, 400, 300}, {}, {}},
        {"over RGB vs RGB as the issue met it", For::Active, {565, 273, 790, 534}, {}, {}},
        {"over its parent's window, another active", For::Parent, {1100, 500, 500, 400}, {}, {}},
        {"over the window in front, none active", For::Front, {300, 600, 500, 300}, {}, {}},
        // Centred, its frame (the offscreen platform's border of 2) would end
        // past the right and bottom edges: moved up and left to them.
        {"over a window in the bottom right corner", For::Active, {1500, 800, 400, 250}, {}, {1318, 678, 600, 400}},
        {"placed by its caller", For::Active, {200, 150, 400, 300}, {900, 100, 600, 400}, {900, 100, 600, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto window = windowAt(c.window, "for");
        // Another window, active where the dialog is for its parent's.
        const auto other = windowAt(QRect(20, 700, 300, 200), "other");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()) && QTest::qWaitForWindowExposed(other.get()));
        QWidget* active = c.by == For::Parent ? other.get() : window.get();
        if (c.by == For::Front) {
            QWindowSystemInterface::handleWindowActivated(nullptr);
            QWindowSystemInterface::flushWindowSystemEvents();
            ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; }, 10000));
            WindowRegistry::instance().bringToFront(other.get());
            WindowRegistry::instance().bringToFront(window.get());
        } else {
            active->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(active));
        }
        QDialog dialog(c.by == For::Parent ? window.get() : nullptr, Qt::Dialog);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QListView);
        DialogOnScreen::keep(dialog);
        dialog.resize(size);
        if (!c.placed.isEmpty()) dialog.setGeometry(c.placed);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QRect expected = c.expected;
        if (expected.isEmpty()) {
            expected = QRect(QPoint(), size);
            expected.moveCenter(c.window.center());
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.geometry() == expected; }, 10000))
            << "the dialog at " << text(dialog.geometry()) << ", not " << text(expected) << ", the window at "
            << text(window->geometry());
        // Every fit its showing asked has come, and left it there.
        if (QObject* keeper = dialog.findChild<QObject*>(QStringLiteral("dialogOnScreen")))
            QCoreApplication::sendPostedEvents(keeper);
        EXPECT_EQ(dialog.geometry(), expected) << "moved after its showing to " << text(dialog.geometry());
        EXPECT_TRUE(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
        WindowRegistry::instance().remove(window.get());
        WindowRegistry::instance().remove(other.get());
    }
}

}  // namespace
