// The Munsell window: one notation converted to L*a*b* over the renotation
// table, the table built from the renotation rows, one keystroke in an HVC
// box with its nested conversions, the four patches painted, and building
// the window with its first show, offscreen.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPixmap>

#include "app/screens.h"
#include "bench_app.h"
#include "colour/munsell_notation.h"
#include "refdata/reference_loaders.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"
#include "tools/munsell/munsell_window.h"

namespace {

void ensureData() {
    BenchApp::ensure();
    static const bool loaded = [] {
        Loaders::loadIlluminants();
        Loaders::loadSpaces();
        return Loaders::loadMunsell_HVC(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) /
                                        "ColorDecks_R2.kzq");
    }();
    benchmark::DoNotOptimize(loaded);
}

struct Setting {
    Setting() {
        ensureData();
        GlobalVariables::PrefOpenedWindows = ",Munsell";  // no cascade against other windows
        Screens::setOverride(std::vector<Screens::Screen>{{0, 0, 1440, 875}});
    }
    ~Setting() {
        Screens::setOverride(std::nullopt);
        GlobalVariables::PrefOpenedWindows.clear();
    }
};

void BM_Munsell_HVC2Lab(benchmark::State& state) {
    ensureData();
    const auto table = Colour::MunsellNotation::reorder(GlobalVariables::HVC_Data);
    double hue = 0.3;
    for (auto _ : state) {
        hue = hue > 9.5 ? 0.3 : hue + 0.7;  // between pages, between value groups
        const auto r = Colour::MunsellNotation::toLab(table, 7, hue, 4.6, 7.3, "1");
        benchmark::DoNotOptimize(r.lab);
    }
}
BENCHMARK(BM_Munsell_HVC2Lab)->Unit(benchmark::kMicrosecond);

void BM_Munsell_ReorderHVC(benchmark::State& state) {
    ensureData();
    for (auto _ : state) {
        const auto table = Colour::MunsellNotation::reorder(GlobalVariables::HVC_Data);
        benchmark::DoNotOptimize(table.start);
    }
}
BENCHMARK(BM_Munsell_ReorderHVC)->Unit(benchmark::kMillisecond);

void BM_MunsellHVCKeystroke(benchmark::State& state) {
    Setting setting;
    Munsell& w = Munsell::instance();
    w.Show();
    w.AutoInputBox[0]->setValue(true);
    w.AutoInputBox[1]->setValue(true);  // every conversion the keystroke can start
    bool odd = false;
    for (auto _ : state) {
        odd = !odd;
        w.HVCbox[2]->setText(odd ? QStringLiteral("7.3") : QStringLiteral("7.4"));
        benchmark::DoNotOptimize(w.HVCin[2]);
    }
    BenchApp::closeForGood(w);
}
BENCHMARK(BM_MunsellHVCKeystroke)->Unit(benchmark::kMicrosecond);

void BM_MunsellPatchesPaint(benchmark::State& state) {
    Setting setting;
    Munsell& w = Munsell::instance();
    w.Show();
    for (auto _ : state) {
        for (Canvas* c : {w.PatchCanvas, w.PatchCanvas1, w.PatchCanvas2, w.PatchCanvas3}) {
            const QPixmap shown = c->grab();
            benchmark::DoNotOptimize(shown.cacheKey());
        }
    }
    BenchApp::closeForGood(w);
}
BENCHMARK(BM_MunsellPatchesPaint)->Unit(benchmark::kMillisecond);

void BM_MunsellWindowConstructionAndFirstShow(benchmark::State& state) {
    Setting setting;
    for (auto _ : state) {
        Munsell& w = Munsell::instance();
        w.Show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w.HVCin);
        state.PauseTiming();
        BenchApp::closeForGood(w);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MunsellWindowConstructionAndFirstShow)->Unit(benchmark::kMillisecond);

}  // namespace
