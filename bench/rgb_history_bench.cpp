// The RGB vs RGB window's history after 10,000 slider steps: the red slider
// of the left side stepped by its arrow keys, turning at each end, each key
// one step of the history. The figures: the process's resident memory
// before and after the steps and the time a step takes until the window is
// idle again. The goal: within 15 MB of where it began.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <chrono>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

#include "app/screens.h"
#include "app/shared_services.h"
#include "app/widgets/window_history.h"
#include "bench_app.h"
#include "refdata/reference_loaders.h"
#include "state/GlobalVariables.h"
#include "tools/rgb/window1.h"

namespace {

// What the process holds, freed memory given back first so that an earlier
// benchmark's leftovers are not taken for room the steps used.
double residentMB() {
    malloc_trim(0);
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

void BM_RgbHistoryAfter10000SliderSteps(benchmark::State& state) {
    BenchApp::ensure();
    namespace GV = GlobalVariables;
    GV::SystemMetrics();
    GV::setLayoutValues(0);
    Loaders::loadIlluminants();
    Loaders::loadSpaces();
    GV::space1ID = 22;
    GV::space2ID = 22;
    Loaders::loadDefaultModes();
    GV::PrefOpenedWindows = ",Window1";
    Screens::setOverride(std::vector<Screens::Screen>{{0, 0, 1440, 875}});
    Window1& w = Window1::instance();
    w.Show();
    QApplication::setActiveWindow(&w);
    if (!QTest::qWaitForWindowActive(&w)) return state.SkipWithError("the window is not active");
    ScrollBar* red = w.RGBscrollSp1[0];
    red->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    constexpr int kSteps = 10000;
    double before = 0, after = 0;
    for (auto _ : state) {
        before = residentMB();
        const auto start = std::chrono::steady_clock::now();
        Qt::Key key = Qt::Key_Up;
        int steps = 0;
        for (int still = 0; steps < kSteps && still < 2;) {
            const int value = red->value();
            QTest::keyClick(red, key);
            QCoreApplication::processEvents();
            if (red->value() != value) {
                ++steps;
                still = 0;
            } else {  // at the slider's end: the other arrow goes back
                key = key == Qt::Key_Up ? Qt::Key_Down : Qt::Key_Up;
                ++still;
            }
        }
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        after = residentMB();
        if (steps < kSteps) return state.SkipWithError("the slider did not move");
        state.SetIterationTime(s);
        state.counters["step_ms"] = s * 1e3 / kSteps;
    }
    if (!WindowHistory::of(&w).canUndo()) state.SkipWithError("the steps were not kept");
    state.counters["rss_before_MB"] = before;
    state.counters["rss_after_MB"] = after;
    state.counters["growth_MB"] = after - before;
    BenchApp::closeForGood(w);
    Screens::setOverride(std::nullopt);
    GV::PrefOpenedWindows.clear();
}
BENCHMARK(BM_RgbHistoryAfter10000SliderSteps)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
