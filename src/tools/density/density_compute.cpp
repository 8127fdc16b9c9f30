// The five density tests over one data set, and the rebuilding of its inputs.
#include "tools/density/density_compute.h"

#include <cmath>
#include <limits>

#include "colour/iso/status_density.h"
#include "colour/lab_inverse.h"
#include "colour/spectral/spectral_colorimetry.h"
#include "state/work_vectors.h"

namespace DensityCompute {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kAvg = DensityData::kAverageRow;
const char* const kLetters[4] = {"C", "M", "Y", "K"};

using Record = std::array<double, 5>;

// The stored dominant channel of a density record, or -1 when its colour
// densities are not all finite (element 4 then means nothing).
int storedChannel(const Record& d) {
    for (int c = 0; c < 3; ++c)
        if (!std::isfinite(d[c])) return -1;
    return static_cast<int>(d[4]);
}

double channelOrNaN(const Record& d) {
    const int c = storedChannel(d);
    return c < 0 ? kNaN : c;
}

// Channel 0-3 of the largest density, the earlier channel winning a tie.
int largestChannel(const Record& d) {
    int best = 0;
    for (int c = 1; c < 4; ++c)
        if (d[c] > d[best]) best = c;
    return best;
}

bool complete(const DensityDataSet& set, int test, int m) { return set.testStatus[test][m][DensityData::kCompleteFlag]; }

// Sum of the complete measurements' records into `avg` (channels 0-3), then
// divided by n and given its dominant channel. Returns n.
template <class Get>
int averageRecords(const DensityDataSet& set, int test, Record& avg, Get get) {
    avg = {};
    int n = 0;
    for (int m = 0; m < 5; ++m) {
        if (!complete(set, test, m)) continue;
        ++n;
        for (int c = 0; c < 4; ++c) avg[c] += get(m)[c];
    }
    if (n == 0) return 0;
    for (int c = 0; c < 4; ++c) avg[c] /= n;
    avg[4] = largestChannel(avg);
    return n;
}

bool holdsSpectrum(const std::array<double, 36>& s) {
    for (double v : s)
        if (v != 0) return true;
    return false;
}

// ---- Test 0: reflection density ----

void relativeRow(DensityDataSet& set, int r) {
    for (int c = 0; c < 4; ++c) set.densRel[r][c] = set.densAbs[r][c] - set.paper[c];
    Record rel{set.densRel[r][0], set.densRel[r][1], set.densRel[r][2], set.densRel[r][3], 0};
    set.densRel[r][4] = largestChannel(rel);
}

void testDensity(DensityDataSet& set, int meas) {
    if (complete(set, 0, meas)) relativeRow(set, meas);
    int n = averageRecords(set, 0, set.densAbs[kAvg], [&](int m) -> const Record& { return set.densAbs[m]; });
    if (n == 0) {
        set.densRel[kAvg] = {};
        return;
    }
    averageRecords(set, 0, set.densRel[kAvg], [&](int m) -> const Record& { return set.densRel[m]; });
}

// ---- Test 1: dot area and tone value ----

std::array<double, 36> solidSpectrum(const Spectra& sp, int condition, int meas) {
    std::array<double, 36> s{};
    for (int i = 0; i < 36; ++i) s[i] = sp.DA[i][condition][0][meas];
    return s;
}

void dotAreaRow(DensityDataSet& set, int r, Integer formula, double n) {
    if (formula == 0 || formula == 1) {
        for (int c = 0; c < 4; ++c) {
            const double ds = set.DAin[r][0][c] - set.paper[c], dt = set.DAin[r][1][c] - set.paper[c];
            set.DAout[r][c] = formula == 0 ? murrayDavies(ds, dt) : yuleNielsen(ds, dt, n);
        }
    }
    set.DAoutSCTV[r][1] = sctv(set.DAinVxyz[r][0], set.DAinVxyz[r][1], set.paperVxyz);
    set.DAout[r][4] = channelOrNaN(set.DAin[r][0]);
}

void testDotArea(DensityDataSet& set, const Spectra& sp, int meas, const Settings& s) {
    const Integer formula = s.formula[1];
    if (complete(set, 1, meas)) dotAreaRow(set, meas, formula, s.nFactor);
    if (set.testStatus[1][meas][0]) set.DAoutSCTV[meas][0] = rminWavelength(solidSpectrum(sp, s.condition, meas));

    std::array<double, 36> sum{};
    int n = 0;
    for (int p = 0; p < 2; ++p)
        n = averageRecords(set, 1, set.DAin[kAvg][p], [&](int m) -> const Record& { return set.DAin[m][p]; });
    set.DAinVxyz[kAvg] = {};
    set.DAout[kAvg] = {};
    set.DAoutSCTV[kAvg] = {};
    if (n == 0) return;
    for (int m = 0; m < 5; ++m) {
        if (!complete(set, 1, m)) continue;
        for (int p = 0; p < 2; ++p)
            for (int k = 0; k < 3; ++k) set.DAinVxyz[kAvg][p][k] += set.DAinVxyz[m][p][k];
        const auto solid = solidSpectrum(sp, s.condition, m);
        for (int i = 0; i < 36; ++i) sum[i] += solid[i];
    }
    for (auto& patch : set.DAinVxyz[kAvg])
        for (double& v : patch) v /= n;
    // The average row holds only what its own formula gives.
    if (formula != 0 && formula != 1)
        for (int c = 0; c < 4; ++c) set.DAout[kAvg][c] = kNaN;
    dotAreaRow(set, kAvg, formula, s.nFactor);
    set.DAoutSCTV[kAvg][0] = rminWavelength(sum);
}

// ---- Test 2: trap ----

void trapRow(DensityDataSet& set, int r, Integer formula) {
    const int ch2 = storedChannel(set.TRAPin[r][1]), ch1 = storedChannel(set.TRAPin[r][2]);
    if (ch2 < 0 || ch1 < 0) {
        set.TRAPout[r] = kNaN;
        set.TRAPoutStr[r].clear();
        return;
    }
    const double a = set.TRAPin[r][0][ch2] - set.paper[ch2];
    const double b = set.TRAPin[r][2][ch2] - set.paper[ch2];
    const double c = set.TRAPin[r][1][ch2] - set.paper[ch2];
    set.TRAPout[r] = formula == 0 ? preucil(a, b, c) : brunner(a, b, c);
    std::string text = std::string(kLetters[ch2]) + "/" + kLetters[ch1];
    const int lo = std::min(ch1, ch2), hi = std::max(ch1, ch2);
    if (lo != hi && hi < 3) text += lo == 0 && hi == 1 ? " blue" : lo == 0 ? " green" : " red";
    set.TRAPoutStr[r] = text;
}

void testTrap(DensityDataSet& set, int meas, const Settings& s) {
    if (complete(set, 2, meas)) trapRow(set, meas, s.formula[2]);
    int n = 0;
    for (int p = 0; p < 3; ++p)
        n = averageRecords(set, 2, set.TRAPin[kAvg][p], [&](int m) -> const Record& { return set.TRAPin[m][p]; });
    if (n == 0) {
        set.TRAPout[kAvg] = 0;
        set.TRAPoutStr[kAvg].clear();
        return;
    }
    trapRow(set, kAvg, s.formula[2]);
}

// ---- Test 3: print contrast ----

void contrastRow(DensityDataSet& set, int r, bool absolute) {
    for (int c = 0; c < 4; ++c) {
        const double base = absolute ? 0.0 : set.paper[c];
        set.PCout[r][c] = printContrast(set.PCin[r][0][c] - base, set.PCin[r][1][c] - base);
    }
    set.PCout[r][4] = channelOrNaN(set.PCin[r][0]);
}

void testContrast(DensityDataSet& set, int meas, const Settings& s) {
    if (complete(set, 3, meas)) contrastRow(set, meas, s.absoluteWhite[3]);
    int n = 0;
    for (int p = 0; p < 2; ++p)
        n = averageRecords(set, 3, set.PCin[kAvg][p], [&](int m) -> const Record& { return set.PCin[m][p]; });
    if (n == 0) {
        set.PCout[kAvg] = {};
        return;
    }
    contrastRow(set, kAvg, s.absoluteWhite[3]);
}

// ---- Test 4: hue error, greyness and saturation ----

void hgsRow(DensityDataSet& set, int r, bool absolute) {
    std::array<double, 3> d{};
    for (int c = 0; c < 3; ++c) d[c] = set.HGSin[r][c] - (absolute ? 0.0 : set.paper[c]);
    int low = 0, high = 0;
    for (int c = 1; c < 3; ++c) {
        if (d[low] > d[c]) low = c;
        if (d[c] > d[high]) high = c;
    }
    // Low and high fall together only when all three are equal (or not
    // numbers): C stays high, M mid, Y low.
    int mid = 1;
    if (low == high) low = 2;
    else mid = 3 - low - high;
    const double L = d[low], M = d[mid], H = d[high];
    set.HGSout[r] = {100 * (M - L) / (H - L), 100 * L / H, H - L};
    set.HGSrank[r][low] = "Low";
    set.HGSrank[r][mid] = "Mid";
    set.HGSrank[r][high] = "High";
    set.HGSrank[r][3] = "n.a.";
    set.HGSoutStr[r] = std::string(kLetters[high]) + " -> " + kLetters[mid];
    set.HGSin[r][4] = high;
}

void testHgs(DensityDataSet& set, int meas, const Settings& s) {
    if (complete(set, 4, meas)) hgsRow(set, meas, s.absoluteWhite[4]);
    if (averageRecords(set, 4, set.HGSin[kAvg], [&](int m) -> const Record& { return set.HGSin[m]; }) == 0) {
        set.HGSout[kAvg] = {};
        set.HGSrank[kAvg] = {};
        set.HGSoutStr[kAvg].clear();
        return;
    }
    hgsRow(set, kAvg, s.absoluteWhite[4]);
}

}  // namespace

