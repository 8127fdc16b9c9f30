// The Graph tool's spectrum math: one result per operation (combination,
// scale, plot points, photometry, CCT and colour data; against an
// illuminant also the reference spectrum and its scaling), and a full
// drawing of both plots with a math result shown.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cmath>

#include "app/screens.h"
#include "bench_app.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"
#include "tools/graph/graph_spectrum_math.h"
#include "tools/graph/graph_window.h"

namespace {

namespace GV = GlobalVariables;

void ensureLoaded() {
    BenchApp::ensure();
    Loaders::loadIlluminants();
    Loaders::load_CCTuv();
}

std::array<double, 36> light(double scale) {
    std::array<double, 36> s{};
    for (int i = 0; i < 36; ++i) s[i] = scale * (20 + 60.0 * i / 35 + 10 * std::sin(i / 3.0));
    return s;
}

void BM_GraphSpectrumMath(benchmark::State& state) {
    ensureLoaded();
    const auto op = static_cast<GraphMath::Op>(state.range(0));
    GraphModel::GraphData d;
    d.GraphSpectrum[0] = light(1);
    d.GraphSpectrum[1] = light(0.5);
    d.GraphPhot[0] = GraphMath::photometric(d.GraphSpectrum[0]);
    d.GraphPhot[1] = GraphMath::photometric(d.GraphSpectrum[1]);
    d.GraphCCT[0] = d.GraphCCT[1] = 3200;
    GraphMath::MathSetup s;
    s.op = op;
    s.titles[0] = op == GraphMath::Multiply ? "S1: Reflectance (M0)" : "S1: Ambient";
    s.titles[1] = "S2: Ambient";
    for (auto _ : state) benchmark::DoNotOptimize(GraphMath::spectrumMath(d, s, true, false));
}
BENCHMARK(BM_GraphSpectrumMath)->DenseRange(GraphMath::Multiply, GraphMath::S2vsIllum)->Unit(benchmark::kMicrosecond);

void BM_GraphDrawWithMathResult(benchmark::State& state) {
    ensureLoaded();
    GV::ST_GUI_Graph = "203001";
    GV::PrefOpenedWindows = ",Graph";
    Screens::setOverride(std::vector<Screens::Screen>{{0, 0, 1440, 875}});
    Graph& w = Graph::instance();
    w.Show();
    QCoreApplication::processEvents();
    for (int side = 0; side < 2; ++side) {
        GV::spectrumVector = light(1 + side);
        GV::i1_measureMode = GraphModel::Ambient;
        w.GRAPH_input(side);
    }
    w.graphMath[2]->setValue(true);
    w.graphMath_Action();
    for (auto _ : state) {
        w.spectrumDraw(0);
        benchmark::DoNotOptimize(w.spectrumPict.constBits());
    }
    BenchApp::closeForGood(w);
    Screens::setOverride(std::nullopt);
    GV::PrefOpenedWindows.clear();
}
BENCHMARK(BM_GraphDrawWithMathResult)->Unit(benchmark::kMillisecond);

}  // namespace
