// Why a child that a test waited to see end has not ended in time, for the
// test's failure to say: where it still runs, the stack of each of its
// threads as gdb reads them (the wait its end is held in); where it has
// ended and its output is still open, the processes that hold that output
// (a program it started that kept its standard output). An end that comes
// late once in many runs on a busy machine (a shuffled whole run beside
// stress) otherwise says only that the time was up.
#pragma once
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace TestSupport {

namespace heldEndDetail {

inline std::string readWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A process's command line, its arguments between blanks.
inline std::string commandOf(const std::string& pid) {
    std::string command = readWhole("/proc/" + pid + "/cmdline");
    for (char& c : command)
        if (c == '\0') c = ' ';
    return command;
}

// The process's state letter (R, S, D, Z...), or '?' where it is gone.
inline char stateOf(pid_t pid) {
    const std::string stat = readWhole("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t close = stat.rfind(')');
    return close == std::string::npos || close + 2 >= stat.size() ? '?' : stat[close + 2];
}

// What gdb says of every thread of the process, within a minute (nothing
// where gdb or timeout is not installed).
inline std::string stacksOf(pid_t pid) {
    static const char gdb[] = "/usr/bin/gdb", timeoutProgram[] = "/usr/bin/timeout";
    if (::access(gdb, X_OK) != 0 || ::access(timeoutProgram, X_OK) != 0) return "(gdb is not installed)\n";
    int out[2];
    if (::pipe(out) != 0) return {};
    const std::string number = std::to_string(pid);
    const pid_t tracer = ::fork();
    if (tracer == 0) {
        ::dup2(out[1], 1);
        ::dup2(out[1], 2);
        ::close(out[0]);
        ::close(out[1]);
        const char* argv[] = {timeoutProgram, "-k", "10", "60", gdb, "-nx", "-batch", "-p", number.c_str(),
                              "-ex", "thread apply all bt", nullptr};
        ::execv(timeoutProgram, const_cast<char* const*>(argv));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0) said.append(buffer, std::size_t(n));
        else if (errno != EINTR) break;
    }
    ::close(out[0]);
    if (tracer > 0)
        while (::waitpid(tracer, nullptr, 0) < 0 && errno == EINTR) {
        }
    return said;
}

}  // namespace heldEndDetail

// `output` is the test's end of the child's standard output.
inline std::string whyNotEnded(pid_t pid, int output) {
    using namespace heldEndDetail;
    std::string why;
    const char state = stateOf(pid);
    if (state != 'Z' && state != '?') {
        why += "the program still runs (state " + std::string(1, state) + "); the stacks of its threads:\n";
        why += stacksOf(pid);
    } else {
        why += "the program has ended";
    }
    struct stat pipe {};
    if (output < 0 || ::fstat(output, &pipe) != 0) return why + "\n";
    const std::string link = "pipe:[" + std::to_string(pipe.st_ino) + "]";
    const std::string self = std::to_string(::getpid());
    std::string holders;
    std::error_code error;
    for (const auto& process : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = process.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos || name == self) continue;
        std::error_code fdError;
        for (const auto& fd : std::filesystem::directory_iterator(process.path() / "fd", fdError)) {
            std::error_code linkError;
            if (std::filesystem::read_symlink(fd.path(), linkError).string() != link) continue;
            holders += "  " + name + ": " + commandOf(name) + "\n";
            break;
        }
    }
    return why + (holders.empty() ? "; nothing else holds its output\n" : "; its output is held open by:\n" + holders);
}

}  // namespace TestSupport
