// Starts a program (no shell) as a child of the test that ends with the
// test (SIGTERM when the test goes, so that a server removes its lock and
// socket): the environment given on top of this process's (its sanitizer
// options kept before the ones given), its input from
// nowhere, its output and errors to the descriptors given (else nowhere),
// and of this process's other descriptors only the one it is told to keep
// (a pipe whose number is among its arguments).
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/child_end.h"
#include "support/sanitizer_options.h"

extern char** environ;

namespace TestSupport {

struct ChildOutputs {
    int out = -1;
    int err = -1;
    int keep = -1;
};

inline pid_t spawnChild(std::vector<std::string> args, const std::vector<std::string>& extra, ChildOutputs to = {}) {
    std::vector<std::string> env(extra);
    keepSanitizerOptions(env);
    const size_t ownEntries = env.size();
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string key = entry.substr(0, entry.find('=') + 1);
        bool given = false;
        for (size_t i = 0; i < ownEntries; ++i) given = given || env[i].rfind(key, 0) == 0;
        if (!given) env.push_back(entry);
    }
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const pid_t test = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {  // only async-signal-safe calls
        endWithTest(test, SIGTERM);
        const int quiet = ::open("/dev/null", O_RDWR);
        ::dup2(quiet, 0);
        ::dup2(to.out >= 0 ? to.out : quiet, 1);
        ::dup2(to.err >= 0 ? to.err : quiet, 2);
        if (to.keep > 2) {
            if (to.keep > 3) ::close_range(3, unsigned(to.keep) - 1, 0);
            ::close_range(unsigned(to.keep) + 1, ~0U, 0);
        } else {
            ::close_range(3, ~0U, 0);
        }
        ::execvpe(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    return pid;
}

}  // namespace TestSupport
