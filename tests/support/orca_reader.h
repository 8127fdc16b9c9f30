// The screen reader Orca on a test's desktop (support/atspi_bus.h), as a
// blind user runs it: a sound server of its own that plays into nothing
// (without one the speech server's voice can stop at the first utterance,
// and Orca with it), the speech server, and Orca with settings of its own
// and its debug log, from which what it says is read (support/orca_log.h).
// Keys are pressed on the desktop's keyboard (xdotool), each once Orca has
// presented every event the program told it (support/orca_queue.h); they
// reach Orca through the accessibility bus, which the application with the X input
// focus hands each key to before it takes it (Orca 43 listens for keys
// there, as the registry's keystroke listener, and grabs none), so a key
// reaches Orca only while a window of a program on the bus has the focus.
//
// Orca is run from its own script with two changes, made as the script is
// read, not on disk: its log is written a line at a time (else what it
// said for a key shows only kilobytes later), and it starts beside another
// desktop's Orca of the same user (another run of the test), which it
// would refuse. Its messages are English whatever the test's locale. A
// test may have its mouse review on (OrcaSettings), as a setting of the
// run alone: Orca's settings file stays its defaults.
//
// Every process it starts ends with it (and with the test process, however
// that ends: spawnChild). Where a program it needs is missing, it is not
// ready and says why, and the test is skipped; where they are installed
// and do not start in time, the test fails (SKIP_OR_FAIL_UNLESS_READY).
//
// Nothing here sleeps for a fixed time: every wait is for a state of the
// processes or of Orca's log, with a deadline.
#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/atspi_bus.h"
#include "support/orca_log.h"
#include "support/orca_queue.h"
#include "support/spawn_child.h"
#include "support/temp_files.h"

namespace TestSupport {

// How Orca is set up beyond its defaults: mouse review on (it says what
// the pointer comes to rest over).
struct OrcaSettings {
    bool mouseReview = false;
};

class OrcaReader {
public:
    explicit OrcaReader(const AtspiDesktop& desktop, OrcaSettings settings = {}) : display_(desktop.display()) {
        using namespace std::chrono_literals;
        for (const char* program : {"pulseaudio", "speech-dispatcher", "orca", "xdotool"})
            if (found(program).empty()) {
                why_ = std::string(program) +
                       " is not installed (scripts/setup.sh installs orca, speech-dispatcher, pulseaudio, xdotool)";
                missing_ = true;
                return;
            }
        // Orca is a program of the system's Python (its pyatspi and GObject
        // modules), the one its script names, whatever python3 comes first.
        const std::filesystem::path script = found("orca");
        std::string python;
        std::getline(std::ifstream(script), python);
        python = python.rfind("#!", 0) == 0 ? python.substr(2) : std::string();
        if (python.empty() || python.find(' ') != std::string::npos || ::access(python.c_str(), X_OK) != 0) {
            why_ = "Orca's script names no interpreter to run it with: " + script.string();
            return;
        }
        const std::filesystem::path home = home_.path();
        log_ = home / "orca.log";
        env_ = {"DISPLAY=" + display_, "DBUS_SESSION_BUS_ADDRESS=" + desktop.sessionBus(), "HOME=" + home.string(),
                "XDG_RUNTIME_DIR=" + runtime_.path().string(), "XDG_CONFIG_HOME=" + (home / "config").string(),
                "XDG_DATA_HOME=" + (home / "data").string(), "XDG_CACHE_HOME=" + (home / "cache").string(),
                "LC_ALL=C.UTF-8", "LANG=C.UTF-8", "LANGUAGE=", "TMPDIR=" + home.string()};
        const auto deadline = std::chrono::steady_clock::now() + 90s;
        // The sound server, and the speech server on it, whose socket Orca
        // then finds (else its speech library would start one itself, as a
        // daemon that outlives the test).
        sound_ = spawnChild({"pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "-n", "-L",
                             "module-null-sink", "-L", "module-native-protocol-unix"},
                            env_, {.err = note("pulseaudio.log")});
        if (!waitFor([&] { return std::filesystem::exists(runtime_.path() / "pulse" / "native"); }, sound_, deadline)) {
            why_ = "the sound server did not start" + said("pulseaudio.log");
            return;
        }
        speech_ = spawnChild({"speech-dispatcher", "--run-single", "--timeout", "0"}, env_,
                             {.err = note("speech-dispatcher.log")});
        if (!waitFor([&] { return std::filesystem::exists(runtime_.path() / "speech-dispatcher" / "speechd.sock"); },
                     speech_, deadline)) {
            why_ = "the speech server did not start" + said("speech-dispatcher.log");
            return;
        }
        const std::string launch =
            "import builtins, sys\n"
            "script = sys.argv.pop(1)\n"
            "g = {'__name__': 'orca_launched', '__file__': script, '__builtins__': builtins}\n"
            "exec(compile(open(script, encoding='utf-8').read(), script, 'exec'), g)\n"
            "g['otherOrcas'] = lambda: []\n"
            "g['open'] = lambda f, mode='r', *a, **k: builtins.open(f, mode, buffering=1, encoding='utf-8')\n" +
            std::string(settings.mouseReview
                            ? "import orca.settings_manager as sm\n"
                              "asked = sm.SettingsManager.getSetting\n"
                              "sm.SettingsManager.getSetting = lambda self, name: True if name == 'enableMouseReview' "
                              "else asked(self, name)\n"
                            : "") +
            "sys.exit(g['main']())\n";
        std::filesystem::create_directories(home / "orca-settings");
        const int out = note("orca.out");
        orca_ = spawnChild({python, "-c", launch, script.string(), "-u", (home / "orca-settings").string(),
                            "--debug-file=" + log_.string()},
                           env_, {.out = out, .err = out});
        // Up once it has said so, its key listener registered before.
        if (!waitFor([&] { return !orcaUtterances(read()).empty(); }, orca_, deadline)) {
            why_ = "Orca did not start" + said("orca.out");
            return;
        }
        ready_ = true;
    }
    ~OrcaReader() {
        for (pid_t* pid : {&orca_, &speech_, &sound_}) end(*pid);
        for (const int fd : notes_) ::close(fd);
    }
    OrcaReader(const OrcaReader&) = delete;
    OrcaReader& operator=(const OrcaReader&) = delete;

