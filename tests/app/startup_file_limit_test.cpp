// The program as it starts under a file-size limit, run as a child process
// with the signal dispositions a shell gives it: the test's own handling of
// SIGXFSZ (support/file_size_limit.h ignores it) must not hide the fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "refdata/colour_decks.h"
#include "support/startup_probe_run.h"
#include "support/temp_files.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> temporaryFiles(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.path().extension() == ".tmp") found.push_back(e.path().string());
    return found;
}

// Mended fault: with `ulimit -f 100` on a fresh home the program died by
// SIGXFSZ while copying the colour-deck database, before any window and
// without a word, leaving a 100 KiB temporary file at every start. Now the
// copy fails with "File too large", the start warning says so, the launcher
// shows on the database read in memory, and nothing is left behind.
TEST(StartUnderFileSizeLimit, TellsWhyAndShowsTheLauncher) {
    TestSupport::TempDir home;
    const fs::path shipped = fs::path(VELQUOR_STARTUP_PROBE).parent_path() / Decks::kDatabaseName;
    ASSERT_GT(fs::file_size(shipped), 100u * 1024) << "the copy must cross the limit";

    TestSupport::ProbeRun run(home.path(), {.fileSizeLimit = 100 * 1024});
    ASSERT_TRUE(run.end(std::chrono::seconds(60))) << "no launcher within 60 s:\n" << run.output();
    EXPECT_EQ(run.signal(), 0) << (run.signal() == SIGXFSZ ? "ended by SIGXFSZ" : "ended by a signal") << "\n"
                               << run.output();
    EXPECT_EQ(run.exitCode(), 0) << run.output();
    const fs::path folder = home.path() / "data" / "Orvanel";
    EXPECT_NE(run.output().find("MESSAGE: " + Decks::notCopiedText(folder, "File too large")), std::string::npos)
        << run.output();
    EXPECT_NE(run.output().find("LAUNCHER"), std::string::npos) << run.output();
    EXPECT_EQ(temporaryFiles(home.path()), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(folder / Decks::kDatabaseName));
    EXPECT_TRUE(fs::exists(folder / "data8.kzp")) << "the small preferences file is written";
}

}  // namespace
