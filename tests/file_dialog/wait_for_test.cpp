// The tests' wait for a state sleeps while nothing comes, and still sees a
// state changed with no event of its thread, within its deadline.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "file_dialog/folder_on_disk.h"

namespace {

// A wait that never holds looks again as the timer wakes it and as events
// come, never over and over with nothing come (it spun the thread, its
// state looked at millions of times, at the whole of a processor).
TEST(WaitFor, AWaitThatNeverHoldsSleepsUntilItsDeadline) {
    long looks = 0;
    EXPECT_FALSE(FolderTest::waitFor([&] { return ++looks, false; }, 300));
    // Once a wake, and once an event of the run's others: fewer than one a
    // millisecond (spinning, it looked hundreds of times a millisecond).
    EXPECT_LE(looks, 300) << looks << " looks within 300 ms";
    EXPECT_GE(looks, 2);
}

// A state set by another thread, with no event here, is seen.
TEST(WaitFor, AStateSetByAnotherThreadIsSeen) {
    std::atomic<bool> set{false};
    std::thread other([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        set = true;
    });
    EXPECT_TRUE(FolderTest::waitFor([&] { return set.load(); }, 20000));
    other.join();
}

}  // namespace
