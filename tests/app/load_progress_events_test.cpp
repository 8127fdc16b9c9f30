// What a long load lets in before its progress shows: the program's own
// events (a timer here, as the windows' painting and the window manager's
// requests are) come in between its steps, a few times a second, and start
// no other long work; a person's key and an input method's text for a box
// wait for the load's end, then reach the box. The load's times are read
// from a clock the test drives.
// Mended fault: the load let no event in before its progress showed, so
// that its windows were neither painted nor answered the desktop for a
// second.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

#include "app/load_progress.h"
#include "platform/busy_work.h"
#include "support/hook_scope.h"
#include "support/input_method.h"
#include "support/load_clock.h"

namespace {

// The box shown in a window of its own, the active one, with the keys.
void giveKeys(QLineEdit& box) {
    box.show();
    box.activateWindow();
    box.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
}

// The key pressed and released on the box's window, into the window
// system's queue, as a person's key waits there.
void keyQueued(QLineEdit& box, Qt::Key key, const QString& text) {
    for (const QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease})
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(box.windowHandle(), t, key,
                                                                                             Qt::NoModifier, text);
}

TEST(LoadProgressEvents, BeforeTheDialogTheProgramsEventsComeInAndThePersonsInputWaitsForTheEnd) {
    TestSupport::LoadClock clock;
    int refusals = 0;
    const TestSupport::HookScope<std::function<void()>> refusal(BusyWork::setRefusal, [&refusals] { ++refusals; });
    QLineEdit box;
    ASSERT_NO_FATAL_FAILURE(giveKeys(box));
    QWidget owner;

    // A key pressed and an input method's text sent as the load runs.
    bool ran = false, turnedAway = false;
    QTimer::singleShot(0, &box, [&] {
        ran = true;
        turnedAway = BusyWork::turnAway();
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("ü"));
        QCoreApplication::sendEvent(&box, &commit);
    });
    {
        LoadProgress load(&owner, QStringLiteral("Loading"), 100);
        keyQueued(box, Qt::Key_A, QStringLiteral("a"));
        // Steps within the dialog's pace let nothing in.
        ASSERT_TRUE(load.advance(0));
        clock.pass(LoadProgress::kLetInEveryMs - 1);
        ASSERT_TRUE(load.advance(1));
        EXPECT_FALSE(ran) << "events let in at every step";
        // The step at its pace lets the timer in, the person's input held.
        clock.pass(LoadProgress::kUpdateEveryMs);
        ASSERT_TRUE(load.advance(2));
        EXPECT_TRUE(ran) << "no event let in before the dialog showed";
        EXPECT_TRUE(turnedAway) << "what came in between the steps could start other long work";
        EXPECT_EQ(refusals, 1);
        EXPECT_FALSE(load.dialog().isVisible());
        EXPECT_EQ(box.text(), QString()) << "a person's input reached the box during the load";
        clock.pass(LoadProgress::kLetInEveryMs);
        ASSERT_TRUE(load.advance(3));
        EXPECT_EQ(box.text(), QString()) << "a person's input reached the box during the load";
    }
    // After the load, both reach the box: the input method's text first,
    // as it came of keys the method had before the key the load held.
    EXPECT_TRUE(QTest::qWaitFor([&box] { return box.text() == QStringLiteral("üa"); }, 30000))
        << "the box holds \"" << box.text().toStdString() << "\", not the input method's text and then the key";
}

// Once the dialog shows, the keys held for another window reach it under
// the dialog and are refused, and so is an input method's text for it, as
// one with them: what it committed before and while the dialog is up. A
// box in a message over the dialog takes its text as ever.
// Mended fault: a window given the keys in the load's first second took
// the input method's commits while the dialog refused its keys (the
// method's BackSpace among them): text typed there ended half in the box.
TEST(LoadProgressEvents, OnceTheDialogShowsTheInputMethodsTextForOtherWindowsIsRefusedWithTheirKeys) {
    TestSupport::LoadClock clock;
    QLineEdit box;
    ASSERT_NO_FATAL_FAILURE(giveKeys(box));
    QWidget owner;
    QTimer::singleShot(0, &box, [&box] { TestSupport::commit(&box, QStringLiteral("ü")); });
    {
        LoadProgress load(&owner, QStringLiteral("Loading"), 100);
        keyQueued(box, Qt::Key_A, QStringLiteral("a"));
        ASSERT_TRUE(load.advance(0));
        clock.pass(LoadProgress::kLetInEveryMs);
        ASSERT_TRUE(load.advance(1));  // the pass: the commit held
        clock.pass(LoadProgress::kShowAfterMs);
        ASSERT_TRUE(load.advance(2));
        ASSERT_TRUE(load.dialog().isVisible());
        // As the input method answers a key typed now.
        TestSupport::preedit(&box, QStringLiteral("´"));
        TestSupport::commit(&box, QStringLiteral("é"));
        EXPECT_EQ(box.text(), QString()) << "the box took an input method's text under the dialog";
        QString typed;
        QTimer::singleShot(0, &owner, [&typed] {
            QDialog message;
            auto* answer = new QLineEdit(&message);
            QTimer::singleShot(0, &message, [&] {
                TestSupport::commit(answer, QStringLiteral("ö"));
                typed = answer->text();
                message.reject();
            });
            message.exec();
        });
        clock.pass(LoadProgress::kUpdateEveryMs);
        ASSERT_TRUE(load.advance(3));
        EXPECT_EQ(typed, QStringLiteral("ö")) << "a message's box over the dialog did not take the text";
    }
    // Text sent after the load reaches the box, and none before it.
    QCoreApplication::postEvent(&box, [] {
        auto* e = new QInputMethodEvent;
        e->setCommitString(QStringLiteral("b"));
        return e;
    }());
    EXPECT_TRUE(QTest::qWaitFor([&box] { return box.text().endsWith(QLatin1Char('b')); }, 30000));
    EXPECT_EQ(box.text(), QStringLiteral("b")) << "text refused with the keys under the dialog reached the box";
}

// A dialog that comes up between the steps (a message of another window's
// timer) runs its own loop of events: it takes the person's input as ever.
TEST(LoadProgressEvents, ADialogBetweenTheStepsTakesAnInputMethodsText) {
    TestSupport::LoadClock clock;
    QWidget owner;
    QString typed;
    QTimer::singleShot(0, &owner, [&] {
        QDialog message;
        auto* answer = new QLineEdit(&message);
        QTimer::singleShot(0, &message, [&] {
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("ü"));
            QCoreApplication::sendEvent(answer, &commit);
            typed = answer->text();
            message.reject();
        });
        message.exec();
    });
    LoadProgress load(&owner, QStringLiteral("Loading"), 100);
    ASSERT_TRUE(load.advance(0));
    clock.pass(LoadProgress::kLetInEveryMs);
    ASSERT_TRUE(load.advance(1));
    EXPECT_EQ(typed, QStringLiteral("ü")) << "the dialog's box did not take the text";
}

}  // namespace
