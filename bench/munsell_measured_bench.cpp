// The Munsell window's measured side: the conversion of three measured
// conditions (spectrum to L*a*b* under C/2°, notation, patch, results table)
// and the text of "Save to file..." with a three-condition measurement.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "app/screens.h"
#include "bench_app.h"
#include "refdata/reference_loaders.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"
#include "tools/munsell/munsell_export_text.h"
#include "tools/munsell/munsell_window.h"

namespace {

struct MeasuredSetting {
    MeasuredSetting() {
        BenchApp::ensure();
        static const bool loaded = [] {
            Loaders::loadIlluminants();
            Loaders::loadSpaces();
            return Loaders::loadMunsell_HVC(
                std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "ColorDecks_R2.kzq");
        }();
        benchmark::DoNotOptimize(loaded);
        GlobalVariables::PrefOpenedWindows = ",Munsell";
        Screens::setOverride(std::vector<Screens::Screen>{{0, 0, 1440, 875}});
    }
    ~MeasuredSetting() {
        Screens::setOverride(std::nullopt);
        GlobalVariables::PrefOpenedWindows.clear();
    }
};

// Three conditions of a reddish sample, rising towards the long wavelengths.
void measure(Munsell& w) {
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t i = 0; i < 36; ++i) w.SPECTRUMin[k][i] = 0.05 + 0.02 * double(i) + 0.01 * double(k);
    w.Munsell_MeasCond = "M0M1M2";
}

void BM_MunsellInputThreeConditions(benchmark::State& state) {
    MeasuredSetting setting;
    Munsell& w = Munsell::instance();
    w.Show();
    measure(w);
    for (auto _ : state) {
        w.Munsell_input();
        benchmark::DoNotOptimize(w.HVCoutMx);
    }
    BenchApp::closeForGood(w);
}
BENCHMARK(BM_MunsellInputThreeConditions)->Unit(benchmark::kMicrosecond);

void BM_MunsellExportText(benchmark::State& state) {
    MeasuredSetting setting;
    Munsell& w = Munsell::instance();
    w.Show();
    measure(w);
    w.Munsell_input();
    const MunsellExport::Stamp stamp{"1.0", "2024-03-07", "09:05:00", 9, 5};
    for (auto _ : state) {
        const std::string text = MunsellExport::exportText(w.measuredSnapshot(), w.typedSnapshot(), stamp, "\n");
        benchmark::DoNotOptimize(text.data());
    }
    BenchApp::closeForGood(w);
}
BENCHMARK(BM_MunsellExportText)->Unit(benchmark::kMicrosecond);

}  // namespace
