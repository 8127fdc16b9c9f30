#include "support/atspi_bus.h"

#include "support/spawn_child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <set>
#include <sstream>

namespace TestSupport {

namespace {

constexpr const char* kAccessible = "org.a11y.atspi.Accessible";
constexpr const char* kRoot = "/org/a11y/atspi/accessible/root";
constexpr const char* kRegistry = "org.a11y.atspi.Registry";

bool onPath(const std::string& program) {
    if (program.find('/') != std::string::npos) return ::access(program.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && ::access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0) return true;
    return false;
}

// A value in a D-Bus address: every byte but the few the address syntax
// leaves as they are written %XX (a folder with a blank or a letter beyond
// ASCII, as a TMPDIR may be).
std::string addressValue(const std::string& value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : value) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (plain || (c && std::strchr("-_/.\\*", c))) out += char(c);
        else out += {'%', hex[c >> 4], hex[c & 15]};
    }
    return out;
}

// The first line a child writes on a pipe, within the time.
std::string firstLine(int fd, std::chrono::milliseconds within) {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + within;
    char c = 0;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, int(left.count())) <= 0 || ::read(fd, &c, 1) != 1 || c == '\n') break;
        line += c;
    }
    return line;
}

QString uniqueName(const char* what) {
    static std::atomic<int> n{0};
    return QStringLiteral("velquor-test-%1-%2-%3").arg(QLatin1String(what)).arg(::getpid()).arg(++n);
}

// One pass of the event loop's work, as long as there is some, at most a
// few milliseconds: signals and replies that came are delivered.
void passEvents(std::chrono::milliseconds at_most) {
    QEventLoop loop;
    QTimer::singleShot(at_most, &loop, &QEventLoop::quit);
    loop.exec();
}

// A time as sleep(1) takes it ("0.500"), whatever the locale's decimal point.
std::string seconds(std::chrono::milliseconds t) {
    char out[32];
    std::snprintf(out, sizeof out, "%lld.%03lld", (long long)(t.count() / 1000), (long long)(t.count() % 1000));
    return out;
}

// "StateChanged" -> "state-changed".
QString kebab(const QString& camel) {
    QString out;
    for (int i = 0; i < camel.size(); ++i) {
        const QChar c = camel[i];
        if (c.isUpper() && i > 0) out += QLatin1Char('-');
        out += c.toLower();
    }
    return out;
}

}  // namespace

AtspiDesktop::AtspiDesktop(std::chrono::milliseconds launcherLate, XSession::Screen screen) : x_(screen) {
    const std::string launcher = "/usr/libexec/at-spi-bus-launcher";
    for (const std::string& program : {std::string("dbus-daemon"), launcher})
        if (!onPath(program)) {
            why_ = program + " is not installed (scripts/setup.sh installs dbus and at-spi2-core)";
            missing_ = true;
            return;
        }
    if (!x_.ready()) {
        why_ = x_.whyNot();
        missing_ = x_.missing();
        return;
    }
    // The session bus, listening in the desktop's own folder.
    int address[2];
    if (::pipe2(address, O_CLOEXEC) != 0) return;
    const pid_t session = spawnChild({"dbus-daemon", "--session", "--nofork", "--print-address=1",
                                 "--address=unix:dir=" + addressValue(folder_.path().string())},
                                     {}, {.out = address[1]});
    ::close(address[1]);
    if (session > 0) started_.push_back(session);
    session_ = firstLine(address[0], 60s);
    ::close(address[0]);
    if (session_.empty()) {
        why_ = "the session bus did not start";
        return;
    }
    // The launcher: the accessibility bus (its socket in XDG_RUNTIME_DIR) and
    // org.a11y.Bus on the session bus, which names it.
    const std::vector<std::string> env = {"DISPLAY=" + display(), "DBUS_SESSION_BUS_ADDRESS=" + session_,
                                          "XDG_RUNTIME_DIR=" + folder_.path().string(),
                                          "HOME=" + folder_.path().string()};
    const std::vector<std::string> command =
        launcherLate.count() == 0
            ? std::vector<std::string>{launcher, "--launch-immediately"}
            : std::vector<std::string>{"sh", "-c", "sleep " + seconds(launcherLate) + " && exec \"$0\" --launch-immediately",
                                       launcher};
    const pid_t launched = spawnChild(command, env);
    if (launched > 0) started_.push_back(launched);
    const QString name = uniqueName("session");
    {
        QDBusConnection bus = QDBusConnection::connectToBus(QString::fromStdString(session_), name);
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        // The launcher's name held before it is asked: a call to org.a11y.Bus
        // while nobody holds it has the session bus start a launcher of its
        // own (at-spi2-core's service file) in this process's environment,
        // which may take the name first: the desktop's bus is then not the
        // one it started, in its folder and on its display. Whether a name is
        // held is asked of the bus itself, which starts nothing.
        const QString launcherName = QStringLiteral("org.a11y.Bus");
        bool held = false;
        while (!held && launched > 0 && bus.isConnected() && std::chrono::steady_clock::now() < deadline) {
            const QDBusReply<bool> has = bus.interface()->isServiceRegistered(launcherName);
            held = has.isValid() && has.value();
            if (!held && ::waitpid(launched, nullptr, WNOHANG) == launched) {
                started_.pop_back();  // ended, reaped
                break;
            }
            if (!held) passEvents(10ms);
        }
        if (!held) why_ = "the AT-SPI bus launcher never took its name on the session bus";
        while (why_.empty() && a11y_.empty() && bus.isConnected() && std::chrono::steady_clock::now() < deadline) {
            const QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(
                QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
                QStringLiteral("GetAddress")), QDBus::Block, 5000);
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
                a11y_ = reply.arguments().first().toString().toStdString();
            else passEvents(50ms);  // the launcher is still coming up
        }
    }
    QDBusConnection::disconnectFromBus(name);
    if (!why_.empty()) return;
    if (a11y_.empty()) {
        why_ = "the AT-SPI bus launcher gave no bus";
        return;
    }
    ready_ = true;
}

