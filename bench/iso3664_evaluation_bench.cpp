// The ISO 3664 evaluation: the uniformity values of a full 5x5 grid on three
// tones (CIEDE2000 per patch and the tonality), one paint of the u'v' plot
// and of each monitor grid canvas into an image, and the report text of a
// full 5x5 test.
#include <benchmark/benchmark.h>

#include <QImage>

#include "bench_app.h"
#include "tools/iso3664/iso3664_evaluation.h"
#include "tools/iso3664/iso3664_grid_canvas.h"
#include "tools/iso3664/iso3664_report.h"
#include "tools/iso3664/iso3664_uv_plot.h"

namespace {

using namespace ISO3664Model;

// Every position measured on every tone, with small spatial differences.
Store fullGrid() {
    Store s;
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t p = 0; p < 25; ++p) {
            const double level = (k == 0 ? 120 : k == 1 ? 25 : 5) * (1 - 0.004 * static_cast<double>(p));
            s.status5x5_Bright[k][p] = true;
            s.ISO5x5_Bright[k][p] = level;
            s.ISO5x5_XYZ[0][k][p] = 0.9505 * level * (1 + 0.001 * static_cast<double>(p % 5));
            s.ISO5x5_XYZ[1][k][p] = level;
            s.ISO5x5_XYZ[2][k][p] = 1.089 * level;
        }
    for (std::size_t p = 0; p < 9; ++p) s.status3x3_Bright[0][p] = true;
    return s;
}

void BM_ISO3664UnifComp5x5(benchmark::State& state) {
    Store s = fullGrid();
    for (auto _ : state) {
        unifComp(s, 3, true);
        benchmark::DoNotOptimize(s.ISO5x5_DE00[2][24]);
    }
}
BENCHMARK(BM_ISO3664UnifComp5x5)->Unit(benchmark::kMicrosecond);

void BM_ISO3664CanvasPaints(benchmark::State& state) {
    BenchApp::ensure();
    Store s = fullGrid();
    unifComp(s, 3, true);
    QImage plot(153, 153, QImage::Format_ARGB32_Premultiplied), g3(169, 160, QImage::Format_RGB32),
        g5(281, 266, QImage::Format_RGB32);
    const auto point = ISOPlot::readingPoint(0.003, -0.002, 0.0036, 6600, 0.005);
    for (auto _ : state) {
        {
            QPainter p(&plot);
            ISOPlot::paint(p, {0.2101, 0.4889}, false, point);
        }
        {
            QPainter p(&g3);
            ISOGrid::paint3x3(p, 169, 160, s, 0);
        }
        {
            QPainter p(&g5);
            ISOGrid::paint5x5(p, 281, 266, s, 1, true);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ISO3664CanvasPaints)->Unit(benchmark::kMillisecond);

void BM_ISO3664Report5x5(benchmark::State& state) {
    Store s = fullGrid();
    unifComp(s, 3, true);
    passFailUnif(s, 3, true);
    ISOReport::Snapshot snap;
    snap.store = &s;
    snap.test = 3;
    snap.grid5x5 = true;
    snap.testText = "Color monitors";
    snap.targetText = "Goal";
    for (auto _ : state) benchmark::DoNotOptimize(ISOReport::build(snap, "\n"));
}
BENCHMARK(BM_ISO3664Report5x5)->Unit(benchmark::kMicrosecond);

}  // namespace
