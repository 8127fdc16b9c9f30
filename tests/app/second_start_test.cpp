// The program started twice: each start is the program's start-up probe as
// a child process (support/startup_probe_run.h), so that two real starts
// meet over one home.
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <QLocalServer>
#include <QString>
#include <QSysInfo>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/single_instance.h"
#include "support/lock_refusal.h"
#include "support/startup_probe_run.h"
#include "support/temp_files.h"
#include "support/x_session.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using TestSupport::ProbeRun;

namespace {

fs::path dataFolder(const TestSupport::TempDir& home) { return home.path() / "data" / "Orvanel"; }

// The hand-over socket's file name for a home's data folder.
std::string socketNameOf(const TestSupport::TempDir& home) {
    return SingleInstance::socketName(QString::fromStdString(dataFolder(home).string())).toStdString();
}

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
    ProbeRun next(home.path(), {.hold = true});
    ASSERT_TRUE(next.waitForLine("LAUNCHER", 60s)) << next.output();
    // The killed copy's socket is left too: the next copy listens in its place.
    {
        ProbeRun later(home.path(), {});
        ASSERT_TRUE(later.end(30s)) << later.output();
        EXPECT_EQ(later.exitCode(), 0) << later.output();
        EXPECT_EQ(later.output().find("LAUNCHER"), std::string::npos) << "a second copy ran:\n" << later.output();
    }
    EXPECT_TRUE(next.waitForLine("FRONT", 10s)) << next.output();
    next.closeInput();
    ASSERT_TRUE(next.end(30s)) << next.output();
    EXPECT_EQ(next.exitCode(), 0) << next.output();
}

const std::string kNoAnswer = "does not answer";

// Mended faults: on a home whose file system refuses locks (an NFS home
// whose lock manager does not run: ENOLCK) the program did not start
// ("(EM-19) Velquor cannot open the ColorDecks database."), and once it did,
// the lock of a copy that was killed there could never be taken over: Qt
// removes a left lock under a lock of its own, which such a file system
// never grants, so every later start ran without one. The database is now
// opened without SQLite's locks (said once on the standard error), and the
// left lock is taken over; the program's own lock, made by creating its
// file, keeps to one copy there as anywhere.
TEST(SecondStart, AHomeThatRefusesLocksStartsAndKeepsToOneCopy) {
    TestSupport::TempDir home;
    std::string why;
    std::vector<std::string> refusing = TestSupport::preloadLockRefusal(VELQUOR_LOCK_REFUSAL_SHIM, why);
    if (refusing.empty()) GTEST_SKIP() << why;
    refusing.push_back("VELQUOR_LOCKS_REFUSED_UNDER=" + fs::weakly_canonical(home.path() / "data").string());
    refusing.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
    const fs::path lock = dataFolder(home) / "velquor.lock";
    const auto holder = [&lock] {
        const std::string lines = TestSupport::readFile(lock);
        return lines.substr(0, lines.find('\n'));
    };
    const auto handsOver = [&home, &refusing] {
        ProbeRun second(home.path(), {.environment = refusing});
        ASSERT_TRUE(second.end(30s)) << second.output();
        EXPECT_EQ(second.exitCode(), 0) << second.output();
        EXPECT_EQ(second.output().find("LAUNCHER"), std::string::npos) << "a second copy ran:\n" << second.output();
    };
    const std::string note = "refuses file locks";
    std::string killed;
    {
        ProbeRun first(home.path(), {.hold = true, .environment = refusing});
        ASSERT_TRUE(first.waitForLine("LAUNCHER", 60s)) << first.output();
        const std::string& said = first.output();
        EXPECT_NE(said.find(note), std::string::npos) << said;
        EXPECT_EQ(said.find(note), said.rfind(note)) << said;
        ASSERT_TRUE(fs::exists(lock));
        killed = holder();
        handsOver();
        EXPECT_TRUE(first.waitForLine("FRONT", 10s)) << first.output();
        first.kill(SIGKILL);
        ASSERT_TRUE(first.end(10s));
    }
    ASSERT_EQ(holder(), killed) << "the killed copy left no lock";
    ProbeRun next(home.path(), {.hold = true, .environment = refusing});
    ASSERT_TRUE(next.waitForLine("LAUNCHER", 60s)) << next.output();
    EXPECT_NE(holder(), killed) << "the left lock was not taken over:\n" << next.output();
    handsOver();
    EXPECT_TRUE(next.waitForLine("FRONT", 10s)) << next.output();
    next.closeInput();
    ASSERT_TRUE(next.end(30s)) << next.output();
    EXPECT_EQ(next.exitCode(), 0) << next.output();
    EXPECT_FALSE(fs::exists(lock)) << "released at the quit";
}

