// One IES TM-30-15 and one TM-30-18 evaluation of a 5 nm spectrum (a white
// LED of blue pump and broad phosphor, CCT from its chromaticity), and the
// CAM02-UCS conversion of 99 samples that each evaluation runs twice.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "colour/cam02_ucs.h"
#include "colour/cct.h"
#include "colour/rendering/rendering_tables.h"
#include "colour/tm30/tm30.h"
#include "colour/tm30/tm30_samples.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"

namespace {

using namespace GlobalVariables;

struct Case {
    std::array<double, 71> spd{};
    Integer cct = 0;
};

const Case& ledCase() {
    static const Case c = [] {
        load_TM3015_CES();
        load_TM3018_CES();
        Loaders::load_CCTuv();
        Case k;
        for (int i = 0; i < 71; ++i) {
            const double nm = 380 + 5.0 * i;
            k.spd[i] = std::exp(-std::pow((nm - 450) / 12, 2)) + 0.9 * std::exp(-std::pow((nm - 575) / 55, 2));
        }
        const auto& cmf = Colour::Rendering::cmf2();
        double X = 0, Y = 0, Z = 0;
        for (int i = 0; i < 71; ++i) {
            X += k.spd[i] * cmf[i][0];
            Y += k.spd[i] * cmf[i][1];
            Z += k.spd[i] * cmf[i][2];
        }
        const std::array<double, 2> xy{X / (X + Y + Z), Y / (X + Y + Z)};
        double duv = 0;
        xy2CCT_NIST2013(xy, k.cct, duv);
        return k;
    }();
    return c;
}

struct Results {
    TM30Ri Ri{};
    TM30XYZdisplay XYZdisplay{};
    TM30JabM JabM{};
    TM30ChromaBin ChromaBin{};
    TM30XYZbin XYZbin{};
    TM30DeltaE DeltaE{};
    std::array<double, 71> refSPD{};
};

template <auto Fn>
void BM_TM30(benchmark::State& state) {
    const Case& c = ledCase();
    static Results r;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Fn(c.cct, c.spd, r.Ri, r.XYZdisplay, r.JabM, r.ChromaBin, r.XYZbin, r.DeltaE, r.refSPD));
        benchmark::ClobberMemory();
    }
    state.counters["Rf"] = r.Ri[99];
    state.counters["Rg"] = r.Ri[100];
    state.counters["CCT"] = double(c.cct);
}
BENCHMARK(BM_TM30<TM3015>)->Name("BM_TM3015");
BENCHMARK(BM_TM30<TM3018>)->Name("BM_TM3018");

// The library's CAM02-UCS on 99 samples, for the share of one evaluation.
void BM_CAM02_UCS_99Samples(benchmark::State& state) {
    Array2D<double> samples(3, 99), out(3, 99);
    for (int j = 0; j < 99; ++j) {
        samples(0, j) = 10 + 0.5 * j;
        samples(1, j) = 12 + 0.4 * j;
        samples(2, j) = 8 + 0.7 * j;
    }
    const std::array<double, 3> white{96.4, 100, 82.5};
    for (auto _ : state) {
        CAM02_UCS(white, samples, out, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CAM02_UCS_99Samples);

}  // namespace
