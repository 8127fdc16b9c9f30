// The program's own start, to be watched from outside: built from the
// program's main, it writes every message to standard output as
// "MESSAGE: <text>" (answered with its default button, or with the button
// captioned as VELQUOR_PROBE_ANSWER in its environment says), and a line
// "LAUNCHER" once the launcher shows, then quits through the launcher's
// close, the quit road that saves the preferences. Nothing else differs
// from the program: the shell's tests run it as a child process under
// conditions a test process cannot set on itself.
//
// With VELQUOR_PROBE_HOLD=1 in its environment it keeps running: the
// launcher is minimised once it is mapped (exposed), as a person puts it
// away, before "LAUNCHER" is written; "FRONT" follows when the launcher is back in front
// (shown normal and active), and it quits once its standard input closes.
// With VELQUOR_PROBE_HOLD=shown it keeps running the same way, with the
// launcher and its tools left as they show.
//
// While it holds, a line "heard" on its standard input is answered with
// "= <n>", the number of objects the accessibility bus layer counts as heard
// of, "interfaces <path>" with "= <list>", the interfaces (comma
// separated) the layer lists for the object at that bus path as the
// framework's bridge would, and "bells" with "= <n>", the number of times
// the program's beep (Desktop::beep) has sounded, "keyed windows" with "=
// <n>", the number of its windows (those not yet deleted) that have had the
// keys, "await requests <n>" with "= awaiting", after which it runs no event
// until n requests of the accessibility bus wait for it (a minute at most),
// so that one pass of events answers them all before the action of any
// runs, "press after requests <n> <tool>:<button>" the same, the button (as
// VELQUOR_PROBE_WORK names it) then clicked in that pass right after the
// requests are answered (written "WORK <tool>:<button>"), and "focus" with "=
// <title>|<class>", the window with the keys and the class of the object
// in it that has them (the toolkit's own view, which its input method
// module follows), "keys read" with "= <n>", the key presses the toolkit
// has read from the X display (those the program's own filter of the
// display refuses aside), and "input method events" with "= <n>", the
// events of an input method (its typing and its commits) sent to the
// program's objects, counted before any filter of the program's takes or
// refuses them; "place <part>" with where that part of the modal dialog in
// front lies (placeOf below), "place trail" with how that dialog came there
// (support/dialog_place_trail.h) and "place window" with its X window's
// number; any other line quits, as the input's end does.
//
// With VELQUOR_PROBE_MESSAGES=real its messages and dialogs are the real
// ones, as the program shows them; their texts are not written. Otherwise
// an open dialog gives the file VELQUOR_PROBE_OPEN names (none where it is
// not set). With both, the first open dialog gives that file (the messages
// before it written) and the dialogs after it are real.
//
// With VELQUOR_PROBE_SIGNAL_AT=<point> it raises a signal on itself (the
// number in VELQUOR_PROBE_SIGNAL, SIGTERM when not set) at that point of
// the start, as the desktop's end would come there, and writes "SIGNAL
// <point>": "start" (while the application object is made, before the
// preferences are read), "busy" (as the busy window of the Munsell data
// shows, the preferences read, before the splash), "splash" (as the splash
// shows), "message" (as the first message box shows: the messages are then
// the real boxes, each written as "DIALOG: <text>"; the rest of the start
// then takes 100 ms longer, at the busy window, as on a busy machine) and
// "launcher" (as the launcher first shows).
//
// With VELQUOR_PROBE_WORK=<tool>:<button>[,<tool>:<button>...] it presses
// those buttons in order once the launcher shows (a tool named as the
// tool table's class names it, a button by its caption or its accessible
// name), each as a click would, and writes "WORK <tool>:<button>" as each
// returns; an open dialog then gives VELQUOR_PROBE_OPEN, a folder's dialog
// VELQUOR_PROBE_FOLDER, a save dialog VELQUOR_PROBE_SAVE (given up where it
// is not set), and a window's own dialog named in VELQUOR_PROBE_ACCEPT
// (comma separated) is accepted as its OK would. A step "<tool>:drop on
// <button>" drops the file VELQUOR_PROBE_OPEN names on that button instead,
// as a file manager's drag let go there delivers it to the tool's window.
// With VELQUOR_PROBE_SIGNAL_AT=load the end comes in a long work's first
// moment, before its progress shows: at the VELQUOR_PROBE_SIGNAL_STEP-th
// step (the first where not set) of the first progress whose label begins
// with VELQUOR_PROBE_SIGNAL_LABEL (any where not set), the signal is raised
// (or, with VELQUOR_PROBE_SIGNAL=session, the session manager's save and
// quit are asked through a notifier of their own, as the session's
// connection brings them) and "SIGNAL load" written. The loads' clock stands
// still until then and moves on from then on at each step by the pace at
// which a load lets events in before its progress shows, so that this step
// and each after it lets them in (five a second on the load's clock, as a
// real load's first second does), whatever the machine's speed.
//
// It writes "SPLASH" as the splash shows, before the start restores the tool
// windows, so that a test can end the display at that moment. With
// VELQUOR_PROBE_SPLASH=held the splash's timer is stopped as it shows: the
// start stays at the splash, its windows not yet restored, until the
// program ends (the display's end, a signal), however long the test takes.
//
// It writes "LOADING" at the first step of each long load (a load's
// progress), before its dialog shows, so that a test can ask the program
// something while the load runs unseen. With VELQUOR_PROBE_LOAD=shown the
// run's first long load shows its dialog at its first step (its clock put
// a second on, as after a second of work) and holds at the next step, the
// dialog up and the program's events let in as between any two steps,
// until a line "release" comes on the standard input (or Cancel is
// clicked): it writes "HELD" as it holds, answers "= released" (else "= not
// held") and the load goes on. A test of what the program does during a
// load then has it as long as it needs, on a busy machine or held in a
// debugger alike. With VELQUOR_PROBE_PACE=moves a
// progress bar's figures are paced by its moves, not by the machine's
// clock: each move is 40 ms of the pace's clock (the pace of a load's
// dialog updates), written "MOVE <n>", so that a test judges the pace on a
// clock the machine's load does not change.
//
// With VELQUOR_PROBE_LOAD=held the first step of each load holds, before
// its dialog shows: it writes "HELD" and lets the windows' events in as the
// load's first second does (the person's input held) until a line "go" on
// its standard input (answered "= go"), after which the load goes on. The loads' clock stands
// still, however long the machine takes: "go shown" alone moves it, by a
// second, so that the progress shows at once as the load goes on. "go on"
// lets it run from then on as the machine's does (the time held left out):
// the load's first second then runs as a real load's, its windows' events
// let in at its own pace. "show held" moves it on by a second, as "go
// shown", and the load, its dialog shown at this step, holds again at the
// next with the dialog up (writing "HELD shown", the program's events let in
// as between any two steps), until a further line lets it go on.
//
// With VELQUOR_PROBE_HELD_STEPS=bus beside it, that hold runs no events
// (the probe reads its standard input itself): whenever a request of the
// accessibility bus waits, the load takes a step, which answers it as any
// step of a load does, and holds again at the next, its clock still, until
// a line lets it go on; a line of a load not held (ended) is answered "= not
// held".
//
// With VELQUOR_PROBE_PROGRESS=said it writes "PROGRESS shown" and "PROGRESS
// hidden" as a load's progress shows and goes, and after each "PROGRESS
// shown" a line "PROGRESS shown at thread time N": the CPU time its main
// thread had used as the progress showed, in nanoseconds (the clock of
// support/thread_time.h), read by the program itself at that moment, where
// a test that read it when it next looked might have been held meanwhile
// while the program worked on.
#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QDBusVirtualObject>
#include <QDialog>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QMutexLocker>
#include <QPointer>
#include <QProgressDialog>
#include <QScreen>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <QtCore/private/qobject_p.h>
#include <QtCore/private/qthread_p.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <poll.h>
#include <string>
#include <time.h>
#include <utility>
#include <unistd.h>

