// Velquor entry point: the application object, the tool windows' accessors,
// the start-up, and the event loop until the launcher, the last window, closes.
#include <QByteArray>
#include <clocale>
#include <csignal>

#include "app/app.h"
#include "tools/tool_windows.h"

int main(int argc, char** argv) {
    // Under a file-size limit a write past it would end the program by this
    // signal, losing every window's work; ignored, the write fails with
    // "File too large" and the save tells so like any other failed write.
    std::signal(SIGXFSZ, SIG_IGN);

    // Window positions are the program's own business; Wayland ignores them,
    // so X11 is preferred whenever a display for it is there.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", QByteArray("xcb"));

    App app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // file numbers never follow the user's locale
    App::setApplicationName(QStringLiteral("Velquor"));
    Tools::install();

    if (!app.Event_Open()) return 1;
    return app.exec();
}
