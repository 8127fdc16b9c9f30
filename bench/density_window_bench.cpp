// The Density window: building its 89 controls, running their open handlers
// (the packed state restored, the test laid out) and the window's open
// event, and showing it the first time, offscreen; the window is then closed
// for good so the next round builds it anew. Also a change of test, the
// handler chain a user runs most.
#include <benchmark/benchmark.h>


#include "bench_app.h"
#include "app/screens.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"
#include "tools/density/density_window.h"

namespace {

void ensureApplication() {
    BenchApp::ensure();
    Loaders::loadIlluminants();
}

struct Setting {
    Setting() {
        ensureApplication();
        GlobalVariables::ST_GUI_D = "03001001000000";
        GlobalVariables::ST_nFactor = 1.7;
        GlobalVariables::PrefOpenedWindows = ",Density";  // no cascade against other windows
        Screens::setOverride(std::vector<Screens::Screen>{{0, 0, 1440, 875}});
    }
    ~Setting() {
        Screens::setOverride(std::nullopt);
        GlobalVariables::PrefOpenedWindows.clear();
    }
};

void BM_DensityWindowConstructionAndFirstShow(benchmark::State& state) {
    Setting setting;
    for (auto _ : state) {
        Density& w = Density::instance();
        w.Show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w.D_test());
        state.PauseTiming();
        BenchApp::closeForGood(w);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DensityWindowConstructionAndFirstShow)->Unit(benchmark::kMillisecond);

void BM_DensityChangeOfTest(benchmark::State& state) {
    Setting setting;
    Density& w = Density::instance();
    w.Show();
    QCoreApplication::processEvents();
    int test = 0;
    for (auto _ : state) {
        test = (test + 1) % 5;
        w.D_TestSel->setListIndex(test);
        benchmark::DoNotOptimize(w.D_test());
    }
    BenchApp::closeForGood(w);
}
BENCHMARK(BM_DensityChangeOfTest)->Unit(benchmark::kMicrosecond);

}  // namespace
