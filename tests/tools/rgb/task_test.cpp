// The background task: every run bracketed by Begin and Finished (or Killed),
// the UpdateUI values in order, pushes from a handler delivered in the same
// tick, and the window's task never running.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSemaphore>

#include "rgb_window_fixture.h"
#include "tools/rgb/task.h"

namespace {

// Runs the event loop until the task has ended and its queue is delivered.
void settle(Task& t) {
    ASSERT_TRUE(t.wait(5000));
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

TEST(RgbTask, EventsArriveOnTheMainThreadInOrder) {
    Task t;
    std::vector<QString> seen;
    const QThread* main = QThread::currentThread();
    bool allOnMain = true;
    auto note = [&](const QString& s) {
        allOnMain = allOnMain && QThread::currentThread() == main;
        seen.push_back(s);
    };
    t.Begin = [&] { note("Begin"); };
    t.Finished = [&] { note("Finished"); };
    t.Killed = [&] { note("Killed"); };
    t.UpdateUI = [&](const QVariantMap& m) {
        QStringList parts;
        for (auto it = m.begin(); it != m.end(); ++it) parts << it.key() + "=" + it.value().toString();
        note("Update " + parts.join(','));
    };
    t.Run = [&] {
        t.updateUI({{"a", 1}, {"a", 2}});  // the later pair wins
        t.updateUI({});
        QVariantMap m{{"x", "y"}};
        t.updateUI(m);
    };
    t.start();
    settle(t);
    EXPECT_EQ(seen, (std::vector<QString>{"Begin", "Update a=2", "Update ", "Update x=y", "Finished"}));
    EXPECT_TRUE(allOnMain);
    EXPECT_TRUE(t.IsEventImplemented("Run"));
    EXPECT_FALSE(t.IsEventImplemented("Nothing"));
}

TEST(RgbTask, NoRunStillBracketsAndUnimplementedEventsAreDropped) {
    Task t;
    int finished = 0;
    t.Finished = [&] { ++finished; };
    t.start();
    settle(t);
    t.start();
    settle(t);
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(t.IsEventImplemented("Begin"));
}

TEST(RgbTask, AKillDeliversKilledAndNoFinished) {
    Task t;
    std::vector<QString> seen;
    QSemaphore started;
    t.Begin = [&] { seen.push_back("Begin"); };
    t.Finished = [&] { seen.push_back("Finished"); };
    t.Killed = [&] { seen.push_back("Killed"); };
    t.Run = [&] {
        started.release();
        for (;;) {
            t.checkKilled();
            QThread::msleep(1);
        }
    };
    t.start();
    ASSERT_TRUE(started.tryAcquire(1, 5000));
    t.kill();
    settle(t);
    EXPECT_TRUE(t.isFinished());
    EXPECT_EQ(seen, (std::vector<QString>{"Begin", "Killed"}));
}

TEST(RgbTask, APushFromAHandlerIsDeliveredAfterIt) {
    Task t;
    std::vector<QString> seen;
    t.UpdateUI = [&](const QVariantMap& m) {
        seen.push_back(m.value("n").toString());
        if (m.value("n") == 1) t.updateUI({{"n", 2}});
    };
    t.updateUI({{"n", 1}});
    for (int i = 0; i < 10 && seen.size() < 2; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(seen, (std::vector<QString>{"1", "2"}));
}

class RgbWindowTask : public RgbWindowTest::Fixture {};

TEST_F(RgbWindowTask, TheWindowsTaskIsNeverStarted) {
    Window1& w = window();
    w.Show();
    QCoreApplication::processEvents();
    ASSERT_NE(w.MeasureThread, nullptr);
    EXPECT_FALSE(w.MeasureThread->isRunning());
    EXPECT_FALSE(w.MeasureThread->isFinished());
}

}  // namespace