#include "app/accessibility/accessible_events.h"
#include "app/desktop.h"
#include "app/load_progress.h"
#include "app/tool_table.h"
#include "app/tool_window.h"
#include "app/top_window.h"
#include "platform/accessibility_bus/accessibility_bus.h"
#include "platform/accessibility_bus/bridge_facts.h"
#include "platform/held_input.h"
#include "platform/message_service.h"
#include "support/dialog_place_trail.h"

namespace {

void say(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

QString signalPoint() { return qEnvironmentVariable("VELQUOR_PROBE_SIGNAL_AT"); }

const bool messagesWritten = [] {
    if (signalPoint() == QLatin1String("message")) return false;  // the real boxes
    const bool real = qEnvironmentVariable("VELQUOR_PROBE_MESSAGES") == QLatin1String("real");
    if (real && qEnvironmentVariableIsEmpty("VELQUOR_PROBE_OPEN")) return false;
    Messages::setHandler([real](const Messages::Request& r) {
        say("MESSAGE: " + r.text);
        Messages::Answer a;
        if (r.kind == Messages::Kind::OpenFile) a.path = qEnvironmentVariable("VELQUOR_PROBE_OPEN").toStdString();
        if (r.kind == Messages::Kind::ChooseFolder)
            a.path = qEnvironmentVariable("VELQUOR_PROBE_FOLDER").toStdString();
        if (r.kind == Messages::Kind::SaveFile) a.path = qEnvironmentVariable("VELQUOR_PROBE_SAVE").toStdString();
        a.button = r.defaultButton;
        const std::string chosen = qEnvironmentVariable("VELQUOR_PROBE_ANSWER").toStdString();
        for (std::size_t i = 0; i < r.buttons.size(); ++i)
            if (!chosen.empty() && r.buttons[i] == chosen) a.button = int(i);
        if (r.kind == Messages::Kind::Modal &&
            qEnvironmentVariable("VELQUOR_PROBE_ACCEPT").split(QLatin1Char(',')).contains(QString::fromStdString(r.text)))
            a.button = QDialog::Accepted;
        // The file given, the dialogs are the real ones (once this answer's road has run).
        if (real && r.kind == Messages::Kind::OpenFile) QTimer::singleShot(0, [] { Messages::setHandler({}); });
        return a;
    });
    return !real;
}();

// The held load's state: the first load held until the test releases it.
enum class Hold { None, Showing, Shown, Held, Released };
Hold& hold() {
    static Hold h = qEnvironmentVariable("VELQUOR_PROBE_LOAD") == QLatin1String("shown") ? Hold::Showing : Hold::None;
    return h;
}

// The held load's dialog, once its first step has come.
QPointer<const QProgressDialog>& heldDialog() {
    static QPointer<const QProgressDialog> dialog;
    return dialog;
}

// How far the held load's clock is ahead of the machine's.
qint64& clockAhead() {
    static qint64 ms = 0;
    return ms;
}

void quit() {
    if (hold() != Hold::None) hold() = Hold::Released;
    if (TopWindow::exists()) TopWindow::instance().close();
}

// The program's beeps, counted as they sound.
int& bells() {
    static int n = 0;
    return n;
}

void countBells() {
    Desktop::setBeepHook([] {
        ++bells();
        QApplication::beep();
    });
}

// The program's windows, still there, that have had the keys: an input
// method's toolkit module makes an input context for each window as it
// first gets the keys, so that a test can tell when the method has one for
// every such window.
QList<QPointer<QWindow>>& keyedWindows() {
    static QList<QPointer<QWindow>> windows;
    return windows;
}

void countKeyedWindows() {
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [](QWindow* window) {
        if (window && !keyedWindows().contains(window)) keyedWindows().append(window);
    });
}

int keyedWindowCount() {
    keyedWindows().removeIf([](const QPointer<QWindow>& w) { return w.isNull(); });
    return int(keyedWindows().size());
}

// The key presses the toolkit has read from the X display: a filter of the
// display's events, installed once the event loop runs (the program's own,
// installed later, reads each event before it).
int& keysRead() {
    static int n = 0;
    return n;
}

class KeyCount : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        constexpr uint8_t keyPress = 2;  // XCB_KEY_PRESS, the low bits of the event's first byte
        if (eventType == "xcb_generic_event_t" && (*static_cast<const uint8_t*>(message) & 0x7f) == keyPress)
            ++keysRead();
        return false;
    }
};

