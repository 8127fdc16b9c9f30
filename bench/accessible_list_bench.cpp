// A load into a list that a client of the accessibility bus has read: the
// CRI window holding 10,000 lamps, every child of its "Lamps" table asked
// for once (what a tree-walking client or an inspector does), then the
// same 10,000-lamp file loaded again by the Load button, against the same
// load with nothing read. The goal: within 1.2 times the load without the
// read.
#include <benchmark/benchmark.h>

#include "cri_bench_app.h"

#include <QAccessible>
#include <QCoreApplication>
#include <filesystem>
#include <fstream>

#include "app/widgets/list_box.h"
#include "platform/message_service.h"
#include "support/accessibility_on.h"
#include "support/temp_files.h"

namespace {

void BM_CRILoadAfterEveryCellWasRead(benchmark::State& state) {
    CRI& w = CriBench::windowWithOneLamp();
    const bool read = state.range(1) != 0;
    const int n = static_cast<int>(state.range(0));
    state.SetLabel(read ? "every cell read before" : "nothing read");
    const TestSupport::AccessibilityOn on([](QAccessibleEvent*) {});
    const TestSupport::TempDir dir;
    const std::filesystem::path file = CriBench::writeLamps(dir, n);
    long long children = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!CriBench::loadLamps(w, n)) return state.SkipWithError("the first lamps were not all loaded");
        w.show();
        QCoreApplication::processEvents();
        if (read) {
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w.MeasList);
            children = list->childCount();
            for (int i = 0; i < children; ++i) benchmark::DoNotOptimize(list->child(i)->text(QAccessible::Name));
        }
        Messages::Recorder answers;
        answers.queue(Messages::Answer(0, file.string()));  // the open dialog
        state.ResumeTiming();
        w.CRI_loadData_Action();
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (w.SAMPLES_Number != 2 * n || answers.texts().size() != 0) return state.SkipWithError("the lamps were not all loaded");
        state.ResumeTiming();
    }
    state.counters["children_read"] = double(children);
}
BENCHMARK(BM_CRILoadAfterEveryCellWasRead)
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
