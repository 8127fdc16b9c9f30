// Colour-rendering metrics of one 5 nm lamp spectrum (a phosphor-converted
// white LED): each metric alone, then all four as the CRI tool runs them.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <span>

#include "colour/cct.h"
#include "colour/rendering/cie13_cri.h"
#include "colour/rendering/cqs.h"
#include "colour/rendering/cri2012.h"
#include "colour/rendering/mcri.h"
#include "colour/rendering/sample_tables.h"
#include "csv_tables.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"

namespace {

using namespace GlobalVariables;
using Spectrum = std::array<double, 71>;

struct Lamp {
    Spectrum spd{};
    Integer cct = 0;
};

// Blue emitter at 450 nm and a broad phosphor band, CCT from its chromaticity.
const Lamp& lamp() {
    static const Lamp l = [] {
        Lamp x;
        for (std::size_t i = 0; i < 71; ++i) {
            const double nm = 380 + 5.0 * double(i);
            x.spd[i] = 0.9 * std::exp(-std::pow((nm - 450) / 12, 2)) + std::exp(-std::pow((nm - 570) / 60, 2)) + 0.01;
        }
        const Tables::CsvTable& cmf = Tables::cie1931_2deg_cmf_5nm;
        double X = 0, Y = 0, Z = 0;
        for (int i = 0; i < 71; ++i) {
            X += x.spd[i] * cmf.at(i, 1);
            Y += x.spd[i] * cmf.at(i, 2);
            Z += x.spd[i] * cmf.at(i, 3);
        }
        Loaders::load_CCTuv();
        const std::array<double, 2> xy{X / (X + Y + Z), Y / (X + Y + Z)};
        double duv = 0;
        xy2CCT_NIST2013(xy, x.cct, duv);
        load_CRI_TCS();
        load_CQS_VS();
        load_CRI2012_HL17();
        return x;
    }();
    return l;
}

struct Outputs {
    CIE13Indices cri{};
    CIE13SampleXYZ criXYZ{};
    CIE13SampleLab criLab{};
    double ler = 0;
    Spectrum ref{};
    CQSScores cqs{};
    CQSSampleXYZ cqsXYZ{};
    CQSSampleLab cqsLab{};
    CQSDeltaE cqsDE{};
    CRI2012Scores r12{};
    CRI2012SampleXYZ r12XYZ{};
    CRI2012SampleJab r12Jab{};
    CRI2012DeltaE r12DE{};
    std::array<double, 11> mcriSi{};
    double mcriRm = 0;
};

void runCIE13(const Lamp& l, Outputs& o) {
    benchmark::DoNotOptimize(CIE13CRI(l.cct, "Auto", l.spd, o.cri, o.criXYZ, o.criLab, o.ler, o.ref));
}
void runCQS(const Lamp& l, Outputs& o) {
    benchmark::DoNotOptimize(CQS_NIST(l.cct, "Auto", l.spd, o.cqs, o.cqsXYZ, o.cqsLab, o.cqsDE));
}
void runCRI2012(const Lamp& l, Outputs& o) {
    benchmark::DoNotOptimize(CRI2012(l.cct, "Auto", l.spd, o.r12, o.r12XYZ, o.r12Jab, o.r12DE));
}
void runMCRI(const Lamp& l, Outputs& o) { MCRI(l.spd, o.mcriSi, o.mcriRm); }

template <void (*Run)(const Lamp&, Outputs&)>
void BM_Metric(benchmark::State& state) {
    const Lamp& l = lamp();
    Outputs o;
    for (auto _ : state) {
        Run(l, o);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Metric<runCIE13>)->Name("BM_CIE13CRI");
BENCHMARK(BM_Metric<runCQS>)->Name("BM_CQS_NIST");
BENCHMARK(BM_Metric<runCRI2012>)->Name("BM_CRI2012");
BENCHMARK(BM_Metric<runMCRI>)->Name("BM_MCRI");

void BM_AllFourMetrics(benchmark::State& state) {
    const Lamp& l = lamp();
    Outputs o;
    for (auto _ : state) {
        runCIE13(l, o);
        runCQS(l, o);
        runCRI2012(l, o);
        runMCRI(l, o);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_AllFourMetrics);

// The quick CIE 13.3 index of a 10 nm spectrumVector (resampling included).
void BM_CIE13CRI_5nm(benchmark::State& state) {
    const Lamp& l = lamp();
    for (std::size_t i = 0; i < 36; ++i) spectrumVector[i] = l.spd[2 * i];
    for (auto _ : state) benchmark::DoNotOptimize(CIE13CRI_5nm(l.cct, "Auto"));
}
BENCHMARK(BM_CIE13CRI_5nm);

}  // namespace
