// The progress of a long load: no dialog for a short load, the dialog with
// Cancel once the load has run its minimum duration (shown by the load's
// own steps only, never by a timer), further files joining it, advance()
// false from the moment Cancel is pressed, and a message of the load never
// covered: the progress is hidden while it is up and its clock stands still;
// the keys that answered it do not press Cancel. The load's times are read
// from a clock the test drives, so that a machine that holds the test's
// thread at any step changes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "app/load_progress.h"
#include "instruments/feedback.h"
#include "platform/message_service.h"
#include "support/dialog_answerer.h"
#include "support/load_clock.h"

namespace {

TEST(LoadProgress, AppearsOnlyForALoadOfMoreThanASecondAndStopsOnCancel) {
    TestSupport::LoadClock clock;
    QWidget owner;
    {
        // A step each millisecond up to the last before the second: no dialog.
        LoadProgress quick(&owner, "Loading", LoadProgress::kShowAfterMs + 1);
        for (int ms = 0; ms < LoadProgress::kShowAfterMs; ++ms) {
            if (ms > 0) clock.pass(1);
            ASSERT_TRUE(quick.advance(ms));
        }
        EXPECT_FALSE(quick.dialog().isVisible());
        // Its step at the second shows it.
        clock.pass(1);
        ASSERT_TRUE(quick.advance(LoadProgress::kShowAfterMs));
        EXPECT_TRUE(quick.dialog().isVisible());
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
    clock.pass(LoadProgress::kShowAfterMs + 100);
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

// Work that cannot be given up (a printer's job) shows no Cancel, and
// neither a close of its dialog, nor its Escape, nor the cancel an end of
// the program gives a progress stops it.
TEST(LoadProgress, WorkKeptToItsEndShowsNoCancelAndNothingStopsIt) {
    TestSupport::LoadClock clock;
    QWidget owner;
    LoadProgress work(&owner, "Printing", 10);
    work.keepToTheEnd();
    clock.pass(LoadProgress::kShowAfterMs + 100);
    ASSERT_TRUE(work.advance(1));
    ASSERT_TRUE(work.dialog().isVisible());
    for (QPushButton* b : work.dialog().findChildren<QPushButton*>())
        EXPECT_FALSE(b->isVisible()) << "a button shown: " << b->text().toStdString();
    EXPECT_FALSE(work.dialog().windowFlags() & Qt::WindowCloseButtonHint);
    const std::function<void(QProgressDialog&)> stops[] = {
        [](QProgressDialog& d) { d.close(); },
        [](QProgressDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](QProgressDialog& d) { d.cancel(); },  // what an end does to a progress
    };
    int done = 1;
    for (const auto& stop : stops) {
        clock.pass(LoadProgress::kKeysAfterMs + 100);  // the dialog takes keys
        LoadProgress::testHook() = [&stop](QProgressDialog& d, int) { stop(d); };
        EXPECT_TRUE(work.advance(++done)) << "step " << done;
        LoadProgress::testHook() = nullptr;
        EXPECT_FALSE(work.cancelled());
        clock.pass(LoadProgress::kUpdateEveryMs);
        EXPECT_TRUE(work.advance(++done));
        EXPECT_TRUE(work.dialog().isVisible()) << "the progress is up again at the next step";
    }
}

// The event loop runs (as under a message of the load) well past the
// second: no timer shows the dialog; the next step of the load does.
TEST(LoadProgress, OnlyTheLoadsOwnStepsShowTheDialog) {
    TestSupport::LoadClock clock;
    QWidget owner;
    LoadProgress progress(&owner, "Loading", 10);
    EXPECT_TRUE(progress.advance(0));
    clock.pass(LoadProgress::kShowAfterMs + 500);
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
    TestSupport::LoadClock clock;
    Messages::setHandler({});
    QWidget owner;
    owner.show();
    LoadProgress progress(&owner, "Loading", 10);
    const Feedback::WaitCursor wait;
    clock.pass(LoadProgress::kShowAfterMs + 100);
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
    clock.pass(50);
    EXPECT_TRUE(progress.advance(2));
    EXPECT_TRUE(progress.dialog().isVisible());

    // A load that began just now: 1.5 s under a message leave it short of
    // its second, so the message gives way to no progress at all.
    LoadProgress young(&owner, "Loading", 10);
    {
        TestSupport::DialogAnswerer answerer;
        clock.passInTheNextLoop(1500);
        Messages::show("A message of the load.");
        EXPECT_TRUE(answerer.allAnsweredByHand());
    }
    clock.pass(50);
    EXPECT_TRUE(young.advance(1));
    EXPECT_FALSE(young.dialog().isVisible());
}

// Mended fault: the key that answered a message of the load, pressed once
// more or held until it repeats, reached the progress shown again at the
// next step and pressed its Cancel: the whole file was thrown away. Return
// and Enter never cancel a load, nor does a repeat of Escape, also once the
// dialog takes keys; a press of Escape or a click on Cancel still does.
TEST(LoadProgress, TheKeysThatAnsweredAMessageDoNotCancelTheLoad) {
    TestSupport::LoadClock clock;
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
        for (const bool young : {true, false}) {
            SCOPED_TRACE(std::string(k.name) + (young ? ", the dialog just shown" : ", the dialog taking keys"));
            LoadProgress progress(&owner, "Loading", 10);
            clock.pass(LoadProgress::kShowAfterMs + 100);
            ASSERT_TRUE(progress.advance(1));
            {
                TestSupport::DialogAnswerer answerer({}, 100);
                Messages::show("The Illuminance is less than 1 lux. Please redo this measurement.");
                ASSERT_EQ(answerer.seen().size(), 1u);
                EXPECT_EQ(answerer.seen()[0].pressed, "OK");
            }
            clock.pass(50);
            ASSERT_TRUE(progress.advance(2));
            ASSERT_TRUE(progress.dialog().isVisible());
            if (!young) clock.pass(LoadProgress::kKeysAfterMs);
            QWindow* window = progress.dialog().windowHandle();
            ASSERT_NE(window, nullptr);
            const QString text = k.key == Qt::Key_Escape ? QString(QChar(27)) : QString(QChar(13));
            qt_handleKeyEvent(window, QEvent::KeyPress, k.key, k.modifiers, text, k.repeat);
            qt_handleKeyEvent(window, QEvent::KeyRelease, k.key, k.modifiers, text, k.repeat);
            QApplication::processEvents();
            EXPECT_FALSE(progress.cancelled());
            EXPECT_TRUE(progress.advance(3));
        }
    }
    LoadProgress progress(&owner, "Loading", 10);
    clock.pass(LoadProgress::kShowAfterMs + 100);
    ASSERT_TRUE(progress.advance(1));
    clock.pass(LoadProgress::kKeysAfterMs);
    QTest::keyClick(progress.dialog().windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(progress.cancelled());
    // A click on Cancel counts at once.
    LoadProgress clicked(&owner, "Loading", 10);
    clock.pass(LoadProgress::kShowAfterMs + 100);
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
    TestSupport::LoadClock clock;
    Messages::setHandler({});
    QWidget owner;
    owner.show();
    LoadProgress progress(&owner, "Loading", 10);
    clock.pass(LoadProgress::kShowAfterMs + 100);
    for (int shown = 0; shown < 2; ++shown) {
        SCOPED_TRACE(shown == 0 ? "first shown" : "shown again after a message");
        ASSERT_TRUE(progress.advance(1 + shown));
        ASSERT_TRUE(progress.dialog().isVisible());
        QWindow* window = progress.dialog().windowHandle();
        int up = 0;  // how long the dialog has been up
        for (int ms : {0, 250, LoadProgress::kKeysAfterMs - 1}) {
            clock.pass(ms - up);
            up = ms;
            QTest::keyClick(window, Qt::Key_Escape);
            EXPECT_FALSE(progress.cancelled()) << "Escape " << ms << " ms after the dialog came up";
            ASSERT_TRUE(progress.advance(3 + shown));
        }
        TestSupport::DialogAnswerer answerer({}, 100);
        Messages::show("The Illuminance is less than 1 lux. Please redo this measurement.");
        ASSERT_EQ(answerer.seen().size(), 1u);
        EXPECT_FALSE(progress.dialog().isVisible());
        clock.pass(50);
    }
    ASSERT_TRUE(progress.advance(5));
    clock.pass(LoadProgress::kKeysAfterMs);
    QTest::keyClick(progress.dialog().windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(progress.cancelled());
}

}  // namespace
