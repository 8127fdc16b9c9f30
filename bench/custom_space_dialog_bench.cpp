// The "Custom RGB space" dialog: building it (template tables, popups and
// the opening handlers that fill every field) and its first show, which the
// user waits for after the menu command; the goal is below 150 ms.
#include <benchmark/benchmark.h>

#include "bench_app.h"
#include "refdata/reference_loaders.h"
#include "state/GlobalVariables.h"
#include "tools/customspace/space_define.h"

namespace {

void installCustomSpace(const char* code) {
    using namespace GlobalVariables;
    Custom_SpaceCode = code;
    Custom_SpaceName = "Adobe D50 g18";
    Custom_IlluminantStr = {"D50", "Daylight, used for Color Rendering, 5000 K *"};
    Custom_Illuminant = {0.345666841, 0.35848671, 0.295846449};
    Custom_primaries = {{{0.64, 0.33, 0.03}, {0.21, 0.71, 0.08}, {0.15, 0.06, 0.79}}};
    Custom_gamma = {0.055, 0.416666666666667, 0.0031308, 12.92, 0.454545454545455};
    Loaders::loadIlluminants();
    Loaders::loadSpaces();
}

// code: the stored space, a template or a space whose every part is the user's own.
void BM_SpaceDefineOpen(benchmark::State& state, const char* code) {
    BenchApp::ensure();
    installCustomSpace(code);
    for (auto _ : state) {
        auto& d = CustomSpace::SpaceDefine::instance();
        d.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(d.spaceSel->currentIndex());
        state.PauseTiming();
        d.Cancel_Action();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_SpaceDefineOpen, default_space, "99020101")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SpaceDefineOpen, template_space, "22NANANA")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SpaceDefineOpen, own_parts, "99999999")->Unit(benchmark::kMillisecond);

}  // namespace
