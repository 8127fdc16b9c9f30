// The accessibility bus as a screen reader meets it, for a test: a private
// desktop (a real X display with a window manager, a D-Bus session bus and
// the AT-SPI bus that at-spi2-core's launcher starts on it, whose registry
// the bus starts at its first call), the program run on it with a home of
// its own, so that the framework's real bridge (with the program's layer
// before it) speaks for it, and a client on the AT-SPI bus that walks the
// tree from the application's root, calls any method with any arguments,
// registers for events with the registry as Orca does and counts the events
// it receives, by kind and by window.
//
// Every process the desktop starts ends with it: the desktop's destructor
// ends them (as XSession's does its X server), and each is also told to end
// when the test process goes (PR_SET_PDEATHSIG), so that a test killed at its
// time limit leaves no bus running. Where a program it needs is missing, the
// desktop is not ready and says why, and the test is skipped.
//
// Nothing here sleeps for a fixed time: every wait is for a state, with a
// deadline.
#pragma once
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <sys/types.h>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/startup_probe_run.h"
#include "support/temp_files.h"
#include "support/x_session.h"

namespace TestSupport {

using namespace std::chrono_literals;

class AtspiDesktop {
public:
    // `launcherLate`: the launcher starts that much later, as on a busy
    // machine (its name on the session bus comes late).
    // `screen`: the display's screen (its size, or a mode xrandr sets: XSession).
    explicit AtspiDesktop(std::chrono::milliseconds launcherLate = 0ms, XSession::Screen screen = {});
    ~AtspiDesktop();
    AtspiDesktop(const AtspiDesktop&) = delete;
    AtspiDesktop& operator=(const AtspiDesktop&) = delete;

    bool ready() const { return ready_; }
    bool missing() const { return missing_; }  // a program it needs is not installed
    const std::string& whyNot() const { return why_; }
    const XSession& x() const { return x_; }
    // Sets the screen's mode, as a display's change of mode does (a desktop
    // of `modes`): whether the screen then has that size.
    bool setMode(int width, int height) const { return x_.setMode(width, height); }
    // The second screen removed (a desktop of two).
    bool removeSecondScreen() const { return x_.removeSecondScreen(); }
    const std::string& display() const { return x_.display(); }
    const std::string& sessionBus() const { return session_; }          // its address
    const std::string& accessibilityBus() const { return a11y_; }       // the launcher's answer
    const std::filesystem::path& folder() const { return folder_.path(); }  // its runtime folder

    // A program's environment on the desktop: the display, the session bus,
    // and accessibility always on (as a screen reader running switches it on).
    std::vector<std::string> environment() const;

    // The options that run the probe (or `program`) on the desktop, held
    // with its windows as they show, messages written (or real ones).
    ProbeRun::Options programOptions(bool realMessages = false, const std::string& program = {}) const;

private:
    TempDir folder_{TempDir::Sockets};  // the buses' sockets and the launcher's runtime folder
    XSession x_;
    std::vector<pid_t> started_;
    std::string session_;
    std::string a11y_;
    std::string why_;
    bool ready_ = false;
    bool missing_ = false;
};

// An object on the bus: the bus name of its application and its path.
struct AtspiObject {
    QString service;
    QString path;
    bool isNull() const { return service.isEmpty() || path.isEmpty() || path == QLatin1String("/org/a11y/atspi/null"); }
    bool operator==(const AtspiObject&) const = default;
    auto operator<=>(const AtspiObject& o) const {
        return std::tie(service, path) <=> std::tie(o.service, o.path);
    }
    std::string text() const { return (service + QLatin1Char(' ') + path).toStdString(); }
};

// One event a client received: its kind as a reader names it
// ("object:state-changed:focused", "window:activate", "focus:"), its
// figures and its source. Its place in events() tells what came before it.
struct AtspiEvent {
    QString kind;
    QString detail;
    int detail1 = 0;
    int detail2 = 0;
    QVariant any;
    AtspiObject source;
};

class AtspiClient : public QObject {
    Q_OBJECT
public:
    explicit AtspiClient(const AtspiDesktop& desktop);
    ~AtspiClient() override;

    bool connected() const { return bus_.isConnected(); }
    // Run before each call and between the passes of a wait: the test's
    // chance to read what the program writes (ProbeRun::drain), which would
    // stall it on a full pipe.
    void beforeEachCall(std::function<void()> f) { beforeEachCall_ = std::move(f); }

