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
#include <QApplication>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <unistd.h>

#include "app/top_window.h"
#include "platform/message_service.h"

namespace {

void say(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

const bool messagesWritten = [] {
    Messages::setHandler([](const Messages::Request& r) {
        say("MESSAGE: " + r.text);
        Messages::Answer a;
        a.button = r.defaultButton;
        const std::string chosen = qEnvironmentVariable("VELQUOR_PROBE_ANSWER").toStdString();
        for (std::size_t i = 0; i < r.buttons.size(); ++i)
            if (!chosen.empty() && r.buttons[i] == chosen) a.button = int(i);
        return a;
    });
    return true;
}();

void quit() {
    if (TopWindow::exists()) TopWindow::instance().close();
}

// Standard input closed (or a line on it): quit.
void quitOnInput() {
    auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(input, &QSocketNotifier::activated, [input] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) input->setEnabled(false);
        quit();
    });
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
            return;
        }
        if (top.isMinimized() || !top.isActiveWindow()) return;
        poll->stop();
        say("FRONT");
    });
    poll->start(50);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheLauncher)
