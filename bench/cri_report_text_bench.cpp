// The per-row texts of the CRI separate-file exports with every field
// chosen (goal below 0.5 ms a row): one readable text report, and one
// whole CGATS file with the TM-30 block and its tables, both versions,
// spectra smoothed to 10 nm and a decimal comma.
#include <benchmark/benchmark.h>

#include <cmath>

#include "state/loaders.h"
#include "tools/cri/cri_export_cgats_file.h"
#include "tools/cri/cri_export_report.h"
#include "support/black_body_lamp.h"

namespace {

using namespace CRIExport;

// A processed 4800 K black-body lamp (both TM-30 references blends), the tables loaded once.
const CRIProcessing::ProcessedRow& lamp() {
    static const CRIProcessing::ProcessedRow row = [] {
        CRIProcessing::ProcessedRow r;
        TestLamps::processBlackBody(4800, r);
        return r;
    }();
    return row;
}

ExportPrefs everyField(const char* fileType) {
    ExportPrefs p;
    p.fileType = fileType;
    p.testSource = "Spectrum\tCCT/XYZ\tDuv\tBrightness\tLER\tRef. data";
    p.cri = "Ra\tRi\tR9\tR(9-14)\tR(1-14)\tL*a*b*\tDeltaE*ab";
    p.cqs = "Qa\tQi\tQf\tQg\tL*a*b*\tDeltaE*ab";
    p.cri2012 = "Ra 2012\tRi 2012\tJ'a'b'\tDeltaE'";
    p.gai = "GAI  \tGAI and Ra";
    p.mcri = "Rm\tSa\tSi";
    p.tm30 = "Rf \tRg\tRf,skin\tRf,ces\tDeltaE'\tRf,h\tRcs,h\tRhs,h\tP | V | F";
    p.bandwidth = "10 nm";
    p.range = "380 - 730 nm";
    p.resampleBW = true;
    return p;
}

void BM_ReportTextRow(benchmark::State& state) {
    const CRIProcessing::ProcessedRow& row = lamp();
    const OneFileFields f = reportFields(everyField("Plain text"));
    const ReportRun run{"0.1.0", "2024-03-05", "10:00:00", 2, 0, ','};
    const CRIGrading::DesignIntent levels{"2", "-", "1"};
    for (auto _ : state) {
        std::string text = reportText(f, "Lamp 4800 K", row, levels, run);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ReportTextRow)->Name("BM_CRI_Export/ReportTextRow")->Unit(benchmark::kMicrosecond);

void BM_PerFileCgatsEveryBlock(benchmark::State& state) {
    const CRIProcessing::ProcessedRow& row = lamp();
    const OneFileFields f = perFileFields(everyField("CGATS"));
    const std::string header = perFileHeader(f, "0.1.0", "2024-03-05", "10:00:00");
    const CRIGrading::DesignIntent levels{"2", "-", "1"};
    for (auto _ : state) {
        std::string text = perFileText(f, header, "Lamp 4800 K", row, levels, 2, 0, ',');
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_PerFileCgatsEveryBlock)->Name("BM_CRI_Export/PerFileCgatsEveryBlock")->Unit(benchmark::kMicrosecond);

}  // namespace
