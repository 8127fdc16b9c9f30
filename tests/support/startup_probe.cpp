// The program's own start, to be watched from outside: built from the
// program's main, it writes every message to standard output as
// "MESSAGE: <text>" (answered with its default button), and a line
// "LAUNCHER" once the launcher shows, then ends normally. Nothing else
// differs from the program: the shell's tests run it as a child process
// under conditions a test process cannot set on itself.
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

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
        return a;
    });
    return true;
}();

void watchForTheLauncher() {
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, [] {
        if (!TopWindow::exists() || !TopWindow::instance().isVisible()) return;
        say("LAUNCHER");
        QCoreApplication::exit(0);
    });
    poll->start(50);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheLauncher)
