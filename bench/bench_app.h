// The offscreen application the window benchmarks run in, made once for the
// whole benchmark program (whichever benchmark runs first), and the closing
// of a tool window for good so that the next round builds it anew.
#pragma once
#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <clocale>
#include <filesystem>

#include "app/app.h"
#include "app/pictures.h"
#include "state/GlobalVariables.h"
#include "tools/tool_windows.h"

namespace BenchApp {

inline void ensure() {
    if (!QCoreApplication::instance()) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
        static int argc = 1;
        static char name[] = "velquor_bench";
        static char* argv[] = {name, nullptr};
        (new App(argc, argv))->setQuitOnLastWindowClosed(false);
        std::setlocale(LC_NUMERIC, "C");
    }
    Tools::install();
    Pictures::setFolder(std::filesystem::path(VELQUOR_RESOURCES_DIR));
}

template <class Window>
void closeForGood(Window& w) {
    GlobalVariables::RealQuit = true;
    w.close();
    GlobalVariables::RealQuit = false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace BenchApp
