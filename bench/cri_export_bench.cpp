// The CRI one-file export's text: one row's data lines with every field
// (goal below 0.5 ms a row) and a 1,000-row export with each row's
// processing (goal below 1 s). No window: the rows are processed apart.
#include <benchmark/benchmark.h>

#include <cmath>

#include "tools/cri/cri_export_legend.h"
#include "tools/cri/cri_export_onefile.h"
#include "tools/cri/cri_export_text.h"
#include "support/black_body_lamp.h"

namespace {

using namespace CRIExport;

CRIProcessing::Spectrum5nm planck(double t) { return TestLamps::blackBody(t); }

OneFileFields everyField() {
    ExportPrefs p;
    p.testSource = "Spectrum\tCCT/XYZ\tDuv\tBrightness\tLER\tRef. data";
    p.cri = "Ra\tRi\tR9\tR(9-14)\tR(1-14)\tL*a*b*\tDeltaE*ab";
    p.cqs = "Qa\tQi\tQf\tQg\tL*a*b*\tDeltaE*ab";
    p.cri2012 = "Ra 2012\tRi 2012\tJ'a'b'\tDeltaE'";
    p.gai = "GAI  \tGAI and Ra";
    p.mcri = "Rm\tSa\tSi";
    p.tm30 = "Rf \tRg\tRf,skin\tRf,ces\tDeltaE'\tRf,h\tRcs,h\tRhs,h\tP | V | F";
    p.bandwidth = "10 nm";
    p.range = "380 - 730 nm";
    p.fileType = "CGATS";
    p.resampleBW = true;
    return OneFileFields::from(p);
}

void BM_OneRowEveryField(benchmark::State& state) {
    TestLamps::loadCriTables();
    CRIProcessing::ProcessedRow row;
    CRIProcessing::process(planck(4000), row);
    CRIGrading::DesignIntent levels{"-", "-", "-"};
    CRIGrading::TM3018_categorize(row.TM3018, levels);
    OneFileBuilder builder(everyField(), 2, '.');
    for (auto _ : state) builder.add("Lamp 4000 K", row, levels);
    benchmark::DoNotOptimize(builder.rows());
}
BENCHMARK(BM_OneRowEveryField)->Name("BM_CRI_Export/OneRowEveryField")->Unit(benchmark::kMicrosecond);

void BM_ThousandRowsWithProcessing(benchmark::State& state) {
    TestLamps::loadCriTables();
    std::vector<CRIProcessing::Spectrum5nm> spectra;
    for (int i = 0; i < 1000; ++i) spectra.push_back(planck(2500 + 5.0 * i));
    const OneFileFields f = everyField();
    for (auto _ : state) {
        std::string text = oneFileHeader(true, "0.1.0", "2024-03-05", "10:00:00") + legend(f, 2, 0);
        OneFileBuilder builder(f, 2, '.');
        CRIProcessing::ProcessedRow row;
        for (const auto& s : spectra) {
            if (!CRIProcessing::process(s, row)) continue;
            CRIGrading::DesignIntent levels{"-", "-", "-"};
            CRIGrading::TM3018_categorize(row.TM3018, levels);
            builder.add("Lamp", row, levels);
        }
        benchmark::DoNotOptimize(builder.text(text));
    }
}
BENCHMARK(BM_ThousandRowsWithProcessing)->Name("BM_CRI_Export/ThousandRowsWithProcessing")->Unit(benchmark::kMillisecond);

}  // namespace
