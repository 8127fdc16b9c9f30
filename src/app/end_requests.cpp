#include "app/end_requests.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QProgressDialog>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>

#include "app/screens.h"
#include "app/splash_screen.h"
#include "app/top_window.h"
#include "platform/busy_work.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "state/prefs/preferences_file.h"

#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

namespace {

// The self-pipe: the signal handler's only work is a byte written to it.
int signalPipe[2] = {-1, -1};

extern "C" void onEndSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

bool& ending() {
    static bool e = false;
    return e;
}

// The start-up under way: an end waits for the event loop.
bool& heldForStart() {
    static bool held = false;
    return held;
}

// While the end is asked for, no message or dialog is shown any more: each
// gets at once the answer of its Cancel, so that no loop that tells of one
// row after another holds the end.
void setEnding(bool on) {
    ending() = on;
    Messages::setEnding(on);
}

// How often the end looks again whether the event loop is back from the
// dialogs it closed.
constexpr int kRetryMs = 20;

void tellFailure(const std::string& failure) {
    if (!failure.empty()) std::fprintf(stderr, "WARNING: Preferences could not be saved.\n%s\n", failure.c_str());
}

// A dialog closed as by its Cancel: its close (the close box's way, which
// is its Cancel), else its reject (a message box without an Escape button
// refuses a close); a progress is cancelled.
void closeAsCancel(QWidget* w) {
    if (auto* progress = qobject_cast<QProgressDialog*>(w)) {
        progress->cancel();
        return;
    }
    if (w->close()) return;
    if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
}

// Closes a menu, message or dialog that holds the event loop in front of
// the end; true while one is still up (its loop not yet back).
bool closeWhatHolds() {
    bool holds = false;
    while (QWidget* popup = QApplication::activePopupWidget()) {
        holds = true;
        if (!popup->close()) break;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        holds = true;
        closeAsCancel(modal);
    }
    return holds || Messages::openDialogs() > 0 || QThread::currentThread()->loopLevel() > 1;
}

void endStep() {
    // The start goes on to its next step, which sees the end; a message up
    // now is answered as its Cancel, so that the start comes there.
    if (heldForStart()) {
        closeWhatHolds();
        return;
    }
    // Work that lets events in (a load's first second, its progress, a
    // save between its files) is still on the stack below this event, its
    // window under it: the quit would close and free that window there. The
    // end stays asked for, so the work's next step gives up as by Cancel,
    // and the quit comes once the work has unwound.
    if (closeWhatHolds() || BusyWork::lettingIn()) {
        QTimer::singleShot(kRetryMs, qApp, endStep);
        return;
    }
    // Still starting: the start is finished first, so that the quit finds
    // the windows it records.
    if (SplashScreen::exists()) {
        SplashScreen::instance().close();
        QTimer::singleShot(kRetryMs, qApp, endStep);
        return;
    }
    setEnding(false);  // a quit that did not end the program can be asked for again
    if (TopWindow::exists()) TopWindow::instance().quitUnasked();
    // The end is not left to the last window's close: a window outside the
    // program's own (one no quit closes) must not keep it running.
    if (!TopWindow::exists() && QThread::currentThread()->loopLevel() == 1) QCoreApplication::exit(0);
}

// Empties the pipe; true when a signal had come.
bool signalsRead() {
    bool any = false;
    char bytes[16];
    while (signalPipe[0] >= 0 && ::read(signalPipe[0], bytes, sizeof bytes) > 0) any = true;
    return any;
}

void readSignals() {
    signalsRead();
    EndRequests::endUnasked();
}

// --- The exit without the event loop's end ------------------------------------

bool& loopEnded() {
    static bool ended = false;
    return ended;
}

std::function<void()>& releaseAtExit() {
    static std::function<void()> release;
    return release;
}

// After the event loop's own end the quit has saved and the owner
// released; an exit from another thread cannot touch the windows.
bool exitWithoutLoop() { return !loopEnded() && qApp && QThread::currentThread() == qApp->thread(); }

bool& preferencesWereRead() {
    static bool read = false;
    return read;
}

// The exit without the event loop's end: the toolkit's, where the display's
// connection is lost, comes from wherever it noticed, a work's pass of
// events too, with that work's objects still alive. The preferences are
// saved (once read) and the lock released, and the process ends right
// there with the exit's status: what the exit would go on to destroy was
// made before this handler's registration (the progress an import holds
// in a static of the start, the start's own statics), and its destructors
// would run after the statics made since, which they use, are gone.
// Registered again as the start goes on; the last registration runs first.
extern "C" void endOnExit(int status, void*) {
    if (!exitWithoutLoop()) return;
    if (preferencesWereRead()) EndRequests::saveWithoutDisplay();
    if (releaseAtExit()) releaseAtExit()();
    std::fflush(nullptr);
    std::_Exit(status);
}

// Exit destroys the statics made after a handler's registration before it
// runs the handler: those the save reads are made first, or never
// destroyed (the save dialogs' memory, made at the first save dialog), and
// the handler is registered again once the start has made its own.
void registerEnd() {
    loopEnded();
    releaseAtExit();
    (void)TopWindow::exists();
    (void)SplashScreen::exists();
    (void)Screens::list();
    ::on_exit(endOnExit, nullptr);
}

}  // namespace

namespace EndRequests {

void catchSignals() {
    if (signalPipe[0] < 0) {
        if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
        struct sigaction action {};
        action.sa_handler = onEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;  // a save under way goes on writing
        // Ctrl+C in the terminal (SIGINT) quits as the desktop's end does; one
        // ignored from the start (a script's background job) stays ignored, as
        // the shell meant.
        for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
            struct sigaction before {};
            if (signal == SIGINT && ::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
                continue;
            ::sigaction(signal, &action, nullptr);
        }
    }
    static bool answered = false;
    if (answered || !qApp) return;
    answered = true;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, readSignals);
#ifndef QT_NO_SESSIONMANAGER
    // Answered without asking for interaction: nothing holds the logout.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp, [](QSessionManager&) { saveForLogout(); });
#endif
}

void holdDuringStart() { heldForStart() = true; }

bool endAskedDuringStart() {
    if (heldForStart() && signalsRead()) endUnasked();
    return ending();
}

void startDone() {
    if (preferencesWereRead()) registerEnd();
    if (!heldForStart()) return;
    heldForStart() = false;
    if (ending()) QTimer::singleShot(0, qApp, endStep);
}

void endUnasked() {
    if (ending()) return;
    setEnding(true);
    endStep();
}

bool endRequested() { return ending(); }

void saveForLogout() {
    using namespace GlobalVariables;
    if (!TopWindow::exists() || RealQuit) return;
    const auto kept = std::tuple(PrefOpenedWindows, PrefOpenWinLeft, PrefOpenWinTop);
    TopWindow::instance().recordForQuit();
    tellFailure(Prefs::saveTXTQuietly());
    std::tie(PrefOpenedWindows, PrefOpenWinLeft, PrefOpenWinTop) = kept;
}

void saveAtExit(std::function<void()> release) {
    static const bool registered = [] {
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { loopEnded() = true; });
        registerEnd();
        return true;
    }();
    if (registered) releaseAtExit() = std::move(release);
}

void preferencesRead() {
    if (preferencesWereRead()) return;
    preferencesWereRead() = true;
    registerEnd();
}

void saveWithoutDisplay() {
    // A quit under way (or a failed start) has saved what it saves.
    if (GlobalVariables::RealQuit) return;
    if (TopWindow::exists()) TopWindow::instance().recordForQuit();
    tellFailure(Prefs::saveTXTQuietly());
}

}  // namespace EndRequests
