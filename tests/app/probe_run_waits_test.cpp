// The waits of a test on the program run as a child process (the start-up
// probe, support/startup_probe_run.h) on a busy machine: a wait whose time
// ran out while the test's own thread was held takes the lines the program
// wrote meanwhile, and a program that stands still says why in the
// failure (support/held_end.h), a stopped one told as stopped and one a
// debugger holds as held by it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <utility>

#include "support/held_end.h"
#include "support/startup_probe_run.h"
#include "support/temp_files.h"

using namespace std::chrono_literals;
using TestSupport::ProbeRun;

namespace {

// Waits until the process is in one of the states (its /proc state
// letters), or two minutes have passed; true when it came.
bool reachesState(pid_t pid, const std::string& states) {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (states.find(TestSupport::heldEndDetail::stateOf(pid)) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        ::usleep(10000);
    }
    return true;
}

// Waits until the process's stop is reported to its parent, the test: a
// stop is whole, and reported, only once each of its threads has stopped
// (its main thread shows stopped while one just started may still run).
bool stopReported(pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    for (;;) {
        siginfo_t stop{};
        if (::waitid(P_PID, id_t(pid), &stop, WSTOPPED | WNOHANG | WNOWAIT) == 0 && stop.si_pid == pid &&
            stop.si_code == CLD_STOPPED)
            return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        ::usleep(10000);
    }
}

// When the timeline (ProbeRun::timeline) says the line came, in seconds
// from the program's start; -1 where it holds no such line.
double cameAt(const std::string& timeline, const std::string& line) {
    for (std::size_t at = 0; (at = timeline.find(" " + line, at)) != std::string::npos; ++at) {
        const std::size_t end = at + 1 + line.size();
        if (end != timeline.size() && timeline.compare(end, 2, "; ") != 0) continue;
        const std::size_t from = timeline.rfind(' ', at - 1);
        return std::stod(timeline.substr(from + 1, at - from - 1));
    }
    return -1;
}

// Mended fault: a wait gave up once its time was up without reading what
// the program had written by then, so a test held past its time (a busy
// machine, a debugger) said that a line never came which had come.
TEST(ProbeRunWaits, AWaitWhoseTimeRanOutStillTakesTheLinesThatCame) {
    const std::pair<const char*, bool (*)(ProbeRun&)> waits[] = {
        {"a line", [](ProbeRun& run) { return run.waitForLine("LAUNCHER", 0s); }},
        {"a line so many times", [](ProbeRun& run) { return run.waitForLines("LAUNCHER", 1, 0s); }},
    };
    for (const auto& [what, wait] : waits) {
        SCOPED_TRACE(what);
        TestSupport::TempDir home;
        ProbeRun run(home.path(), {});
        // The program starts, says "LAUNCHER" and quits, none of it read
        // yet: its lines wait in the pipe as it lies ended.
        ASSERT_TRUE(reachesState(run.pid(), "Z"));
        EXPECT_TRUE(wait(run)) << run.output();
        EXPECT_GT(cameAt(run.timeline(), "LAUNCHER"), 0) << run.timeline();
        ASSERT_TRUE(run.end(60s)) << run.output();
        EXPECT_EQ(run.exitCode(), 0) << run.output();
    }
}

// A program that stands still says whether it is stopped, with its
// threads' states, and when its lines came, so that a stop sent to it is
// told from a wait of its own.
TEST(ProbeRunWaits, AStoppedProgramIsToldStoppedAndWhereItsLinesStood) {
    TestSupport::TempDir home;
    ProbeRun run(home.path(), {.hold = true, .shown = true});
    ASSERT_TRUE(run.waitForLine("LAUNCHER", 120s)) << run.output();
    run.kill(SIGSTOP);
    ASSERT_TRUE(reachesState(run.pid(), "T"));
    ASSERT_TRUE(stopReported(run.pid()));
    // Said before gdb's stacks, which show its main thread idle in its
    // event loop as if it were waiting.
    const std::string why = TestSupport::whyNotEnded(run.pid(), -1);
    run.kill(SIGCONT);
    EXPECT_NE(why.find("the program still runs (state T)"), std::string::npos) << why;
    EXPECT_NE(why.find("State:\tT (stopped)"), std::string::npos) << why;
    // By a stop sent to it, not a terminal's, and no debugger holds it.
    EXPECT_NE(why.find("stopped by SIGSTOP\n"), std::string::npos) << why;
    EXPECT_NE(why.find("TracerPid:\t0\n"), std::string::npos) << why;
    EXPECT_EQ(why.find("traced by"), std::string::npos) << why;
    EXPECT_NE(why.find("): state T, "), std::string::npos) << "no thread's state:\n" << why;
    EXPECT_NE(why.find("the machine: load "), std::string::npos) << why;
    EXPECT_GT(cameAt(run.timeline(), "LAUNCHER"), 0) << run.timeline();
    run.closeInput();
    ASSERT_TRUE(run.end(60s)) << run.output();
    EXPECT_EQ(run.exitCode(), 0) << run.output();
}

// A program a debugger holds (attached to it, or to the test as it started
// it and never let go) is told held, by that debugger's process and
// command, not as stopped by a signal.
TEST(ProbeRunWaits, AProgramADebuggerHoldsIsToldHeldByIt) {
    TestSupport::TempDir home;
    ProbeRun run(home.path(), {.hold = true, .shown = true});
    ASSERT_TRUE(run.waitForLine("LAUNCHER", 120s)) << run.output();
    // This test's thread holds it, as a debugger's does.
    if (::ptrace(PTRACE_SEIZE, run.pid(), nullptr, nullptr) != 0)
        GTEST_SKIP() << "the system lets no test trace its child: " << std::strerror(errno);
    // Its stop not yet waited for, as a debugger that never came to it.
    const bool held = ::ptrace(PTRACE_INTERRUPT, run.pid(), nullptr, nullptr) == 0 && reachesState(run.pid(), "t");
    const std::string why = held ? TestSupport::whyNotEnded(run.pid(), -1) : std::string();
    ::ptrace(PTRACE_DETACH, run.pid(), nullptr, nullptr);
    ASSERT_TRUE(held) << std::strerror(errno);
    const std::string self = std::to_string(::getpid());
    EXPECT_NE(why.find("the program still runs (state t)"), std::string::npos) << why;
    EXPECT_NE(why.find("TracerPid:\t" + self + "\n"), std::string::npos) << why;
    EXPECT_NE(why.find("traced by " + self + ": " + TestSupport::heldEndDetail::commandOf(self)), std::string::npos)
        << why;
    EXPECT_EQ(why.find("stopped by"), std::string::npos) << why;
    run.closeInput();
    ASSERT_TRUE(run.end(60s)) << run.output();
    EXPECT_EQ(run.exitCode(), 0) << run.output();
}

}  // namespace
