// A child process of a test ends with the test, however the test ends (its
// own end, an abort, SIGKILL from a CI cancel or the OOM killer): called in
// the child between fork and exec, after any change of its user (which
// clears the request), it asks the system for SIGKILL when the test's
// thread that forked it goes, and ends at once where the test went before
// the request. Only async-signal-safe calls.
#pragma once
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace TestSupport {

inline void endWithTest(pid_t test, int signal = SIGKILL) {
    ::prctl(PR_SET_PDEATHSIG, signal);
    if (::getppid() != test) ::_exit(1);
}

}  // namespace TestSupport
