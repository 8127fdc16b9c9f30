// The CRI per-row CGATS file: one row's reference section with both blended
// TM-30 reference blocks, spectra smoothed to 10 nm (part of the 0.5 ms a row).
#include <benchmark/benchmark.h>

#include <cmath>

#include "state/loaders.h"
#include "tools/cri/cri_export_cgats_file.h"

namespace {

using namespace CRIExport;

void BM_PerFileTM30References(benchmark::State& state) {
    static const bool loaded = [] {
        Loaders::loadIlluminants();
        Loaders::load_CCTuv();
        CRIProcessing::loadSampleTables();
        return true;
    }();
    (void)loaded;
    // A 4800 K blackbody: both TM-30 references are blends.
    CRIProcessing::Spectrum5nm s{};
    for (std::size_t i = 0; i < 71; ++i) {
        const double m = (380 + 5.0 * i) * 1e-9;
        s[i] = 1e-14 / (std::pow(m, 5) * (std::exp(1.4388e-2 / (m * 4800)) - 1));
    }
    CRIProcessing::ProcessedRow row;
    CRIProcessing::process(s, row);
    ExportPrefs p;
    p.testSource = "Spectrum\tRef. data";
    p.tm30 = "Rf ";
    p.bandwidth = "10 nm";
    p.range = "380 - 730 nm";
    p.fileType = "CGATS";
    p.resampleBW = true;
    const OneFileFields f = perFileFields(p);
    for (auto _ : state) {
        std::string text = perFileReference(f, row, ',') + perFileTM30References(f, row, 2, ',');
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_PerFileTM30References)->Name("BM_CRI_Export/PerFileTM30References")->Unit(benchmark::kMicrosecond);

}  // namespace
