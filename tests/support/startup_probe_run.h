// The program's start-up probe (support/startup_probe.cpp) run as a child
// process on a home of the test's choosing, with the offscreen platform (or
// on an X display of the test's) and the signal dispositions a shell gives
// it; its standard output and error are collected, its standard input is a pipe the test may close. Run as
// root, it can be made to run as an ordinary user (nobody), for whom file
// permissions hold as for any person, from where that user can run it
// (program_places.h). Its runtime folder, which holds the
// hand-over socket, is the home's runtimeFolderOf.
#pragma once
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/child_end.h"
#include "support/held_end.h"
#include "support/program_places.h"
#include "support/sanitizer_options.h"
#include "support/temp_files.h"

namespace TestSupport {

// The preferences file and the lock of a probe run in `home`, in its data folder.
inline std::filesystem::path prefsOf(const std::filesystem::path& home) {
    return home / "data" / "Orvanel" / "data8.kzp";
}
inline std::filesystem::path lockOf(const std::filesystem::path& home) {
    return home / "data" / "Orvanel" / "velquor.lock";
}

class ProbeRun {
public:
    struct Options {
        std::optional<rlim_t> fileSizeLimit{};  // RLIMIT_FSIZE of the child
        bool hold = false;                      // VELQUOR_PROBE_HOLD: runs until its input closes
        bool shown = false;                     // with hold: the launcher is left as it shows, not minimised
        std::string answer{};                   // VELQUOR_PROBE_ANSWER: the button a question is answered with
        bool ordinaryUser = false;              // runs as probeUser(); the home must be given to it
        std::string display{};                  // an X display to run on, else the offscreen platform
        std::vector<std::string> environment{}; // further NAME=value entries (DISPLAY beside offscreen, TMPDIR)
        bool runtimeFolder = true;              // false: no XDG_RUNTIME_DIR
        std::vector<int> ignoredSignals{};      // ignored from the start, as a script's background job
        std::string program{};                  // the probe placed elsewhere (a program folder of the test's)
    };

    ProbeRun(const std::filesystem::path& home, Options options) {
        namespace fs = std::filesystem;
        // A private folder that leaves room for the socket's path, whatever the temporary folder's length.
        const fs::path runtime = runtimeFolderOf(home);
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
        const bool dropRoot = options.ordinaryUser && ::geteuid() == 0;
        if (dropRoot && ::chown(runtime.c_str(), probeUser(), probeGroup()) != 0) return;
        std::vector<std::string> env = {"HOME=" + home.string(),
                                        "XDG_DATA_HOME=" + (home / "data").string(),
                                        "XDG_CONFIG_HOME=" + (home / "config").string(),
                                        "XDG_CACHE_HOME=" + (home / "cache").string(),
                                        "LC_ALL=C.UTF-8"};
        if (options.runtimeFolder) env.push_back("XDG_RUNTIME_DIR=" + runtime.string());
        if (options.display.empty()) {
            env.push_back("QT_QPA_PLATFORM=offscreen");
        } else {
            env.push_back("QT_QPA_PLATFORM=xcb");
            env.push_back("DISPLAY=" + options.display);
        }
        if (options.hold) env.push_back(options.shown ? "VELQUOR_PROBE_HOLD=shown" : "VELQUOR_PROBE_HOLD=1");
        if (!options.answer.empty()) env.push_back("VELQUOR_PROBE_ANSWER=" + options.answer);
        env.insert(env.end(), options.environment.begin(), options.environment.end());
        keepSanitizerOptions(env);
        // The run's temporary folder, unless the test names another.
        if (std::none_of(env.begin(), env.end(), [](const std::string& e) { return e.starts_with("TMPDIR="); }))
            env.push_back("TMPDIR=" + fs::temp_directory_path().string());
        // On a display, no session bus unless the test gives one: else the
        // bus library starts one for the display (dbus-launch), a daemon of
        // its own session that outlives the test where the test's process
        // group is killed with its watcher.
        if (!options.display.empty() && std::none_of(env.begin(), env.end(), [](const std::string& e) {
                return e.starts_with("DBUS_SESSION_BUS_ADDRESS=");
            }))
            env.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + (runtime / "no-session-bus").string());
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string program = options.program;
        if (program.empty() && dropRoot) {
            program = probeForProbeUser().program;
            if (program.empty()) {
                ADD_FAILURE() << probeForProbeUser().why;
                return;
            }
        }
        if (program.empty()) program = VELQUOR_STARTUP_PROBE;
        char* argv[] = {program.data(), nullptr};

