#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "colour/colour_difference.h"
#include "state/GlobalVariables.h"

namespace {

// ΔE2000 of one pair, cycling through pairs spread over hue, chroma and
// lightness so no branch is favoured.
void BM_CIEDE2000PerPair(benchmark::State& state) {
    using Lab = std::array<double, 3>;
    std::vector<std::array<Lab, 2>> pairs;
    for (int i = 0; i < 64; ++i) {
        const double a = -60 + 1.9 * i, b = 55 - 1.7 * ((i * 7) % 64);
        pairs.push_back({Lab{20.0 + i, a, b}, Lab{25 + 0.9 * i, b * 0.8, -a * 0.6}});
    }
    std::size_t k = 0;
    for (auto _ : state) {
        GlobalVariables::DLxx[0] = pairs[k][0];
        GlobalVariables::DLxx[1] = pairs[k][1];
        benchmark::DoNotOptimize(GlobalVariables::CIEDE2000());
        k = (k + 1) % pairs.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CIEDE2000PerPair);

}  // namespace
