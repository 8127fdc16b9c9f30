// The reference table dialogs: building one with its Open handling (pop-ups
// filled, the table computed) and showing it the first time, offscreen; the
// dialog is then closed, which destroys it, so each round builds it anew.
#include <benchmark/benchmark.h>

#include "bench_app.h"
#include "dialogs/cat_data.h"
#include "dialogs/illuminant_data.h"
#include "dialogs/rgb2xyz_data.h"
#include "dialogs/space_data.h"
#include "refdata/reference_loaders.h"

namespace {

template <class Dialog>
void BM_ReferenceDialogConstructionAndFirstShow(benchmark::State& state) {
    BenchApp::ensure();
    static const bool loaded = [] {
        Loaders::loadIlluminants();
        Loaders::loadSpaces();
        Loaders::loadDefaultModes();
        return true;
    }();
    benchmark::DoNotOptimize(loaded);
    for (auto _ : state) {
        Dialog& d = Dialog::instance();
        d.show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        d.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK_TEMPLATE(BM_ReferenceDialogConstructionAndFirstShow, ReferenceTables::CATdata)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ReferenceDialogConstructionAndFirstShow, ReferenceTables::IlluminantData)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ReferenceDialogConstructionAndFirstShow, ReferenceTables::RGB2XYZdata)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ReferenceDialogConstructionAndFirstShow, ReferenceTables::SpaceData)->Unit(benchmark::kMillisecond);

}  // namespace
