// The suite's own helpers, which every test leans on: the fixture writer
// says why a file could not be written; a run of a test executable, and a
// check in a fresh process, leave nothing in the temporary folder, also
// when they end early; a run killed ends every process it started; the
// run's home holds HOME and the XDG folders; and the folders handed to other
// programs lie in places those programs take.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSettings>
#include <QString>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/atspi_bus.h"
#include "support/file_size_limit.h"
#include "support/gui_application.h"
#include "support/fresh_process.h"
#include "support/run_home.h"
#include "support/temp_files.h"
#include "support/child_end.h"
#include "support/x_session.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::readFile;
using TestSupport::TempDir;
using TestSupport::writeFile;

std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// In a forked child: a run of its own in the temporary folder given, as a
// test executable's main makes it (never ended, as in a run that ends
// early), with a temporary folder made in it.
const TempDir* beginRunIn(const fs::path& tmp) {
    setenv("TMPDIR", tmp.c_str(), 1);
    unsetenv(TestSupport::RunHome::kVariable);
    new TestSupport::RunHome;
    return new TempDir;
}

// A fresh run of this executable, of the one test, in a run of its own in
// the temporary folder given; it passes.
void runTestIn(const fs::path& tmp, const std::string& test) {
    std::string filter = "--gtest_filter=" + test;
    const pid_t child = ::fork();
    if (child == 0) {
        setenv("TMPDIR", tmp.c_str(), 1);
        unsetenv(TestSupport::RunHome::kVariable);
        // The one test whole, not a shard's share of it (none, maybe).
        unsetenv("GTEST_TOTAL_SHARDS");
        unsetenv("GTEST_SHARD_INDEX");
        char self[] = "/proc/self/exe";
        char quiet[] = "--gtest_brief=1";
        char* argv[] = {self, filter.data(), quiet, nullptr};
        ::execv(self, argv);
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the run's own checks";
}

// Waits, up to half a minute, until what a run left behind has gone.
template <class Gone>
void waitUntil(Gone gone) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!gone() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

// A full disk (the system's full device), a file-size limit crossed in the
// middle of the text, a folder that cannot be made: each fails the test
// with the path and the system's reason; a file that can be written is
// written whole.
TEST(FixtureWriter, AWriteThatFailsFailsTheTestWithThePathAndTheReason) {
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(writeFile("/dev/full", "CGATS.17\n")),
                            "/dev/full could not be written: write after 0 of 9 bytes: No space left on device");

    const TempDir dir;
    const fs::path limited = dir / "limited.txt";
    {
        const TestSupport::FileSizeLimit limit(100);
        EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(writeFile(limited, std::string(1000, 'x'))),
                                "limited.txt could not be written: write after 100 of 1000 bytes: File too large");
    }
    ASSERT_TRUE(writeFile(dir / "plain", "not a folder"));
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(writeFile(dir / "plain" / "inner.txt", "x")),
                            "inner.txt could not be written: making its folder");

    const std::string text(70000, 'y');
    EXPECT_TRUE(writeFile(dir / "made" / "whole.txt", text));
    EXPECT_EQ(readFile(dir / "made" / "whole.txt"), text);
}

// A check in a fresh process ends without destructors: the folder its
// fixture made is removed all the same. The child (which runs the test anew
// up to the check) names its folder in a file of the parent's folder, which
// it finds in the environment the parent gave it.
class FreshProcessFolders : public ::testing::Test {
protected:
    TempDir own;
};

