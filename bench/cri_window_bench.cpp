// The CRI window: building its controls, its Open handling (sample tables,
// display profile, the metric layout) and its first show, offscreen; the
// window is then closed for good so that the next round builds it anew.
// The goal is below 150 ms.
#include <benchmark/benchmark.h>

#include "cri_bench_app.h"

#include <QApplication>
#include <QByteArray>
#include <clocale>

#include "app/app.h"
#include "app/screens.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"
#include "tools/cri/cri_window.h"
#include "tools/tool_windows.h"

namespace {

void BM_CRIWindowConstructionAndFirstShow(benchmark::State& state) {
    CriBench::ensureApp();
    Tools::install();
    Loaders::load_CCTuv();
    namespace GV = GlobalVariables;
    GV::PrefOpenedWindows = ",CRI";  // no cascade against other windows
    GV::PrefCRI_Metric1 = "CRI (CIE 13.3: 1995)";
    GV::PrefCRI_Metric2 = "IES TM-30 / CIE 224";
    Screens::setOverride(std::vector<Screens::Screen>{{0, 0, 1440, 875}});
    for (auto _ : state) {
        CRI& w = CRI::instance();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w.contentHeight());
        state.PauseTiming();
        GV::RealQuit = true;
        w.close();
        GV::RealQuit = false;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    Screens::setOverride(std::nullopt);
    GV::PrefOpenedWindows.clear();
}
BENCHMARK(BM_CRIWindowConstructionAndFirstShow)->Unit(benchmark::kMillisecond);

}  // namespace
