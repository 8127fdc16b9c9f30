#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

#include "colour/cct.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"

namespace {

// One xy -> CCT/Duv lookup (D65, parabolic solution).
void BM_xy2CCT_NIST2013(benchmark::State& state) {
    static const bool loaded = (Loaders::load_CCTuv(), true);
    benchmark::DoNotOptimize(loaded);
    const std::array<double, 4> xy{0.31271, 0.32902, 0, 0};
    GlobalVariables::Integer cct = 0;
    double duv = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GlobalVariables::xy2CCT_NIST2013(xy, cct, duv));
        benchmark::DoNotOptimize(cct);
        benchmark::DoNotOptimize(duv);
    }
}
BENCHMARK(BM_xy2CCT_NIST2013);

// Lights of every temperature of the table, up to 0.05 off the locus.
void BM_xy2CCT_NIST2013Lights(benchmark::State& state) {
    static const bool loaded = (Loaders::load_CCTuv(), true);
    benchmark::DoNotOptimize(loaded);
    using GlobalVariables::CCTuv;
    std::mt19937_64 rng(37);
    std::uniform_int_distribution<int> column(1, GlobalVariables::kCCTColumns - 2);
    std::uniform_real_distribution<double> off(-0.035, 0.035);
    std::vector<std::array<double, 2>> lights(1024);
    for (auto& xy : lights) {
        const int i = column(rng);
        const double u = CCTuv[1][i] + off(rng), v = CCTuv[2][i] + off(rng), d = 2 * u - 8 * v + 4;
        xy = {3 * u / d, 2 * v / d};
    }
    GlobalVariables::Integer cct = 0;
    double duv = 0;
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GlobalVariables::xy2CCT_NIST2013(lights[k++ & 1023], cct, duv));
        benchmark::DoNotOptimize(cct);
        benchmark::DoNotOptimize(duv);
    }
}
BENCHMARK(BM_xy2CCT_NIST2013Lights);

}  // namespace
