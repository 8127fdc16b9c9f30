// The progress of a long load: no dialog for a short load, the dialog with
// Cancel once the load has run its minimum duration (shown by the load's
// own steps only, never by a timer), further files joining it, advance()
// false from the moment Cancel is pressed, and a message of the load never
// covered: the progress is hidden while it is up and its clock stands still;
// the keys that answered it do not press Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <algorithm>

#include "app/load_progress.h"
#include "instruments/feedback.h"
#include "platform/message_service.h"
#include "support/dialog_answerer.h"

namespace {

TEST(LoadProgress, AppearsOnlyForALoadOfMoreThanASecondAndStopsOnCancel) {
    QWidget owner;
    {
        LoadProgress quick(&owner, "Loading", 1000);
        for (int i = 0; i < 1000; ++i) ASSERT_TRUE(quick.advance(i));
        EXPECT_FALSE(quick.dialog().isVisible());
    }
    {
        // The next file of a drop joins the same dialog and clock.
        LoadProgress files(&owner, "first", 3);
        files.next("second", 4);
        EXPECT_EQ(files.dialog().maximum(), 7);
        EXPECT_EQ(files.dialog().labelText(), "second");
    }
    LoadProgress slow(&owner, "Loading", 10);
    EXPECT_TRUE(slow.advance(1));
    QThread::msleep(LoadProgress::kShowAfterMs + 100);
    EXPECT_TRUE(slow.advance(2));
    EXPECT_TRUE(slow.dialog().isVisible());
    EXPECT_TRUE(slow.dialog().isModal());
    EXPECT_EQ(slow.dialog().value(), 2);
    int seen = -1;
    LoadProgress::testHook() = [&seen](QProgressDialog& d, int done) {
        seen = done;
        if (done == 3) d.cancel();
    };
    EXPECT_FALSE(slow.advance(3));
    EXPECT_EQ(seen, 3);
    EXPECT_TRUE(slow.cancelled());
    EXPECT_FALSE(slow.advance(4)) << "a cancelled load stays cancelled";
    LoadProgress::testHook() = nullptr;
}

// The event loop runs (as under a message of the load) well past the
// second: no timer shows the dialog; the next step of the load does.
TEST(LoadProgress, OnlyTheLoadsOwnStepsShowTheDialog) {
    QWidget owner;
    LoadProgress progress(&owner, "Loading", 10);
    EXPECT_TRUE(progress.advance(0));
    QTest::qWait(LoadProgress::kShowAfterMs + 500);
    EXPECT_FALSE(progress.dialog().isVisible());
    EXPECT_TRUE(progress.advance(1));
    EXPECT_TRUE(progress.dialog().isVisible());
}

// A real message of a load whose progress is up: the progress goes away
// while the message is up, the message takes the keys (Return presses its
// OK) under the arrow cursor, and the progress comes back with the next
// step; the time under the message does not count as load time.
TEST(LoadProgress, AMessageOfTheLoadIsNeverCoveredAndTakesTheKeys) {
    Messages::setHandler({});
    QWidget owner;
    owner.show();
    LoadProgress progress(&owner, "Loading", 10);
    const Feedback::WaitCursor wait;
    QThread::msleep(LoadProgress::kShowAfterMs + 100);
    ASSERT_TRUE(progress.advance(1));
    ASSERT_TRUE(progress.dialog().isVisible());
    {
        TestSupport::DialogAnswerer answerer;
        Messages::show("The Illuminance is less than 1 lux. Please redo this measurement.");
        ASSERT_EQ(answerer.seen().size(), 1u);
        const auto& s = answerer.seen()[0];
        EXPECT_EQ(s.text, "The Illuminance is less than 1 lux. Please redo this measurement.");
        EXPECT_EQ(s.faults(), "");
        EXPECT_EQ(s.pressed, "OK");
    }
    EXPECT_FALSE(progress.cancelled());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor) << "the load's cursor is back";
    EXPECT_FALSE(progress.dialog().isVisible());
    QThread::msleep(50);
    EXPECT_TRUE(progress.advance(2));
    EXPECT_TRUE(progress.dialog().isVisible());

    // A load that began just now: 1.5 s under a message leave it short of
    // its second, so the message gives way to no progress at all.
    LoadProgress young(&owner, "Loading", 10);
    {
        TestSupport::DialogAnswerer answerer;
        Messages::show("A message of the load.");
        EXPECT_TRUE(answerer.allAnsweredByHand());
    }
    QThread::msleep(50);
    EXPECT_TRUE(young.advance(1));
    EXPECT_FALSE(young.dialog().isVisible());
}