TEST_F(FreshProcessFolders, AFreshProcessRemovesTheFoldersItMade) {
    const TempDir made;
    const char* inherited = getenv("VELQUOR_TEST_PARENT_FOLDER");
    const fs::path parent = inherited ? fs::path(inherited) : made.path();
    const TestSupport::ScopedEnv told("VELQUOR_TEST_PARENT_FOLDER", parent.string());
    EXPECT_IN_FRESH_PROCESS([this] {
        const char* to = getenv("VELQUOR_TEST_PARENT_FOLDER");
        if (!to) return std::string("no parent folder");
        return writeFile(fs::path(to) / "child", own.path().string()) ? std::string() : std::string("not told");
    });
    const std::string child = readFile(parent / "child");
    ASSERT_FALSE(child.empty());
    EXPECT_NE(child, own.path().string()) << "the child made its own";
    EXPECT_FALSE(fs::exists(child)) << child << " is left behind";
    EXPECT_TRUE(fs::exists(own.path())) << "the parent's folder stays while its test runs";
}

// The places a test hands another program a folder in: each refused says
// why, the first that takes what is asked is chosen, and where none does
// every reason is told. A temporary folder named for a CI job ("build:42")
// is never chosen for sockets, whose launcher cannot name its socket there.
TEST(TemporaryPlaces, EachPlaceIsTakenOrRefusedWithItsReason) {
    using TestSupport::FolderNeed;
    const TempDir base(TestSupport::plainTempBase());
    const std::size_t room = base.path().native().size() + 6;  // "/plain" fits, longer names do not
    ASSERT_TRUE(writeFile(base / "file", "not a folder"));
    for (const char* made : {"plain", "c:d", "a-longer-name", "d\xc3\xbc", "c d"}) fs::create_directory(base / made);
    const struct {
        fs::path folder;
        FolderNeed need;
        const char* refused;  // a part of the reason; "" where it is taken
    } cases[] = {
        {base / "plain", {.longest = room}, ""},
        {base / "c:d", {}, "holds a ':'"},
        {base / "a-longer-name", {.longest = room}, "bytes long, over"},
        {base / "a-longer-name", {}, ""},
        {base / "d\xc3\xbc", {}, ""},
        {base / "d\xc3\xbc", {.printableAscii = true}, "beyond printable ASCII"},
        {base / "c d", {.printableAscii = true}, ""},
        {base / "missing", {}, "cannot be written: No such file or directory"},
        {base / "file", {}, "cannot be written: Not a directory"},
        {"relative", {}, "is no absolute path"},
    };
    for (const auto& c : cases) {
        const std::string why = TestSupport::whyFolderRefuses(c.folder, c.need);
        if (!*c.refused) EXPECT_EQ(why, "") << c.folder;
        else EXPECT_NE(why.find(c.refused), std::string::npos) << c.folder << ": " << why;
    }
    EXPECT_EQ(entries(base / "plain"), std::vector<std::string>{}) << "the probe of a place leaves nothing";

    EXPECT_EQ(TestSupport::firstFolderTaking({base / "c:d", base / "missing", base / "plain"}, {}, "x"),
              base / "plain");
    try {
        TestSupport::firstFolderTaking({base / "c:d", base / "missing"}, {}, "the tests' sockets");
        ADD_FAILURE() << "a place was chosen where none takes it";
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        for (const std::string& part : std::vector<std::string>{"no folder takes the tests' sockets:", (base / "c:d").string() + " holds a ':'",
                                       (base / "missing").string() + " cannot be written"})
            EXPECT_NE(what.find(part), std::string::npos) << part << " in " << what;
    }

    // A temporary folder with a colon, a blank and a letter beyond ASCII:
    // sockets go elsewhere; one that is no folder is passed over too.
    for (const fs::path& tmp : {base / "c:d", base / "missing"}) {
        const TestSupport::ScopedEnv tmpdir("TMPDIR", tmp.string());
        const fs::path sockets = TestSupport::socketsBase();
        EXPECT_EQ(TestSupport::whyFolderRefuses(sockets, {.longest = 28}), "") << sockets;
        EXPECT_NE(sockets, tmp);
    }
}