        // Close-on-exec: a probe started later must not hold this one's pipes.
        int out[2], in[2];
        if (::pipe2(out, O_CLOEXEC) != 0) return;
        if (::pipe2(in, O_CLOEXEC) != 0) {
            ::close(out[0]);
            ::close(out[1]);
            return;
        }
        const rlim_t limitBytes = options.fileSizeLimit.value_or(RLIM_INFINITY);
        const bool limited = options.fileSizeLimit.has_value();
        const std::vector<int> ignored = options.ignoredSignals;
        const pid_t test = ::getpid();
        started_ = std::chrono::steady_clock::now();
        pid_ = ::fork();
        if (pid_ == 0) {
            // Only async-signal-safe calls between fork and exec.
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            ::dup2(out[1], 2);
            ::close(in[0]);
            ::close(in[1]);
            ::close(out[0]);
            ::close(out[1]);
            // An ignored signal would survive the exec: the dispositions of a
            // terminal's foreground job, whatever this process was given or
            // its libraries set (the print system's ignores SIGPIPE for good
            // at its first question, which every later program then inherited).
            for (const int signal : {SIGXFSZ, SIGINT, SIGHUP, SIGTERM, SIGQUIT, SIGPIPE}) ::signal(signal, SIG_DFL);
            for (const int signal : ignored) ::signal(signal, SIG_IGN);
            if (limited) {
                rlimit limit{};
                ::getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = limitBytes;
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            if (dropRoot && (::setgroups(0, nullptr) != 0 || ::setgid(probeGroup()) != 0 ||
                             ::setuid(probeUser()) != 0))
                ::_exit(126);
            TestSupport::endWithTest(test);
            ::execve(argv[0], argv, envp.data());
            ::_exit(127);
        }
        ::close(out[1]);
        ::close(in[0]);
        output_ = out[0];
        input_ = in[1];
        if (pid_ < 0) closeAll();
    }
    ~ProbeRun() {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            end(std::chrono::seconds(10));
        }
        closeAll();
    }
    ProbeRun(const ProbeRun&) = delete;
    ProbeRun& operator=(const ProbeRun&) = delete;

