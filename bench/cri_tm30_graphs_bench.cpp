// The CRI window's TM-30 pictures of one processed lamp: each builder
// drawing its picture (goal below 16 ms each, the 850 × 500 patch picture
// included) and one whole row's redraw with every graph of both editions
// (goal below 100 ms), offscreen.
#include <benchmark/benchmark.h>

#include "cri_bench_app.h"

#include <QApplication>
#include <cmath>

#include "app/screens.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"
#include "tools/cri/cri_window.h"
#include "tools/tool_windows.h"

namespace {

template <void (CRI::*Build)()>
void BM_TM30(benchmark::State& state) {
    CRI& w = CriBench::windowWithOneLamp();
    GlobalVariables::PrefCRI_ChromaScale = 100;  // the automatic spans do the most work
    GlobalVariables::PrefCRI_HueScale = 100;
    w.TM3015_ShowTypes->setChecked(true);
    for (auto _ : state) (w.*Build)();
}
#define TM30_BENCH(name) \
    BENCHMARK(BM_TM30<&CRI::Build_##name>)->Name("BM_CRI_TM30/" #name)->Unit(benchmark::kMicrosecond)
TM30_BENCH(Jab2CanvasBack);
TM30_BENCH(CVGcanvasBack);
TM30_BENCH(TM3015_PatchPict);
TM30_BENCH(TM3018_PatchPict);
TM30_BENCH(TM3015_JabPict);
TM30_BENCH(TM3018_JabPict);
TM30_BENCH(TM3015_BarPict);
TM30_BENCH(TM3018_BarPict);
TM30_BENCH(TM3015_BinBarPict);
TM30_BENCH(TM3018_BinBarPict);
TM30_BENCH(TM3015_ChromaPict);
TM30_BENCH(TM3018_ChromaPict);
TM30_BENCH(TM3015_HuePict);
TM30_BENCH(TM3018_HuePict);
TM30_BENCH(TM3015_CVGpict);
TM30_BENCH(TM3018_CVGpict);
TM30_BENCH(TM3015_RgRfPict);
TM30_BENCH(TM3018_RgRfPict);
BENCHMARK(BM_TM30<&CRI::displayGraphsUpdate>)->Name("BM_CRI_TM30/displayGraphsUpdate")->Unit(benchmark::kMillisecond);

}  // namespace