// Mended fault: the key that answered a message of the load, pressed once
// more or held until it repeats, reached the progress shown again at the
// next step and pressed its Cancel: the whole file was thrown away. Return
// and Enter never cancel a load, nor does a repeat of Escape; a press of
// Escape or a click on Cancel still does.
TEST(LoadProgress, TheKeysThatAnsweredAMessageDoNotCancelTheLoad) {
    Messages::setHandler({});
    QWidget owner;
    owner.show();
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool repeat;
        const char* name;
    };
    for (const Key& k : {Key{Qt::Key_Return, Qt::NoModifier, false, "Return"},
                         Key{Qt::Key_Return, Qt::NoModifier, true, "Return held"},
                         Key{Qt::Key_Enter, Qt::KeypadModifier, false, "keypad Enter"},
                         Key{Qt::Key_Escape, Qt::NoModifier, true, "Escape held"}}) {
        SCOPED_TRACE(k.name);
        LoadProgress progress(&owner, "Loading", 10);
        QThread::msleep(LoadProgress::kShowAfterMs + 100);
        ASSERT_TRUE(progress.advance(1));
        {
            TestSupport::DialogAnswerer answerer;
            Messages::show("The Illuminance is less than 1 lux. Please redo this measurement.");
            ASSERT_EQ(answerer.seen().size(), 1u);
            EXPECT_EQ(answerer.seen()[0].pressed, "OK");
        }
        QThread::msleep(50);
        ASSERT_TRUE(progress.advance(2));
        ASSERT_TRUE(progress.dialog().isVisible());
        QWindow* window = progress.dialog().windowHandle();
        ASSERT_NE(window, nullptr);
        const QString text = k.key == Qt::Key_Escape ? QString(QChar(27)) : QString(QChar(13));
        qt_handleKeyEvent(window, QEvent::KeyPress, k.key, k.modifiers, text, k.repeat);
        qt_handleKeyEvent(window, QEvent::KeyRelease, k.key, k.modifiers, text, k.repeat);
        QApplication::processEvents();
        EXPECT_FALSE(progress.cancelled());
        EXPECT_TRUE(progress.advance(3));
    }
    LoadProgress progress(&owner, "Loading", 10);
    QThread::msleep(LoadProgress::kShowAfterMs + 100);
    ASSERT_TRUE(progress.advance(1));
    QThread::msleep(LoadProgress::kKeysAfterMs + 50);
    QTest::keyClick(progress.dialog().windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(progress.cancelled());
    // A click on Cancel counts at once.
    LoadProgress clicked(&owner, "Loading", 10);
    QThread::msleep(LoadProgress::kShowAfterMs + 100);
    ASSERT_TRUE(clicked.advance(1));
    auto* cancel = clicked.dialog().findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_TRUE(clicked.cancelled());
}

// Mended fault: Escape pressed twice quickly to close a message of the load
// (200-300 ms apart) cancelled it: the second press reached the progress
// shown again at the next step. The dialog takes no key until it has been
// up for half a second, each time it is shown; Escape after that cancels.
TEST(LoadProgress, TheDialogTakesNoKeyInItsFirstHalfSecond) {
    Messages::setHandler({});
    QWidget owner;
    owner.show();
    LoadProgress progress(&owner, "Loading", 10);
    QThread::msleep(LoadProgress::kShowAfterMs + 100);
    for (int shown = 0; shown < 2; ++shown) {
        SCOPED_TRACE(shown == 0 ? "first shown" : "shown again after a message");
        // Started before the dialog shows: it has been up no longer than this says.
        QElapsedTimer up;
        up.start();
        ASSERT_TRUE(progress.advance(1 + shown));
        ASSERT_TRUE(progress.dialog().isVisible());
        QWindow* window = progress.dialog().windowHandle();
        for (int ms : {0, 250, LoadProgress::kKeysAfterMs - 100}) {
            QTest::qWait(static_cast<int>(std::max<qint64>(0, ms - up.elapsed())));
            QTest::keyClick(window, Qt::Key_Escape);
            const qint64 pressed = up.elapsed();  // the press came no later than this
            if (progress.cancelled() && pressed >= LoadProgress::kKeysAfterMs)
                GTEST_SKIP() << "the loaded machine held the test until " << pressed
                             << " ms after the dialog came up: no press within its first half second";
            EXPECT_FALSE(progress.cancelled()) << "Escape " << pressed << " ms after the dialog came up";
            ASSERT_TRUE(progress.advance(3 + shown));
        }
        TestSupport::DialogAnswerer answerer({}, 100);
        Messages::show("The Illuminance is less than 1 lux. Please redo this measurement.");
        ASSERT_EQ(answerer.seen().size(), 1u);
        EXPECT_FALSE(progress.dialog().isVisible());
    }
    ASSERT_TRUE(progress.advance(5));
    QTest::qWait(LoadProgress::kKeysAfterMs + 50);
    QTest::keyClick(progress.dialog().windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(progress.cancelled());
}

}  // namespace