std::string statusName(const std::string& popupText) {
    if (popupText == "Status A") return "Status A";
    if (popupText == "Status E  (DIN)") return "Status E";
    if (popupText == "Status I  (DIN NB, SPI)") return "Status I";
    if (popupText == "Status T") return "Status T";
    return {};
}

double murrayDavies(double ds, double dt) { return 100 * (1 - std::pow(10.0, -dt)) / (1 - std::pow(10.0, -ds)); }

double yuleNielsen(double ds, double dt, double n) {
    return 100 * (1 - std::pow(10.0, -dt / n)) / (1 - std::pow(10.0, -ds / n));
}

double sctv(const std::array<double, 3>& solid, const std::array<double, 3>& tint, const std::array<double, 3>& paper) {
    double num = 0, den = 0;
    for (int k = 0; k < 3; ++k) {
        num += (tint[k] - paper[k]) * (tint[k] - paper[k]);
        den += (solid[k] - paper[k]) * (solid[k] - paper[k]);
    }
    return 100 * std::sqrt(num / den);
}

double preucil(double op, double d1, double d2) { return 100 * (op - d1) / d2; }

double brunner(double op, double d1, double d2) {
    return 100 * (1 - std::pow(10.0, -op)) / (1 - std::pow(10.0, -(d1 + d2)));
}