void writeLock(const fs::path& folder, const std::string& lines) {
    fs::create_directories(folder);
    TestSupport::writeFile(folder / "velquor.lock", lines);
}

std::string thisMachine() { return QSysInfo::machineHostName().toStdString(); }

// A process of a user other than the ordinary-user probe's, standing for
// one that took a killed copy's number: this test's own when it runs as root
// (the probe runs as nobody), else the first process, unless that is the
// probe user's too.
std::optional<pid_t> anotherUsersProcess() {
    for (const pid_t pid : {::getpid(), pid_t(1)}) {
        struct stat entry {};
        if (::stat(("/proc/" + std::to_string(pid)).c_str(), &entry) == 0 && entry.st_uid != TestSupport::probeUser())
            return pid;
    }
    return {};
}

// Mended faults: a lock left by a copy that ended without releasing it was
// taken over only where QLockFile could write beside it; in a read-only
// folder or one without room, and for a lock file cut empty, every start
// said a copy "does not answer" and closed, though none ran. So too where
// the killed copy's number now belongs to another user's process (whose
// program file cannot be read) in a folder that cannot be written. Such a
// start now runs, as it does where the folder cannot be written (its quit
// says the preferences could not be saved), and a later start still finds
// it.
TEST(SecondStart, ALockWhoseHolderIsGoneNeverStopsAStart) {
    SKIP_UNLESS_PROGRAM_CAN_BE_HANDED_OVER();
    struct Case {
        const char* what;
        bool emptied;                         // the killed copy's lock file cut empty
        bool anotherUsersNumber;              // its number taken by another user's process
        bool readOnlyFolder;
        std::optional<rlim_t> fileSizeLimit;  // stands for a full disk: no lock line can be written
        bool preferencesKept;
    };
    const Case cases[] = {
        {"a killed copy's lock, read-only folder", false, false, true, {}, false},
        {"a killed copy's lock, no room", false, false, false, rlim_t(16), false},
        {"an empty lock file", true, false, false, {}, true},
        {"a killed copy's number taken by another user's process, read-only folder", false, true, true, {}, false},
    };
    // One case; a failed assertion ends only its own.
    auto run = [](const Case& c) {
        TestSupport::TempDir home;
        const fs::path folder = dataFolder(home);
        struct Writable {  // again at the end, so that the home can be removed
            fs::path folder;
            ~Writable() {
                std::error_code ec;
                fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
            }
        } writable{folder};
        TestSupport::giveToProbeUser(home.path());
        {
            ProbeRun killed(home.path(), {.hold = true, .ordinaryUser = true});
            ASSERT_TRUE(killed.waitForLine("LAUNCHER", 60s)) << killed.output();
            killed.kill(SIGKILL);
            ASSERT_TRUE(killed.end(10s));
        }
        if (c.emptied) TestSupport::writeFile(folder / "velquor.lock", "");
        if (c.anotherUsersNumber) {
            const std::optional<pid_t> other = anotherUsersProcess();
            if (!other) {
                std::cout << "[ SKIPPED  ] " << c.what << ": no process of another user\n";
                return;
            }
            std::string lines = TestSupport::readFile(folder / "velquor.lock");
            ASSERT_NE(lines.find('\n'), std::string::npos) << lines;
            lines.replace(0, lines.find('\n'), std::to_string(*other));
            TestSupport::writeFile(folder / "velquor.lock", lines);
        }
        ASSERT_TRUE(fs::exists(folder / "velquor.lock"));
        if (c.readOnlyFolder) fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);

        ProbeRun next(home.path(),
                      {.fileSizeLimit = c.fileSizeLimit, .hold = true, .ordinaryUser = true});
        ASSERT_TRUE(next.waitForLine("LAUNCHER", 60s)) << next.output();
        {
            ProbeRun later(home.path(), {.ordinaryUser = true});
            ASSERT_TRUE(later.end(30s)) << later.output();
            EXPECT_EQ(later.exitCode(), 0) << later.output();
            EXPECT_EQ(later.output().find("LAUNCHER"), std::string::npos) << "a second copy ran:\n"
                                                                            << later.output();
        }
        EXPECT_TRUE(next.waitForLine("FRONT", 10s)) << next.output();
        next.closeInput();
        ASSERT_TRUE(next.end(30s)) << next.output();
        EXPECT_EQ(next.exitCode(), 0) << next.output();
        EXPECT_EQ(next.output().find(kNoAnswer), std::string::npos) << next.output();
        EXPECT_EQ(next.output().find("Preferences could not be saved") == std::string::npos, c.preferencesKept)
            << next.output();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run(c);
    }
}