// The accessibility desktop (its session bus, the AT-SPI bus launcher and
// the bus it starts) comes up, its client connected.
TEST(AccessibilityDesktop, StartsWithItsBuses) {
    TestSupport::ensureGuiApplication();
    const TestSupport::AtspiDesktop desktop;
    SKIP_OR_FAIL_UNLESS_READY(desktop);
    const TestSupport::AtspiClient client(desktop);
    EXPECT_TRUE(client.connected()) << desktop.accessibilityBus();
}

// Its bus is the one its own launcher started, on its display and in its
// folder, where the launcher comes late too: a call to the launcher's name
// before the launcher holds it has the session bus start a launcher of its
// own, in the test's environment (no display, its bus named "bus" in the
// test's runtime folder), which then takes the name.
TEST(AccessibilityDesktop, ItsBusIsItsOwnLaunchersWhereTheLauncherComesLate) {
    TestSupport::ensureGuiApplication();
    const TestSupport::AtspiDesktop desktop(std::chrono::milliseconds(500));
    SKIP_OR_FAIL_UNLESS_READY(desktop);
    const std::string& display = desktop.display();
    const std::string own = "/at-spi/bus_" + display.substr(display.rfind(':') + 1) + ",";
    EXPECT_NE(desktop.accessibilityBus().find(own), std::string::npos)
        << desktop.accessibilityBus() << " is not the bus of the launcher on " << display;
    const TestSupport::AtspiClient client(desktop);
    EXPECT_TRUE(client.connected()) << desktop.accessibilityBus();
}

// It does so in a run whose temporary folder is short and holds a colon (as
// a CI job named "build:42" gives), a blank or a letter beyond ASCII, and
// the run leaves nothing there.
TEST(AccessibilityDesktop, StartsInARunWhoseShortTemporaryFolderHasAnyName) {
    fs::path place;
    try {
        place = TestSupport::firstFolderTaking(TestSupport::temporaryPlaces(), {.longest = 15}, "a short folder");
    } catch (const std::exception& e) {
        GTEST_SKIP() << e.what();
    }
    for (const char* name : {"c:d \xc3\xbc-XXXXXX", "c d \xc3\xbc-XXXXXX"}) {
        SCOPED_TRACE(name);
        std::string made = (place / name).string();
        ASSERT_TRUE(::mkdtemp(made.data())) << made << ": " << strerror(errno);
        const fs::path tmp = made;
        TestSupport::detail::tellSweeper('+', tmp);
        const struct Removed {
            fs::path folder;
            ~Removed() {
                TestSupport::detail::removeFolder(folder);
                TestSupport::detail::tellSweeper('-', folder);
            }
        } removed{tmp};
        ASSERT_NO_FATAL_FAILURE(runTestIn(tmp, "AccessibilityDesktop.StartsWithItsBuses"));
        EXPECT_EQ(entries(tmp), std::vector<std::string>{});
    }
}

// The run's home (this executable's, made by its main) lies in the
// temporary folder and holds HOME and every XDG folder; the runtime folder
// is closed to others and leaves a socket's path room below it.
TEST(RunHome, HoldsHomeAndEveryXdgFolder) {
    const char* given = getenv(TestSupport::RunHome::kVariable);
    ASSERT_NE(given, nullptr);
    const fs::path home = fs::canonical(given);
    const auto inside = [](const fs::path& p, const fs::path& folder) {
        return fs::canonical(p).string().rfind(fs::canonical(folder).string() + "/", 0) == 0;
    };
    EXPECT_TRUE(inside(home, fs::temp_directory_path())) << home;
    EXPECT_EQ(fs::canonical(getenv("HOME")), home);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        ASSERT_NE(getenv(name), nullptr) << name;
        EXPECT_TRUE(fs::is_directory(getenv(name)) && inside(getenv(name), home)) << name << " " << getenv(name);
    }
    ASSERT_NE(getenv("XDG_RUNTIME_DIR"), nullptr);
    struct stat runtime {};
    ASSERT_EQ(::stat(getenv("XDG_RUNTIME_DIR"), &runtime), 0);
    EXPECT_TRUE(S_ISDIR(runtime.st_mode));
    EXPECT_EQ(runtime.st_mode & 0777, 0700u);
    // The program's socket in a private folder below it (sun_path holds 107 bytes).
    const fs::path socket = fs::path(getenv("XDG_RUNTIME_DIR")) / "velquor-65534" / ("velquor-" + std::string(32, '0'));
    EXPECT_LE(socket.native().size(), 107u) << socket;
    // What Qt's file dialog keeps of its history goes there.
    EXPECT_TRUE(writeFile(fs::path(getenv("XDG_CONFIG_HOME")) / "QtProject.conf", "[FileDialog]\n"));
}