void countKeysRead() {
    QTimer::singleShot(0, QCoreApplication::instance(), [] { qApp->installNativeEventFilter(new KeyCount); });
}

// The input method's events sent to any object, counted as each is sent,
// before the application's filters (the program's refuse some).
int& inputMethodEvents() {
    static int n = 0;
    return n;
}

void countInputMethodEvents() {
    QInternal::registerCallback(QInternal::EventNotifyCallback, [](void** data) {
        if (static_cast<const QEvent*>(data[1])->type() == QEvent::InputMethod) ++inputMethodEvents();
        return false;  // delivered as ever
    });
}

// The button of a step "<tool>:<button>": a tool named as the tool table's
// class names it, a button by its caption or its accessible name; nullptr
// where there is none.
QAbstractButton* buttonOf(const QString& step) {
    const QString tool = step.section(QLatin1Char(':'), 0, 0), caption = step.section(QLatin1Char(':'), 1);
    if (const int row = ToolTable::rowOfToken(tool.toStdString()); row >= 0)
        for (QAbstractButton* b : ToolTable::window(row).findChildren<QAbstractButton*>())
            if (b->text() == caption || b->accessibleName() == caption) return b;
    return nullptr;
}

bool answerWaitingInput();

// A request of the accessibility bus waits for the program's thread (the
// bus's connection posts each as a call event to the object serving the
// tree, a virtual object of the bus).
int busRequestsWaiting() {
    QThreadData* data = QObjectPrivate::get(QCoreApplication::instance())->threadData.loadRelaxed();
    const QMutexLocker locker(&data->postEventList.mutex);
    int waiting = 0;
    for (qsizetype i = data->postEventList.startOffset; i < data->postEventList.size(); ++i) {
        const QPostEvent& posted = data->postEventList.at(i);
        if (posted.event && posted.event->type() == QEvent::MetaCall &&
            qobject_cast<QDBusVirtualObject*>(posted.receiver))
            ++waiting;
    }
    return waiting;
}

