// A process the test started, stopped for a while as a busy machine holds
// a program that answers late (an input method, a window manager), and let
// go on at the latest when this ends, so that no test leaves it stopped
// (a stopped process never ends on the signal its owner's end sends it).
#pragma once
#include <signal.h>
#include <sys/types.h>

namespace TestSupport {

class PausedProcess {
public:
    explicit PausedProcess(pid_t pid) : pid_(pid > 0 && ::kill(pid, SIGSTOP) == 0 ? pid : -1) {}
    ~PausedProcess() { letGo(); }
    PausedProcess(const PausedProcess&) = delete;
    PausedProcess& operator=(const PausedProcess&) = delete;

    // Whether it was stopped (a process of the test's, still there).
    bool paused() const { return pid_ > 0; }
    // Lets it go on now.
    void letGo() {
        if (pid_ > 0) ::kill(pid_, SIGCONT);
        pid_ = -1;
    }

private:
    pid_t pid_;
};

}  // namespace TestSupport