    // A method call and its reply (an error message where it failed, a
    // D-Bus "NoReply" error where no answer came within the time).
    QDBusMessage call(const AtspiObject& object, const QString& interface, const QString& member,
                      const QVariantList& args = {}, std::chrono::milliseconds within = 10s);
    // The same call sent without waiting for its answer.
    QDBusPendingCall callAsync(const AtspiObject& object, const QString& interface, const QString& member,
                               const QVariantList& args = {});
    // A property of the object, unwrapped; invalid where there is none.
    QVariant property(const AtspiObject& object, const QString& interface, const QString& name);

    // The Accessible interface of an object.
    QString name(const AtspiObject& object);
    QString roleName(const AtspiObject& object);
    unsigned role(const AtspiObject& object);  // AT-SPI's role number (GetRole)
    std::vector<AtspiObject> children(const AtspiObject& object);
    QStringList interfaces(const AtspiObject& object);
    AtspiObject parent(const AtspiObject& object);
    std::uint64_t states(const AtspiObject& object);  // AT-SPI state bits
    QRect extents(const AtspiObject& object);          // on the screen; empty where none is given
    // A reference in the first argument of a reply ((so)); null where none.
    static AtspiObject reference(const QDBusMessage& reply);

    // The program's application on the bus (the registry's child named
    // `name`), once it is there.
    std::optional<AtspiObject> application(const QString& name = QStringLiteral("Velquor"),
                                           std::chrono::milliseconds within = 60s);
    // What the bus holds of a program whose application was not found, for
    // the failure to say on whose side it lies: whether the program has a
    // connection to this bus at all and answers for its root there, and
    // what the registry lists (a program that never embedded itself is not
    // among them, and no reader finds it).
    std::string whereIs(pid_t program);
    // Every object below `from` (itself first, depth first) that `take`
    // takes; below an object that `descend` refuses (a long table's cells)
    // nothing is walked.
    std::vector<AtspiObject> find(const AtspiObject& from, const std::function<bool(const AtspiObject&)>& take,
                                  const std::function<bool(const AtspiObject&)>& descend = {});
    // The first object of the role and name below `from`, waited for.
    std::optional<AtspiObject> waitForObject(const AtspiObject& from, const QString& roleName, const QString& name,
                                             std::chrono::milliseconds within = 30s);
    // The top-level window (the application's child) an object lies in.
    AtspiObject windowOf(const AtspiObject& object);

    // Presses the object's first action (as a reader's press), true when
    // the press was answered as done.
    bool press(const AtspiObject& object, std::chrono::milliseconds within = 10s);
    // The same press, its answer left to come (a press that opens a dialog).
    QDBusPendingCall pressAsync(const AtspiObject& object);
    // The top-level window of the role and name (a dialog that opens), once
    // it is there.
    std::optional<AtspiObject> waitForWindow(const AtspiObject& application, const QString& roleName,
                                             const QString& name, std::chrono::milliseconds within = 30s);

    // Runs the event loop until the state holds or the time is up; true
    // when it holds. The state is asked again after each pass of events.
    bool waitFor(const std::function<bool()>& state, std::chrono::milliseconds within = 30s);

    // Registers for the event kinds with the registry as a reader does
    // (object:state-changed:, window:, focus:, ...) and receives them from
    // then on; returns once the program's bridge has heard of the listener.
    bool listen(const QStringList& kinds, const AtspiObject& application);
    const std::vector<AtspiEvent>& events() const { return events_; }
    // Asks the program a question and takes in every event it sent before
    // its answer, so that events() holds all it had told by then; false
    // where no answer came.
    bool caughtUp(const AtspiObject& application, std::chrono::milliseconds within = 30s);
    void clearEvents() { events_.clear(); }
    // The events received of a kind (a prefix of it: "window:" counts every
    // window event), of one window's objects where one is given, and among
    // the first `before` of events() where that is given (the events there
    // were when a state the test waited for came: waitFor, then
    // events().size()).
    int count(const QString& kind, const std::optional<AtspiObject>& window = std::nullopt,
              std::optional<std::size_t> before = std::nullopt);

private slots:
    void received(const QDBusMessage& message);

private:
    QDBusConnection bus_;
    QString connectionName_;
    std::function<void()> beforeEachCall_;
    std::vector<AtspiEvent> events_;
    std::map<AtspiObject, AtspiObject> windows_;
};

}  // namespace TestSupport