bool busRequestWaits() { return busRequestsWaiting() > 0; }

// "await requests <n>" and "press after requests <n> <tool>:<button>": the
// requests of the bus awaited before any event runs again (0: none asked
// for), and the button then clicked.
int& requestsAwaited() {
    static int n = 0;
    return n;
}
QString& pressedAfterRequests() {
    static QString step;
    return step;
}

// Runs no event until that many requests of the bus wait (or a minute has
// passed), so that the next pass of events takes them all, each answered
// before what any of them does has run; the button to be pressed then is
// clicked in that pass, right after they are answered, as a click would.
void awaitRequests() {
    const int n = std::exchange(requestsAwaited(), 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (n > 0 && busRequestsWaiting() < n && std::chrono::steady_clock::now() < deadline) QThread::msleep(5);
    const QString step = std::exchange(pressedAfterRequests(), QString());
    if (step.isEmpty()) return;
    // Posted after the requests: the pass that answers them runs it next.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [step] {
            QAbstractButton* pressed = buttonOf(step);
            if (!pressed) {
                say("NO BUTTON " + step.toStdString());
                return;
            }
            pressed->click();
            say("WORK " + step.toStdString());
        },
        Qt::QueuedConnection);
}

// A load held at its first step (VELQUOR_PROBE_LOAD=held), by the test's word.
namespace LoadHold {

bool on() { return qEnvironmentVariable("VELQUOR_PROBE_LOAD") == QLatin1String("held"); }
// VELQUOR_PROBE_HELD_STEPS=bus: the hold at the first step runs no events;
// it lets the load take a step whenever a request of the bus waits, so that
// the load's own step answers it, and holds again at the next.
bool stepsForTheBus() { return qEnvironmentVariable("VELQUOR_PROBE_HELD_STEPS") == QLatin1String("bus"); }
bool going = false;
bool takingSteps = false;  // held a step at a time for the bus's requests
QPointer<QProgressDialog> heldNow;  // the load held, while it is
// The loads' clock: the time the lines moved it on, and, once "go on" let
// it run, the machine's time since then (a hold stops it again).
qint64 movedMs = 0;
std::optional<std::chrono::steady_clock::time_point> runningSince;
// "show held": the dialog the load shows at this step holds at the next.
bool holdShown = false;

qint64 loadsNow() {
    if (!runningSince) return movedMs;
    const auto ran = std::chrono::steady_clock::now() - *runningSince;
    return movedMs + std::chrono::duration_cast<std::chrono::milliseconds>(ran).count();
}

std::optional<std::string> answer(const std::string& line) {
    if (!on() || (line != "go" && line != "go shown" && line != "go on" && line != "show held")) return std::nullopt;
    if (!heldNow) return std::string("not held");
    going = true;
    if (line == "go shown" || line == "show held") movedMs += LoadProgress::kShowAfterMs;
    if (line == "show held") holdShown = true;
    if (line == "go on") runningSince = std::chrono::steady_clock::now();
    return line;
}

// Holds until a line lets the load go on, the loads' clock stopped.
void holdHere(QProgressDialog& dialog, const char* said, const std::function<void()>& letIn) {
    movedMs = loadsNow();
    runningSince.reset();
    going = false;
    heldNow = &dialog;
    say(said);
    while (!going) letIn();
    heldNow = nullptr;
}

// Held a step at a time: until a line lets the load go on (true) or a
// request of the bus waits (false), running no events.
bool stepForTheBus() {
    while (!going && !busRequestWaits()) {
        if (!answerWaitingInput()) {
            // The input's end: the load goes on, the quit follows.
            going = true;
            QTimer::singleShot(0, QCoreApplication::instance(), quit);
        }
        if (!going) QThread::msleep(5);
    }
    return going;
}

// After watchLoads: its hook runs first.
void install() {
    if (!on()) return;
    LoadProgress::setClock(loadsNow);
    LoadProgress::testHook() = [said = LoadProgress::testHook()](QProgressDialog& dialog, int done) {
        if (said) said(dialog, done);
        static QPointer<QProgressDialog> last;
        if (takingSteps && last == &dialog) {
            if (!stepForTheBus()) return;
            takingSteps = false;
            heldNow = nullptr;
            return;
        }
        if (holdShown && last == &dialog && dialog.isVisible()) {
            // Up, as between any two steps of a load whose dialog shows.
            holdShown = false;
            holdHere(dialog, "HELD shown", [] { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); });
            return;
        }
        if (last == &dialog) return;
        last = &dialog;
        holdShown = false;
        if (stepsForTheBus()) {
            movedMs = loadsNow();
            runningSince.reset();
            going = false;
            heldNow = &dialog;
            takingSteps = true;
            say("HELD");
            if (stepForTheBus()) {
                takingSteps = false;
                heldNow = nullptr;
            }
            return;
        }
        holdHere(dialog, "HELD", [] {
            HeldInput::letInOthers();
            QThread::msleep(10);
        });
    };
}

}  // namespace LoadHold

