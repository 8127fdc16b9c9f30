// The Density tool's calculator: one computation per test (a measurement
// and its average row over five complete measurements), and the rebuilding
// of both data sets from their spectra (five tests, five measurements, every
// patch), without patch colours and, in the window, with them.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_app.h"
#include "state/loaders.h"
#include "tools/density/density_compute.h"
#include "tools/density/density_window.h"

namespace {

using namespace DensityData;

using Store = DensityCompute::SpectraStorage;

// A reflectance with a dip that moves with the patch, so every channel reads
// apart.
double reflectance(int i, int k) { return 0.15 + 0.7 * (((i + 7 * k) % 36) / 35.0); }

template <class Paper, class Dens, class DA, class TRAP, class PC, class HGS>
void fillSpectra(Paper& paper, Dens& dens, DA& da, TRAP& trap, PC& pc, HGS& hgs) {
    for (int i = 0; i < 36; ++i)
        for (int c = 0; c < 4; ++c) {
            paper[i][c] = 0.9;
            for (int m = 0; m < 5; ++m) {
                dens[i][c][m] = hgs[i][c][m] = reflectance(i, m);
                for (int p = 0; p < 2; ++p) da[i][c][p][m] = pc[i][c][p][m] = reflectance(i, m + p);
                for (int p = 0; p < 3; ++p) trap[i][c][p][m] = reflectance(i, m + 2 * p);
            }
        }
}

void measureAll(DensityDataSet& set) {
    set.PAPERmeasured = true;
    for (int t = 0; t < 5; ++t)
        for (int m = 0; m < 5; ++m) {
            for (int p = 0; p < patchCount(t); ++p) set.testStatus[t][m][p] = true;
            set.testStatus[t][m][kCompleteFlag] = true;
        }
}

struct Prepared {
    std::unique_ptr<Store> store = std::make_unique<Store>();
    DensityDataSet M2, M3;
    DensityCompute::Settings settings;
    Prepared() {
        BenchApp::ensure();
        Loaders::loadIlluminants();
        fillSpectra(store->paper, store->dens, store->DA, store->TRAP, store->PC, store->HGS);
        measureAll(M2);
        measureAll(M3);
        settings.condition = 2;
        settings.formula = {0, 1, 1, 0, 0};
        settings.nFactor = 1.7;
        DensityCompute::recompute(M2, store->view(), "Status T", settings);
    }
};

void BM_DensityComputeTest(benchmark::State& state) {
    Prepared p;
    const int test = static_cast<int>(state.range(0));
    for (auto _ : state) {
        DensityCompute::compute(p.M2, p.store->view(), test, 2, p.settings);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DensityComputeTest)->DenseRange(0, 4)->Unit(benchmark::kNanosecond);

void BM_DensityRecomputeBothSets(benchmark::State& state) {
    Prepared p;
    DensityCompute::Settings m3 = p.settings;
    m3.condition = 3;
    for (auto _ : state) {
        DensityCompute::recompute(p.M2, p.store->view(), "Status T", p.settings);
        DensityCompute::recompute(p.M3, p.store->view(), "Status T", m3);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DensityRecomputeBothSets)->Unit(benchmark::kMicrosecond);

// In the window, with the patch colours through the display transform and
// the display of the results.
void BM_DensityWindowRecomputeWithColours(benchmark::State& state) {
    Prepared p;
    GlobalVariables::ST_GUI_D = "03001001000000";
    GlobalVariables::ST_nFactor = 1.7;
    Density& w = Density::instance();
    fillSpectra(w.D_paperSpectrum, w.D_densSpectrum, w.D_DAspectrum, w.D_TRAPspectrum, w.D_PCspectrum,
                w.D_HGSspectrum);
    measureAll(w.D_data);
    measureAll(w.DM3_data);
    for (auto _ : state) {
        w.D_RECOMP(true);
        w.DM3_RECOMP(true);
    }
    BenchApp::closeForGood(w);
}
BENCHMARK(BM_DensityWindowRecomputeWithColours)->Unit(benchmark::kMicrosecond);

}  // namespace