// Mended fault: a lock that names another machine (a home two machines
// share, a machine renamed after a crash) was never taken over and every
// start said a copy "does not answer". The start now names the machine and
// since when, and the person chooses: Quit (the default) leaves the lock as
// it is; Start Anyway takes it over.
TEST(SecondStart, ALockOfAnotherMachineIsNamedWithTheChoiceToStartAnyway) {
    TestSupport::TempDir home;
    const fs::path lock = dataFolder(home) / "velquor.lock";
    const std::string lines = "4242\nvelquor\nlab-mac-2\n";
    writeLock(dataFolder(home), lines);
    const std::time_t since = std::time(nullptr) - 3 * 86400;
    const utimbuf times{since, since};
    ASSERT_EQ(::utime(lock.c_str(), &times), 0);
    char sinceText[32];
    std::strftime(sinceText, sizeof sinceText, "%Y-%m-%d %H:%M", std::localtime(&since));
    const std::string question = "MESSAGE: Velquor has been running with the same preferences on the computer "
                                 "\"lab-mac-2\" since " + std::string(sinceText) + ".";
    {
        ProbeRun quit(home.path(), {});
        ASSERT_TRUE(quit.end(30s)) << quit.output();
        EXPECT_NE(quit.output().find(question), std::string::npos) << quit.output();
        EXPECT_EQ(quit.output().find(kNoAnswer), std::string::npos) << quit.output();
        EXPECT_EQ(quit.output().find("LAUNCHER"), std::string::npos) << quit.output();
        EXPECT_EQ(quit.exitCode(), 0) << quit.output();
        EXPECT_EQ(TestSupport::readFile(lock), lines);
    }
    {
        ProbeRun anyway(home.path(), {.answer = "Start Anyway"});
        ASSERT_TRUE(anyway.end(60s)) << anyway.output();
        EXPECT_NE(anyway.output().find(question), std::string::npos) << anyway.output();
        EXPECT_NE(anyway.output().find("LAUNCHER"), std::string::npos) << anyway.output();
        EXPECT_EQ(anyway.exitCode(), 0) << anyway.output();
    }
    EXPECT_FALSE(fs::exists(lock)) << "taken over, and released at the quit";
}

// Only a copy that runs here and does not answer is said not to answer.
TEST(SecondStart, AProgramRunningHereThatDoesNotAnswerIsSaidNotToAnswer) {
    TestSupport::TempDir home;
    // This test's own process: it holds the lock and never answers.
    char self[4096] = {};
    ASSERT_GT(::readlink("/proc/self/exe", self, sizeof self - 1), 0);
    // The program's name as a lock holds it: a test file rebuilt while it
    // runs reads as "name (deleted)" there, which no lock ever holds.
    std::string program = fs::path(self).filename().string();
    if (const std::string deleted = " (deleted)"; program.ends_with(deleted)) program.resize(program.size() - deleted.size());
    writeLock(dataFolder(home), std::to_string(::getpid()) + "\n" + program + "\n" + thisMachine() + "\n");
    ProbeRun next(home.path(), {});
    ASSERT_TRUE(next.end(60s)) << next.output();
    EXPECT_NE(next.output().find("MESSAGE: Velquor is already running with the same preferences, but it does not "
                                 "answer. This copy will close."),
              std::string::npos)
        << next.output();
    EXPECT_EQ(next.exitCode(), 1) << next.output();
    EXPECT_EQ(next.output().find("LAUNCHER"), std::string::npos) << next.output();
}