// "PROGRESS shown" and "PROGRESS hidden" as a progress's show and hide
// events come, and the main thread's time at each show
// (VELQUOR_PROBE_PROGRESS=said).
class ProgressWatch : public QObject {
public:
    static void install() {
        if (qEnvironmentVariable("VELQUOR_PROBE_PROGRESS") != QLatin1String("said")) return;
        auto* watch = new ProgressWatch;
        watch->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watch);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type t = event->type();
        if ((t != QEvent::Show && t != QEvent::Hide) || !qobject_cast<QProgressDialog*>(watched)) return false;
        if (t == QEvent::Hide) {
            say("PROGRESS hidden");
            return false;
        }
        timespec now{};  // read first: the time of the show, not of the lines written
        const bool timed = ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) == 0;
        say("PROGRESS shown");
        if (timed) say("PROGRESS shown at thread time " + std::to_string(now.tv_sec * 1'000'000'000LL + now.tv_nsec));
        return false;
    }
};

// Where a part of the dialog in front (the modal one on top) lies on the
// screen, as "x y width height" in the program's units: "dialog" its
// frame, "screen" its screen's available area, else the shown widget of
// that object name in it; "none" where there is no such dialog or part.
std::string placeOf(const QString& name) {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return "none";
    const auto text = [](const QRect& r) {
        return std::to_string(r.x()) + " " + std::to_string(r.y()) + " " + std::to_string(r.width()) + " " +
               std::to_string(r.height());
    };
    // The frame as the window system last reported it: the widget's own
    // copy is taken only as the dialog moves or resizes, so one read as
    // the window manager was framing it (its frame not yet sized, 0 by 0)
    // stays while the dialog keeps its place.
    if (name == QLatin1String("dialog")) {
        const QWindow* handle = dialog->windowHandle();
        return text(handle ? handle->frameGeometry() : dialog->frameGeometry());
    }
    if (name == QLatin1String("screen")) return dialog->screen() ? text(dialog->screen()->availableGeometry()) : "none";
    for (const QWidget* part : dialog->findChildren<QWidget*>(name))
        if (part->isVisible() && part->window() == dialog) return text(QRect(part->mapToGlobal(QPoint()), part->size()));
    return "none";
}

