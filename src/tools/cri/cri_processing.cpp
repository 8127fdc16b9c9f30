#include "tools/cri/cri_processing.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <stdexcept>

#include "colour/cct.h"
#include "colour/rendering/mcri.h"
#include "colour/rendering/sample_tables.h"
#include "colour/spectral/spectral_colorimetry.h"
#include "colour/tm30/tm30_samples.h"
#include "colour/xyz_conversions.h"
#include "state/work_vectors.h"

namespace CRIProcessing {

namespace {

constexpr double kPi = 3.141592653589793;
// u'v' area of TCS01-TCS08 under the equal-energy white: GAI 100.
constexpr double kEqualEnergyOctagon = 0.007368055172402;

// XYZ under "E" with the 2° observer; Y / kEqualEnergyScale = Σ S ȳ.
std::array<double, 3> colorimetryE(std::span<const double> spectrum) {
    std::array<double, 3> xyz{};
    GlobalVariables::spectrumCOMP_5nm(spectrum, "E", 2, "XYZ", xyz);
    return xyz;
}

void scale(Spectrum5nm& s, double factor) {
    for (double& v : s) v *= factor;
}

void runTM30(bool edition18, const ProcessedRow& row, TM30Results& r) {
    const auto f = edition18 ? &GlobalVariables::TM3018 : &GlobalVariables::TM3015;
    r.REF_CCTstring = f(row.TEST_CCT, row.TEST_spectrum5nm, r.Ri, r.XYZdisplay, r.JabM, r.ChromaBin, r.XYZbin,
                        r.DeltaE, r.REF_spectrum);
    scale(r.REF_spectrum, row.TEST_Brightness);
    CVG_COMP(r.ChromaBin, r.CVG, r.HCshift);
}

}  // namespace

double illuminance(std::span<const double> spectrum) {
    return kLuxFactor * colorimetryE(spectrum)[1] / kEqualEnergyScale;
}

bool acceptable(double lux) { return std::isfinite(lux) && lux >= 1; }

namespace {

// The test spectrum, its illuminance and, when it is taken, its CCT and Duv:
// what the metrics below start from. False when the illuminance is refused.
bool processHead(std::span<const double> spectrum, ProcessedRow& row) {
    if (spectrum.size() < row.TEST_spectrum5nm.size()) throw std::out_of_range("a lamp spectrum has 71 values");
    std::copy_n(spectrum.begin(), row.TEST_spectrum5nm.size(), row.TEST_spectrum5nm.begin());

    std::array<double, 3> xyz = colorimetryE(row.TEST_spectrum5nm);
    row.TEST_Brightness = kLuxFactor * xyz[1] / kEqualEnergyScale;
    if (!acceptable(row.TEST_Brightness)) return false;

    const double Y = xyz[1];
    for (int c = 0; c < 3; ++c) GlobalVariables::XYZvector[c] = 100 * xyz[c] / Y;
    GlobalVariables::XYZ2xyY("E", 2);
    GlobalVariables::xy2CCT_NIST2013(GlobalVariables::xyYvector, row.TEST_CCT, row.TEST_Duv);
    return true;
}

// Every metric but TM-30.
void processOthers(ProcessedRow& row) {
    row.REF_CCTstring = GlobalVariables::CIE13CRI(row.TEST_CCT, "Auto", row.TEST_spectrum5nm, row.CRI_Ri,
                                                  row.CRI_XYZdisplay, row.CRI_Lab, row.TEST_LER, row.REF_spectrum5nm);
    scale(row.REF_spectrum5nm, row.TEST_Brightness);
    for (int s = 0; s < 14; ++s) {
        double sum = 0;
        for (int c = 0; c < 3; ++c) sum += std::pow(row.CRI_Lab[1][c][s] - row.CRI_Lab[0][c][s], 2);
        row.CRI_DeltaE[s] = std::sqrt(sum);
    }
    row.CRI_DeltaE[14] = 0;
    double r9r14 = 0, r1r14 = 0;
    for (int i = 0; i < 14; ++i) {
        r1r14 += row.CRI_Ri[i];
        if (i >= 8) r9r14 += row.CRI_Ri[i];
    }
    row.CRI_R9R14 = r9r14 / 6;
    row.CRI_R1R14 = r1r14 / 14;

    GlobalVariables::CQS_NIST(row.TEST_CCT, "Auto", row.TEST_spectrum5nm, row.CQS_Qi, row.CQS_XYZdisplay,
                              row.CQS_Lab, row.CQS_DeltaE);
    row.GAI = GAI_COMP(row.CRI_XYZdisplay);
    row.GAI_Ra = (row.CRI_Ri[14] + row.GAI) / 2;

    GlobalVariables::CRI2012(row.TEST_CCT, "Auto", row.TEST_spectrum5nm, row.CRI2012_Ri, row.CRI2012_XYZdisplay,
                             row.CRI2012_JabM, row.CRI2012_DeltaE);
    GlobalVariables::MCRI(row.TEST_spectrum5nm, row.MCRI_Si, row.MCRI_Rm);
}

}  // namespace

bool process(std::span<const double> spectrum, ProcessedRow& row) {
    if (!processHead(spectrum, row)) return false;
    processOthers(row);
    runTM30(false, row, row.TM3015);
    runTM30(true, row, row.TM3018);
    return true;
}

void processAll(std::span<const Spectrum5nm> spectra, std::span<ProcessedRow> rows, std::vector<char>& taken) {
    if (rows.size() < spectra.size()) throw std::out_of_range("fewer rows than spectra");
    taken.assign(spectra.size(), 0);
    for (std::size_t k = 0; k < spectra.size(); ++k) taken[k] = processHead(spectra[k], rows[k]);
    // The TM-30 editions need only what the head computed and write no
    // shared state (their work arrays are per thread; the sample tables and
    // the CAT02 choice they read stay as they are meanwhile): each runs over
    // the whole batch on a thread of its own while this one computes the rest.
    const auto editionOverAll = [&](bool edition18) {
        for (std::size_t k = 0; k < spectra.size(); ++k)
            if (taken[k]) runTM30(edition18, rows[k], edition18 ? rows[k].TM3018 : rows[k].TM3015);
    };
    // The futures of std::async wait for their thread when destroyed, so
    // both are joined on every way out, also when a metric below throws.
    std::future<void> tm3015 = std::async(std::launch::async, editionOverAll, false);
    std::future<void> tm3018 = std::async(std::launch::async, editionOverAll, true);
    for (std::size_t k = 0; k < spectra.size(); ++k)
        if (taken[k]) processOthers(rows[k]);
    tm3015.get();  // rethrows what the edition threw
    tm3018.get();
}

void loadSampleTables() {
    GlobalVariables::load_CRI_TCS();
    GlobalVariables::load_CQS_VS();
    GlobalVariables::load_CRI2012_HL17();
    GlobalVariables::load_TM3015_CES();
    GlobalVariables::load_TM3018_CES();
}

double GAI_COMP(const GlobalVariables::CIE13SampleXYZ& xyz) {
    std::array<double, 8> u{}, v{};
    for (int i = 0; i < 8; ++i) {
        const double X = xyz[1][0][i], Y = xyz[1][1][i], Z = xyz[1][2][i];
        const double d = X + 15 * Y + 3 * Z;
        u[i] = 4 * X / d;
        v[i] = 9 * Y / d;
    }
    double S = 0;
    for (int j = 1; j <= 8; ++j) S += u[j % 8] * (v[(j + 1) % 8] - v[j - 1]);
    return S / 2 / kEqualEnergyOctagon * 100;
}

void CVG_COMP(const GlobalVariables::TM30ChromaBin& bins, CVGPoints& cvg, HueChromaShift& shift) {
    for (int i = 0; i < 16; ++i) {
        const double theta = (i + 1) * kPi / 8 - kPi / 16;
        const double ar = bins[0][0][i], br = bins[0][1][i];
        const double at = bins[1][0][i], bt = bins[1][1][i];
        const double Cr = std::sqrt(ar * ar + br * br);
        const double hr = (ar == 0 && br == 0) ? 0 : std::atan2(br, ar);
        shift[0][i] = (-(at - ar) * std::sin(theta) + (bt - br) * std::cos(theta)) / Cr;
        const double da = 100 * (at - ar) / Cr;
        const double db = 100 * (bt - br) / Cr;
        cvg[0][0][i] = 100 * std::cos(hr);
        cvg[0][1][i] = 100 * std::sin(hr);
        cvg[1][0][i] = cvg[0][0][i] + da;
        cvg[1][1][i] = cvg[0][1][i] + db;
        shift[1][i] = 100 * ((at - ar) * std::cos(theta) + (bt - br) * std::sin(theta)) / Cr;
    }
}

double input_CRIrange(const GlobalVariables::CIE13Indices& Ri, int& step, int& ticks) {
    double low = 0;
    for (double r : Ri)
        if (r < low) low = r;
    const double span = 100 - low;
    step = 100;
    for (int s : {10, 20, 50})
        if (std::ceil(span / s) <= 12) {
            step = s;
            break;
        }
    const double range = std::ceil(span / step) * step;
    ticks = static_cast<int>(std::ceil(range / step)) + 1;
    return range;
}

}  // namespace CRIProcessing
