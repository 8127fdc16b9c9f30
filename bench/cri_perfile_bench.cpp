// The CRI per-row CGATS file (goal below 0.5 ms a row): one row's header and
// data set with the spectrum and xyY/XYZ fields, and its reference section
// with both blended TM-30 reference blocks, spectra smoothed to 10 nm.
#include <benchmark/benchmark.h>

#include <cmath>

#include "state/loaders.h"
#include "tools/cri/cri_export_cgats_file.h"
#include "support/black_body_lamp.h"

namespace {

using namespace CRIExport;

// A processed black-body lamp of temperature T, the tables loaded once.
CRIProcessing::ProcessedRow blackBodyRow(double T) {
    CRIProcessing::ProcessedRow row;
    TestLamps::processBlackBody(T, row);
    return row;
}

ExportPrefs smoothedPrefs(const char* testSource) {
    ExportPrefs p;
    p.testSource = testSource;
    p.bandwidth = "10 nm";
    p.range = "380 - 730 nm";
    p.fileType = "CGATS";
    p.resampleBW = true;
    return p;
}

void BM_PerFileCgatsRow(benchmark::State& state) {
    const CRIProcessing::ProcessedRow row = blackBodyRow(4000);
    const OneFileFields f = perFileFields(smoothedPrefs("Spectrum\tCCT/XYZ\tDuv\tBrightness\tLER\tRef. data"));
    for (auto _ : state) {
        std::string text = perFileHeader(f, "0.1.0", "2024-03-05", "10:00:00") +
                           perFileDataSet(f, TestSourceRow::of(row, "Lamp 4000 K"), '.');
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_PerFileCgatsRow)->Name("BM_CRI_Export/PerFileCgatsRow")->Unit(benchmark::kMicrosecond);

void BM_PerFileTM30References(benchmark::State& state) {
    const CRIProcessing::ProcessedRow row = blackBodyRow(4800);  // both TM-30 references are blends
    ExportPrefs p = smoothedPrefs("Spectrum\tRef. data");
    p.tm30 = "Rf ";
    const OneFileFields f = perFileFields(p);
    for (auto _ : state) {
        std::string text = perFileReference(f, row, ',') + perFileTM30References(f, row, 2, ',');
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_PerFileTM30References)->Name("BM_CRI_Export/PerFileTM30References")->Unit(benchmark::kMicrosecond);

}  // namespace