// The answer to a line of the standard input; nothing: the line quits.
std::optional<std::string> answerTo(const std::string& line) {
    if (std::optional<std::string> held = LoadHold::answer(line)) return held;
    if (line == "heard") return std::to_string(AccessibilityBus::heardCount());
    if (line == "bells") return std::to_string(bells());
    if (line == "keyed windows") return std::to_string(keyedWindowCount());
    if (line == "keys read") return std::to_string(keysRead());
    if (line == "input method events") return std::to_string(inputMethodEvents());
    if (line == "focus") {
        const QWindow* window = QGuiApplication::focusWindow();
        const QObject* object = QGuiApplication::focusObject();
        return (window ? window->title().toStdString() : std::string("(none)")) + "|" +
               (object ? object->metaObject()->className() : "(none)");
    }
    const std::string await = "await requests ", pressAfter = "press after requests ";
    if (line.rfind(await, 0) == 0) {
        requestsAwaited() = std::max(0, std::atoi(line.c_str() + await.size()));
        return std::string("awaiting");
    }
    if (line.rfind(pressAfter, 0) == 0) {
        const QString rest = QString::fromStdString(line.substr(pressAfter.size()));
        requestsAwaited() = std::max(0, rest.section(QLatin1Char(' '), 0, 0).toInt());
        pressedAfterRequests() = rest.section(QLatin1Char(' '), 1);
        return std::string("awaiting");
    }
    if (line == "release") {
        if (hold() != Hold::Held) return std::string("not held");
        hold() = Hold::Released;
        return std::string("released");
    }
    if (line == "place trail") return DialogPlaceTrail::ofDialogInFront();
    if (line == "place window") {
        const QWidget* dialog = QApplication::activeModalWidget();
        const QWindow* handle = dialog ? dialog->windowHandle() : nullptr;
        return handle ? std::to_string(handle->winId()) : std::string("none");
    }
    const std::string place = "place ";
    if (line.rfind(place, 0) == 0) return placeOf(QString::fromStdString(line.substr(place.size())));
    const std::string interfaces = "interfaces ";
    if (line.rfind(interfaces, 0) == 0) {
        QAccessibleInterface* object = AccessibilityBus::objectAt(QString::fromStdString(line.substr(interfaces.size())));
        return object ? AccessibilityBus::Bridge::interfaces(*object).join(QLatin1Char(',')).toStdString() : std::string();
    }
    return std::nullopt;
}

// The lines of the standard input that waits now are answered, without
// waiting for more (the notifier below, and a hold that runs no events,
// read it so); false once the input has closed or a line that is no
// question came: the probe then quits.
bool answerWaitingInput() {
    static std::string pending;
    static bool ended = false;
    if (ended) return false;
    for (;;) {
        pollfd ready{STDIN_FILENO, POLLIN, 0};
        if (::poll(&ready, 1, 0) <= 0) break;
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            ended = true;
            break;
        }
        pending.append(buffer, std::size_t(n));
    }
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
        const std::string line = pending.substr(0, end);
        pending.erase(0, end + 1);
        const std::optional<std::string> answer = answerTo(line);
        if (!answer) {
            ended = true;
            return false;
        }
        say("= " + *answer);
        awaitRequests();
    }
    return !ended;
}

// Standard input closed (or a line on it that is no question): quit.
void quitOnInput() {
    auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(input, &QSocketNotifier::activated, [input] {
        if (answerWaitingInput()) return;
        input->setEnabled(false);
        quit();
    });
}

