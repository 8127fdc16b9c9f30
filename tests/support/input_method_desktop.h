// An input method on a test desktop (support/atspi_bus.h), as a desktop
// session starts it for a person who types with one: fcitx5 or ibus on its
// display and session bus, with a home of its own (its keyboard: the
// display's; or, asked for, Japanese through anthy, active in every box from
// the start, which composes what is typed and commits it, handing back the
// keys it has no use for, as a BackSpace with nothing composed). A program
// started with programEnvironment() has every key go through it: the
// toolkit's module for the method sends each key to it and commits what it
// answers, each in its own time. What it was given is read back (keysSeen),
// so that a test can tell the keys went through it: fcitx5's log of them,
// and for ibus, which runs a bus of its own, dbus-monitor's log of that bus
// (support/ibus_traffic.h). Where the method or the toolkit's module for it
// is missing the input method is not ready and says why
// (SKIP_OR_FAIL_UNLESS_READY skips the test), as where anthy is asked for
// and fcitx5-anthy or ibus-anthy is missing; where they are installed and
// the method does not come up within a minute, it fails saying so.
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
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/atspi_bus.h"
#include "support/ibus_traffic.h"
#include "support/spawn_child.h"
#include "support/temp_files.h"

namespace TestSupport {

class InputMethodDesktop {
public:
    enum class Engine { Keyboard, Anthy };
    enum class Method { Fcitx5, IBus };
    // A test's parameter, as GoogleTest shows it.
    friend void PrintTo(Method method, std::ostream* out) { *out << (method == Method::IBus ? "ibus" : "fcitx5"); }

    explicit InputMethodDesktop(const AtspiDesktop& desktop, Engine engine = Engine::Keyboard,
                                Method method = Method::Fcitx5)
        : method_(method) {
        if (method == Method::IBus) {
            startIBus(desktop, engine);
            return;
        }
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
        for (const pid_t pid : {monitor_, pid_})
            if (pid > 0) {
                ::kill(pid, SIGTERM);
                ::waitpid(pid, nullptr, 0);
            }
    }
    InputMethodDesktop(const InputMethodDesktop&) = delete;
    InputMethodDesktop& operator=(const InputMethodDesktop&) = delete;

    bool ready() const { return ready_; }
    bool missing() const { return missing_; }
    const std::string& whyNot() const { return why_; }
    // Its process: a test stops it a while as a busy machine holds it (support/paused_process.h).
    pid_t pid() const { return pid_; }

    Method method() const { return method_; }

    // What a program's environment adds to type through it: the toolkit's
    // module for the method, and for ibus the file that says where its bus
    // is and which process runs it (the module takes the bus only where
    // that process lives; without the file it looks in the program's home).
    std::vector<std::string> programEnvironment() const {
        if (method_ == Method::IBus) return {"QT_IM_MODULE=ibus", "IBUS_ADDRESS_FILE=" + addressFile_};
        return {"QT_IM_MODULE=fcitx"};
    }

    // The program's file name, as the input method names its client.
    static std::string programName(pid_t pid) {
        std::error_code ec;
        return std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec).filename().string();
    }

    // Whether a text box of the program has the keys through it now (its
    // input context focused): only then does a key typed go through it.
    bool focused(const std::string& program) const {
        if (method_ == Method::IBus) return IBusTraffic::read(monitorLog_).engineHasIt();
        for (const Context& c : contextsOf(program))
            if (c.focused) return true;
        return false;
    }

