// Masked number text: one number through a mix of the report and export masks,
// with a given decimal mark and with the system's.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/number_format.h"

namespace {

struct Case {
    double value;
    const char* mask;
};

// Values of the sizes the reports write (L*, a*, b*, hue, xy, CCT) with their masks.
std::vector<Case> reportMix() {
    static constexpr std::array<const char*, 7> masks{"-#.00", "-#.0", "-#", "-#.0000", "#.000000", "#", "-#.000"};
    std::mt19937_64 rng(37);
    std::uniform_real_distribution<double> lab(-130, 130), unit(0, 1), cct(1000, 25000);
    std::vector<Case> cases(4096);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const char* mask = masks[i % masks.size()];
        const double v = i % 5 == 3 ? unit(rng) : i % 11 == 5 ? cct(rng) : lab(rng);
        cases[i] = {v, mask};
    }
    return cases;
}

void BM_FormatMaskReportMix(benchmark::State& state) {
    const std::vector<Case> cases = reportMix();
    std::size_t i = 0;
    for (auto _ : state) {
        const Case& c = cases[i++ & (cases.size() - 1)];
        benchmark::DoNotOptimize(Text::formatMask(c.value, c.mask, '.'));
    }
}
BENCHMARK(BM_FormatMaskReportMix);

void BM_FormatMaskSystemSeparator(benchmark::State& state) {
    const std::vector<Case> cases = reportMix();
    std::size_t i = 0;
    for (auto _ : state) {
        const Case& c = cases[i++ & (cases.size() - 1)];
        benchmark::DoNotOptimize(Text::formatMask(c.value, c.mask));
    }
}
BENCHMARK(BM_FormatMaskSystemSeparator);

}  // namespace
