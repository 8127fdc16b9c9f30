// Velquor entry point: the application object, the tool windows' accessors,
// the start-up, and the event loop until the launcher, the last window, closes.
#include <QByteArray>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <string>

#include "app/app.h"
#include "app/end_requests.h"
#include "app/top_window.h"
#include "file_dialog/file_dialog.h"
#include "platform/message_service.h"
#include "platform/single_instance.h"
#include "state/prefs/preferences_file.h"
#include "tools/tool_windows.h"

namespace {

// The data folder of this home (the preferences, the colour-deck copy);
// empty without a home folder, where the start's own message says so.
QString dataFolder() {
    try {
        return QString::fromStdString((Prefs::dataHome() / "Orvanel").string());
    } catch (const std::exception&) {
        return {};
    }
}

// Asked when the preferences folder is held by a copy on another machine.
bool startAnyway(const SingleInstance::Holder& holder) {
    const std::string since = holder.since.toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
    const int answer = Messages::ask(
        Messages::Icon::Caution,
        "Velquor has been running with the same preferences on the computer \"" + holder.machine.toStdString() +
            "\" since " + since + ".",
        "If it still runs there, the two copies write over each other's preferences. Start anyway only if it "
        "no longer runs there.",
        {"Start Anyway", "Quit"}, 1, 1, "Velquor");
    return answer == 0;
}

// A start on another display than the running copy's: the copy cannot show
// itself here, so this start says where it runs.
void sayRunningElsewhere(const QString& display) {
    const std::string where = display.isEmpty() ? "another display" : "display " + display.toStdString();
    Messages::show(Messages::Icon::Caution, "Velquor is already running with the same preferences on " + where + ".",
                   "Quit it there first, or start Velquor here with another preferences folder by setting "
                   "XDG_DATA_HOME to another folder. This copy will close.",
                   "Velquor");
}

}  // namespace

int main(int argc, char** argv) {
    // A logout, a shutdown or a closed terminal quits as File > Exit does:
    // caught from the first moment, answered once the start has come to the
    // event loop, or sooner by the start itself.
    EndRequests::catchSignals();
    // Under a file-size limit a write past it would end the program by this
    // signal, losing every window's work; ignored, the write fails with
    // "File too large" and the save tells so like any other failed write.
    std::signal(SIGXFSZ, SIG_IGN);

    // Window positions are the program's own business; Wayland ignores them,
    // so X11 is preferred whenever a display for it is there.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", QByteArray("xcb"));

    App app(argc, argv);
    // Every open, save and folder dialog is the program's own.
    FileDialog::install();
    EndRequests::catchSignals();
    EndRequests::holdDuringStart();
    // One copy per home: a second start on the same display hands over to the
    // running copy, whose launcher comes to the front, and ends before it
    // reads or writes any preferences, so that neither copy overwrites the
    // other's; one on another display says where the copy runs and ends.
    SingleInstance one;
    if (const QString folder = dataFolder(); !folder.isEmpty()) {
        SingleInstance::Outcome outcome =
            one.claim(folder, SingleInstance::thisDisplay(),
                      [](const QString& token) { return TopWindow::comeToFront(token); });
        // A lock of another machine (a home two machines share, a machine
        // renamed after a crash) cannot be judged from here: the person says.
        while (outcome == SingleInstance::Outcome::OtherMachine) {
            if (!startAnyway(one.otherMachine())) return 0;
            outcome = one.takeOver();
        }
        switch (outcome) {
        case SingleInstance::Outcome::First:
        case SingleInstance::Outcome::OtherMachine:
            break;
        case SingleInstance::Outcome::HandedOver:
            // Where the window system may keep the copy behind (Wayland), the
            // person still learns that it runs.
            if (one.frontMayNotShow())
                std::fprintf(stderr, "Velquor is already running with the same preferences: it was asked to come "
                                     "to the front.\n");
            return 0;
        case SingleInstance::Outcome::OtherDisplay:
            sayRunningElsewhere(one.runningDisplay());
            return 1;
        case SingleInstance::Outcome::Unreachable:
            // Without a folder for the socket no copy can be reached: the
            // start says why rather than that the copy does not answer.
            Messages::show(Messages::Icon::Stop,
                           one.noSocketFolder()
                               ? "Velquor is already running with the same preferences, but this start cannot reach "
                                 "it: there is no private folder for Velquor's socket (\"" +
                                     SingleInstance::privateFolder().toStdString() +
                                     "\" belongs to another user). This copy will close."
                               : std::string("Velquor is already running with the same preferences, but it does not "
                                             "answer. This copy will close."),
                           {}, "Velquor");
            return 1;
        }
    }
    // Ended before the preferences are read: nothing is written.
    if (EndRequests::endAskedDuringStart()) return 0;
    std::setlocale(LC_NUMERIC, "C");  // file numbers never follow the user's locale
    App::setApplicationName(QStringLiteral("Velquor"));
    Tools::install();

    // Qt exits at once when the display's connection breaks, at any moment
    // of the start too (the splash's show waits on the display).
    EndRequests::saveAtExit([&one] { one.release(); });
    if (!app.Event_Open()) return 1;
    EndRequests::startDone();
    return app.exec();
}
