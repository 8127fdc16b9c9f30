// Why a child that a test waited to see end has not ended in time, for the
// test's failure to say: where it still runs, what the system says of it
// (its state and that of each thread with the kernel's wait it is in,
// the debugger that holds it or the signal that stopped it, its pending
// and blocked signals, the processor time it has used) and of
// the machine (its load, the pressure on its processors, disks and
// memory), then the stack of each of its threads as gdb reads them (the
// wait its end is held in); where it has ended and its output is still
// open, the processes that hold that output (a program it started that
// kept its standard output). An end that comes late once in many runs on
// a busy machine (a shuffled whole run beside stress) otherwise says only
// that the time was up; these tell a stopped process (state T, by which
// signal: one sent from outside, SIGSTOP, or a terminal's) and one a
// debugger holds (t, by which process) from a blocked one (S, with its
// wait), a starved one (R, little time used) and a busy one (R, much time
// used).
#pragma once
#include <signal.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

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

// The process that traces it (its TracerPid), "" where none does.
inline std::string tracerOf(pid_t pid) {
    const std::string status = readWhole("/proc/" + std::to_string(pid) + "/status");
    const std::size_t at = status.find("\nTracerPid:");
    if (at == std::string::npos) return {};
    const std::size_t from = status.find_first_of("0123456789", at);
    const std::string tracer = status.substr(from, status.find('\n', from) - from);
    return tracer == "0" ? std::string() : tracer;
}

// The lines of a /proc file whose names are listed, each as "name: value".
inline std::string linesNamed(const std::string& path, const std::vector<std::string>& names) {
    std::istringstream in(readWhole(path));
    std::string said;
    for (std::string line; std::getline(in, line);)
        for (const std::string& name : names)
            if (line.rfind(name + ":", 0) == 0) said += "  " + line + "\n";
    return said;
}

// The fields of a /proc stat line after its command's closing parenthesis:
// [0] the state, [2] the process group, [3] the session, [4] the terminal,
// [5] the terminal's foreground group, [11] and [12] the user and system
// time in clock ticks.
inline std::vector<std::string> statFields(const std::string& stat) {
    std::vector<std::string> fields;
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return fields;
    std::istringstream in(stat.substr(close + 1));
    for (std::string f; in >> f;) fields.push_back(f);
    return fields;
}

inline std::string ticksAsSeconds(const std::vector<std::string>& fields) {
    if (fields.size() < 13) return "?";
    const long ticks = std::stol(fields[11]) + std::stol(fields[12]);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", double(ticks) / double(::sysconf(_SC_CLK_TCK)));
    return text;
}

// What the system says of the process and of each of its threads, and of
// the machine's load, read before any tracer stops it.
inline std::string factsOf(pid_t pid) {
    const std::string proc = "/proc/" + std::to_string(pid);
    std::string said = linesNamed(proc + "/status", {"State", "TracerPid", "SigPnd", "ShdPnd", "SigBlk", "SigIgn",
                                                     "SigCgt", "voluntary_ctxt_switches", "nonvoluntary_ctxt_switches"});
    // A debugger that holds it (attached to it, or to the test as it
    // started it and never let it go), by its command.
    const std::string tracer = tracerOf(pid);
    if (!tracer.empty()) said += "  traced by " + tracer + ": " + commandOf(tracer) + "\n";
    // The signal that stopped it: SIGSTOP sent to it (or to its process
    // group) from outside, else a terminal's stop (SIGTSTP, SIGTTIN, SIGTTOU).
    siginfo_t stop{};
    if (::waitid(P_PID, id_t(pid), &stop, WSTOPPED | WNOHANG | WNOWAIT) == 0 && stop.si_pid == pid &&
        stop.si_code == CLD_STOPPED)
        said += "  stopped by SIG" + std::string(::sigabbrev_np(stop.si_status) ? ::sigabbrev_np(stop.si_status) : "?") +
                "\n";
    const std::vector<std::string> stat = statFields(readWhole(proc + "/stat"));
    said += "  processor time used: " + ticksAsSeconds(stat) + "\n";
    // A job of a terminal that is not in its foreground is stopped as it
    // reads or writes there (SIGTTIN, SIGTTOU), as its whole group is by a
    // stop sent to the group.
    if (stat.size() > 5)
        said += "  process group " + stat[2] + ", session " + stat[3] + ", terminal " + stat[4] +
                " (its foreground group " + stat[5] + ")\n";
    std::vector<std::string> tasks;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(proc + "/task", error))
        tasks.push_back(task.path().filename().string());
    std::sort(tasks.begin(), tasks.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    for (const std::string& tid : tasks) {
        const std::string task = proc + "/task/" + tid;
        std::string name = readWhole(task + "/comm");
        if (!name.empty() && name.back() == '\n') name.pop_back();
        const std::vector<std::string> fields = statFields(readWhole(task + "/stat"));
        std::string syscall = readWhole(task + "/syscall");
        if (!syscall.empty() && syscall.back() == '\n') syscall.pop_back();
        said += "  thread " + tid + " (" + name + "): state " + (fields.empty() ? "?" : fields[0]) + ", " +
                ticksAsSeconds(fields) + ", waits in " + readWhole(task + "/wchan") + ", system call " +
                syscall.substr(0, syscall.find(' ')) + "\n";
    }
    std::string load = readWhole("/proc/loadavg");
    if (!load.empty() && load.back() == '\n') load.pop_back();
    said += "the machine: load " + load + "\n";
    for (const char* kind : {"cpu", "io", "memory"}) {
        std::string pressure = readWhole(std::string("/proc/pressure/") + kind);
        pressure = pressure.substr(0, pressure.find('\n'));
        if (!pressure.empty()) said += "  " + std::string(kind) + " pressure: " + pressure + "\n";
    }
    said += linesNamed("/proc/meminfo", {"MemAvailable"});
    return said;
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
        why += "the program still runs (state " + std::string(1, state) + "):\n" + factsOf(pid);
        why += "the stacks of its threads:\n" + stacksOf(pid);
        // A gdb ended by its timeout while attached can leave the process
        // stopped: it is let go on, so that its own quit still may come.
        if (state != 'T' && state != 't' && (stateOf(pid) == 'T' || stateOf(pid) == 't')) ::kill(pid, SIGCONT);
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
