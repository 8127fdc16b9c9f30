// The program as it starts under a file-size limit, run as a child process
// with the signal dispositions a shell gives it: the test's own handling of
// SIGXFSZ (support/file_size_limit.h ignores it) must not hide the fault.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "refdata/colour_decks.h"
#include "support/temp_files.h"

namespace fs = std::filesystem;

namespace {

struct ChildRun {
    bool finished = false;  // ended within the time allowed
    int signal = 0;         // the signal that ended it, else 0
    int exitCode = -1;
    std::string output;     // standard output and error
};

// Starts the program's start-up probe on a fresh home with the offscreen
// platform, the signal SIGXFSZ at its default and files limited to
// limitBytes, and collects what it says until it ends (at most 60 s).
ChildRun startUnderLimit(const fs::path& home, rlim_t limitBytes) {
    const fs::path runtime = home / "runtime";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    std::vector<std::string> env = {"HOME=" + home.string(),
                                    "XDG_DATA_HOME=" + (home / "data").string(),
                                    "XDG_CONFIG_HOME=" + (home / "config").string(),
                                    "XDG_CACHE_HOME=" + (home / "cache").string(),
                                    "XDG_RUNTIME_DIR=" + runtime.string(),
                                    "QT_QPA_PLATFORM=offscreen",
                                    "LC_ALL=C.UTF-8"};
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = VELQUOR_STARTUP_PROBE;
    char* argv[] = {program.data(), nullptr};

    ChildRun run;
    int out[2];
    if (::pipe(out) != 0) return run;
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        ::dup2(out[1], 1);
        ::dup2(out[1], 2);
        ::close(out[0]);
        ::close(out[1]);
        ::signal(SIGXFSZ, SIG_DFL);  // an ignored signal would survive the exec
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = limitBytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::execve(argv[0], argv, envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    if (pid < 0) {
        ::close(out[0]);
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, int(left.count())) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0) {
            run.finished = true;
            break;
        }
        run.output.append(buffer, std::size_t(n));
    }
    ::close(out[0]);
    if (!run.finished) ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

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

    const ChildRun run = startUnderLimit(home.path(), 100 * 1024);
    ASSERT_TRUE(run.finished) << "no launcher within 60 s:\n" << run.output;
    EXPECT_EQ(run.signal, 0) << (run.signal == SIGXFSZ ? "ended by SIGXFSZ" : "ended by a signal") << "\n"
                             << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const fs::path folder = home.path() / "data" / "Orvanel";
    EXPECT_NE(run.output.find("MESSAGE: " + Decks::notCopiedText(folder, "File too large")), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("LAUNCHER"), std::string::npos) << run.output;
    EXPECT_EQ(temporaryFiles(home.path()), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(folder / Decks::kDatabaseName));
    EXPECT_TRUE(fs::exists(folder / "data8.kzp")) << "the small preferences file is written";
}

}  // namespace