// Qt's settings (the file dialog's history) go to the run's home also while
// a test has pointed XDG_CONFIG_HOME at a folder of its own, which is gone
// before the run ends.
TEST(RunHome, QtsSettingsStayInTheRunsHome) {
    const fs::path conf = fs::path(getenv(TestSupport::RunHome::kVariable)) / "config" / "QtProject.conf";
    fs::remove(conf);
    const TempDir dir;
    {
        const TestSupport::ScopedEnv config("XDG_CONFIG_HOME", (dir / "config").string());
        QSettings history(QSettings::UserScope, QStringLiteral("QtProject"));
        history.setValue(QStringLiteral("FileDialog/history"), QStringLiteral("/somewhere"));
        history.sync();
        EXPECT_EQ(history.status(), QSettings::NoError);
    }
    EXPECT_TRUE(fs::exists(conf)) << conf;
    EXPECT_FALSE(fs::exists(dir / "config")) << "in the test's own folder";
}

// This executable run as a person runs it (no run's home given), with a
// temporary folder of its own, short or of 120 characters: the run's own
// checks hold, and when it ends that folder holds nothing.
TEST(RunHome, ARunLeavesNothingInTheTemporaryFolder) {
    const TempDir base(TempDir::Sockets);  // short: the runtime folder goes into it
    const fs::path shortFolder = base / "t";
    fs::path longFolder = base.path();
    while (longFolder.native().size() < 100) longFolder /= "long-folder";
    longFolder /= std::string(120 - longFolder.native().size() - 1, 'x');
    ASSERT_EQ(longFolder.native().size(), 120u);
    for (const fs::path& tmp : {shortFolder, longFolder}) {
        SCOPED_TRACE(tmp.string());
        fs::create_directories(tmp);
        ASSERT_NO_FATAL_FAILURE(runTestIn(tmp, "RunHome.HoldsHomeAndEveryXdgFolder"));
        EXPECT_EQ(entries(tmp), std::vector<std::string>{});
    }
    EXPECT_EQ(entries(base.path()), (std::vector<std::string>{"long-folder", "t"}))
        << "the runtime folders are removed too";
}

