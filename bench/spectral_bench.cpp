// Spectrum to L*a*b*: one 36-point (10 nm) and one 71-point (5 nm) spectrum.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "colour/spectral/spectral_colorimetry.h"
#include "state/GlobalVariables.h"

namespace {

// A smooth reflectance curve, 0.1-0.8 over 380-730 nm.
double reflectance(double nm) { return 0.45 + 0.35 * std::sin((nm - 380) / 350 * 3.0); }

void BM_Spectrum10nmToLab(benchmark::State& state) {
    for (std::size_t i = 0; i < 36; ++i) GlobalVariables::spectrumVector[i] = reflectance(380 + 10.0 * double(i));
    const char* code = state.range(0) ? "D65" : "C";  // weighting set / white spectrum
    for (auto _ : state) benchmark::DoNotOptimize(GlobalVariables::spectrumCOMP(code, 10, "L*a*b*"));
}
BENCHMARK(BM_Spectrum10nmToLab)->Arg(0)->Arg(1);

void BM_Spectrum5nmToLab(benchmark::State& state) {
    std::array<double, 71> spectrum{};
    for (std::size_t i = 0; i < 71; ++i) spectrum[i] = reflectance(380 + 5.0 * double(i));
    std::array<double, 3> values{};
    for (auto _ : state) benchmark::DoNotOptimize(GlobalVariables::spectrumCOMP_5nm(spectrum, "E", 2, "L*a*b*", values));
}
BENCHMARK(BM_Spectrum5nmToLab);

}  // namespace