// The file of VELQUOR_PROBE_OPEN dropped on the button, as the toolkit
// delivers a drag let go over it: its entry, a move and the drop, each to
// the widget under the place (the toolkit passes them on to the one that
// takes drops, the entry's taker receiving the rest).
void dropOn(QAbstractButton& button) {
    QWidget* window = button.window();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(qEnvironmentVariable("VELQUOR_PROBE_OPEN"))});
    const QPoint at = button.mapTo(window, button.rect().center());
    QWidget* under = window->childAt(at) ? window->childAt(at) : window;
    const QPointF there = under->mapFrom(window, at);
    QDragEnterEvent enter(there.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(under, &enter);
    QDragMoveEvent move(there.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(under, &move);
    QDropEvent drop(there, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(under, &drop);
    if (!drop.isAccepted()) say("DROP NOT TAKEN");
}

// The buttons of VELQUOR_PROBE_WORK pressed in order, each as its click.
void runWork() {
    const QStringList steps = qEnvironmentVariable("VELQUOR_PROBE_WORK").split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QString dropStep = QStringLiteral("drop on ");
    for (const QString& step : steps) {
        const QString tool = step.section(QLatin1Char(':'), 0, 0), action = step.section(QLatin1Char(':'), 1);
        const bool drop = action.startsWith(dropStep);
        QAbstractButton* pressed = buttonOf(drop ? tool + QLatin1Char(':') + action.mid(dropStep.size()) : step);
        if (!pressed) {
            say("NO BUTTON " + step.toStdString());
            return;
        }
        pressed->window()->show();
        if (drop) dropOn(*pressed);
        else pressed->click();
        say("WORK " + step.toStdString());
        if (!TopWindow::exists()) return;  // the program ends
    }
}

void watchForTheLauncher() {
    const QString holding = qEnvironmentVariable("VELQUOR_PROBE_HOLD");
    const bool shownAsIs = holding == QLatin1String("shown");
    const bool hold = holding == QLatin1String("1") || shownAsIs;
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, [poll, hold, shownAsIs] {
        if (!TopWindow::exists() || !TopWindow::instance().isVisible()) return;
        TopWindow& top = TopWindow::instance();
        static bool shown = false;
        if (!shown) {
            // Asked before the window manager maps it, the minimising is
            // undone by the launcher's own activation, which waits for the map.
            if (hold && !(top.windowHandle() && top.windowHandle()->isExposed())) return;
            shown = true;
            if (!hold) {
                poll->stop();
                say("LAUNCHER");
                quit();
                return;
            }
            if (shownAsIs) poll->stop();
            else top.showMinimized();
            say("LAUNCHER");
            quitOnInput();
            QTimer::singleShot(0, QCoreApplication::instance(), runWork);
            return;
        }
        if (top.isMinimized() || !top.isActiveWindow()) return;
        poll->stop();
        say("FRONT");
    });
    poll->start(50);
}

void raiseSignal() {
    const QString point = signalPoint();
    bool isNumber = false;
    const int number = qEnvironmentVariableIntValue("VELQUOR_PROBE_SIGNAL", &isNumber);
    say("SIGNAL " + point.toStdString());
    ::raise(isNumber ? number : SIGTERM);
}

// Raises the signal as the first window of the point's class shows (its
// show event comes before the rest of its show); writes each message box
// that shows, and after a signal at one slows the busy window's show.
class SignalAtShow : public QObject {
public:
    explicit SignalAtShow(const char* className) : className_(className) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        if (auto* box = qobject_cast<QMessageBox*>(watched)) say("DIALOG: " + box->text().toStdString());
        if (raised_ && slowAfter_ && watched->inherits("PleaseWait")) {
            slowAfter_ = false;
            QThread::msleep(100);
        }
        if (raised_ || !watched->inherits(className_)) return false;
        raised_ = true;
        slowAfter_ = qobject_cast<QMessageBox*>(watched) != nullptr;
        raiseSignal();
        return false;
    }

private:
    const char* className_;
    bool raised_ = false;
    bool slowAfter_ = false;
};

void signalAtThePoint() {
    const QString point = signalPoint();
    if (point == QLatin1String("start")) {
        raiseSignal();
        return;
    }
    const char* className = point == QLatin1String("busy")      ? "PleaseWait"
                            : point == QLatin1String("splash")  ? "SplashScreen"
                            : point == QLatin1String("message") ? "QMessageBox"
                            : point == QLatin1String("launcher") ? "TopWindow"
                                                                 : nullptr;
    if (!className) return;
    auto* filter = new SignalAtShow(className);
    filter->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

// Writes "SPLASH" once, as the splash's show event comes.
class SplashWatch : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (said_ || event->type() != QEvent::Show || !watched->inherits("SplashScreen")) return false;
        said_ = true;
        if (qEnvironmentVariable("VELQUOR_PROBE_SPLASH") == QLatin1String("held"))
            if (auto* timer = watched->findChild<QTimer*>(QStringLiteral("Timer1"))) timer->stop();
        say("SPLASH");
        return false;
    }