// A run that ends early, aborted (as QtTest aborts on a key it cannot
// type) or killed at its time limit, leaves nothing either: its home, its
// temporary folders with what they hold and the runtime folders made for
// its homes (wherever a socket's room put them) go once it has ended.
TEST(RunHome, ARunThatEndsEarlyLeavesNothingInTheTemporaryFolder) {
    const TempDir base;
    for (const int signal : {SIGABRT, SIGKILL}) {
        SCOPED_TRACE(strsignal(signal));
        const fs::path tmp = base / ("ended by " + std::to_string(signal));
        const fs::path runtimeFolders = base / ("runtime folders " + std::to_string(signal));
        fs::create_directories(tmp);
        const pid_t child = ::fork();
        if (child == 0) {
            const TempDir* folder = beginRunIn(tmp);
            const fs::path home = folder->path() / "home";
            const fs::path runtime = TestSupport::runtimeFolderOf(home);
            if (!writeFile(runtimeFolders, std::string(getenv("XDG_RUNTIME_DIR")) + "\n" + runtime.string()))
                ::_exit(3);
            if (!writeFile(home / "data" / "left.txt", "unfinished")) ::_exit(3);
            fs::permissions(home / "data", fs::perms::owner_read | fs::perms::owner_exec);
            const rlimit noCore{};
            ::setrlimit(RLIMIT_CORE, &noCore);
            ::raise(signal);
            ::_exit(4);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "it ended by itself with " << status;
        EXPECT_EQ(WTERMSIG(status), signal);
        std::vector<fs::path> left = {tmp};
        std::istringstream made(readFile(runtimeFolders));
        for (std::string line; std::getline(made, line);) left.push_back(line);
        ASSERT_EQ(left.size(), 3u) << "the run's runtime folder and one made for a home";
        const auto gone = [&] {
            return entries(tmp).empty() && !fs::exists(left[1]) && !fs::exists(left[2]);
        };
        waitUntil(gone);
        EXPECT_EQ(entries(tmp), std::vector<std::string>{});
        for (const fs::path& runtime : {left[1], left[2]}) EXPECT_FALSE(fs::exists(runtime)) << runtime;
    }
}

// Mended fault: a test killed alone (SIGKILL, as a CI cancel or the OOM
// killer sends it) left its X server and window manager running for good,
// and a program it had started, still writing in its home, made its folder
// again after the sweep had emptied the temporary folder. Every process a
// test starts now ends with it, and the sweep comes once they have gone.
TEST(RunHome, ARunKilledEndsTheProcessesItStartedAndNothingComesBack) {
    const TempDir base;
    const fs::path tmp = base / "killed";
    const fs::path started = base / "started";
    fs::create_directories(tmp);
    const pid_t child = ::fork();
    if (child == 0) {
        const TempDir* folder = beginRunIn(tmp);
        const auto* x = new TestSupport::XSession;
        if (!x->ready()) ::_exit(x->missing() ? 77 : 3);
        // A program that keeps writing in its home, as one whose input closed saves it.
        const pid_t test = ::getpid();
        const pid_t writer = ::fork();
        if (writer == 0) {
            TestSupport::endWithTest(test);
            const std::string home = (folder->path() / "home").string();
            ::execl("/bin/sh", "sh", "-c", "while :; do mkdir -p \"$0/saved\"; sleep 0.02; done", home.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        std::string pids = std::to_string(writer);
        for (const pid_t p : x->processes()) pids += " " + std::to_string(p);
        if (!writeFile(started, pids)) ::_exit(3);
        for (int i = 0; i < 3000 && !fs::exists(folder->path() / "home" / "saved"); ++i) ::usleep(10000);
        const rlimit noCore{};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::raise(SIGKILL);
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "Xvfb, openbox or xprop is not installed";
    ASSERT_TRUE(WIFSIGNALED(status)) << "it ended by itself with " << status;
    std::vector<pid_t> pids;
    std::istringstream text(readFile(started));
    for (pid_t p; text >> p;) pids.push_back(p);
    ASSERT_EQ(pids.size(), 3u) << "the writer, the X server and the window manager";
    // Gone: no process of that number, or one that is not of this run's (a
    // zombie of the killed child waits for nobody but init).
    const auto alive = [](pid_t p) {
        std::ifstream stat("/proc/" + std::to_string(p) + "/stat");
        std::string line;
        if (!std::getline(stat, line)) return false;
        const std::size_t close = line.rfind(')');
        return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
    };
    const auto done = [&] {
        return std::none_of(pids.begin(), pids.end(), alive) && entries(tmp).empty();
    };
    waitUntil(done);
    for (std::size_t i = 0; i < pids.size(); ++i)
        EXPECT_FALSE(alive(pids[i])) << (i == 0 ? "the writer" : i == 1 ? "the X server" : "the window manager")
                                     << " (" << pids[i] << ") runs on";
    EXPECT_EQ(entries(tmp), std::vector<std::string>{});
}

}  // namespace
