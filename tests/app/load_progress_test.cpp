// The progress of a long load: no dialog for a short load, the dialog with
// Cancel once the load has run its minimum duration, further files joining
// it, and advance() false from the moment Cancel is pressed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QThread>

#include "app/load_progress.h"

namespace {

TEST(LoadProgress, AppearsOnlyForALoadOfMoreThanASecondAndStopsOnCancel) {
    QWidget owner;
    {
        LoadProgress quick(&owner, "Loading", 1000);
        for (int i = 0; i < 1000; ++i) ASSERT_TRUE(quick.advance(i));
        EXPECT_FALSE(quick.dialog().isVisible());
        EXPECT_EQ(quick.dialog().minimumDuration(), LoadProgress::kShowAfterMs);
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

}  // namespace
