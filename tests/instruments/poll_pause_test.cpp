// The poll's one pause: off while a pause lives, on again when the last of
// overlapping pauses ends (also by an exception), off for good when one of
// them says so.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "fake_launcher.h"
#include "instruments/poll_pause.h"

namespace {

struct Case {
    const char* name;
    std::function<void(FakeView&)> road;
    int modeAfter;
};

const Case kCases[] = {
    {"one pause", [](FakeView& v) {
         const PollPause p;
         EXPECT_EQ(v.timerMode, 0);
     }, 2},
    {"one pause left off", [](FakeView&) { PollPause p; p.leaveOff(); }, 0},
    {"a pause within a pause", [](FakeView& v) {
         const PollPause outer;
         { const PollPause inner; }
         EXPECT_EQ(v.timerMode, 0) << "the outer road still runs";
     }, 2},
    {"an inner pause left off", [](FakeView&) {
         const PollPause outer;
         PollPause inner;
         inner.leaveOff();
     }, 0},
    {"overlapping pauses, the first ending first", [](FakeView& v) {
         auto first = std::make_unique<PollPause>();
         auto second = std::make_unique<PollPause>();
         first.reset();
         EXPECT_EQ(v.timerMode, 0) << "the second road still runs";
         second.reset();
     }, 2},
    {"an exception through two pauses", [](FakeView&) {
         try {
             const PollPause outer;
             const PollPause inner;
             throw std::runtime_error("stub");
         } catch (const std::runtime_error&) {
         }
     }, 2},
};

TEST(PollPause, OverlappingPausesAreOnePause) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        FakeView view;
        const Instruments::InstrumentPanel panel{view};
        view.timerMode = 2;
        c.road(view);
        EXPECT_EQ(view.timerMode, c.modeAfter);
        view.timerHistory.clear();
        { const PollPause next; }
        EXPECT_EQ(view.timerHistory, (std::vector<int>{0, 2})) << "the next pause stands alone";
    }
}

}  // namespace
