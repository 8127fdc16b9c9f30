// The Metamerism Index window: both sides computed under three conditions
// (colorimetry, corrected sample, CII with four patch colours, differences
// and MI), one ambient illuminant derivation, one paint of the patch canvas,
// and building the window with its first show, offscreen.
#include <benchmark/benchmark.h>

#include "app/screens.h"
#include "bench_app.h"
#include "instruments/display/display_colour.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"
#include "app/widgets/list_box.h"
#include "tools/mi/mi_import_dialog.h"
#include "tools/mi/mi_model.h"
#include "tools/mi/mi_window.h"

namespace {

void ensureApplication() {
    BenchApp::ensure();
    Loaders::loadIlluminants();
}

// A reference and a sample that match under D50 only roughly.
MiModel::Data pair() {
    MiModel::Data d;
    for (int side = 0; side < 2; ++side)
        for (int c = 0; c < 3; ++c)
            for (int j = 0; j < 36; ++j)
                d.spectrum[side][c][j] = 0.4 + (side == 0 ? 0.2 * (j < 12) : 0.15 * (j > 24)) + 0.02 * c;
    return d;
}

void BM_MiBothSidesThreeConditions(benchmark::State& state) {
    ensureApplication();
    DisplayColour display;
    display.refresh(0, 0, 580, 540);
    const MiModel::PatchConverter look = [&display] {
        const DisplayColour::PatchLook l = display.patchLook();
        return MiModel::PatchLook{l.colour, l.mark, l.markColour};
    };
    MiModel::Data d = pair();
    MiModel::Settings s;
    s.formulaRow = 6;
    for (auto _ : state) {
        MiModel::MI_input(d, 0, s, look);
        MiModel::MI_input(d, 1, s, look);
        benchmark::DoNotOptimize(d.MI_value);
    }
}
BENCHMARK(BM_MiBothSidesThreeConditions)->Unit(benchmark::kMicrosecond);

void BM_MiAmbientCompute(benchmark::State& state) {
    ensureApplication();
    MiModel::Data d;
    for (int j = 0; j < 36; ++j) GlobalVariables::spectrumVector[j] = 0.5 + 0.01 * j;  // a warm light
    for (auto _ : state) {
        benchmark::DoNotOptimize(MiModel::MI_AMBIENTcompute(d, 0));
    }
}
BENCHMARK(BM_MiAmbientCompute)->Unit(benchmark::kMicrosecond);

struct Setting {
    Setting() {
        ensureApplication();
        GlobalVariables::PrefOpenedWindows = ",MI";  // no cascade against other windows
        Screens::setOverride(std::vector<Screens::Screen>{{0, 0, 1440, 875}});
    }
    ~Setting() {
        Screens::setOverride(std::nullopt);
        GlobalVariables::PrefOpenedWindows.clear();
    }
};

void BM_MiPatchCanvasPaint(benchmark::State& state) {
    Setting setting;
    MI& w = MI::instance();
    w.Show();
    w.data.spectrum = pair().spectrum;
    w.MI_input(0);
    w.MI_input(1);
    for (auto _ : state) {
        const QPixmap shown = w.MI_Canvas->grab();
        benchmark::DoNotOptimize(shown.cacheKey());
    }
    BenchApp::closeForGood(w);
}
BENCHMARK(BM_MiPatchCanvasPaint)->Unit(benchmark::kMillisecond);

void BM_MiWindowConstructionAndFirstShow(benchmark::State& state) {
    Setting setting;
    for (auto _ : state) {
        MI& w = MI::instance();
        w.Show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w.lastMI_side());
        state.PauseTiming();
        BenchApp::closeForGood(w);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MiWindowConstructionAndFirstShow)->Unit(benchmark::kMillisecond);

// The spectrum selection dialog over a file of many spectra: its list of
// 10,000 rows built (the goal: linear, well below a second).
void BM_MiImportDialogOfManySpectra(benchmark::State& state) {
    Setting setting;
    MI& w = MI::instance();
    const auto n = static_cast<std::size_t>(state.range(0));
    GlobalVariables::Sample_spectrumArray = Array2D<double>(36, n, 0.5);
    GlobalVariables::Sample_NameArray.assign(n, "patch");
    for (auto _ : state) {
        MIimport dialog(w);
        benchmark::DoNotOptimize(dialog.SampleSelect->ListCount());
    }
    BenchApp::closeForGood(w);
}
BENCHMARK(BM_MiImportDialogOfManySpectra)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
