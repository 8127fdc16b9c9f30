// A real X display with a window manager for a test: Xvfb on a free display
// number with openbox on it (or, for a test that changes the screen's mode
// as a display's change does, Xorg with its dummy driver, whose mode
// xrandr sets: Xvfb has one mode only), ready once openbox has finished its start (a
// window mapped earlier may lose what it asks of the manager), ended with
// the test. Where either program (or
// xprop, which reads the manager's view of the windows) is missing, the
// session is not ready and says why, and the test is skipped; where they
// are installed and do not start in time (a minute, for a loaded
// machine), the test fails saying so (SKIP_OR_FAIL_UNLESS_READY).
#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/spawn_child.h"
#include "support/temp_files.h"

namespace TestSupport {

// A session's screen: its size in pixels; `modes`: its mode set by xrandr
// (XSession::setMode), Xorg's dummy driver serving it; with `modes`, a
// second screen of `second`'s size to its right (RandR's monitors: two
// displays of one desktop), removable (XSession::removeSecondScreen).
struct XScreen {
    int width = 1280;
    int height = 1024;
    bool modes = false;
    int secondWidth = 0;
    int secondHeight = 0;
};

class XSession {
public:
    // A window the manager holds, by its id and title.
    struct Window {
        unsigned long id = 0;
        std::string title;
    };

    using Screen = XScreen;

    explicit XSession(Screen screen = {}) {
        const char* server = screen.modes ? "Xorg" : "Xvfb";
        for (const char* program : {server, "openbox", "xprop", screen.modes ? "xrandr" : "xprop"})
            if (!onPath(program)) {
                why_ = std::string(program) + " is not installed";
                missing_ = true;
                return;
            }
        if (screen.modes && !dummyDriverInstalled()) {
            why_ = "Xorg's dummy driver is not installed (scripts/setup.sh installs xserver-xorg-video-dummy)";
            missing_ = true;
            return;
        }
        if (screen.modes && ::geteuid() != 0) {
            // Debian's Xorg runs for the console's user or root only.
            why_ = "Xorg with its dummy driver runs only as root here";
            missing_ = true;
            return;
        }
        int ready[2];
        if (::pipe(ready) != 0) return;
        const std::string fd = std::to_string(ready[1]);
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        if (screen.modes) {
            const std::filesystem::path config = writeDummyConfig(screen);
            server_ = spawnChild({"Xorg", "-displayfd", fd, "-config", config.string(), "-configdir",
                                  (folder_.path() / "none").string(), "-logfile", (folder_.path() / "log").string(),
                                  "-noreset", "-nolisten", "tcp", "-novtswitch", "-sharevts"},
                                 {}, {.keep = ready[1]});
        } else {
            server_ = spawnChild({"Xvfb", "-displayfd", fd, "-screen", "0", size + "x24", "-nolisten", "tcp"}, {},
                                 {.keep = ready[1]});
        }
        ::close(ready[1]);
        std::string number;
        pollfd p{ready[0], POLLIN, 0};
        char c = 0;
        while (::poll(&p, 1, 60000) > 0 && ::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(ready[0]);
        if (number.empty()) {
            why_ = "Xvfb did not start";
            return;
        }
        display_ = ":" + number;
        // The server answers before the manager comes (a manager that cannot
        // reach its display ends at once).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (run("xprop -root WM_NAME").empty() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (screen.modes && !setMode(rootSize(screen).first, rootSize(screen).second)) {
            why_ = "xrandr did not set the dummy screen to " + size;
            return;
        }
        if (screen.modes && screen.secondWidth > 0 && !splitInTwo(screen)) {
            why_ = "xrandr did not show the dummy screen as two";
            return;
        }
        // A manager that ends at its start is started again, as a desktop
        // session restarts it, up to three times within the minute.
        std::string ends;
        for (int attempt = 0; attempt < 3 && !ready_ && std::chrono::steady_clock::now() < deadline; ++attempt) {
            const std::string ended = startManager(deadline);
            if (!ended.empty()) ends += (ends.empty() ? "" : "; ") + ended;
        }
        if (!ready_)
            why_ = "openbox did not start " + (ends.empty() ? std::string("within a minute") : "(" + ends + ")");
    }
    ~XSession() {
        for (pid_t pid : {manager_, server_})
            if (pid > 0) {
                ::kill(pid, SIGTERM);
                ::waitpid(pid, nullptr, 0);
            }
    }
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Ends the X server now, as a server that dies does; the window manager
    // goes with it.
    void endServer() {
        for (pid_t* pid : {&server_, &manager_})
            if (*pid > 0) {
                ::kill(*pid, SIGKILL);
                ::waitpid(*pid, nullptr, 0);
                *pid = -1;
            }
    }