    // Reads the output until it holds the line or the child has closed it
    // (or the time is up); true when the line came.
    bool waitForLine(const std::string& line, std::chrono::seconds within) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (!hasLine(line) && output_ >= 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            readSome(int(left.count()));
        }
        drain();  // what came while this thread was held past the time
        return hasLine(line);
    }

    // Reads the output until the line has come `times` times (or the child
    // has closed it, or the time is up); true when it came so often.
    bool waitForLines(const std::string& line, std::size_t times, std::chrono::seconds within) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (linesSaid(line) < times && output_ >= 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            readSome(int(left.count()));
        }
        drain();  // what came while this thread was held past the time
        return linesSaid(line) >= times;
    }

    // Writes a line to the child's standard input and waits for its answer:
    // the next line "= <answer>" it writes (a held probe's answer to a
    // question); nothing when none came within the time or the child has
    // gone.
    std::optional<std::string> ask(const std::string& line, std::chrono::seconds within) {
        if (input_ < 0 || ended_) return std::nullopt;
        const std::size_t from = text_.size();
        const std::string sent = line + "\n";
        // A child that has gone would end this process by SIGPIPE.
        struct sigaction ignore{}, before{};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGPIPE, &ignore, &before);
        const bool written = ::write(input_, sent.data(), sent.size()) == ssize_t(sent.size());
        ::sigaction(SIGPIPE, &before, nullptr);
        if (!written) return std::nullopt;
        const auto deadline = std::chrono::steady_clock::now() + within;
        for (;;) {
            for (std::size_t at = from; (at = text_.find("= ", at)) != std::string::npos; at += 2) {
                if (at > 0 && text_[at - 1] != '\n') continue;
                const std::size_t end = text_.find('\n', at);
                if (end == std::string::npos) break;
                return text_.substr(at + 2, end - at - 2);
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || output_ < 0) return std::nullopt;
            readSome(int(left.count()));
        }
    }

    // Reads what the child has written so far, without waiting: a child that
    // writes much (the framework's warnings) never stalls on a full pipe.
    void drain() {
        for (pollfd p{output_, POLLIN, 0}; output_ >= 0 && ::poll(&p, 1, 0) > 0; p.fd = output_) readSome(0);
    }

    // Closes the child's standard input.
    void closeInput() {
        if (input_ >= 0) ::close(input_);
        input_ = -1;
    }

    void kill(int signal) {
        if (pid_ > 0 && !ended_) ::kill(pid_, signal);
    }

    // Waits for the child to end (killing it when the time is up); true when
    // it ended within the time. Where it did not, its output says why
    // (held_end.h).
    bool end(std::chrono::seconds within) {
        if (pid_ <= 0) return false;
        if (ended_) return true;
        const auto deadline = std::chrono::steady_clock::now() + within;
        bool inTime = true;
        while (output_ >= 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                inTime = false;
                drain();
                text_ += "\n*** not ended within " + std::to_string(within.count()) + " s (" + timeline() +
                         "): " + whyNotEnded(pid_, output_);
                ::kill(pid_, SIGKILL);
                break;
            }
            readSome(int(left.count()));
        }
        int status = 0;
        ::waitpid(pid_, &status, 0);
        ended_ = true;
        if (WIFSIGNALED(status)) signal_ = WTERMSIG(status);
        if (WIFEXITED(status)) exitCode_ = WEXITSTATUS(status);
        return inTime;
    }

    const std::string& output() const { return text_; }
    // When each line of the output came, in seconds from the start, as
    // "<seconds> <line's beginning>" separated by "; ": where a run stood
    // when it stopped answering, and whether its lines came late together
    // (this thread held) or not at all (the program held).
    std::string timeline() const {
        std::string said;
        std::size_t from = 0;
        for (std::size_t end; (end = text_.find('\n', from)) != std::string::npos; from = end + 1) {
            const auto came = std::find_if(arrivals_.begin(), arrivals_.end(),
                                           [end](const auto& a) { return a.first > end; });
            char at[32];
            std::snprintf(at, sizeof at, "%.2f ", came == arrivals_.end() ? -1.0 : came->second);
            if (!said.empty()) said += "; ";
            said += at + text_.substr(from, std::min<std::size_t>(end - from, 40));
        }
        return said.empty() ? "no line came" : "its lines came at " + said;
    }
    int signal() const { return signal_; }      // the signal that ended it, else 0
    pid_t pid() const { return pid_; }
    int exitCode() const { return exitCode_; }  // -1 unless it exited

private:
    std::size_t linesSaid(const std::string& line) const {
        const std::string whole = "\n" + line + "\n";
        std::size_t n = text_.rfind(line + "\n", 0) == 0 ? 1 : 0;
        for (std::size_t at = 0; (at = text_.find(whole, at)) != std::string::npos; at += whole.size() - 1) ++n;
        return n;
    }
    bool hasLine(const std::string& line) const {
        return text_.rfind(line + "\n", 0) == 0 || text_.find("\n" + line + "\n") != std::string::npos;
    }
    void readSome(int timeoutMs) {
        pollfd p{output_, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return;
        char buffer[4096];
        const ssize_t n = ::read(output_, buffer, sizeof buffer);
        if (n <= 0) {
            ::close(output_);
            output_ = -1;
            return;
        }
        text_.append(buffer, std::size_t(n));
        arrivals_.emplace_back(text_.size(),
                               std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count());
    }
    void closeAll() {
        closeInput();
        if (output_ >= 0) ::close(output_);
        output_ = -1;
    }

    pid_t pid_ = -1;
    int output_ = -1;
    int input_ = -1;
    bool ended_ = false;
    int signal_ = 0;
    int exitCode_ = -1;
    std::string text_;
    std::chrono::steady_clock::time_point started_{};
    std::vector<std::pair<std::size_t, double>> arrivals_;  // the output's length after each read, and its time
};

}  // namespace TestSupport
