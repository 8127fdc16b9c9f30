// The metamerism report of both sides under three conditions with two
// ambient illuminants in use, and the two CGATS files of the MI tool.
#include <benchmark/benchmark.h>

#include "tools/mi/mi_ambient_file.h"
#include "tools/mi/mi_meas_file.h"
#include "tools/mi/mi_report.h"

namespace {

MiReport::Snapshot snapshot() {
    MiReport::Snapshot s;
    s.version = "1.0";
    s.date = "2026-12-18";
    s.time = "01:02:03";
    s.present = {true, true};
    s.illuminant = {"Amb-1", "Amb-2"};
    s.ciiReference = "D65";
    s.formula = "CIEDE2000";
    s.cat = "CIECAT02";
    s.ambientLoaded = {true, true};
    s.ambientLabel = {"lamp-1.txt", "lamp-2.txt"};
    s.ambientLabelIsFile = {true, true};
    MiModel::Data& d = s.data;
    for (int c = 0; c < 3; ++c) {
        for (int slot = 0; slot < 4; ++slot) {
            d.MI_XYZ[1][c][slot] = 40 + slot;
            for (int k = 0; k < 3; ++k) d.MI_Lab[k][c][slot] = 50.0 / (k + 1) - slot;
        }
        d.MI_DEvalue[c] = {0.5, 1.5, 2.5};
        d.MI_value[c] = 0.7;
        d.MI_CIIvalue[c] = {0.1, 0.2, 0.3, 0.4};
        for (int side = 0; side < 2; ++side)
            for (int w = 0; w < 36; ++w) d.spectrum[side][c][w] = 0.2 + 0.01 * w + 0.1 * side;
    }
    for (int n = 0; n < 2; ++n) {
        d.AmbientPhotometric[n] = 500 + n;
        d.AmbientCCT[n] = 3000 + 1000 * n;
        d.AmbientCRI[n] = 90;
        d.AmbientCRIref[n] = "Planckian";
        s.ambientXYZ2[n] = {109.8, 100.0, 35.6};
        s.ambientXYZ10[n] = {111.1, 100.0, 35.2};
        for (int w = 0; w < 36; ++w) s.ambientSpectrum[n][w] = 20 + w;
    }
    return s;
}

void BM_MiReportBothSidesThreeConditionsTwoAmbients(benchmark::State& state) {
    const MiReport::Snapshot s = snapshot();
    for (auto _ : state) benchmark::DoNotOptimize(MiReport::build(s, "\n"));
}
BENCHMARK(BM_MiReportBothSidesThreeConditionsTwoAmbients);

void BM_MiMeasurementFile(benchmark::State& state) {
    const MiReport::Snapshot r = snapshot();
    MiMeasFile::Snapshot s;
    s.present = r.present;
    s.spectrum = r.data.spectrum;
    const MiMeasFile::Conditions c = MiMeasFile::chooseConditions(s);
    for (auto _ : state) benchmark::DoNotOptimize(MiMeasFile::build(s, c, "\n"));
}
BENCHMARK(BM_MiMeasurementFile);

void BM_MiAmbientFile(benchmark::State& state) {
    MiAmbientFile::Snapshot s;
    s.XYZ = {109.8, 100.0, 35.6};
    s.xyY = {0.44, 0.40, 100.0};
    s.lux = 500;
    for (int w = 0; w < 36; ++w) s.spectrum[w] = 20 + w;
    for (auto _ : state) benchmark::DoNotOptimize(MiAmbientFile::build(s, "\n"));
}
BENCHMARK(BM_MiAmbientFile);

}  // namespace