    // Sets the screen's mode (a session of `modes` only), as a display
    // whose mode is set anew: whether the server then has that size.
    bool setMode(int width, int height) const {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const std::string output = run("xrandr | awk '/ connected/ {print $1; exit}'");
        if (output.empty()) return false;
        run("xrandr --output " + output.substr(0, output.find('\n')) + " --mode " + size);
        return run("xrandr").find("current " + std::to_string(width) + " x " + std::to_string(height)) !=
               std::string::npos;
    }

    // The second screen removed, as a display unplugged: whether one
    // screen is left.
    bool removeSecondScreen() const {
        run("xrandr --delmonitor right");
        return run("xrandr --listmonitors").find("Monitors: 1") != std::string::npos;
    }

    bool ready() const { return ready_; }
    std::vector<pid_t> processes() const { return {server_, manager_}; }
    // Not ready because a program it needs is not installed (else it failed to start).
    bool missing() const { return missing_; }
    const std::string& whyNot() const { return why_; }
    const std::string& display() const { return display_; }

    // The managed windows from the back to the front.
    std::vector<Window> stacking() const {
        std::vector<Window> windows;
        for (unsigned long id : ids(run("xprop -root _NET_CLIENT_LIST_STACKING"))) {
            const std::string name = run("xprop -id " + std::to_string(id) + " WM_NAME");
            const auto open = name.find('"'), close = name.rfind('"');
            windows.push_back({id, open < close ? name.substr(open + 1, close - open - 1) : std::string()});
        }
        return windows;
    }
    unsigned long activeWindow() const {
        const std::vector<unsigned long> active = ids(run("xprop -root _NET_ACTIVE_WINDOW"));
        return active.empty() ? 0 : active.front();
    }
    // The window's ICCCM state: "Normal", "Iconic" or empty.
    std::string state(unsigned long id) const {
        const std::string text = run("xprop -id " + std::to_string(id) + " WM_STATE");
        for (const char* s : {"Normal", "Iconic"})
            if (text.find(std::string("window state: ") + s) != std::string::npos) return s;
        return {};
    }

private:
    // The whole desktop's size: both screens side by side.
    static std::pair<int, int> rootSize(const XScreen& screen) {
        return {screen.width + screen.secondWidth, std::max(screen.height, screen.secondHeight)};
    }
    bool splitInTwo(const XScreen& screen) const {
        const std::string output = run("xrandr | awk '/ connected/ {print $1; exit}'");
        if (output.empty()) return false;
        const auto monitor = [](int width, int height, int left) {
            return std::to_string(width) + "/0x" + std::to_string(height) + "/0+" + std::to_string(left) + "+0";
        };
        run("xrandr --setmonitor left " + monitor(screen.width, screen.height, 0) + " " +
            output.substr(0, output.find('\n')));
        run("xrandr --setmonitor right " + monitor(screen.secondWidth, screen.secondHeight, screen.width) + " none");
        return run("xrandr --listmonitors").find("Monitors: 2") != std::string::npos;
    }
    // A mode of the size at 60 Hz, with blanking the dummy driver takes.
    static std::string modeline(int width, int height) {
        const std::string name = std::to_string(width) + "x" + std::to_string(height);
        const int total = width + 160, lines = height + 30;
        std::ostringstream line;
        line.imbue(std::locale::classic());
        line << "    Modeline \"" << name << "\" " << total * lines * 60 / 1000000.0 << " " << width << " " << width + 48
             << " " << width + 112 << " " << total << " " << height << " " << height + 3 << " " << height + 9 << " "
             << lines << "\n";
        return line.str();
    }
    static bool dummyDriverInstalled() {
        for (const char* dir : {"/usr/lib/xorg/modules/drivers", "/usr/lib64/xorg/modules/drivers"})
            if (std::filesystem::exists(std::filesystem::path(dir) / "dummy_drv.so")) return true;
        return false;
    }
    // The dummy driver's screen, with the modes the tests set (the whole
    // desktop's first): as large as the largest (its virtual size), none of
    // the machine's input devices.
    std::filesystem::path writeDummyConfig(const XScreen& screen) const {
        std::filesystem::create_directories(folder_.path() / "none");
        const std::filesystem::path config = folder_.path() / "dummy.conf";
        const auto [width, height] = rootSize(screen);
        std::string modes;
        std::string names;
        std::vector<std::pair<int, int>> sizes = {{width, height}, {1280, 1024}, {1280, 720}, {1024, 768}, {800, 600}};
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            if (std::find(sizes.begin(), sizes.begin() + long(i), sizes[i]) != sizes.begin() + long(i)) continue;
            modes += modeline(sizes[i].first, sizes[i].second);
            names += " \"" + std::to_string(sizes[i].first) + "x" + std::to_string(sizes[i].second) + "\"";
        }
        const int virtualWidth = std::max(width, 1280), virtualHeight = std::max(height, 1024);
        std::ofstream(config) << R"(Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoAddGPU" "false"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 65536
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
)" << modes << R"(EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Modes)" << names << R"(
        Virtual )" << virtualWidth << " " << virtualHeight << R"(
    EndSubSection
EndSection
)";
        return config;
    }

    static bool onPath(const std::string& program) {
        const char* path = std::getenv("PATH");
        std::stringstream dirs(path ? path : "");
        for (std::string dir; std::getline(dirs, dir, ':');)
            if (!dir.empty() && ::access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0) return true;
        return false;
    }
    // Starts the manager and waits until it has finished its start (ready_)
    // or ended; "" unless it ended, else its status and what it said.
    // Openbox runs its start-up command as its start ends, right before it
    // handles the first event: the command marks the root window.
    std::string startManager(std::chrono::steady_clock::time_point deadline) {
        int said[2];
        if (::pipe2(said, O_CLOEXEC) != 0) return "no pipe";
        manager_ = spawnChild({"openbox", "--startup", "xprop -root -f VELQUOR_WM_RUNNING 32c -set VELQUOR_WM_RUNNING 1"},
                              {"DISPLAY=" + display_}, {.err = said[1]});
        ::close(said[1]);
        ::fcntl(said[0], F_SETFL, O_NONBLOCK);
        std::string output;
        const auto readSaid = [&] {
            char buffer[4096];
            for (ssize_t n; (n = ::read(said[0], buffer, sizeof buffer)) > 0;) output.append(buffer, std::size_t(n));
            if (output.size() > 2000) output.erase(0, output.size() - 2000);
        };
        int status = 0;
        bool ended = false;
        while (!ready_ && !ended && std::chrono::steady_clock::now() < deadline) {
            ready_ = run("xprop -root VELQUOR_WM_RUNNING").find(" = 1") != std::string::npos;
            readSaid();
            ended = !ready_ && ::waitpid(manager_, &status, WNOHANG) == manager_;
            if (!ready_ && !ended) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        readSaid();
        ::close(said[0]);
        if (!ended) return {};
        manager_ = -1;
        return "it ended with status " + std::to_string(status) + (output.empty() ? "" : ", saying: " + output);
    }
    // The output of an xprop call on this display (fixed words and numbers only).
    std::string run(const std::string& command) const {
        std::string out;
        if (FILE* f = ::popen(("DISPLAY=" + display_ + " " + command + " 2>/dev/null").c_str(), "r")) {
            char buffer[4096];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) out.append(buffer, n);
            ::pclose(f);
        }
        return out;
    }
    static std::vector<unsigned long> ids(const std::string& text) {
        std::vector<unsigned long> found;
        for (std::size_t at = text.find("0x"); at != std::string::npos; at = text.find("0x", at + 2))
            found.push_back(std::stoul(text.substr(at), nullptr, 16));
        return found;
    }

    TempDir folder_;  // the dummy driver's configuration and log
    pid_t server_ = -1;
    pid_t manager_ = -1;
    std::string display_;
    std::string why_;
    bool ready_ = false;
    bool missing_ = false;
};

}  // namespace TestSupport

// Skips the test where the session (an XSession or an AtspiDesktop) lacks a
// program it needs, and fails it where the programs did not start.
#define SKIP_OR_FAIL_UNLESS_READY(session)                                   \
    do {                                                                      \
        if (!(session).ready()) {                                             \
            if ((session).missing()) GTEST_SKIP() << (session).whyNot();      \
            FAIL() << (session).whyNot();                                     \
        }                                                                     \
    } while (0)
