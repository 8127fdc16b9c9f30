// The RAL DESIGN tool: the notation of one colour, the CGATS.17 text of a
// 1,000-sample batch conversion, the patch strip, and building the window
// with its first show (offscreen; closed for good after each round).
#include <benchmark/benchmark.h>

#include "bench_app.h"
#include "state/loaders.h"
#include "tools/ral/ral_files.h"
#include "tools/ral/ral_notation.h"
#include "tools/ral/ral_window.h"

namespace {

void BM_RalLab2RAL(benchmark::State& state) {
    std::array<std::string, 3> texts;
    double b = -0.3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RalNotation::Lab2RAL({71.3, -12.4, b}, texts));
        b = -b;
    }
}
BENCHMARK(BM_RalLab2RAL);

void BM_RalCgatsOfThousandSamples(benchmark::State& state) {
    RalFiles::BatchInput in;
    in.fileName = "Chart";
    in.names.resize(1000);
    for (int i = 0; i < 1000; ++i) {
        RalFiles::Sample s;
        s.lab = {50.0 + i % 50, -20.0 + i % 40, 10.0 - i % 30};
        std::array<std::string, 3> t;
        s.notation = RalNotation::Lab2RAL(s.lab, t);
        s.hlc = t;
        in.samples.push_back(s);
        in.names[static_cast<std::size_t>(i)] = "patch " + std::to_string(i);
    }
    for (auto _ : state) benchmark::DoNotOptimize(RalFiles::cgats(in, "\n"));
}
BENCHMARK(BM_RalCgatsOfThousandSamples)->Unit(benchmark::kMillisecond);

void BM_RalPatchStrip(benchmark::State& state) {
    BenchApp::ensure();
    Loaders::loadIlluminants();
    RAL& w = RAL::instance();
    w.RAL_MeasCond = "M0M1M2";
    for (int c = 0; c < 3; ++c) {
        w.RALspectrum[static_cast<std::size_t>(c)].fill(0.2 + 0.2 * c);
        w.RAL_COMPcolor(c);
    }
    for (auto _ : state) benchmark::DoNotOptimize(w.patchImage());
    BenchApp::closeForGood(w);
}
BENCHMARK(BM_RalPatchStrip)->Unit(benchmark::kMillisecond);

void BM_RalWindowConstructionAndFirstShow(benchmark::State& state) {
    BenchApp::ensure();
    GlobalVariables::PrefOpenedWindows = ",RAL";  // no cascade against other windows
    for (auto _ : state) {
        RAL& w = RAL::instance();
        w.Show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        BenchApp::closeForGood(w);
        state.ResumeTiming();
    }
    GlobalVariables::PrefOpenedWindows.clear();
}
BENCHMARK(BM_RalWindowConstructionAndFirstShow)->Unit(benchmark::kMillisecond);

}  // namespace