    bool ready() const { return ready_; }
    bool missing() const { return missing_; }
    const std::string& whyNot() const { return why_; }

    // Orca's log so far.
    const std::string& log() { return read(); }

    // Presses the key (xdotool's name for it) on the desktop's keyboard and
    // waits until Orca has handled it: what Orca did with it and said for
    // it, unhandled where its handling was not in the log by the time; its
    // end is an offset in log(). The key is pressed only once Orca has
    // presented every event it was told: pressed while Orca still spoke of
    // a move of the focus, its answer could come later than Qt's bridge
    // waits on a loaded machine, and the key reach the program as well.
    OrcaKeyPress press(const std::string& key, std::chrono::milliseconds within) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        if (!waitFor([&] { return queue_.caughtUp(read()); }, orca_, deadline)) {
            ADD_FAILURE() << "Orca never presented every event it was told, to be pressed " << key << ": "
                          << queue_.queued() << " still queued" << (queue_.presenting() ? ", one being presented" : "");
            return {};
        }
        const std::size_t from = read().size();
        if (!xdotool({"key", key})) {
            ADD_FAILURE() << "xdotool did not press " << key;
            return {};
        }
        OrcaKeyPress press;
        waitFor([&] { return (press = orcaKeyPress(std::string_view(read()).substr(from))).handled; }, orca_,
                deadline);
        press.end += from;  // in the whole log
        return press;
    }

    // Waits until Orca's focus is on an object it names so (orcaFocus) that
    // `on` takes, by a change of focus logged after the log's first `since`
    // bytes; false where it was not by the time.
    bool waitForFocus(const std::function<bool(const std::string&)>& on, std::chrono::milliseconds within,
                      std::size_t since = 0) {
        return waitFor([&] { return on(orcaFocus(std::string_view(read()).substr(std::min(since, text_.size())))); },
                       orca_, std::chrono::steady_clock::now() + within);
    }

private:
    static std::filesystem::path found(const std::string& program) {
        const char* path = std::getenv("PATH");
        std::stringstream dirs(path ? path : "");
        for (std::string dir; std::getline(dirs, dir, ':');)
            if (!dir.empty() && ::access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0)
                return std::filesystem::path(dir) / program;
        return {};
    }
    // A file of the reader's folder for a process's messages, open for it.
    int note(const std::string& name) {
        const int fd = ::open((home_.path() / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd >= 0) notes_.push_back(fd);
        return fd;
    }
    // The last lines of such a file, for a reason given.
    std::string said(const std::string& name) const {
        const std::string text = readFile(home_.path() / name);
        return text.empty() ? std::string() : ", saying: " + text.substr(text.size() > 1500 ? text.size() - 1500 : 0);
    }
    const std::string& read() {
        std::ifstream in(log_, std::ios::binary);
        in.seekg(std::streamoff(text_.size()));
        text_.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return text_;
    }
    // Until the state holds, the process it waits on has ended (left for
    // end() to collect), or the deadline has come.
    static bool waitFor(const std::function<bool()>& state, pid_t process,
                        std::chrono::steady_clock::time_point deadline) {
        for (;;) {
            if (state()) return true;
            siginfo_t ended{};
            const bool gone = process <= 0 ||
                              ::waitid(P_PID, id_t(process), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 ||
                              ended.si_pid == process;
            if (gone || std::chrono::steady_clock::now() > deadline) return state();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    bool xdotool(std::vector<std::string> args) {
        args.insert(args.begin(), "xdotool");
        const pid_t pid = spawnChild(args, {"DISPLAY=" + display_});
        int status = 0;
        return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    static void end(pid_t& pid) {
        if (pid <= 0) return;
        ::kill(pid, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (::waitpid(pid, nullptr, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        pid = -1;
    }

    std::string display_;
    TempDir home_;                        // Orca's home, settings, log and the processes' messages
    TempDir runtime_{TempDir::Sockets};   // the sound and speech servers' sockets
    std::filesystem::path log_;
    std::vector<std::string> env_;
    std::vector<int> notes_;
    std::string text_;
    OrcaQueue queue_;  // of the log
    pid_t sound_ = -1, speech_ = -1, orca_ = -1;
    std::string why_;
    bool ready_ = false;
    bool missing_ = false;
};

}  // namespace TestSupport
