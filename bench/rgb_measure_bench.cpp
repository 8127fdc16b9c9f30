// The RGB vs RGB window's per-sample work of measuring and comparing: the
// 14 formula rows of the side-to-side difference, and one ambient reading
// taken into a side (scaling through the side's space, CCT, adaptation,
// L*a*b*), alone and with the three boxes and their own handling, offscreen.
#include <benchmark/benchmark.h>

#include "bench_app.h"
#include "app/screens.h"
#include "app/shared_services.h"
#include "refdata/reference_loaders.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"
#include "tools/rgb/delta_table.h"
#include "tools/rgb/side_reading.h"
#include "tools/rgb/window1.h"

namespace {

void BM_RgbDeltaCalcAllRows(benchmark::State& state) {
    const RgbDelta::SideColour one{{50, 2.6772, -79.7751}, {50, 3, -80}, {49, 2, -78}, {49, 2, -79}};
    const RgbDelta::SideColour two{{50, 0, -82.7485}, {50, -1, -84}, {51, 1, -81}, {51, 0, -83}};
    RgbDelta::Table t;
    long mode = 0;
    for (auto _ : state) {
        RgbDelta::computeTable(one, two, mode, 0, t);
        benchmark::DoNotOptimize(t);
        mode = (mode + 1) % 3;
    }
}
BENCHMARK(BM_RgbDeltaCalcAllRows);

// The reading's own work, without the boxes: scaling, CCT, adaptation, L*a*b*.
void BM_RgbReadingValues(benchmark::State& state) {
    namespace GV = GlobalVariables;
    Loaders::loadIlluminants();
    Loaders::loadSpaces();
    Loaders::load_CCTuv();
    GV::D50mode = {1, 0, 0};  // with the adaptation to D50
    GV::LabMode = {0, 0, 0};
    double level = 100;
    std::array<double, 3> values{};
    bool write = false;
    for (auto _ : state) {
        GV::i1_measureMode = 1;
        GV::XYZvector = {0.9505 * level, level, 1.089 * level, 0};
        benchmark::DoNotOptimize(RgbMeasure::takeReading(0, 3, values, write));
        benchmark::DoNotOptimize(values);
        level = level > 1000 ? 100 : level * 1.01;
    }
    GV::D50mode = {0, 0, 0};
}
BENCHMARK(BM_RgbReadingValues)->Unit(benchmark::kMicrosecond);

// The whole reading into a side, its three boxes with their own handling included.
void BM_RgbReadingIntoASide(benchmark::State& state) {
    BenchApp::ensure();
    namespace GV = GlobalVariables;
    GV::SystemMetrics();
    GV::setLayoutValues(0);
    GV::PrefOpenedWindows = ",Window1";
    Screens::setOverride(std::vector<Screens::Screen>{{0, 0, 1440, 875}});
    Loaders::loadIlluminants();
    Loaders::loadSpaces();
    Loaders::load_CCTuv();
    Window1& w = Window1::instance();
    w.Show();
    w.Sp1LabIn->setValue(true);
    QCoreApplication::processEvents();
    double level = 100;
    for (auto _ : state) {
        GV::i1_measureMode = 1;  // ambient: the longest road
        GV::XYZvector = {0.9505 * level, level, 1.089 * level, 0};
        benchmark::DoNotOptimize(w.i1_input(0, GV::spaceIlluminant[std::size_t(GV::space1ID)]));
        level = level > 1000 ? 100 : level * 1.01;
    }
    BenchApp::closeForGood(w);
    Screens::setOverride(std::nullopt);
    GV::PrefOpenedWindows.clear();
}
BENCHMARK(BM_RgbReadingIntoASide)->Unit(benchmark::kMicrosecond);

}  // namespace
