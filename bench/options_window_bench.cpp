// The preferences window: building it with every opening handler and its
// first show, which the user waits for after the Preferences command (goal
// below 150 ms), and one tick of its display profile watch with two screens
// and nothing changed, which runs every 200 ms while it is open (goal below
// 2 ms).
#include <benchmark/benchmark.h>

#include "bench_app.h"
#include "dialogs/options/options.h"
#include "instruments/display/display_profile.h"
#include "platform/lcms/lcms2_mbs.h"
#include "state/GlobalVariables.h"

namespace {

void twoScreens() {
    static const std::vector<std::uint8_t> srgb = LCMS2ProfileMBS::CreateSRGBProfile().SaveProfileToMemory();
    DisplayProfile::setSource([] {
        return std::vector<DisplayProfile::Screen>{{0, 0, 1440, 875, srgb}, {1440, 0, 1920, 1080, std::nullopt}};
    });
}

void BM_OptionsOpen(benchmark::State& state) {
    BenchApp::ensure();
    twoScreens();
    GlobalVariables::DeltaPad = 0.2;
    GlobalVariables::DeltaExtent = 22;
    for (auto _ : state) {
        Options& o = Options::instance();
        o.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(o.LChPadScroll[1]->Value());
        state.PauseTiming();
        o.close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    DisplayProfile::setSource({});
}
BENCHMARK(BM_OptionsOpen)->Unit(benchmark::kMillisecond);

void BM_OptionsWatchTick(benchmark::State& state) {
    BenchApp::ensure();
    twoScreens();
    Options& o = Options::instance();
    o.ProfileCheckTimer.stop();
    o.ProfileCheckTimer_Action();  // the first tick is a change; the rest are not
    for (auto _ : state) {
        o.ProfileCheckTimer_Action();
        benchmark::DoNotOptimize(o.ProfileListBox->rowCount());
    }
    o.close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DisplayProfile::setSource({});
}
BENCHMARK(BM_OptionsWatchTick)->Unit(benchmark::kMicrosecond);

}  // namespace