private:
    bool said_ = false;
};

// The held load: shown at its first step, held at the next until released.
void holdTheLoad(const QProgressDialog& dialog) {
    if (hold() == Hold::Showing) {
        // The step's own update, which follows, shows the dialog.
        clockAhead() += LoadProgress::kShowAfterMs;
        heldDialog() = &dialog;
        hold() = Hold::Shown;
        return;
    }
    if (hold() != Hold::Shown || heldDialog() != &dialog || !dialog.isVisible()) return;
    hold() = Hold::Held;
    say("HELD");
    // As the step's own pass lets events in; "release" (answerTo) ends it.
    // A click on Cancel ends it too, as it ends the load.
    while (hold() == Hold::Held && !dialog.wasCanceled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    hold() = Hold::Released;
}

// The loads' clock of a signal in a load's first moment (see the top).
qint64& loadClock() {
    static qint64 ms = 0;
    return ms;
}

// The session manager's save and quit, as its connection's notifier brings
// them in (the framework's session manager does the same on SaveYourself,
// then Die): a byte written to a pipe of its own asks for them.
int sessionPipe[2] = {-1, -1};

void watchSession() {
    if (::pipe(sessionPipe) != 0) return;
    auto* notifier = new QSocketNotifier(sessionPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [notifier] {
        char byte;
        if (::read(sessionPipe[0], &byte, 1) != 1) return;
        notifier->setEnabled(false);
        if (auto* manager = qApp->findChild<QSessionManager*>()) emit qApp->commitDataRequest(*manager);
        QEvent die(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &die);
    });
}

// Asks for the end at the chosen step of a load, where its label matches.
void endInLoad(QProgressDialog& dialog) {
    static bool asked = false;
    static int steps = 0;
    static const int atStep = std::max(1, qEnvironmentVariableIntValue("VELQUOR_PROBE_SIGNAL_STEP"));
    if (asked) loadClock() += LoadProgress::kLetInEveryMs;  // each step lets events in
    if (asked || !dialog.labelText().startsWith(qEnvironmentVariable("VELQUOR_PROBE_SIGNAL_LABEL"))) return;
    if (++steps < atStep) return;
    asked = true;
    loadClock() += LoadProgress::kLetInEveryMs;  // this step lets events in
    if (qEnvironmentVariable("VELQUOR_PROBE_SIGNAL") == QLatin1String("session")) {
        say("SIGNAL load");
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::write(sessionPipe[1], &byte, 1);
        return;
    }
    raiseSignal();
}

// "LOADING" at the first step of each load; the held load held.
void watchLoads() {
    const bool endInLoads = signalPoint() == QLatin1String("load");
    if (endInLoads) {
        LoadProgress::setClock([] { return loadClock(); });
        watchSession();
    } else if (hold() != Hold::None) {
        LoadProgress::setClock([] {
            const auto since = std::chrono::steady_clock::now().time_since_epoch();
            return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(since).count()) + clockAhead();
        });
    }
    LoadProgress::testHook() = [endInLoads](QProgressDialog& dialog, int) {
        if (endInLoads) endInLoad(dialog);
        static QPointer<QProgressDialog> last;
        if (last != &dialog) {
            last = &dialog;
            say("LOADING");
        }
        holdTheLoad(dialog);
    };
}

// The pace's clock, moved 40 ms at each move of a bar.
void paceByMoves() {
    if (qEnvironmentVariable("VELQUOR_PROBE_PACE") != QLatin1String("moves")) return;
    AccessibleEvents::setPaceClock([] {
        static qint64 moves = 0;
        say("MOVE " + std::to_string(++moves));
        return moves * 40;
    });
}

void startWatching() {
    auto* splash = new SplashWatch;
    splash->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(splash);
    watchForTheLauncher();
    signalAtThePoint();
    watchLoads();
    LoadHold::install();
    ProgressWatch::install();
    DialogPlaceTrail::install();
    paceByMoves();
    countBells();
    countKeyedWindows();
    countKeysRead();
    countInputMethodEvents();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startWatching)