AtspiDesktop::~AtspiDesktop() {
    // The launcher first: it ends its bus, whose end ends the registry.
    for (auto it = started_.rbegin(); it != started_.rend(); ++it) {
        ::kill(*it, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (::waitpid(*it, nullptr, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(*it, SIGKILL);
                ::waitpid(*it, nullptr, 0);
                break;
            }
            ::usleep(10000);
        }
    }
}

std::vector<std::string> AtspiDesktop::environment() const {
    return {"DBUS_SESSION_BUS_ADDRESS=" + session_, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1", "QT_ACCESSIBILITY=1"};
}

ProbeRun::Options AtspiDesktop::programOptions(bool realMessages, const std::string& program) const {
    ProbeRun::Options o;
    o.hold = true;
    o.shown = true;
    o.display = display();
    o.environment = environment();
    if (realMessages) o.environment.push_back("VELQUOR_PROBE_MESSAGES=real");
    o.program = program;
    return o;
}

AtspiClient::AtspiClient(const AtspiDesktop& desktop)
    : bus_(QString()), connectionName_(uniqueName("client")) {
    bus_ = QDBusConnection::connectToBus(QString::fromStdString(desktop.accessibilityBus()), connectionName_);
}

AtspiClient::~AtspiClient() {
    bus_ = QDBusConnection(QString());
    QDBusConnection::disconnectFromBus(connectionName_);
}

QDBusMessage AtspiClient::call(const AtspiObject& object, const QString& interface, const QString& member,
                               const QVariantList& args, std::chrono::milliseconds within) {
    if (beforeEachCall_) beforeEachCall_();
    QDBusMessage call = QDBusMessage::createMethodCall(object.service, object.path, interface, member);
    call.setArguments(args);
    return bus_.call(call, QDBus::Block, int(within.count()));
}

QDBusPendingCall AtspiClient::callAsync(const AtspiObject& object, const QString& interface, const QString& member,
                                       const QVariantList& args) {
    QDBusMessage call = QDBusMessage::createMethodCall(object.service, object.path, interface, member);
    call.setArguments(args);
    return bus_.asyncCall(call, 600000);
}

QVariant AtspiClient::property(const AtspiObject& object, const QString& interface, const QString& name) {
    const QDBusMessage reply = call(object, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                    {interface, name});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    return reply.arguments().first().value<QDBusVariant>().variant();
}

QString AtspiClient::name(const AtspiObject& object) {
    return property(object, QLatin1String(kAccessible), QStringLiteral("Name")).toString();
}

QString AtspiClient::roleName(const AtspiObject& object) {
    const QDBusMessage reply = call(object, QLatin1String(kAccessible), QStringLiteral("GetRoleName"));
    return reply.arguments().isEmpty() ? QString() : reply.arguments().first().toString();
}

unsigned AtspiClient::role(const AtspiObject& object) {
    const QDBusMessage reply = call(object, QLatin1String(kAccessible), QStringLiteral("GetRole"));
    return reply.arguments().isEmpty() ? 0 : reply.arguments().first().toUInt();
}

std::vector<AtspiObject> AtspiClient::children(const AtspiObject& object) {
    std::vector<AtspiObject> out;
    const QDBusMessage reply = call(object, QLatin1String(kAccessible), QStringLiteral("GetChildren"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return out;
    const QDBusArgument array = reply.arguments().first().value<QDBusArgument>();
    array.beginArray();
    while (!array.atEnd()) {
        AtspiObject child;
        QDBusObjectPath path;
        array.beginStructure();
        array >> child.service >> path;
        array.endStructure();
        child.path = path.path();
        out.push_back(child);
    }
    array.endArray();
    return out;
}

QStringList AtspiClient::interfaces(const AtspiObject& object) {
    const QDBusMessage reply = call(object, QLatin1String(kAccessible), QStringLiteral("GetInterfaces"));
    return reply.arguments().isEmpty() ? QStringList() : reply.arguments().first().toStringList();
}

AtspiObject AtspiClient::reference(const QDBusMessage& reply) {
    AtspiObject ref;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return ref;
    QVariant first = reply.arguments().first();
    if (first.canConvert<QDBusVariant>()) first = first.value<QDBusVariant>().variant();
    if (!first.canConvert<QDBusArgument>()) return ref;
    const QDBusArgument structure = first.value<QDBusArgument>();
    if (structure.currentType() != QDBusArgument::StructureType) return ref;
    QDBusObjectPath path;
    structure.beginStructure();
    structure >> ref.service >> path;
    structure.endStructure();
    ref.path = path.path();
    return ref;
}

AtspiObject AtspiClient::parent(const AtspiObject& object) {
    const QDBusMessage reply = call(object, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                    {QLatin1String(kAccessible), QStringLiteral("Parent")});
    return reference(reply);
}

std::uint64_t AtspiClient::states(const AtspiObject& object) {
    const QDBusMessage reply = call(object, QLatin1String(kAccessible), QStringLiteral("GetState"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return 0;
    const QList<uint> words = qdbus_cast<QList<uint>>(reply.arguments().first());
    std::uint64_t bits = 0;
    for (int i = 0; i < words.size() && i < 2; ++i) bits |= std::uint64_t(words[i]) << (32 * i);
    return bits;
}

QRect AtspiClient::extents(const AtspiObject& object) {
    const QDBusMessage reply = call(object, QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GetExtents"), {0u});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    const QDBusArgument a = reply.arguments().first().value<QDBusArgument>();
    int x = 0, y = 0, w = 0, h = 0;
    a.beginStructure();
    a >> x >> y >> w >> h;
    a.endStructure();
    return {x, y, w, h};
}

std::optional<AtspiObject> AtspiClient::application(const QString& wanted, std::chrono::milliseconds within) {
    std::optional<AtspiObject> found;
    const AtspiObject registry{QLatin1String(kRegistry), QLatin1String(kRoot)};
    waitFor([&] {
        for (const AtspiObject& app : children(registry))
            if (name(app) == wanted) found = app;
        return found.has_value();
    }, within);
    return found;
}

std::string AtspiClient::whereIs(pid_t program) {
    std::ostringstream out;
    const AtspiObject daemon{QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus")};
    const QString bus = QStringLiteral("org.freedesktop.DBus");
    QString connection;
    const QDBusMessage names = call(daemon, bus, QStringLiteral("ListNames"));
    for (const QString& n : names.arguments().value(0).toStringList()) {
        if (!n.startsWith(QLatin1Char(':'))) continue;
        const QDBusMessage pid = call(daemon, bus, QStringLiteral("GetConnectionUnixProcessID"), {n});
        if (pid.type() == QDBusMessage::ReplyMessage && pid_t(pid.arguments().value(0).toUInt()) == program) connection = n;
    }
    if (connection.isEmpty()) {
        out << "the program (process " << program << ") has no connection to the accessibility bus";
    } else {
        out << "the program is on the accessibility bus as " << connection.toStdString();
        const AtspiObject root{connection, QLatin1String(kRoot)};
        const QString rootName = name(root);
        out << (rootName.isEmpty() ? ", its root answers no name" : ", its root named \"" + rootName.toStdString() + "\"");
    }
    out << "; the registry lists";
    const std::vector<AtspiObject> apps = children(AtspiObject{QLatin1String(kRegistry), QLatin1String(kRoot)});
    if (apps.empty()) out << " no application";
    for (const AtspiObject& app : apps) out << " " << app.text() << " \"" << name(app).toStdString() << "\"";
    return out.str();
}

std::vector<AtspiObject> AtspiClient::find(const AtspiObject& from, const std::function<bool(const AtspiObject&)>& take,
                                           const std::function<bool(const AtspiObject&)>& descend) {
    std::vector<AtspiObject> out;
    std::set<AtspiObject> seen;
    std::vector<AtspiObject> todo{from};
    while (!todo.empty()) {
        const AtspiObject o = todo.back();
        todo.pop_back();
        if (o.isNull() || !seen.insert(o).second) continue;
        if (take(o)) out.push_back(o);
        if (descend && !descend(o)) continue;
        std::vector<AtspiObject> below = children(o);
        todo.insert(todo.end(), below.rbegin(), below.rend());
    }
    return out;
}

std::optional<AtspiObject> AtspiClient::waitForObject(const AtspiObject& from, const QString& role, const QString& wanted,
                                                      std::chrono::milliseconds within) {
    std::optional<AtspiObject> found;
    waitFor([&] {
        const std::vector<AtspiObject> all = find(
            from, [&](const AtspiObject& o) { return !found && name(o) == wanted && roleName(o) == role; },
            [&](const AtspiObject& o) { return !found && roleName(o) != QLatin1String("table"); });
        if (!all.empty()) found = all.front();
        return found.has_value();
    }, within);
    return found;
}

AtspiObject AtspiClient::windowOf(const AtspiObject& object) {
    if (const auto known = windows_.find(object); known != windows_.end()) return known->second;
    AtspiObject at = object;
    for (int depth = 0; depth < 64; ++depth) {
        const AtspiObject up = parent(at);
        if (up.isNull() || up.path == QLatin1String(kRoot)) break;
        at = up;
    }
    windows_[object] = at;
    return at;
}

bool AtspiClient::press(const AtspiObject& object, std::chrono::milliseconds within) {
    const QDBusMessage reply = call(object, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"), {0}, within);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() && reply.arguments().first().toBool();
}

QDBusPendingCall AtspiClient::pressAsync(const AtspiObject& object) {
    return callAsync(object, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"), {0});
}

std::optional<AtspiObject> AtspiClient::waitForWindow(const AtspiObject& application, const QString& role,
                                                      const QString& wanted, std::chrono::milliseconds within) {
    std::optional<AtspiObject> found;
    waitFor([&] {
        for (const AtspiObject& w : children(application))
            if (name(w) == wanted && roleName(w) == role) found = w;
        return found.has_value();
    }, within);
    return found;
}

bool AtspiClient::waitFor(const std::function<bool()>& state, std::chrono::milliseconds within) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    for (;;) {
        passEvents(0ms);
        if (beforeEachCall_) beforeEachCall_();
        if (state()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        passEvents(20ms);
    }
}

bool AtspiClient::listen(const QStringList& kinds, const AtspiObject& application) {
    for (const char* interface : {"org.a11y.atspi.Event.Object", "org.a11y.atspi.Event.Window",
                                  "org.a11y.atspi.Event.Focus"})
        if (!bus_.connect(QString(), QString(), QLatin1String(interface), QString(), this,
                          SLOT(received(QDBusMessage))))
            return false;
    const AtspiObject registry{QLatin1String(kRegistry), QStringLiteral("/org/a11y/atspi/registry")};
    for (const QString& kind : kinds) {
        const QDBusMessage reply = call(registry, QLatin1String(kRegistry), QStringLiteral("RegisterEvent"),
                                        {kind, QStringList(), QString()});
        if (reply.type() != QDBusMessage::ReplyMessage) return false;
    }
    // The registry told the program of the listener before it answered this
    // client; the program's bridge asks the registry for its listeners as it
    // hears that, before it answers a later call of this client.
    const QDBusMessage reply = call(application, QLatin1String(kAccessible), QStringLiteral("GetRole"));
    return reply.type() == QDBusMessage::ReplyMessage;
}

bool AtspiClient::caughtUp(const AtspiObject& application, std::chrono::milliseconds within) {
    // The program's events and its answer come on its one connection, in
    // the order sent; those before the answer are posted to this client by
    // the time the answer is, and are delivered now.
    const QDBusMessage reply = call(application, QLatin1String(kAccessible), QStringLiteral("GetRole"), {}, within);
    QCoreApplication::sendPostedEvents(this);
    return reply.type() == QDBusMessage::ReplyMessage;
}

int AtspiClient::count(const QString& kind, const std::optional<AtspiObject>& window,
                       std::optional<std::size_t> before) {
    int n = 0;
    const std::size_t end = before ? std::min(*before, events_.size()) : events_.size();
    for (std::size_t i = 0; i < end; ++i) {
        const AtspiEvent& e = events_[i];
        if (e.kind.startsWith(kind) && (!window || windowOf(e.source) == *window)) ++n;
    }
    return n;
}

void AtspiClient::received(const QDBusMessage& message) {
    AtspiEvent e;
    const QString category = message.interface().section(QLatin1Char('.'), -1).toLower();
    const QList<QVariant> args = message.arguments();
    if (!args.isEmpty()) e.detail = args[0].toString();
    if (args.size() > 1) e.detail1 = args[1].toInt();
    if (args.size() > 2) e.detail2 = args[2].toInt();
    if (args.size() > 3) e.any = args[3].value<QDBusVariant>().variant();
    e.kind = category + QLatin1Char(':') + (message.member().toLower() == category ? QString() : kebab(message.member()));
    if (!e.detail.isEmpty()) e.kind += QLatin1Char(':') + e.detail;
    e.source = AtspiObject{message.service(), message.path()};
    events_.push_back(e);
}

}  // namespace TestSupport
