// Starts on file systems that refuse locks (an NFS home whose lock manager
// does not run: the lock calls fail with ENOLCK) where, besides, no new file
// can be made: the program as an ordinary user, in a program folder of the
// test's that this user cannot write, under the lock-refusing shim. That
// folder lies where the user can run programs (the build tree, else a
// temporary folder checked to run them, see program_places.h).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/lock_refusal.h"
#include "support/program_places.h"
#include "support/startup_probe_run.h"
#include "support/temp_files.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using TestSupport::ProbeRun;

namespace {

constexpr const char* kDatabase = "ColorDecks_R2.kzq";

// Folders made read-only for a case, writable again at its end so that the
// temporary folder can be removed.
struct ReadOnly {
    std::vector<fs::path> folders;
    void add(const fs::path& folder) {
        fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        folders.push_back(folder);
    }
    ~ReadOnly() {
        for (const fs::path& f : folders) {
            std::error_code ec;
            fs::permissions(f, fs::perms::owner_write, fs::perm_options::add, ec);
        }
    }
};

// Mended fault: a home that refuses locks started only where the program
// could make a file beside the database to try a lock on: in a read-only
// data folder, a full home (or one over its quota) and at the first start
// of a program installed in a folder its user cannot write, the copy was
// judged busy and the start ended with "(EM-19) Velquor cannot open the
// ColorDecks database.". The lock that SQLite itself was refused now tells
// (ENOLCK), and the database there is read without locks: the copy, the
// shipped file, or the session's copy of it where nothing can be written.
TEST(LockRefusingHome, StartsWhereNoNewFileCanBeMade) {
    enum class Home { ReadOnlyData, Full, FirstStart, NothingWritable };
    struct Case {
        const char* what;
        Home home;
    };
    const Case cases[] = {
        {"the data folder read-only", Home::ReadOnlyData},
        {"the home full", Home::Full},
        {"the first start", Home::FirstStart},
        {"the first start, the home read-only too", Home::NothingWritable},
    };
    // The program installed once, in a folder that its user cannot write:
    // the probe with the database and pictures beside it, where that user
    // can run it, and the shim beside that folder (where the user can load
    // it). Each case has a home of its own beside it.
    // A folder whose path the loader's library path cannot carry (a colon
    // or a semicolon, support/lock_refusal.h) gives way to the next place.
    const auto install = [](const fs::path& folder) {
        std::string cannot;
        if (TestSupport::preloadLockRefusal(folder / fs::path(VELQUOR_LOCK_REFUSAL_SHIM).filename(), cannot).empty())
            return cannot;
        if (std::string why = TestSupport::placeProbe(folder / "app"); !why.empty()) return why;
        std::error_code ec;
        fs::copy_file(VELQUOR_LOCK_REFUSAL_SHIM, folder / fs::path(VELQUOR_LOCK_REFUSAL_SHIM).filename(), ec);
        if (ec) return "copying the lock-refusing shim there failed: " + ec.message();
        TestSupport::openToProbeUser(folder / fs::path(VELQUOR_LOCK_REFUSAL_SHIM).filename());
        return std::string();
    };
    std::string why;
    const std::unique_ptr<TestSupport::TempDir> root = TestSupport::runnablePlace(/*buildTreeFirst=*/true, install, why);
    if (!root) GTEST_SKIP() << why;
    const std::vector<std::string> preload =
        TestSupport::preloadLockRefusal(root->path() / fs::path(VELQUOR_LOCK_REFUSAL_SHIM).filename(), why);
    ReadOnly installed;
    installed.add(root->path() / "app");
    const fs::path program = root->path() / "app" / fs::path(VELQUOR_STARTUP_PROBE).filename();
    ASSERT_EQ(TestSupport::whyProbeUserCannotRun(program), "");
    // One case; a failed assertion ends only its own.
    int homes = 0;
    const auto run = [&](const Case& c) {
        ReadOnly readOnly;
        const fs::path home = root->path() / ("home-" + std::to_string(++homes));
        const fs::path data = home / "data" / "Orvanel";
        fs::create_directories(home);
        TestSupport::giveToProbeUser(home);
        // At a first start the program's folder refuses locks too (both on one such file system).
        const bool first = c.home == Home::FirstStart || c.home == Home::NothingWritable;
        std::vector<std::string> environment = preload;
        environment.push_back("VELQUOR_LOCKS_REFUSED_UNDER=" + fs::weakly_canonical(first ? root->path() : home).string());
        environment.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
        const ProbeRun::Options options{.ordinaryUser = true, .environment = environment, .program = program.string()};

        if (!first) {
            ProbeRun earlier(home, options);
            ASSERT_TRUE(earlier.end(60s)) << earlier.output();
            ASSERT_EQ(earlier.exitCode(), 0) << earlier.output();
            ASSERT_TRUE(fs::exists(data / kDatabase)) << earlier.output();
        }
        ProbeRun::Options now = options;
        switch (c.home) {
        case Home::ReadOnlyData:
            readOnly.add(data);
            break;
        case Home::Full:
            now.environment.push_back("VELQUOR_NO_NEW_FILES_UNDER=" + fs::weakly_canonical(home).string());
            break;
        case Home::FirstStart:
            break;
        case Home::NothingWritable:
            readOnly.add(home);
            break;
        }

        ProbeRun run(home, now);
        ASSERT_TRUE(run.end(60s)) << run.output();
        const std::string& said = run.output();
        EXPECT_EQ(run.exitCode(), 0) << said;
        EXPECT_NE(said.find("LAUNCHER"), std::string::npos) << "it did not start:\n" << said;
        EXPECT_EQ(said.find("cannot open the ColorDecks database"), std::string::npos) << said;
        EXPECT_NE(said.find("refuses file locks"), std::string::npos) << said;
        if (c.home == Home::FirstStart) {
            EXPECT_TRUE(fs::exists(data / kDatabase)) << "no copy was made:\n" << said;
        }
        if (c.home == Home::NothingWritable) {
            EXPECT_NE(said.find("The database that came with the program is used instead"), std::string::npos)
                << said;
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run(c);
    }
}

}  // namespace
