// The booth report page: built, filled from a measured store (all nine
// positions) and rendered to PDF at 600 dpi, as one print does.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "bench_app.h"
#include "tools/iso3664/iso3664_report_data_set.h"
#include "tools/iso3664/iso3664_report_full.h"
#include "tools/iso3664/iso3664_report_full_fill.h"

namespace {

void BM_ISO3664_FullReportToPdf(benchmark::State& state) {
    BenchApp::ensure();
    ISO3664Model::Store store;
    for (auto& b : store.booth[0]) {
        b.testStatus = true;
        b.Bright = 1980;
        b.BrightNorm = 98;
        b.CCT = 5003;
        b.uv1976 = {0.2092, 0.4881, 0.0001, 0.0031, 0.0032};
        b.CRI = {92, 95, 94, 93, 91, 90, 92, 93, 88};
        b.MI = "B";
        b.MIdata = {0.35, 0, 0, 0, 0, 0};
        b.PFcode = {1, 1, 1, 1};
    }
    ISOFullReport::Input in{&store, 0, "Goal", "Auto", "D50"};
    for (auto _ : state) {
        ISO3664reportFull report;
        ISOFullReport::Fill fill;
        ISOFullReport::fillAll(report, in, fill);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(600);
        pdf.setPageSize(QPageSize(QPageSize::Letter));
        ISOdataSet data;
        if (!report.Run(&data, pdf)) state.SkipWithError("not rendered");
        QPainter g(&pdf);
        report.Document().Print(g);
        g.end();
        benchmark::DoNotOptimize(buffer.data().size());
    }
}
BENCHMARK(BM_ISO3664_FullReportToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
