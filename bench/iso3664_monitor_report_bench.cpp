// The ISO 3664 monitor pages built, filled and rendered to PDF at 600 dpi
// from a store measured at every position, and one 3840 x 2160 5x5 target
// drawn (without encoding).
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "bench_app.h"
#include "app/widgets/layout_fonts.h"
#include "tools/iso3664/iso3664_monitor_report_fill.h"
#include "tools/iso3664/iso3664_report_data_set.h"
#include "tools/iso3664/iso3664_target_drawing.h"

namespace {

ISO3664Model::Store measuredStore() {
    ISO3664Model::Store s;
    for (std::size_t k = 0; k < 3; ++k) {
        for (std::size_t i = 0; i < 9; ++i) {
            s.status3x3_Bright[k][i] = true;
            s.ISO3x3_Bright[k][i] = 120.0 - static_cast<double>(i);
            s.ISO3x3_BrightNorm[k][i] = 92 + static_cast<long>(i);
        }
        for (std::size_t i = 0; i < 25; ++i) {
            s.status5x5_Bright[k][i] = true;
            s.ISO5x5_Bright[k][i] = 120.0 - static_cast<double>(i);
            s.ISO5x5_DE00[k][i] = 0.2 * static_cast<double>(i);
        }
    }
    for (std::size_t i = 0; i < 25; ++i) {
        s.ISO5x5_PFcode[i] = {1, i % 7 ? 1 : 0};
        s.ISO5x5_CCT[i] = 6400 + static_cast<long>(i);
        s.ISO5x5_uv1976[i][4] = 0.001 * static_cast<double>(i);
        s.status5x5_Tone[i] = true;
        s.ISO5x5_Tone[i] = 0.005 * static_cast<double>(i);
    }
    for (std::size_t i = 0; i < 9; ++i) {
        s.ISO3x3_PFcode[i] = {1, 1};
        s.ISO3x3_CCT[i] = 6500;
        s.ISO3x3_uv1976[i][4] = 0.002;
    }
    return s;
}

template <class Layout, class Fill>
void printPage(benchmark::State& state, Fill fill) {
    BenchApp::ensure();
    const ISO3664Model::Store s = measuredStore();
    for (auto _ : state) {
        Layout report;
        fill(report, s, std::string("5000 K"));
        ISOdataSet data;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(600);
        if (!report.Run(&data, pdf)) state.SkipWithError("the page was not laid out");
        QPainter g(&pdf);
        report.Document().Print(g);
        g.end();
        benchmark::DoNotOptimize(bytes.size());
    }
}

void BM_MonitorReport3x3(benchmark::State& state) {
    printPage<ISO3664reportMon3x3>(state, MonitorReportFill::fill3x3);
}
BENCHMARK(BM_MonitorReport3x3)->Unit(benchmark::kMillisecond);

void BM_MonitorReport5x5(benchmark::State& state) {
    printPage<ISO3664reportMon5x5>(state, MonitorReportFill::fill5x5);
}
BENCHMARK(BM_MonitorReport5x5)->Unit(benchmark::kMillisecond);

void BM_Target5x5_3840x2160(benchmark::State& state) {
    BenchApp::ensure();
    const QFont font = LayoutFonts::system();
    for (auto _ : state) {
        const QImage image = ISOTargets::drawTarget({3840, 2160, 360, true}, 127, font, "www.orvanel.example");
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Target5x5_3840x2160)->Unit(benchmark::kMillisecond);

}  // namespace
