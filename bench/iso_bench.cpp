// One ISO 5-3 density set (red, green, blue, visual and the largest channel)
// of a 36-value reflectance spectrum, as the Density tool computes per sample.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "colour/iso/status_density.h"

namespace {

void BM_StatusDensitySet(benchmark::State& state) {
    std::array<double, 36> spectrum{};
    for (std::size_t i = 0; i < 36; ++i) spectrum[i] = 0.45 + 0.35 * std::sin(double(i) / 35 * 3.0);  // 0.1-0.8
    const char* const statuses[] = {"Status A", "Status E", "Status I", "Status T"};
    const char* status = statuses[state.range(0)];
    std::array<double, 5> result{};
    for (auto _ : state) {
        GlobalVariables::D_ISO(spectrum, status, result);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_StatusDensitySet)->DenseRange(0, 3);

}  // namespace
