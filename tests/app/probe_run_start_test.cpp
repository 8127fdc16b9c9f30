// The program run as a child process (the start-up probe,
// support/startup_probe_run.h) starts with the signal dispositions a
// terminal's foreground job has, whatever an earlier test left in this
// process: in a whole run the print system's library, asked by any test
// that lists printers, ignores SIGPIPE in the test process for good, and
// every program started after it ran with SIGPIPE ignored, unlike a
// person's.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <string>

#include "support/held_end.h"
#include "support/startup_probe_run.h"
#include "support/temp_files.h"

using namespace std::chrono_literals;
using TestSupport::ProbeRun;

namespace {

// Whether the process ignores the signal, as its status says.
bool ignores(pid_t pid, int signal) {
    const std::string status = TestSupport::heldEndDetail::readWhole("/proc/" + std::to_string(pid) + "/status");
    const std::size_t at = status.find("\nSigIgn:\t");
    if (at == std::string::npos) return false;
    const unsigned long long mask = std::stoull(status.substr(at + 9, 16), nullptr, 16);
    return (mask >> (signal - 1)) & 1;
}

TEST(ProbeRunStart, SignalsThisProcessIgnoresAreTheProgramsDefaultsAsInATerminal) {
    for (const int signal : {SIGPIPE, SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(::sigabbrev_np(signal));
        struct sigaction ignore {}, before {};
        ignore.sa_handler = SIG_IGN;
        ASSERT_EQ(::sigaction(signal, &ignore, &before), 0);
        TestSupport::TempDir home;
        ProbeRun run(home.path(), {.hold = true, .shown = true});
        ::sigaction(signal, &before, nullptr);
        ASSERT_TRUE(run.waitForLine("LAUNCHER", 120s)) << run.output();
        EXPECT_FALSE(ignores(run.pid(), signal)) << "the program inherited the signal ignored";
        run.closeInput();
        ASSERT_TRUE(run.end(60s)) << run.output();
        EXPECT_EQ(run.exitCode(), 0) << run.output();
    }
}

}  // namespace
