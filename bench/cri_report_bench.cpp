// The TM-30-20 report pictures of one processed lamp: each report panel
// drawn at 150 dpi (goal below 16 ms each) and the full page composed at
// 300 dpi from its panels, without encoding (goal below 250 ms), offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>

#include "app/screens.h"
#include "cri_bench_app.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"
#include "tools/cri/cri_report_pages.h"
#include "tools/cri/cri_window.h"
#include "tools/tool_windows.h"

namespace {

template <void (CRI::*Build)()>
void BM_ReportPanel(benchmark::State& state) {
    CRI& w = CriBench::windowWithOneLamp();
    GlobalVariables::PrefCRI_RptResolution = 150;
    GlobalVariables::PrefCRI_ChromaScale = 100;  // the automatic ranges do the most work
    GlobalVariables::PrefCRI_HueScale = 100;
    for (auto _ : state) (w.*Build)();
}
#define REPORT_PANEL(name) \
    BENCHMARK(BM_ReportPanel<&CRI::Build_##name>)->Name("BM_CRI_Report150/" #name)->Unit(benchmark::kMillisecond)
REPORT_PANEL(TM3018_spectrumPictRPT);
REPORT_PANEL(TM3018_CVGpictRPT);
REPORT_PANEL(TM3018_ChromaPictRPT);
REPORT_PANEL(TM3018_HuePictRPT);
REPORT_PANEL(TM3018_BinBarPictRPT);
REPORT_PANEL(TM3018_BarPictRPT);
REPORT_PANEL(TM3018_xyuvDataRPT);
REPORT_PANEL(TM3018_CRIdataRPT);

void BM_FullPage300(benchmark::State& state) {
    CRI& w = CriBench::windowWithOneLamp();
    GlobalVariables::PrefCRI_RptResolution = 300;
    TM30Report::PageTexts texts;
    texts.source = "Lamp";
    texts.notes = "A note long enough to wrap onto a second line of the notes block of the page.";
    texts.version = "Velquor 0.1.0";
    for (auto _ : state) {
        w.Build_TM3018_spectrumPictRPT();
        w.Build_TM3018_CVGpictRPT();
        w.Build_TM3018_ChromaPictRPT();
        w.Build_TM3018_HuePictRPT();
        w.Build_TM3018_BinBarPictRPT();
        w.Build_TM3018_BarPictRPT();
        w.Build_TM3018_xyuvDataRPT();
        w.Build_TM3018_CRIdataRPT();
        const TM30Report::FullPanels panels{w.TM3018_spectrumPictRPT, w.TM3018_CVGpictRPT, w.TM3018_ChromaPictRPT,
                                            w.TM3018_HuePictRPT,      w.TM3018_BinBarPictRPT, w.TM3018_BarPictRPT,
                                            w.TM3018_xyuvPictRPT,     w.TM3018_CRIdataRPT};
        benchmark::DoNotOptimize(TM30Report::composeFull(300, texts, panels));
    }
}
BENCHMARK(BM_FullPage300)->Name("BM_CRI_Report300/FullPage")->Unit(benchmark::kMillisecond);

}  // namespace
