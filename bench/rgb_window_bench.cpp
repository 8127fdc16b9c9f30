// The RGB vs RGB window: building it from its control tables, running the
// controls' and the window's Open handling and showing it the first time,
// offscreen; the window is then closed for good so the next round builds
// it anew.
#include <benchmark/benchmark.h>


#include "bench_app.h"
#include "app/shared_services.h"
#include "app/screens.h"
#include "app/window_registry.h"
#include "platform/lcms/display_transforms.h"
#include "state/GlobalVariables.h"
#include "tools/rgb/window1.h"

namespace {

void BM_RgbWindowConstructionAndFirstShow(benchmark::State& state) {
    BenchApp::ensure();
    namespace GV = GlobalVariables;
    GV::SystemMetrics();
    GV::setLayoutValues(0);
    GV::PrefOpenedWindows = ",Window1";  // no cascade against other windows
    Screens::setOverride(std::vector<Screens::Screen>{{0, 0, 1440, 875}});
    for (auto _ : state) {
        GV::SM_WinHsize = 0;
        GV::SM_WinVsize = 0;
        Window1& w = Window1::instance();
        w.Show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w.controls().size());
        state.PauseTiming();
        BenchApp::closeForGood(w);
        state.ResumeTiming();
    }
    Screens::setOverride(std::nullopt);
    GV::PrefOpenedWindows.clear();
}
BENCHMARK(BM_RgbWindowConstructionAndFirstShow)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The part of the window's opening that Little CMS takes: the colour and the
// gamut-check transforms for an sRGB display, once for the first window on a
// display (Cold: every round a profile of other content, here another
// gamma) and for every later one (the pair kept by profile content).
void BM_DisplayTransformsForSRGB(benchmark::State& state) {
    const LCMS2ProfileMBS srgb = LCMS2ProfileMBS::CreateSRGBProfile();
    for (auto _ : state) {
        Lcms::DisplayTransforms t = Lcms::makeDisplayTransforms(srgb);
        benchmark::DoNotOptimize(t.alarm.isValid());
    }
}
void BM_DisplayTransformsCold(benchmark::State& state) {
    double gamma = 1.5;
    for (auto _ : state) {
        state.PauseTiming();
        gamma += 1e-6;
        cmsCIExyY white{0.3127, 0.3290, 1.0};
        cmsCIExyYTRIPLE primaries{{0.64, 0.33, 1.0}, {0.30, 0.60, 1.0}, {0.15, 0.06, 1.0}};
        cmsToneCurve* curve = cmsBuildGamma(nullptr, gamma);
        cmsToneCurve* curves[3] = {curve, curve, curve};
        const LCMS2ProfileMBS display(cmsCreateRGBProfile(&white, &primaries, curves));
        cmsFreeToneCurve(curve);
        state.ResumeTiming();
        Lcms::DisplayTransforms t = Lcms::makeDisplayTransforms(display);
        benchmark::DoNotOptimize(t.alarm.isValid());
    }
}
BENCHMARK(BM_DisplayTransformsCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DisplayTransformsForSRGB)->Unit(benchmark::kMillisecond);

}  // namespace

#include "refdata/reference_loaders.h"

namespace {

// One side conversion as every slider step or GO runs it, in Convert mode
// with the carry-over into the other side's space (sRGB into Adobe RGB):
// rgbSUB (Arg 0) and LabSUB from the side's three boxes (Arg 1).
void BM_RgbSideConversion(benchmark::State& state) {
    BenchApp::ensure();
    namespace GV = GlobalVariables;
    Loaders::loadIlluminants();
    Loaders::loadSpaces();
    GV::space1ID = 22;
    GV::space2ID = 1;
    Loaders::loadDefaultModes();
    GV::PrefRGBvsRGB_clipXYZ = "1";
    GV::PrefOpenedWindows = ",Window1";
    Screens::setOverride(std::vector<Screens::Screen>{{0, 0, 1440, 875}});
    Window1& w = Window1::instance();
    const bool lab = state.range(0) == 1;
    if (lab) {
        w.Sp1LabIn->setValue(true);
        w.LabBox[0]->setText("50.0");
        w.LabBox[1]->setText("20.0");
        w.LabBox[2]->setText("-30.0");
    }
    GV::GUImode = 1;
    double r = 10;
    for (auto _ : state) {
        GV::spRGB[0][0] = r;
        GV::spRGB[0][1] = 128;
        GV::spRGB[0][2] = 40;
        r = r > 250 ? 10 : r + 1;
        GV::SPindex = 0;
        if (lab) w.LabSUB();
        else w.rgbSUB();
        benchmark::DoNotOptimize(GV::Lab[1][0]);
    }
    GV::GUImode = 0;
    BenchApp::closeForGood(w);
    Screens::setOverride(std::nullopt);
    GV::PrefOpenedWindows.clear();
}
BENCHMARK(BM_RgbSideConversion)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