// Mended fault: a start handed over as soon as the running copy's socket
// took the message; a copy that hangs (here stopped) takes it and never
// comes to the front, and every start ended at once without a window or a
// word. A start now waits for the answer that the copy came to the front,
// and says so where none comes; once the copy runs again, a start hands
// over to it.
TEST(SecondStart, ACopyThatHangsIsSaidNotToAnswer) {
    SKIP_UNLESS_PROGRAM_CAN_BE_HANDED_OVER();
    TestSupport::TempDir home;
    TestSupport::giveToProbeUser(home.path());
    ProbeRun first(home.path(), {.hold = true, .ordinaryUser = true});
    ASSERT_TRUE(first.waitForLine("LAUNCHER", 60s)) << first.output();
    first.kill(SIGSTOP);
    {
        ProbeRun next(home.path(), {.ordinaryUser = true});
        ASSERT_TRUE(next.end(60s)) << next.output();
        EXPECT_NE(next.output().find("MESSAGE: Velquor is already running with the same preferences, but it does "
                                     "not answer. This copy will close."),
                  std::string::npos)
            << next.output();
        EXPECT_EQ(next.exitCode(), 1) << next.output();
        EXPECT_EQ(next.output().find("LAUNCHER"), std::string::npos) << next.output();
    }
    first.kill(SIGCONT);
    {
        ProbeRun later(home.path(), {.ordinaryUser = true});
        ASSERT_TRUE(later.end(60s)) << later.output();
        EXPECT_EQ(later.exitCode(), 0) << later.output();
        EXPECT_EQ(later.output().find("MESSAGE:"), std::string::npos) << later.output();
        EXPECT_EQ(later.output().find("LAUNCHER"), std::string::npos) << later.output();
    }
    first.closeInput();
    ASSERT_TRUE(first.end(30s)) << first.output();
    EXPECT_EQ(first.exitCode(), 0) << first.output();
}

