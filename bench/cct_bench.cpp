#include <benchmark/benchmark.h>

#include <array>

#include "colour/cct.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"

namespace {

// One xy -> CCT/Duv lookup (D65, parabolic solution): a full table scan.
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

}  // namespace
