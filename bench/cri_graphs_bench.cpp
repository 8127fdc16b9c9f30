// The CRI window's graphs of one processed lamp: each builder drawing its
// picture (goal below 16 ms per graph) and the patch colours of one row
// through the display transforms (goal below 5 ms), offscreen.
#include <benchmark/benchmark.h>

#include "cri_bench_app.h"

#include <QApplication>
#include <QByteArray>
#include <clocale>
#include <cmath>

#include "app/app.h"
#include "app/screens.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"
#include "tools/cri/cri_window.h"
#include "tools/tool_windows.h"
#include "support/black_body_lamp.h"

namespace {

// The window holding one lamp (a warm blackbody-like spectrum).
CRI& windowWithALamp() {
    if (CRI* w = CRI::existing(); w && w->SAMPLES_Number > 0) return *w;
    CriBench::ensureApp();
    Tools::install();
    Loaders::loadIlluminants();
    Loaders::load_CCTuv();
    GlobalVariables::PrefOpenedWindows = ",CRI";
    Screens::setOverride(std::vector<Screens::Screen>{{0, 0, 1440, 875}});
    CRI& w = CRI::instance();
    QCoreApplication::processEvents();
    const CRIProcessing::Spectrum5nm lamp = TestLamps::blackBody(3000, 1e-16);
    for (std::size_t i = 0; i < lamp.size(); ++i) w.SAMPLES_spectrum5nm(i, 0) = lamp[i];
    w.input_PROCESS(0);
    w.appendRow("Lamp");
    w.displayUpdate();
    return w;
}

template <void (CRI::*Build)()>
void BM_Graph(benchmark::State& state) {
    CRI& w = windowWithALamp();
    for (auto _ : state) (w.*Build)();
}
BENCHMARK(BM_Graph<&CRI::Build_spectrumPict>)->Name("BM_CRI/spectrumPict")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Graph<&CRI::Build_LabCanvasBack>)->Name("BM_CRI/LabCanvasBack")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Graph<&CRI::Build_JabCanvasBack>)->Name("BM_CRI/JabCanvasBack")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Graph<&CRI::Build_CRI_LabPict>)->Name("BM_CRI/CRI_LabPict")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Graph<&CRI::Build_CQS_LabPict>)->Name("BM_CRI/CQS_LabPict")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Graph<&CRI::Build_CRI2012_JabPict>)->Name("BM_CRI/CRI2012_JabPict")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Graph<&CRI::Build_CRI_PatchPict>)->Name("BM_CRI/CRI_PatchPict")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Graph<&CRI::Build_CQS_PatchPict>)->Name("BM_CRI/CQS_PatchPict")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Graph<&CRI::Build_CRI2012_PatchPict>)->Name("BM_CRI/CRI2012_PatchPict")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Graph<&CRI::Build_CRI_BarPict>)->Name("BM_CRI/CRI_BarPict")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Graph<&CRI::Build_CQS_BarPict>)->Name("BM_CRI/CQS_BarPict")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Graph<&CRI::Build_CRI2012_BarPict>)->Name("BM_CRI/CRI2012_BarPict")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Graph<&CRI::displayRGB>)->Name("BM_CRI/displayRGB")->Unit(benchmark::kMicrosecond);

}  // namespace