    // Whether that input context of the program is focused now.
    bool focused(const std::string& program, const std::string& id) const {
        if (method_ == Method::IBus) {
            const IBusTraffic t = IBusTraffic::read(monitorLog_);
            return t.engineHasIt() && id == focusing(t, t.focusings);
        }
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
    //
    // ibus has one context for the whole program, which the module focuses
    // as each box takes the keys: there the id is that of a focusing (the
    // context and its count), taken up once ibus has given its engine the
    // focus, before which it answers each key as not taken and the module
    // hands it straight to the box.
    std::string takenUpAnew(const std::string& program, const std::set<std::string>& before) const {
        if (method_ == Method::IBus) {
            const IBusTraffic t = IBusTraffic::read(monitorLog_);
            const std::string last = focusing(t, t.focusings);
            return t.engineHasIt() && !before.count(last) ? last : std::string();
        }
        for (const Context& c : contextsOf(program))
            if (!before.count(c.id) && c.capabilities != "0") return c.id;
        return {};
    }

    // Whether the toolkit's module has taken up a context for each of the
    // program's windows that had the keys (fcitx5 makes one for each;
    // ibus's one context serves them all).
    bool takenUpFor(const std::string& program, int windows) const {
        return method_ == Method::IBus ? takenUp(program) > 0 : takenUp(program) >= windows;
    }

    // How many of the program's input contexts the toolkit's module has
    // taken up (told what their window's box takes, as it does once it has
    // fcitx5's answer to the making).
    int takenUp(const std::string& program) const {
        if (method_ == Method::IBus) {
            const IBusTraffic t = IBusTraffic::read(monitorLog_);
            return !t.context.empty() && t.capabilities;
        }
        int n = 0;
        for (const Context& c : contextsOf(program)) n += c.capabilities != "0";
        return n;
    }

    // The ids of the program's input contexts (one for each of its windows
    // that has had the keys).
    std::set<std::string> contextIds(const std::string& program) const {
        std::set<std::string> ids;
        if (method_ == Method::IBus) {
            const IBusTraffic t = IBusTraffic::read(monitorLog_);
            for (int n = 1; n <= t.focusings; ++n) ids.insert(focusing(t, n));
            return ids;
        }
        for (const Context& c : contextsOf(program)) ids.insert(c.id);
        return ids;
    }

    // What it says of its input contexts and their focus.
    std::string contexts() const {
        if (method_ == Method::IBus) return IBusTraffic::read(monitorLog_).text();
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
        if (method_ == Method::IBus) return IBusTraffic::read(monitorLog_).keys;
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
        std::string text = tail(log_);
        if (method_ == Method::IBus) text += "\nwhat went over ibus's bus:\n" + tail(monitorLog_);
        return text;
    }

private:
    static std::string tail(const std::string& file) {
        std::ifstream in(file);
        std::ostringstream all;
        all << in.rdbuf();
        std::string text = all.str();
        return text.size() > 3000 ? text.substr(text.size() - 3000) : text;
    }

    // ibus-daemon on a bus of its own (an abstract socket: no path to
    // outgrow a socket's), its config and panel left out as a desktop's
    // session has them apart, its engines' settings (anthy's: Japanese
    // from the start, where anthy's own default is Latin) in a settings
    // file of its home; then dbus-monitor on that bus, and the engine made
    // the one every box gets.
    void startIBus(const AtspiDesktop& desktop, Engine engine) {
        const std::filesystem::path module =
            std::filesystem::path(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString()) /
            "platforminputcontexts" / "libibusplatforminputcontextplugin.so";
        if (std::system("command -v ibus-daemon >/dev/null 2>&1 && command -v dbus-monitor >/dev/null 2>&1") != 0 ||
            !std::filesystem::exists(module)) {
            why_ = "ibus, its toolkit module or dbus-monitor is not installed (scripts/setup.sh installs ibus; the "
                   "module comes with the toolkit, dbus-monitor with dbus)";
            missing_ = true;
            return;
        }
        if (engine == Engine::Anthy && !std::filesystem::exists("/usr/share/ibus/component/anthy.xml")) {
            why_ = "ibus-anthy, the Japanese engine typed through, is not installed (scripts/setup.sh installs it)";
            missing_ = true;
            return;
        }
        const std::string home = home_.path().string();
        std::filesystem::create_directories(home + "/config/glib-2.0/settings");
        std::ofstream(home + "/config/glib-2.0/settings/keyfile")
            << "[org/freedesktop/ibus/engine/anthy/common]\ninput-mode=0\n";
        address_ = "unix:abstract=velquor-ibus-" + QUuid::createUuid().toString(QUuid::Id128).toStdString();
        addressFile_ = home + "/ibus-address";
        log_ = home + "/ibus.log";
        monitorLog_ = home + "/ibus-bus.log";
        const int out = ::open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        // The engines are the system's scripts (anthy's in Python): the
        // system's programs first, not a person's own Python.
        pid_ = spawnChild({"ibus-daemon", "--panel=disable", "--emoji-extension=disable", "--config=disable",
                           "--cache=none", "--address=" + address_, "--verbose"},
                          {"DISPLAY=" + desktop.display(), "DBUS_SESSION_BUS_ADDRESS=" + desktop.sessionBus(),
                           "HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config", "XDG_DATA_HOME=" + home + "/data",
                           "XDG_CACHE_HOME=" + home + "/cache", "XDG_RUNTIME_DIR=" + home,
                           "IBUS_ADDRESS_FILE=" + addressFile_, "GSETTINGS_BACKEND=keyfile", "PATH=/usr/bin:/bin",
                           "LC_ALL=C.UTF-8"},
                          {.out = out, .err = out});
        if (out >= 0) ::close(out);
        const std::string name = engine == Engine::Anthy ? "anthy" : "xkb:us::eng";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        std::string refused;
        while (!ready_ && refused.empty() && std::chrono::steady_clock::now() < deadline) {
            const QString connection = QStringLiteral("ibus-") + QUuid::createUuid().toString(QUuid::Id128);
            {
                QDBusConnection bus = QDBusConnection::connectToBus(QString::fromStdString(address_), connection);
                if (bus.isConnected() && bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.IBus")).value()) {
                    QDBusMessage set = QDBusMessage::createMethodCall(
                        QStringLiteral("org.freedesktop.IBus"), QStringLiteral("/org/freedesktop/IBus"),
                        QStringLiteral("org.freedesktop.IBus"), QStringLiteral("SetGlobalEngine"));
                    set << QString::fromStdString(name);
                    const QDBusMessage reply = bus.call(set, QDBus::Block, 30000);
                    if (reply.type() == QDBusMessage::ErrorMessage) refused = reply.errorMessage().toStdString();
                    else ready_ = true;
                }
            }
            QDBusConnection::disconnectFromBus(connection);
            if (!ready_ && refused.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (!ready_) {
            why_ = refused.empty() ? "ibus did not come on its bus within a minute: " + log()
                                   : "ibus refused its engine \"" + name + "\": " + refused + "\n" + log();
            return;
        }
        const int watched = ::open(monitorLog_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        monitor_ = spawnChild({"dbus-monitor", "--address", address_}, {"LC_ALL=C.UTF-8"}, {.out = watched, .err = watched});
        if (watched >= 0) ::close(watched);
        // A question on the bus with a word of its own, asked until the
        // monitor has seen it go by: from then on it sees all.
        ready_ = false;
        const QString mark = QStringLiteral("velquor-watch-") + QUuid::createUuid().toString(QUuid::Id128);
        const QString connection = QStringLiteral("ibus-") + QUuid::createUuid().toString(QUuid::Id128);
        {
            QDBusConnection bus = QDBusConnection::connectToBus(QString::fromStdString(address_), connection);
            const auto watchDeadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
            while (!ready_ && bus.isConnected() && std::chrono::steady_clock::now() < watchDeadline) {
                (void)bus.interface()->serviceOwner(mark);
                ready_ = tail(monitorLog_).find(mark.toStdString()) != std::string::npos;
                if (!ready_) std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
        QDBusConnection::disconnectFromBus(connection);
        if (!ready_) why_ = "dbus-monitor never watched ibus's bus: " + log();
    }

    // A focusing's id: the context and the count of the module's FocusIn.
    static std::string focusing(const IBusTraffic& t, int n) { return t.context + "#" + std::to_string(n); }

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

    Method method_ = Method::Fcitx5;
    TempDir home_;
    std::string bus_;
    std::string log_;
    std::string address_;      // ibus: its bus
    std::string addressFile_;  // ibus: where it writes its bus's address and its process
    std::string monitorLog_;  // ibus: dbus-monitor's log of its bus
    pid_t pid_ = -1;
    pid_t monitor_ = -1;
    std::string why_;
    bool ready_ = false;
    bool missing_ = false;
};

}  // namespace TestSupport
