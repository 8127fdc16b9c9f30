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
#include "platform/number_format.h"
#include "state/GlobalVariables.h"
#include "support/temp_files.h"

namespace {

// A CGATS file of n spectra (10 nm), black bodies from 2700 K upwards, each
// scaled to 0.9 at 560 nm so that no percentage question comes up.
std::string manyLamps(int n) {
    std::string text = "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID SAMPLE_NAME";
    for (int nm = 380; nm <= 730; nm += 10) text += " nm" + std::to_string(nm);
    text += "\nEND_DATA_FORMAT\nBEGIN_DATA\n";
    for (int k = 0; k < n; ++k) {
        const CRIProcessing::Spectrum5nm lamp = TestLamps::blackBody(2700 + 4.0 * k);
        const double scale = 0.9 / lamp[36];
        text += std::to_string(k + 1) + " Lamp" + std::to_string(k + 1);
        for (std::size_t i = 0; i < lamp.size(); i += 2) text += " " + Text::formatMask(lamp[i] * scale, "#.00000");
        text += "\n";
    }
    return text + "END_DATA\n";
}

void BM_CRILoadManySpectra(benchmark::State& state) {
    CRI& w = CriBench::windowWithOneLamp();
    TestLamps::loadCriTables();
    const int n = static_cast<int>(state.range(0));
    const TestSupport::TempDir dir;
    const std::filesystem::path file = dir / "lamps.txt";
    std::ofstream(file) << manyLamps(n);
    for (auto _ : state) {
        state.PauseTiming();
        w.MeasList->DeleteAllRows();
        w.SAMPLES_Number = 0;
        w.SAMPLES_spectrum5nm.resize(71, 1);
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
