// The CRI tool's processing of one list row: illuminance, CCT and Duv,
// CIE 13.3, CQS, GAI, CRI2012, MCRI and both TM-30 editions with their
// colour-vector data, for a white LED of blue pump and broad phosphor.
// The goal is below 150 µs on one core.
#include <benchmark/benchmark.h>

#include <cmath>

#include "state/loaders.h"
#include "tools/cri/cri_processing.h"

namespace {

using namespace CRIProcessing;

void BM_CRIProcessRow(benchmark::State& state) {
    Loaders::load_CCTuv();
    loadSampleTables();
    Spectrum5nm led{};
    for (int i = 0; i < 71; ++i) {
        const double nm = 380 + 5.0 * i;
        led[i] = 40 * (std::exp(-std::pow((nm - 450) / 12, 2)) + 0.9 * std::exp(-std::pow((nm - 575) / 55, 2)));
    }
    static ProcessedRow row;
    for (auto _ : state) {
        benchmark::DoNotOptimize(process(led, row));
        benchmark::ClobberMemory();
    }
    state.counters["Ra"] = row.CRI_Ri[14];
    state.counters["Rf18"] = row.TM3018.Ri[99];
    state.counters["CCT"] = double(row.TEST_CCT);
}
BENCHMARK(BM_CRIProcessRow)->Unit(benchmark::kMicrosecond);

}  // namespace