double printContrast(double ds, double dt) { return 100 * (ds - dt) / ds; }

double rminWavelength(const std::array<double, 36>& spectrum) {
    if (!holdsSpectrum(spectrum)) return kNaN;  // nothing stored in that column
    int best = 0;
    for (int l = 1; l < 36; ++l)
        if (spectrum[l] < spectrum[best]) best = l;
    return 380 + 10 * best;
}

void compute(DensityDataSet& set, const Spectra& spectra, Integer test, Integer meas, const Settings& s) {
    if (meas < 0 || meas > 4) return;
    const int m = static_cast<int>(meas);
    switch (test) {
        case 0: testDensity(set, m); break;
        case 1: testDotArea(set, spectra, m, s); break;
        case 2: testTrap(set, m, s); break;
        case 3: testContrast(set, m, s); break;
        case 4: testHgs(set, m, s); break;
        default: break;
    }
}

namespace {

// Densities (and, with `vxyz`, V values) of one stored spectrum.
void rebuild(const std::array<double, 36>& spectrum, const std::string& status, double* densities, int count,
             std::array<double, 3>* vxyz) {
    Record d{};
    GlobalVariables::D_ISO(spectrum, status, d);
    for (int c = 0; c < count; ++c) densities[c] = d[c];
    if (!vxyz) return;
    if (!holdsSpectrum(spectrum)) {
        vxyz->fill(kNaN);
        return;
    }
    GlobalVariables::spectrumVector = spectrum;
    GlobalVariables::spectrumCOMP("D50", 2, "XYZ");
    const auto& xyz = GlobalVariables::XYZvector;
    GlobalVariables::XYZ2Vxyz({xyz[0], xyz[1], xyz[2]}, *vxyz);
}

}  // namespace

