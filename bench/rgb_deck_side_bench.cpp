// The RGB vs RGB window's deck side: one L*C*h pad search over the largest
// shipped deck (the Munsell renotation deck, side 1's Compare deck in the
// shipped database) under CIEDE2000, and one paint of the strip, the seven
// pad cells and the seven list rows.
#include <benchmark/benchmark.h>

#include "bench_app.h"
#include "refdata/colour_decks.h"
#include "refdata/reference_loaders.h"
#include "tools/rgb/deck_loading.h"
#include "tools/rgb/window1.h"

namespace {

// The window with side 1 showing the largest deck; false when it is missing.
bool deckWindow() {
    using namespace GlobalVariables;
    BenchApp::ensure();
    static const bool loaded = [] {
        const auto file = Decks::applicationFolder() / Decks::kDatabaseName;
        if (!Loaders::loadDeckNames(file)) return false;
        Loaders::loadIlluminants();
        Deck1illuminant = 3;
        PrefRGBvsRGB_clipXYZ = "1";
        return RgbDecks::loadCompare(0, file, {}).ok;
    }();
    if (!loaded) return false;
    Window1& w = Window1::instance();
    w.Show();
    GUImode = 0;
    space1mode = 1;
    D1_LchPick = Integer(D1_Compare.cols() / 2);
    DeltaPad = 0.2;
    DeltaExtent = 22;
    return true;
}

void BM_PadSearchLargestDeckCiede2000(benchmark::State& state) {
    if (!deckWindow()) {
        state.SkipWithError("no deck");
        return;
    }
    GlobalVariables::PrefRGBvsRGB_DeltaEmode = 12;
    Window1& w = Window1::instance();
    const auto pick = GlobalVariables::D1_LchPick;
    for (auto _ : state) {
        GlobalVariables::D1_LchPick = pick;
        w.D1LchSort();
        benchmark::DoNotOptimize(GlobalVariables::D1PadIndex);
    }
    state.counters["chips"] = double(GlobalVariables::D1_Compare.cols());
}
BENCHMARK(BM_PadSearchLargestDeckCiede2000)->Unit(benchmark::kMillisecond);

void BM_StripPadAndListPainted(benchmark::State& state) {
    if (!deckWindow()) {
        state.SkipWithError("no deck");
        return;
    }
    Window1& w = Window1::instance();
    w.recalcLeft();
    GlobalVariables::D1_ListPick = GlobalVariables::D1_LchPick;
    w.D1ListSort();
    for (auto _ : state) {
        benchmark::DoNotOptimize(w.D1deckStrip[0]->grab());
        for (int k = 0; k < 7; ++k) {
            benchmark::DoNotOptimize(w.D1PadCan[k]->grab());
            benchmark::DoNotOptimize(w.D1PatchCan[k]->grab());
        }
    }
}
BENCHMARK(BM_StripPadAndListPainted)->Unit(benchmark::kMillisecond);

}  // namespace
