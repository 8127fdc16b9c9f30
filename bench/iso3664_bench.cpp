// The ISO 3664 window: one booth reading processed into the store (CCT,
// u'v', CIE 13.3 and ISO 23603, with the pairs file when one is installed),
// and building the window with its controls and opening it, offscreen; the
// window is then closed for good so the next round builds it anew.
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/screens.h"
#include "bench_app.h"
#include "colour/iso/iso23603_pairs.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"
#include "tools/iso3664/iso3664_processing.h"
#include "tools/iso3664/iso3664_window.h"

namespace {

namespace GV = GlobalVariables;

// A smooth daylight-like lamp of some 2000 lux.
ISO3664Model::Spectrum10nm lamp() {
    ISO3664Model::Spectrum10nm s{};
    for (int i = 0; i < 36; ++i) s[static_cast<std::size_t>(i)] = 300 + 100 * std::sin(i / 5.0);
    return s;
}

void BM_ISO3664BoothReading(benchmark::State& state) {
    Loaders::loadIlluminants();
    Loaders::load_CCTuv();
    state.SetLabel(Colour::loadISO23603Pairs() ? "with pairs" : "without pairs file");
    ISO3664Model::Store store;
    const ISO3664Model::ReadingContext context;
    const auto s = lamp();
    for (auto _ : state) benchmark::DoNotOptimize(ISO3664Model::process(store, context, s));
}
BENCHMARK(BM_ISO3664BoothReading)->Unit(benchmark::kMicrosecond);

void BM_ISO3664WindowConstructionAndFirstShow(benchmark::State& state) {
    BenchApp::ensure();
    GV::ST_GUI_ISO = "312060120601206009";
    GV::PrefOpenedWindows = ",ISO3664";  // no cascade against other windows
    Screens::setOverride(std::vector<Screens::Screen>{{0, 0, 1440, 875}});
    for (auto _ : state) {
        ISO3664& w = ISO3664::instance();
        w.Show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w.store.ISO_test);
        state.PauseTiming();
        BenchApp::closeForGood(w);
        state.ResumeTiming();
    }
    Screens::setOverride(std::nullopt);
    GV::PrefOpenedWindows.clear();
}
BENCHMARK(BM_ISO3664WindowConstructionAndFirstShow)->Unit(benchmark::kMillisecond);

}  // namespace
