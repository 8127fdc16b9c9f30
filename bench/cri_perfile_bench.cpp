// The CRI per-row CGATS file: one row's header and data set with the
// spectrum and xyY/XYZ fields, smoothed to 10 nm (goal below 0.5 ms a row).
#include <benchmark/benchmark.h>

#include <cmath>

#include "state/loaders.h"
#include "tools/cri/cri_export_cgats_file.h"

namespace {

using namespace CRIExport;

void BM_PerFileCgatsRow(benchmark::State& state) {
    static const bool loaded = [] {
        Loaders::loadIlluminants();
        Loaders::load_CCTuv();
        CRIProcessing::loadSampleTables();
        return true;
    }();
    (void)loaded;
    CRIProcessing::Spectrum5nm s{};
    for (std::size_t i = 0; i < 71; ++i) {
        const double m = (380 + 5.0 * i) * 1e-9;
        s[i] = 1e-14 / (std::pow(m, 5) * (std::exp(1.4388e-2 / (m * 4000)) - 1));
    }
    CRIProcessing::ProcessedRow row;
    CRIProcessing::process(s, row);
    ExportPrefs p;
    p.testSource = "Spectrum\tCCT/XYZ\tDuv\tBrightness\tLER\tRef. data";
    p.bandwidth = "10 nm";
    p.range = "380 - 730 nm";
    p.fileType = "CGATS";
    p.resampleBW = true;
    const OneFileFields f = perFileFields(p);
    for (auto _ : state) {
        std::string text = perFileHeader(f, "0.1.0", "2024-03-05", "10:00:00") +
                           perFileDataSet(f, TestSourceRow::of(row, "Lamp 4000 K"), '.');
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_PerFileCgatsRow)->Name("BM_CRI_Export/PerFileCgatsRow")->Unit(benchmark::kMicrosecond);

}  // namespace
