// The "Custom RGB space" dialog's two diagrams, each rebuilt whole on every
// paint (picture, axes, legend, plot); the goal is below 16 ms a paint. The
// custom illuminant's whites are recomputed on every temperature keystroke.
#include <benchmark/benchmark.h>

#include "bench_app.h"
#include "refdata/reference_loaders.h"
#include "state/GlobalVariables.h"
#include "tools/customspace/space_define.h"
#include "tools/customspace/white_points.h"

namespace {

CustomSpace::SpaceDefine& openDialog(long long overlay) {
    BenchApp::ensure();
    using namespace GlobalVariables;
    Custom_SpaceCode = "99020101";
    Custom_SpaceName = "Adobe D50 g18";
    Custom_IlluminantStr = {"D50", "Daylight, used for Color Rendering, 5000 K *"};
    Custom_Illuminant = {0.345666841, 0.35848671, 0.295846449};
    Custom_primaries = {{{0.64, 0.33, 0.03}, {0.21, 0.71, 0.08}, {0.15, 0.06, 0.79}}};
    Custom_gamma = {0.055, 0.416666666666667, 0.0031308, 12.92, 0.454545454545455};
    Loaders::loadIlluminants();
    Loaders::loadSpaces();
    Loaders::loadCIE1931();
    Loaders::loadMiscData();
    graphicData = overlay;
    auto& d = CustomSpace::SpaceDefine::instance();
    d.TemplateSel->setListIndex(d.TemplateSel->findText("sRGB"));
    return d;
}

void BM_CustomSpaceCIEDiagram(benchmark::State& state) {
    auto& d = openDialog(state.range(0));
    for (auto _ : state) {
        d.drawCIEaxes();
        d.drawCIElegend();
        d.drawCIE();
        benchmark::DoNotOptimize(d.CIEpict.constBits());
    }
    d.Cancel_Action();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
// No overlay, the ColorChecker, a CMYK gamut and the Planckian locus.
BENCHMARK(BM_CustomSpaceCIEDiagram)->Arg(0)->Arg(2)->Arg(5)->Arg(12)->Unit(benchmark::kMillisecond);

void BM_CustomSpaceGammaDiagram(benchmark::State& state) {
    auto& d = openDialog(0);
    d.gammaDisplay->setListIndex(2);  // "Simple and detailed": every curve and dot
    for (auto _ : state) {
        d.drawGammaAxes();
        d.drawGammaLegend();
        d.drawGamma();
        benchmark::DoNotOptimize(d.GammaPict.constBits());
    }
    d.Cancel_Action();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_CustomSpaceGammaDiagram)->Unit(benchmark::kMillisecond);

void BM_CustomIlluminantWhites(benchmark::State& state) {
    double T = 1000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CustomSpace::blackbodyWhite(T));
        benchmark::DoNotOptimize(CustomSpace::daylightWhite(4000 + T / 5));
        T = T < 99000 ? T + 997 : 1000;
    }
}
BENCHMARK(BM_CustomIlluminantWhites);

}  // namespace
