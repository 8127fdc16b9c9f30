// An input method on a test desktop (support/atspi_bus.h): fcitx5 on its
// display and session bus, as a desktop session starts it for a person who
// types with one, with a home of its own (its default group: the display's
// keyboard; or, asked for, Japanese through anthy, active in every box from
// the start, which composes what is typed and commits it, handing back the
// keys it has no use for, as a BackSpace with nothing composed). A program started with programEnvironment() has every key go
// through it: the toolkit's fcitx5 module sends each key to fcitx5 and
// commits what fcitx5 answers, each in its own time. Its log says which
// keys it was given (keysSeen), so that a test can tell the keys went
// through it. Where fcitx5 or the toolkit's module is missing the input
// method is not ready and says why (SKIP_OR_FAIL_UNLESS_READY skips the
// test), as where anthy is asked for and fcitx5-anthy is missing; where they
// are installed and fcitx5 does not come on the bus
// within a minute, it fails saying so.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QLibraryInfo>
#include <QUuid>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/atspi_bus.h"
#include "support/spawn_child.h"
#include "support/temp_files.h"

namespace TestSupport {

class InputMethodDesktop {
public:
    enum class Engine { Keyboard, Anthy };

    explicit InputMethodDesktop(const AtspiDesktop& desktop, Engine engine = Engine::Keyboard) {
        const std::filesystem::path module =
            std::filesystem::path(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString()) /
            "platforminputcontexts" / "libfcitx5platforminputcontextplugin.so";
        if (std::system("command -v fcitx5 >/dev/null 2>&1") != 0 || !std::filesystem::exists(module)) {
            why_ = "fcitx5 or its toolkit module is not installed (scripts/setup.sh installs fcitx5 and "
                   "fcitx5-frontend-qt6)";
            missing_ = true;
            return;
        }
        const std::string home = home_.path().string();
        if (engine == Engine::Anthy) {
            if (!hasAddon("anthy")) {
                why_ = "fcitx5-anthy, the Japanese engine typed through, is not installed (scripts/setup.sh "
                       "installs it)";
                missing_ = true;
                return;
            }
            writeAnthyProfile(home + "/config/fcitx5");
        }
        log_ = home + "/fcitx5.log";
        const int out = ::open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        // key_trace: each key it is given, logged as it comes.
        pid_ = spawnChild({"fcitx5", "-D", "--verbose", "key_trace=5"},
                          {"DISPLAY=" + desktop.display(), "DBUS_SESSION_BUS_ADDRESS=" + desktop.sessionBus(),
                           "HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config", "XDG_DATA_HOME=" + home + "/data",
                           "XDG_RUNTIME_DIR=" + home, "LC_ALL=C.UTF-8"},
                          {.out = out, .err = out});
        if (out >= 0) ::close(out);
        const QString name = QStringLiteral("fcitx-") + QUuid::createUuid().toString(QUuid::Id128);
        {
            QDBusConnection bus = QDBusConnection::connectToBus(QString::fromStdString(desktop.sessionBus()), name);
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
            while (!ready_ && bus.isConnected() && std::chrono::steady_clock::now() < deadline) {
                ready_ = bus.interface()->isServiceRegistered(QStringLiteral("org.fcitx.Fcitx5")).value();
                if (!ready_) std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
        QDBusConnection::disconnectFromBus(name);
        if (!ready_) why_ = "fcitx5 did not come on the session bus within a minute: " + log();
        bus_ = desktop.sessionBus();
    }
    ~InputMethodDesktop() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    InputMethodDesktop(const InputMethodDesktop&) = delete;
    InputMethodDesktop& operator=(const InputMethodDesktop&) = delete;

    bool ready() const { return ready_; }
    bool missing() const { return missing_; }
    const std::string& whyNot() const { return why_; }
    // Its process: a test stops it a while as a busy machine holds it (support/paused_process.h).
    pid_t pid() const { return pid_; }

    // What a program's environment adds to type through it.
    static std::vector<std::string> programEnvironment() { return {"QT_IM_MODULE=fcitx"}; }

    // The program's file name, as the input method names its client.
    static std::string programName(pid_t pid) {
        std::error_code ec;
        return std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec).filename().string();
    }

    // Whether a text box of the program has the keys through it now (its
    // input context focused): only then does a key typed go through it.
    bool focused(const std::string& program) const {
        for (const Context& c : contextsOf(program))
            if (c.focused) return true;
        return false;
    }

    // Whether that input context of the program is focused now.
    bool focused(const std::string& program, const std::string& id) const {
        for (const Context& c : contextsOf(program))
            if (c.id == id) return c.focused;
        return false;
    }

    // The id of an input context not among `before` that the toolkit's
    // module has taken up (empty where there is none): fcitx5 made it, and
    // the module, once it had fcitx5's answer, told it what the window's box
    // takes (its capabilities, none at the making). From then on every key
    // typed in the window goes through it (the first focuses it where the
    // module has not yet); before, the module hands the keys straight to the
    // box, past the input method.
    std::string takenUpAnew(const std::string& program, const std::set<std::string>& before) const {
        for (const Context& c : contextsOf(program))
            if (!before.count(c.id) && c.capabilities != "0") return c.id;
        return {};
    }

    // How many of the program's input contexts the toolkit's module has
    // taken up (told what their window's box takes, as it does once it has
    // fcitx5's answer to the making).
    int takenUp(const std::string& program) const {
        int n = 0;
        for (const Context& c : contextsOf(program)) n += c.capabilities != "0";
        return n;
    }

    // The ids of the program's input contexts (one for each of its windows
    // that has had the keys).
    std::set<std::string> contextIds(const std::string& program) const {
        std::set<std::string> ids;
        for (const Context& c : contextsOf(program)) ids.insert(c.id);
        return ids;
    }

    // What it says of its input contexts and their focus.
    std::string contexts() const {
        const QString name = QStringLiteral("fcitx-") + QUuid::createUuid().toString(QUuid::Id128);
        QString info;
        {
            QDBusConnection bus = QDBusConnection::connectToBus(QString::fromStdString(bus_), name);
            const QDBusMessage reply = bus.call(
                QDBusMessage::createMethodCall(QStringLiteral("org.fcitx.Fcitx5"), QStringLiteral("/controller"),
                                               QStringLiteral("org.fcitx.Fcitx.Controller1"), QStringLiteral("DebugInfo")),
                QDBus::Block, 5000);
            info = reply.arguments().isEmpty() ? reply.errorMessage() : reply.arguments().first().toString();
        }
        QDBusConnection::disconnectFromBus(name);
        return info.toStdString();
    }

    // How many keys it has been given so far (presses and releases), the
    // modifiers aside (a Shift xdotool presses for a capital): each given key
    // is logged once as "KeyEvent: Key(<name> states=...)"; the line after
    // it, the time fcitx5 took over it, names the event too and is not one.
    int keysSeen() const {
        static const std::string given = "] KeyEvent: Key(";
        std::ifstream in(log_);
        int n = 0;
        for (std::string line; std::getline(in, line);) {
            const std::size_t at = line.find(given);
            if (at == std::string::npos) continue;
            const std::size_t from = at + given.size();
            const std::string key = line.substr(from, line.find(' ', from) - from);
            bool modifier = false;
            for (const char* m : {"Shift_", "Control_", "Alt_", "Meta_", "Super_", "Hyper_", "ISO_Level3_", "Caps_"})
                modifier = modifier || key.rfind(m, 0) == 0;
            n += !modifier;
        }
        return n;
    }
    std::string log() const {
        std::ifstream in(log_);
        std::ostringstream all;
        all << in.rdbuf();
        std::string text = all.str();
        return text.size() > 3000 ? text.substr(text.size() - 3000) : text;
    }

private:
    // Whether fcitx5 finds the addon of that name among the system's data.
    static bool hasAddon(const std::string& name) {
        const char* dirs = std::getenv("XDG_DATA_DIRS");
        std::istringstream list(dirs && *dirs ? dirs : "/usr/local/share:/usr/share");
        for (std::string dir; std::getline(list, dir, ':');)
            if (!dir.empty() && std::filesystem::exists(std::filesystem::path(dir) / "fcitx5" / "addon" / (name + ".conf")))
                return true;
        return false;
    }
    // fcitx5's group: the keyboard, its first item, what a box has with the
    // method off; anthy the method a box has on, and on in each new box.
    static void writeAnthyProfile(const std::string& config) {
        std::filesystem::create_directories(config);
        std::ofstream(config + "/profile") << "[Groups/0]\nName=Default\nDefault Layout=us\nDefaultIM=anthy\n\n"
                                              "[Groups/0/Items/0]\nName=keyboard-us\nLayout=\n\n"
                                              "[Groups/0/Items/1]\nName=anthy\nLayout=\n\n"
                                              "[GroupOrder]\n0=Default\n";
        std::ofstream(config + "/config") << "[Behavior]\nActiveByDefault=True\nShareInputState=No\n";
    }

    struct Context {
        std::string id;
        std::string capabilities;
        bool focused = false;
    };
    // The program's input contexts, from a line for each:
    // "IC [id] program:NAME frontend:dbus cap:N focus:1".
    std::vector<Context> contextsOf(const std::string& program) const {
        std::vector<Context> found;
        const QString named = QStringLiteral(" program:") + QString::fromStdString(program) + QLatin1Char(' ');
        for (const QString& line : QString::fromStdString(contexts()).split(QLatin1Char('\n'))) {
            const qsizetype open = line.indexOf(QLatin1String("IC ["));
            const qsizetype close = line.indexOf(QLatin1Char(']'), open);
            const qsizetype cap = line.indexOf(QLatin1String(" cap:"));
            if (open < 0 || close <= open || !line.contains(named)) continue;
            Context c;
            c.id = line.mid(open + 4, close - open - 4).toStdString();
            if (cap >= 0) c.capabilities = line.mid(cap + 5).section(QLatin1Char(' '), 0, 0).toStdString();
            c.focused = line.endsWith(QLatin1String(" focus:1"));
            found.push_back(c);
        }
        return found;
    }

    TempDir home_;
    std::string bus_;
    std::string log_;
    pid_t pid_ = -1;
    std::string why_;
    bool ready_ = false;
    bool missing_ = false;
};

}  // namespace TestSupport
