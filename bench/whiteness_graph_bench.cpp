// The Whiteness graph: the canvas picture of a measured set (what every
// paint draws), and the picture of a 2X image with its legend, results and
// footer (before encoding).
#include <benchmark/benchmark.h>

#include "bench_app.h"
#include "state/GlobalVariables.h"
#include "state/app_state.h"
#include "state/loaders.h"
#include "state/work_vectors.h"
#include "tools/whiteness/whiteness_graph_draw.h"
#include "tools/whiteness/whiteness_window.h"

namespace {

// A window with the three paper inputs and both backings measured; every grid on.
Whiteness& measuredWindow() {
    BenchApp::ensure();
    Loaders::loadIlluminants();
    GlobalVariables::fontGrScale = "Arial";
    GlobalVariables::FS_GrScale = 11;
    Whiteness& w = Whiteness::instance();
    const double levels[3] = {0.80, 0.86, 0.82};
    for (int i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 36; ++j) GlobalVariables::spectrumVector[j] = levels[i] + 0.002 * static_cast<double>(j);
        w.Wh_input(i);
    }
    GlobalVariables::spectrumVector.fill(0.02);
    w.Wh_inputBacking(0);
    GlobalVariables::spectrumVector.fill(0.9);
    w.Wh_inputBacking(1);
    w.gridFlags = {true, true, true, true};
    return w;
}

void BM_WhSpectrumDrawCanvas(benchmark::State& state) {
    Whiteness& w = measuredWindow();
    for (auto _ : state) {
        w.spectrumDraw(0);
        benchmark::DoNotOptimize(w.spectrumPict.constBits());
    }
}
BENCHMARK(BM_WhSpectrumDrawCanvas)->Unit(benchmark::kMillisecond);

void BM_WhImage2XWithLegend(benchmark::State& state) {
    Whiteness& w = measuredWindow();
    for (auto _ : state) {
        const QImage image = WhitenessGraph::draw(w.graphScene(true), 2, true);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_WhImage2XWithLegend)->Unit(benchmark::kMillisecond);

}  // namespace