void recompute(DensityDataSet& set, const Spectra& sp, const std::string& status, const Settings& s,
               const ColourHook& colour) {
    const int t = s.condition;
    std::array<double, 36> spec{};
    auto patchStep = [&](int test, int m, int k, auto source, double* densities, std::array<double, 3>* vxyz) {
        for (int i = 0; i < 36; ++i) spec[i] = source(i);
        rebuild(spec, status, densities, 5, vxyz);
        if (colour) colour(test, m, k, spec);
    };

    if (set.PAPERmeasured) {
        for (int i = 0; i < 36; ++i) spec[i] = sp.paper[i][t];
        rebuild(spec, status, set.paper.data(), 4, &set.paperVxyz);
    }
    for (int m = 0; m < 5; ++m) {
        if (set.testStatus[0][m][0])
            patchStep(0, m, 0, [&](int i) { return sp.dens[i][t][m]; }, set.densAbs[m].data(), nullptr);
        if (complete(set, 0, m)) compute(set, sp, 0, m, s);
    }
    for (int m = 0; m < 5; ++m) {
        for (int k = 0; k < 2; ++k)
            if (set.testStatus[1][m][k])
                patchStep(1, m, k, [&](int i) { return sp.DA[i][t][k][m]; }, set.DAin[m][k].data(), &set.DAinVxyz[m][k]);
        compute(set, sp, 1, m, s);
    }
    for (int m = 0; m < 5; ++m) {
        for (int k = 0; k < 3; ++k)
            if (set.testStatus[2][m][k])
                patchStep(2, m, k, [&](int i) { return sp.TRAP[i][t][k][m]; }, set.TRAPin[m][k].data(), nullptr);
        if (complete(set, 2, m)) compute(set, sp, 2, m, s);
    }
    for (int m = 0; m < 5; ++m) {
        for (int k = 0; k < 2; ++k)
            if (set.testStatus[3][m][k])
                patchStep(3, m, k, [&](int i) { return sp.PC[i][t][k][m]; }, set.PCin[m][k].data(), nullptr);
        if (complete(set, 3, m)) compute(set, sp, 3, m, s);
    }
    for (int m = 0; m < 5; ++m) {
        if (set.testStatus[4][m][0])
            patchStep(4, m, 0, [&](int i) { return sp.HGS[i][t][m]; }, set.HGSin[m].data(), nullptr);
        if (complete(set, 4, m)) compute(set, sp, 4, m, s);
    }
}

}  // namespace DensityCompute
