// The offscreen application the window benchmarks run in, made once for the
// whole benchmark program (whichever benchmark runs first), the closing of a
// tool window for good so that the next round builds it anew, the time of
// an action until the application is idle again, and the figures of a
// key, its undo and its redo.
#pragma once
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <chrono>
#include <clocale>
#include <filesystem>
#include <functional>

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

// Seconds from the action's start until the events it posted are handled.
inline double timed(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    QCoreApplication::processEvents();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The mean milliseconds of a key, its undo and its redo, from their sums in seconds.
inline void keyUndoRedoCounters(benchmark::State& state, double key, double undo, double redo) {
    const auto ms = [](double s) { return benchmark::Counter(s * 1e3, benchmark::Counter::kAvgIterations); };
    state.counters["key_ms"] = ms(key);
    state.counters["undo_ms"] = ms(undo);
    state.counters["redo_ms"] = ms(redo);
}

}  // namespace BenchApp
