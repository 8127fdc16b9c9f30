// The program started twice: each start is the program's start-up probe as
// a child process (support/startup_probe_run.h), so that two real starts
// meet over one home.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>

#include "support/startup_probe_run.h"
#include "support/temp_files.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using TestSupport::ProbeRun;

namespace {

fs::path dataFolder(const TestSupport::TempDir& home) { return home.path() / "data" / "Orvanel"; }

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// Mended fault: a second start with the same home ran a second copy, and
// whichever quit last wrote its whole state over the other's saved changes
// without a word. The second start now hands over to the running copy,
// whose launcher comes back to the front (here from minimised), and ends
// without reading or writing anything in the data folder; a start with
// another home is a copy of its own.
TEST(SecondStart, HandsOverToTheRunningCopyAndEndsWithoutTouchingItsPreferences) {
    TestSupport::TempDir home;
    ProbeRun first(home.path(), {.hold = true});
    ASSERT_TRUE(first.waitForLine("LAUNCHER", 60s)) << first.output();
    const fs::path prefs = dataFolder(home) / "data8.kzp";
    ASSERT_TRUE(fs::exists(prefs));
    const std::string saved = TestSupport::readFile(prefs);
    const auto savedAt = fs::last_write_time(prefs);
    const std::set<std::string> files = namesIn(dataFolder(home));

    {
        ProbeRun second(home.path(), {});
        ASSERT_TRUE(second.end(30s)) << second.output();
        EXPECT_EQ(second.exitCode(), 0) << second.output();
        EXPECT_EQ(second.output().find("LAUNCHER"), std::string::npos) << second.output();
        EXPECT_EQ(second.output().find("MESSAGE:"), std::string::npos) << second.output();
    }
    EXPECT_TRUE(first.waitForLine("FRONT", 10s)) << "the first copy's launcher did not come to the front:\n"
                                                 << first.output();
    EXPECT_EQ(TestSupport::readFile(prefs), saved);
    EXPECT_EQ(fs::last_write_time(prefs), savedAt) << "the second start wrote the preferences";
    EXPECT_EQ(namesIn(dataFolder(home)), files);

    TestSupport::TempDir otherHome;
    {
        ProbeRun other(otherHome.path(), {});
        ASSERT_TRUE(other.end(60s)) << other.output();
        EXPECT_TRUE(other.output().find("LAUNCHER") != std::string::npos) << other.output();
        EXPECT_EQ(other.exitCode(), 0) << other.output();
    }

    first.closeInput();
    ASSERT_TRUE(first.end(30s)) << first.output();
    EXPECT_EQ(first.exitCode(), 0) << first.output();
    EXPECT_EQ(first.output().find("MESSAGE:"), std::string::npos) << first.output();
    EXPECT_FALSE(fs::exists(dataFolder(home) / "velquor.lock")) << "released at the quit";
}

// A copy that ended without releasing its lock (a crash) does not stop the
// next start.
TEST(SecondStart, ALockLeftByAKilledCopyDoesNotStopTheNextStart) {
    TestSupport::TempDir home;
    {
        ProbeRun killed(home.path(), {.hold = true});
        ASSERT_TRUE(killed.waitForLine("LAUNCHER", 60s)) << killed.output();
        killed.kill(SIGKILL);
        ASSERT_TRUE(killed.end(10s));
    }
    ASSERT_TRUE(fs::exists(dataFolder(home) / "velquor.lock"));
    ProbeRun next(home.path(), {});
    ASSERT_TRUE(next.end(60s)) << next.output();
    EXPECT_NE(next.output().find("LAUNCHER"), std::string::npos) << next.output();
    EXPECT_EQ(next.exitCode(), 0) << next.output();
}

}  // namespace