// The hand-over's socket is in the user's own runtime folder: a process of
// another user (neither root nor the probe's user) cannot reach it, though
// the home and the folder above it let anyone pass.
TEST(SecondStart, AnotherUserCannotReachTheRunningCopy) {
    SKIP_UNLESS_PROGRAM_CAN_BE_HANDED_OVER();
    if (::geteuid() != 0) GTEST_SKIP() << "a process of another user needs the tests to run as root";
    TestSupport::TempDir home;
    TestSupport::giveToProbeUser(home.path());
    fs::permissions(home.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    ProbeRun first(home.path(), {.hold = true, .ordinaryUser = true});
    ASSERT_TRUE(first.waitForLine("LAUNCHER", 60s)) << first.output();
    const fs::path socket = TestSupport::runtimeFolderOf(home.path()) / socketNameOf(home);
    ASSERT_TRUE(fs::is_socket(socket)) << socket;

    const pid_t child = ::fork();
    if (child == 0) {  // only async-signal-safe calls
        if (::setgroups(0, nullptr) != 0 || ::setgid(65533) != 0 || ::setuid(65533) != 0) ::_exit(3);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socket.c_str(), sizeof address.sun_path - 1);
        ::_exit(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ? 0
                : errno == EACCES                                                          ? 1
                                                                                           : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(WEXITSTATUS(status), 1) << "0: connected, 2: another failure than a refused access";
    EXPECT_FALSE(first.waitForLine("FRONT", 2s)) << first.output();
    first.closeInput();
    ASSERT_TRUE(first.end(30s)) << first.output();
    EXPECT_EQ(first.exitCode(), 0) << first.output();
}

// Without XDG_RUNTIME_DIR (a remote login, su) the socket goes to a private
// folder "velquor-<uid>" that the first start makes in the temporary folder
// (TMPDIR, here one whose path leaves the socket's room): a second start
// still hands over. One that another user made there (here root, open to
// all, with a listener of its own) is never used: the start runs as if none
// were there, and nothing reaches that listener.
TEST(SecondStart, WithoutARuntimeFolderTheStartsMeetInAPrivateFolder) {
    SKIP_UNLESS_PROGRAM_CAN_BE_HANDED_OVER();
    {
        TestSupport::TempDir home;
        const TestSupport::TempDir tmp(TestSupport::TempDir::Sockets);
        TestSupport::giveToProbeUser(home.path());
        TestSupport::giveToProbeUser(tmp.path());
        const ProbeRun::Options options{.ordinaryUser = true, .environment = {"TMPDIR=" + tmp.path().string()},
                                        .runtimeFolder = false};
        ProbeRun::Options holding = options;
        holding.hold = true;
        ProbeRun first(home.path(), holding);
        ASSERT_TRUE(first.waitForLine("LAUNCHER", 60s)) << first.output();
        const fs::path own = tmp / ("velquor-" + std::to_string(TestSupport::probeUser()));
        struct stat entry {};
        ASSERT_EQ(::lstat(own.c_str(), &entry), 0) << own;
        EXPECT_TRUE(S_ISDIR(entry.st_mode));
        EXPECT_EQ(entry.st_mode & 0777, 0700u);
        EXPECT_EQ(entry.st_uid, TestSupport::probeUser());
        EXPECT_TRUE(fs::is_socket(own / socketNameOf(home)));
        {
            ProbeRun second(home.path(), options);
            ASSERT_TRUE(second.end(30s)) << second.output();
            EXPECT_EQ(second.exitCode(), 0) << second.output();
            EXPECT_EQ(second.output().find("LAUNCHER"), std::string::npos) << second.output();
        }
        EXPECT_TRUE(first.waitForLine("FRONT", 10s)) << first.output();
        first.closeInput();
        ASSERT_TRUE(first.end(30s)) << first.output();
        EXPECT_EQ(first.exitCode(), 0) << first.output();
    }
    if (::geteuid() != 0) {
        std::cout << "[ SKIPPED  ] a folder of another user needs the tests to run as root\n";
        return;
    }
    TestSupport::TempDir home;
    const TestSupport::TempDir tmp(TestSupport::TempDir::Sockets);
    const fs::path other = tmp / ("velquor-" + std::to_string(TestSupport::probeUser()));
    fs::create_directories(other);
    TestSupport::giveToProbeUser(home.path());
    TestSupport::giveToProbeUser(tmp.path());
    ASSERT_EQ(::chown(other.c_str(), 0, 0), 0);
    fs::permissions(other, fs::perms::all);
    QLocalServer listener;
    ASSERT_TRUE(listener.listen(QString::fromStdString((other / socketNameOf(home)).string())))
        << listener.errorString().toStdString();
    const ProbeRun::Options options{.ordinaryUser = true, .environment = {"TMPDIR=" + tmp.path().string()},
                                    .runtimeFolder = false};
    ProbeRun::Options holding = options;
    holding.hold = true;
    ProbeRun first(home.path(), holding);
    ASSERT_TRUE(first.waitForLine("LAUNCHER", 60s)) << "the start did not run:\n" << first.output();
    // Mended fault: a second start then said the copy "does not answer".
    {
        ProbeRun second(home.path(), options);
        ASSERT_TRUE(second.end(60s)) << second.output();
        EXPECT_NE(second.output().find("MESSAGE: Velquor is already running with the same preferences, but this start "
                                       "cannot reach it: there is no private folder for Velquor's socket (\"" +
                                       other.string() + "\" belongs to another user). This copy will close."),
                  std::string::npos)
            << second.output();
        EXPECT_EQ(second.exitCode(), 1) << second.output();
    }
    first.closeInput();
    ASSERT_TRUE(first.end(60s)) << first.output();
    EXPECT_EQ(first.exitCode(), 0) << first.output();
    EXPECT_NE(first.output().find("belongs to another user"), std::string::npos) << first.output();
    EXPECT_FALSE(listener.hasPendingConnections()) << "the starts called another user's listener";
}

// Mended fault: a start on another display than the running copy's (a
// second desktop session of the same person, a remote login) raised the
// copy on its display, where the person could not see it, and ended with
// status 0 without a word. It now says, on its own display, where Velquor
// runs and ends with status 1, the running copy left as it was; a start on
// the same display (its screen's number aside) hands over as before.
TEST(SecondStart, AStartOnAnotherDisplaySaysWhereTheCopyRunsAndEnds) {
    SKIP_UNLESS_PROGRAM_CAN_BE_HANDED_OVER();
    TestSupport::TempDir home;
    TestSupport::giveToProbeUser(home.path());
    ProbeRun first(home.path(), {.hold = true, .ordinaryUser = true, .environment = {"DISPLAY=:21"}});
    ASSERT_TRUE(first.waitForLine("LAUNCHER", 60s)) << first.output();
    const fs::path prefs = dataFolder(home) / "data8.kzp";
    const std::string saved = TestSupport::readFile(prefs);
    const auto savedAt = fs::last_write_time(prefs);
    {
        ProbeRun other(home.path(), {.ordinaryUser = true, .environment = {"DISPLAY=:22"}});
        ASSERT_TRUE(other.end(30s)) << other.output();
        EXPECT_NE(other.output().find("MESSAGE: Velquor is already running with the same preferences on display "
                                      ":21.\n"),
                  std::string::npos)
            << other.output();
        EXPECT_EQ(other.exitCode(), 1) << other.output();
        EXPECT_EQ(other.output().find("LAUNCHER"), std::string::npos) << other.output();
    }
    EXPECT_FALSE(first.waitForLine("FRONT", 2s)) << "the copy was raised on its own display:\n" << first.output();
    EXPECT_EQ(TestSupport::readFile(prefs), saved);
    EXPECT_EQ(fs::last_write_time(prefs), savedAt) << "the start on another display wrote the preferences";
    {
        ProbeRun same(home.path(), {.ordinaryUser = true, .environment = {"DISPLAY=:21.0"}});
        ASSERT_TRUE(same.end(30s)) << same.output();
        EXPECT_EQ(same.exitCode(), 0) << same.output();
        EXPECT_EQ(same.output().find("MESSAGE:"), std::string::npos) << same.output();
        EXPECT_EQ(same.output().find("LAUNCHER"), std::string::npos) << same.output();
    }
    EXPECT_TRUE(first.waitForLine("FRONT", 10s)) << first.output();
    first.closeInput();
    ASSERT_TRUE(first.end(30s)) << first.output();
    EXPECT_EQ(first.exitCode(), 0) << first.output();
}

// Mended fault: under a window manager a second start restored the
// minimised launcher but left it under the tool windows that came back with
// it. It now comes to the front, above them and active, as from behind a
// tool window. Needs a real display: Xvfb with openbox.
TEST(SecondStart, AMinimisedLauncherComesAboveTheToolWindowsThatComeBackWithIt) {
    TestSupport::XSession x;
    SKIP_OR_FAIL_UNLESS_READY(x);
    TestSupport::TempDir home;
    {
        ProbeRun made(home.path(), {});
        ASSERT_TRUE(made.end(60s)) << made.output();
    }
    // CRI was open at the last quit: the start opens it again.
    const fs::path prefs = dataFolder(home) / "data8.kzp";
    std::string text = TestSupport::readFile(prefs);
    for (const auto& [key, value] : {std::pair{"PrefOpenedWindows", ",CRI"}, {"PrefOpenWinLeft", ",150"},
                                     {"PrefOpenWinTop", ",150"}}) {
        const std::string empty = std::string(key) + ": \"\"";
        ASSERT_NE(text.find(empty), std::string::npos) << key;
        text.replace(text.find(empty), empty.size(), std::string(key) + ": \"" + value + "\"");
    }
    TestSupport::writeFile(prefs, text);

    auto find = [&x](const std::string& title) {
        for (const auto& w : x.stacking())
            if (w.title.rfind(title, 0) == 0) return w.id;
        return 0UL;
    };
    ProbeRun first(home.path(), {.hold = true, .display = x.display()});
    ASSERT_TRUE(first.waitForLine("LAUNCHER", 60s)) << first.output();
    unsigned long launcher = 0, cri = 0;
    for (int i = 0; i < 300 && !(launcher && x.state(launcher) == "Iconic"); ++i) {
        launcher = find("Orvanel Velquor");
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_EQ(x.state(launcher), "Iconic") << "the launcher was not minimised";

    ProbeRun second(home.path(), {.display = x.display()});
    ASSERT_TRUE(second.end(30s)) << second.output();
    EXPECT_EQ(second.exitCode(), 0) << second.output();
    // The window manager settles the windows after the program's calls.
    std::vector<TestSupport::XSession::Window> order;
    for (int i = 0; i < 150; ++i) {
        std::this_thread::sleep_for(100ms);
        order = x.stacking();
        cri = find("CRI");
        if (cri && x.state(cri) == "Normal" && !order.empty() && order.back().id == launcher &&
            x.activeWindow() == launcher)
            break;
    }
    ASSERT_NE(cri, 0UL) << "the CRI window did not come back";
    EXPECT_EQ(x.state(launcher), "Normal");
    EXPECT_EQ(x.state(cri), "Normal");
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.back().id, launcher) << "the launcher is not in front: " << order.back().title;
    EXPECT_EQ(x.activeWindow(), launcher);
    first.closeInput();
    ASSERT_TRUE(first.end(30s)) << first.output();
}

}  // namespace
