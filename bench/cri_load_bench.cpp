// Loading a file of many lamp spectra into the CRI window by its Load
// button: black-body spectra at 10 nm read, processed, listed and the
// window redrawn. The goals: below 1 s for 1,000 and below 3 s for 10,000,
// the cost growing in proportion to the number of spectra.
#include <benchmark/benchmark.h>

#include "cri_bench_app.h"

#include <QCoreApplication>
#include <filesystem>
#include <fstream>

#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "support/temp_files.h"

namespace {

void BM_CRILoadManySpectra(benchmark::State& state) {
    CRI& w = CriBench::windowWithOneLamp();
    TestLamps::loadCriTables();
    const int n = static_cast<int>(state.range(0));
    const TestSupport::TempDir dir;
    const std::filesystem::path file = CriBench::writeLamps(dir, n);
    for (auto _ : state) {
        state.PauseTiming();
        CriBench::emptyList(w);
        Messages::Recorder answers;
        answers.queue(Messages::Answer(0, file.string()));  // the open dialog
        state.ResumeTiming();
        w.CRI_loadData_Action();
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (w.SAMPLES_Number != n || answers.texts().size() != 0) state.SkipWithError("the lamps were not all loaded");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CRILoadManySpectra)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
