// The Graph window: the computation of one reading (store, scale, plot
// points, photometry, CCT, CRI and data texts), one full drawing of both
// plots, and building the window with its 74 controls, their open handlers
// and its open event, offscreen; the window is then closed for good so the
// next round builds it anew.
#include <benchmark/benchmark.h>


#include "bench_app.h"
#include "app/screens.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"
#include "tools/graph/graph_window.h"

namespace {

namespace GV = GlobalVariables;

void ensureApplication() {
    BenchApp::ensure();
    Loaders::loadIlluminants();
    Loaders::load_CCTuv();
}

struct Setting {
    Setting() {
        ensureApplication();
        GV::ST_GUI_Graph = "203001";
        GV::PrefOpenedWindows = ",Graph";  // no cascade against other windows
        Screens::setOverride(std::vector<Screens::Screen>{{0, 0, 1440, 875}});
    }
    ~Setting() {
        Screens::setOverride(std::nullopt);
        GV::PrefOpenedWindows.clear();
    }
};

// A smooth lamp-like spectrum, in mW /nm /m2.
std::array<double, 36> lamp() {
    std::array<double, 36> s{};
    for (int i = 0; i < 36; ++i) s[i] = 20 + 60.0 * i / 35 + 10 * std::sin(i / 3.0);
    return s;
}

void BM_GraphInputOneSpectrum(benchmark::State& state) {
    ensureApplication();
    GraphModel::GraphData d;
    GraphModel::ReadingSetup setup;
    setup.mode = static_cast<GV::Integer>(state.range(0));
    setup.condition = "M0";
    const auto s = lamp();
    for (auto _ : state) {
        GV::spectrumVector = s;
        benchmark::DoNotOptimize(GraphModel::inputSample(d, 0, setup, 1, 1));
    }
}
BENCHMARK(BM_GraphInputOneSpectrum)->Arg(GraphModel::Emission)->Arg(GraphModel::Ambient)->Arg(GraphModel::Reflectance)
    ->Unit(benchmark::kMicrosecond);

void BM_GraphSpectrumDraw(benchmark::State& state) {
    Setting setting;
    Graph& w = Graph::instance();
    w.Show();
    QCoreApplication::processEvents();
    const auto s = lamp();
    for (int side = 0; side < 2; ++side) {
        GV::spectrumVector = s;
        GV::i1_measureMode = GraphModel::Ambient;
        w.GRAPH_input(side);
    }
    for (auto _ : state) {
        w.spectrumDraw(0);
        benchmark::DoNotOptimize(w.spectrumPict.constBits());
    }
    BenchApp::closeForGood(w);
}
BENCHMARK(BM_GraphSpectrumDraw)->Unit(benchmark::kMillisecond);

void BM_GraphWindowConstructionAndFirstShow(benchmark::State& state) {
    Setting setting;
    for (auto _ : state) {
        Graph& w = Graph::instance();
        w.Show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w.lastGraph_side());
        state.PauseTiming();
        BenchApp::closeForGood(w);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GraphWindowConstructionAndFirstShow)->Unit(benchmark::kMillisecond);

}  // namespace
