// The RGB vs RGB window's pictures: one full rebuild of the xy diagram
// (background, axes, legend, gamuts, points and an overlay), and one refresh
// of every bottom canvas of a 1440 x 900 window (swatch, patch layouts,
// WCAG canvas, six text rows, each packed for the paint).
#include <benchmark/benchmark.h>

#include "app/screens.h"
#include "app/shared_services.h"
#include "bench_app.h"
#include "refdata/reference_loaders.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"
#include "tools/rgb/window1.h"

namespace {

namespace GV = GlobalVariables;

Window1& openedWindow(int width, int height) {
    BenchApp::ensure();
    GV::SystemMetrics();
    GV::setLayoutValues(0);
    GV::PrefOpenedWindows = ",Window1";
    Screens::setOverride(std::vector<Screens::Screen>{{0, 0, 1920, 1200}});
    Loaders::loadIlluminants();
    Loaders::loadSpaces();
    Loaders::loadCIE1931();
    Loaders::loadMiscData();
    GV::space1ID = 22, GV::space2ID = 1;
    Loaders::loadDefaultModes();
    Window1& w = Window1::instance();
    w.Show();
    w.setContentWidth(width);
    w.setContentHeight(height);
    QCoreApplication::processEvents();
    return w;
}

void BM_RgbDiagramRedraw(benchmark::State& state) {
    Window1& w = openedWindow(1008, 719);
    GV::graphicData = 2;  // the ColorChecker over both gamuts
    for (auto _ : state) {
        w.drawAxes();
        w.drawLegend();
        w.drawSpace();
        benchmark::DoNotOptimize(w.diagramPicture().constBits());
    }
    GV::graphicData = 0;
    BenchApp::closeForGood(w);
    Screens::setOverride(std::nullopt);
}
BENCHMARK(BM_RgbDiagramRedraw)->Unit(benchmark::kMillisecond);

void BM_RgbBottomCanvasesRefresh(benchmark::State& state) {
    Window1& w = openedWindow(1440, 900);
    for (auto _ : state) {
        w.displayCanvas(true);
        benchmark::DoNotOptimize(w.loremBuffer(5).packed().data());
    }
    BenchApp::closeForGood(w);
    Screens::setOverride(std::nullopt);
}
BENCHMARK(BM_RgbBottomCanvasesRefresh)->Unit(benchmark::kMillisecond);

}  // namespace
