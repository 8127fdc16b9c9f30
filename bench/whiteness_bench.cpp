// The Whiteness tool: every result of a full set of paper inputs, one paper
// reading taken in (storage, colorimetry under D65 and D50, results), and
// building the window with its first show (offscreen; closed for good after
// each round).
#include <benchmark/benchmark.h>

#include "bench_app.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"
#include "state/work_vectors.h"
#include "tools/whiteness/whiteness_compute.h"
#include "tools/whiteness/whiteness_window.h"

namespace {

void BM_WhComputeFullSet(benchmark::State& state) {
    WhitenessCompute::Inputs in;
    in.present = {true, true, true};
    in.xyY65 = {0.3101, 0.3252, 88.4};
    in.lab65_10 = {95.3, 1.8, -7.6};
    in.onWhite.fill(0.9);
    in.withFilter.fill(0.85);
    in.Y50onBlack = 80.1;
    in.Y50onWhite = 88.0;
    WhitenessCompute::Results r;
    for (auto _ : state) {
        WhitenessCompute::compute(in, r);
        benchmark::DoNotOptimize(WhitenessCompute::display(in, r, "CIE-Uchida"));
    }
}
BENCHMARK(BM_WhComputeFullSet)->Unit(benchmark::kMicrosecond);

void BM_WhInputPerSpectrum(benchmark::State& state) {
    BenchApp::ensure();
    Loaders::loadIlluminants();
    Whiteness& w = Whiteness::instance();
    int index = 0;
    for (auto _ : state) {
        GlobalVariables::spectrumVector.fill(0.8 + 0.01 * index);
        w.Wh_input(index);
        index = (index + 1) % 3;
    }
    BenchApp::closeForGood(w);
}
BENCHMARK(BM_WhInputPerSpectrum)->Unit(benchmark::kMicrosecond);

void BM_WhWindowConstructionAndFirstShow(benchmark::State& state) {
    BenchApp::ensure();
    GlobalVariables::PrefOpenedWindows = ",Whiteness";  // no cascade against other windows
    for (auto _ : state) {
        Whiteness& w = Whiteness::instance();
        w.Show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        BenchApp::closeForGood(w);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WhWindowConstructionAndFirstShow)->Unit(benchmark::kMillisecond);

}  // namespace
