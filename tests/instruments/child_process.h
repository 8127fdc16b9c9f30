// A child process for the process-list tests: /bin/sleep started under a
// chosen command line (its first argument), so that the process table shows
// that name.
#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "support/child_end.h"

extern char** environ;

class ChildProcess {
public:
    explicit ChildProcess(const std::string& commandName) {
        char* argv[] = {const_cast<char*>(commandName.c_str()), const_cast<char*>("60"), nullptr};
        const pid_t test = ::getpid();
        pid_ = ::fork();
        if (pid_ == 0) {
            TestSupport::endWithTest(test);
            ::execve("/bin/sleep", argv, environ);
            ::_exit(127);
        }
        // Wait until the new program runs under its name.
        for (int i = 0; i < 400 && pid_ > 0; ++i) {
            if (commandLine().find(commandName) == 0) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    ~ChildProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    long pid() const { return pid_; }

    std::string commandLine() const {
        std::ifstream in("/proc/" + std::to_string(pid_) + "/cmdline", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The start time the real process table gives (field 22 of stat).
    unsigned long long startTime() const {
        std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
        std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string rest = stat.substr(stat.rfind(')') + 2);
        std::size_t pos = 0;
        for (int field = 3; field < 22; ++field) pos = rest.find(' ', pos) + 1;
        return std::stoull(rest.substr(pos));
    }

    // Still running (not ended, not a zombie waiting to be reaped).
    bool running() const {
        if (pid_ <= 0) return false;
        std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
        std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto close = stat.rfind(')');
        return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'Z';
    }

    // Reaps the child; true when SIGKILL ended it.
    bool endedBySigkill() {
        if (pid_ <= 0) return false;
        int status = 0;
        const bool reaped = waitpid(pid_, &status, 0) == pid_;
        pid_ = -1;
        return reaped && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid_ = -1;
};
