// The RereRadod window: one side's computation (four L*a*b* rows, FI, FMI
// and four patch colours through the display transforms), one paint of the
// patch canvas, and building the window with its first show, offscreen.
#include <benchmark/benchmark.h>


#include "bench_app.h"
#include "app/screens.h"
#include "colour/chromatic_adaptation.h"
#include "colour/display_colour.h"
#include "instruments/display/display_colour.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"
#include "tools/rereradod/fc_model.h"
#include "tools/rereradod/fc_window.h"

namespace {

void ensureApplication() {
    BenchApp::ensure();
    Loaders::loadIlluminants();
}

// Spectra of a brightened paper: a bump in the blue under M0 and M1.
FcModel::Data sample() {
    FcModel::Data d;
    for (int side = 0; side < 2; ++side)
        for (int c = 0; c < 3; ++c)
            for (int j = 0; j < 36; ++j)
                d.spectrum[3 * side + c][j] = 0.8 + (c < 2 && j > 4 && j < 12 ? 0.1 * (2 - c) : 0.0) - 0.05 * side;
    return d;
}

void BM_FcOneSideComputation(benchmark::State& state) {
    ensureApplication();
    DisplayColour display;
    display.refresh(0, 0, 580, 540);
    FcModel::Data d = sample();
    for (int k = 0; k < 4; ++k) FcModel::computeRow(d, 0, k, 2);
    d.measured = {true, true};
    for (auto _ : state) {
        for (int k = 0; k < 4; ++k) {
            FcModel::computeRow(d, 1, k, 2);
            GlobalVariables::CAT_makeST(FcModel::illuminantOf(k), "D50", 2, true);
            GlobalVariables::XYZ2RGBprime_Display(display.transforms().colour, display.transforms().alarm);
            d.patchColor[4 + k] = (unsigned(DisplayColour::channel(GlobalVariables::RGBprime[0])) << 16) |
                                  (unsigned(DisplayColour::channel(GlobalVariables::RGBprime[1])) << 8) |
                                  unsigned(DisplayColour::channel(GlobalVariables::RGBprime[2]));
        }
        FcModel::computeFI(d, 6);
        FcModel::computeFMI(d);
        benchmark::DoNotOptimize(d.FMIvalue);
    }
}
BENCHMARK(BM_FcOneSideComputation)->Unit(benchmark::kMicrosecond);

struct Setting {
    Setting() {
        ensureApplication();
        GlobalVariables::PrefOpenedWindows = ",FC";  // no cascade against other windows
        Screens::setOverride(std::vector<Screens::Screen>{{0, 0, 1440, 875}});
    }
    ~Setting() {
        Screens::setOverride(std::nullopt);
        GlobalVariables::PrefOpenedWindows.clear();
    }
};

void BM_FcPatchCanvasPaint(benchmark::State& state) {
    Setting setting;
    FC& w = FC::instance();
    w.Show();
    w.data.spectrum = sample().spectrum;
    w.FC_input(0);
    w.FC_input(1);
    for (auto _ : state) {
        // The canvas's paint event, rendered as the screen would receive it.
        const QPixmap shown = w.FC_Canvas->grab();
        benchmark::DoNotOptimize(shown.cacheKey());
    }
    BenchApp::closeForGood(w);
}
BENCHMARK(BM_FcPatchCanvasPaint)->Unit(benchmark::kMillisecond);

void BM_FcWindowConstructionAndFirstShow(benchmark::State& state) {
    Setting setting;
    for (auto _ : state) {
        FC& w = FC::instance();
        w.Show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w.lastFC_side());
        state.PauseTiming();
        BenchApp::closeForGood(w);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FcWindowConstructionAndFirstShow)->Unit(benchmark::kMillisecond);

}  // namespace
