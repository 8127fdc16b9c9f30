// The Density window: building its 89 controls, running their open handlers
// (the packed state restored, the test laid out) and the window's open
// event, and showing it the first time, offscreen; the window is then closed
// for good so the next round builds it anew. Also a change of test, the
// handler chain a user runs most.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <clocale>

#include "app/app.h"
#include "app/pictures.h"
#include "app/screens.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"
#include "tools/density/density_window.h"
#include "tools/tool_windows.h"

namespace {

void ensureApplication() {
    if (!QCoreApplication::instance()) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
        static int argc = 1;
        static char name[] = "velquor_bench";
        static char* argv[] = {name, nullptr};
        auto* app = new App(argc, argv);
        app->setQuitOnLastWindowClosed(false);
        std::setlocale(LC_NUMERIC, "C");
    }
    Tools::install();
    Pictures::setFolder(std::filesystem::path(VELQUOR_RESOURCES_DIR));
    Loaders::loadIlluminants();
}

void closeForGood(Density& w) {
    GlobalVariables::RealQuit = true;
    w.close();
    GlobalVariables::RealQuit = false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

struct Setting {
    Setting() {
        ensureApplication();
        GlobalVariables::ST_GUI_D = "03001001000000";
        GlobalVariables::ST_nFactor = 1.7;
        GlobalVariables::PrefOpenedWindows = ",Density";  // no cascade against other windows
        Screens::setOverride(std::vector<Screens::Screen>{{0, 0, 1440, 875}});
    }
    ~Setting() {
        Screens::setOverride(std::nullopt);
        GlobalVariables::PrefOpenedWindows.clear();
    }
};

void BM_DensityWindowConstructionAndFirstShow(benchmark::State& state) {
    Setting setting;
    for (auto _ : state) {
        Density& w = Density::instance();
        w.Show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w.D_test());
        state.PauseTiming();
        closeForGood(w);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DensityWindowConstructionAndFirstShow)->Unit(benchmark::kMillisecond);

void BM_DensityChangeOfTest(benchmark::State& state) {
    Setting setting;
    Density& w = Density::instance();
    w.Show();
    QCoreApplication::processEvents();
    int test = 0;
    for (auto _ : state) {
        test = (test + 1) % 5;
        w.D_TestSel->setListIndex(test);
        benchmark::DoNotOptimize(w.D_test());
    }
    closeForGood(w);
}
BENCHMARK(BM_DensityChangeOfTest)->Unit(benchmark::kMicrosecond);

}  // namespace
