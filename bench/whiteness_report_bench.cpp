// The Whiteness report text with every paper input, both backings and the
// external filter held (six data rows), and the UV-filter file text.
#include <benchmark/benchmark.h>

#include "tools/whiteness/whiteness_filter_file.h"
#include "tools/whiteness/whiteness_report.h"

namespace {

WhitenessReport::Snapshot full() {
    WhitenessReport::Snapshot s;
    s.origin.version = "1.0";
    s.origin.date = "2026-12-18";
    s.origin.time = "01:02:03";
    s.paperHeld = {true, true, true};
    s.backingHeld = {true, true};
    s.curveEnabled = {true, true, true, true, true, true};
    s.filterName = "GamColor 1510 (default)";
    s.origin.instrument = {"i1Pro2", "i1Pro / i1Pro 2 (XRGA)", "1234567", "0"};
    s.CIE = {135.2, 140.6, 129.0};
    s.tint = {-0.12, 0.5, 1.23};
    s.message = {"Whit. && Tint Out-of-Range", "", ""};
    s.brightness = {88.46, 80.04};
    s.opacity = 91.26;
    for (int i = 0; i < 3; ++i) {
        s.xyY65[i] = {0.3127, 0.329, 85.0 + i};
        s.lab65[i] = {95.0 + i, -0.5, 1.2};
        s.xyY50[i] = {0.3457, 0.3585, 84.0 + i};
        s.lab50[i] = {94.0 + i, 0.4, -1.1};
    }
    s.whiteBacking = {{{95.5, 0.12, -1.5}, {95.5, 1.51, 274.6}}};
    for (int p = 0; p < 8; ++p) s.whiteBackingR[p] = {400.0 + 10 * p, 0.75, 0.8};
    s.blackDensity = {1.52, 3.21};
    for (int c = 0; c < 6; ++c)
        for (int j = 0; j < 36; ++j) s.spectra[c][j] = 0.1 * (c + 1) + 0.001 * j;
    return s;
}

void BM_WhitenessReportEveryInputSixRows(benchmark::State& state) {
    const WhitenessReport::Snapshot s = full();
    for (auto _ : state) benchmark::DoNotOptimize(WhitenessReport::build(s, "\n"));
}
BENCHMARK(BM_WhitenessReportEveryInputSixRows)->Unit(benchmark::kMicrosecond);

void BM_WhitenessFilterFileMeasured(benchmark::State& state) {
    WhitenessFilterFile::Snapshot s;
    s.fromInstrument = true;
    s.origin.instrument = {"i1Pro2", "i1Pro / i1Pro 2 (XRGA)", "1234567", "1"};
    for (int j = 0; j < 36; ++j) s.filter[j] = 0.05 + 0.024 * j;
    s.origin.version = "1.0";
    s.origin.date = "2026-12-18";
    s.origin.time = "01:02:03";
    for (auto _ : state) benchmark::DoNotOptimize(WhitenessFilterFile::build(s, "\n"));
}
BENCHMARK(BM_WhitenessFilterFileMeasured)->Unit(benchmark::kMicrosecond);

}  // namespace
