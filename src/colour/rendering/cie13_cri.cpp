#include "colour/rendering/cie13_cri.h"

#include <cmath>
#include <stdexcept>

#include "colour/rendering/reference_illuminant.h"
#include "colour/rendering/rendering_tables.h"
#include "colour/resampling.h"
#include "colour/xyz_conversions.h"
#include "state/GlobalVariables.h"

namespace GlobalVariables {

namespace {

using Colour::Rendering::kPoints;
using Spectrum = std::array<double, kPoints>;

using Colour::Rendering::Light;
using Colour::Rendering::weighSamples;

Light weigh(std::span<const double> S) { return Colour::Rendering::weigh(S, Colour::Rendering::cmf2()); }

// CIE 1960 chromaticity.
struct UV {
    double u, v;
};

UV uvOf(double X, double Y, double Z) {
    const double den = X + 15 * Y + 3 * Z;
    return {4 * X / den, 6 * Y / den};
}

// Adaptation coefficients c and d of CIE 13.3.
double cOf(UV p) { return (4 - p.u - 10 * p.v) / p.v; }
double dOf(UV p) { return (1.708 * p.v + 0.404 - 1.481 * p.u) / p.v; }

// The von Kries transform of a test colour: the coefficients of the
// reference white (cr, dr) and of the test white (ck, dk).
struct Adaptation {
    double cr, dr, ck, dk;
    UV operator()(UV sample) const {
        const double cp = cOf(sample) * cr / ck;
        const double dp = dOf(sample) * dr / dk;
        const double D = 16.518 + 1.481 * cp - dp;
        return {(10.872 + 0.404 * cp - 4 * dp) / D, 5.520 / D};
    }
};

// R = 100 − 4.6 ΔE in CIE 1964 U*V*W* of a sample under the reference
// (Yr, r) and under the test source adapted (Yk, k); refWhite is (u_r, v_r).
double specialIndex(double Yr, UV r, double Yk, UV k, UV refWhite) {
    const double Wr = 25 * std::pow(Yr, 1.0 / 3.0) - 17;
    const double Ur = 13 * Wr * (r.u - refWhite.u);
    const double Vr = 13 * Wr * (r.v - refWhite.v);
    const double Wk = 25 * std::pow(Yk, 1.0 / 3.0) - 17;
    const double Uk = 13 * Wk * (k.u - refWhite.u);
    const double Vk = 13 * Wk * (k.v - refWhite.v);
    const double dE = std::sqrt(std::pow(Wr - Wk, 2) + std::pow(Ur - Uk, 2) + std::pow(Vr - Vk, 2));
    return 100 - 4.6 * dE;
}

void requirePoints(std::size_t n) {
    if (n < kPoints) throw std::out_of_range("CIE 13.3: a spectrum needs 71 values");
}

Integer toIndex(double r) {
    if (!std::isfinite(r) || std::abs(r) > 9.0e18) return Colour::kNoIndex;
    return static_cast<Integer>(Colour::roundHalfUp(r));
}

}  // namespace

std::string CIE13CRI(Integer cct, std::string_view referenceChoice, std::span<const double> testSpectrum,
                     CIE13Indices& indices, CIE13SampleXYZ& sampleXYZ, CIE13SampleLab& sampleLab, double& ler,
                     std::span<double> refSpectrum) {
    requirePoints(testSpectrum.size());
    requirePoints(refSpectrum.size());
    constexpr std::size_t kSamples = 14;

    // Test source: LER, then its white.
    const Light T = weigh(testSpectrum);
    double total = 0;
    for (std::size_t i = 0; i < kPoints; ++i) total += testSpectrum[i];
    ler = std::isnan(T.k) ? T.k : 683 * T.ySum / total;
    for (int c = 0; c < 3; ++c) sampleXYZ[1][c][kSamples] = T.white[c];

    // Reference: its spectrum at the scale 3.415 Σ S ȳ = 1, then its white.
    Spectrum SR{};
    const std::string name = CRI_ReferenceSpectrum(cct, referenceChoice, SR);
    const Light R = weigh(SR);
    const double scale = 3.415 * R.ySum;
    for (std::size_t i = 0; i < kPoints; ++i) refSpectrum[i] = SR[i] / scale;
    for (int c = 0; c < 3; ++c) sampleXYZ[0][c][kSamples] = R.white[c];

    // The fourteen samples under both lights.
    std::array<std::array<double, kSamples>, 3> xyzR{}, xyzT{};
    weighSamples(R, TCS, xyzR);
    weighSamples(T, TCS, xyzT);
    for (int c = 0; c < 3; ++c)
        for (std::size_t j = 0; j < kSamples; ++j) {
            sampleXYZ[0][c][j] = xyzR[c][j];
            sampleXYZ[1][c][j] = xyzT[c][j];
        }

    // CIELAB under the reference, relative to its white.
    XYZw2_AmbTransfer = R.white;
    for (std::size_t j = 0; j < kSamples; ++j) {
        for (int c = 0; c < 3; ++c) XYZvector[c] = xyzR[c][j];
        XYZ2Lab("Amb", 2);
        for (int c = 0; c < 3; ++c) sampleLab[0][c][j] = LabVector[c];
    }

    const UV refWhite = uvOf(R.white[0], R.white[1], R.white[2]);
    const UV testWhite = uvOf(T.white[0], T.white[1], T.white[2]);
    const Adaptation adapt{cOf(refWhite), dOf(refWhite), cOf(testWhite), dOf(testWhite)};
    for (std::size_t j = 0; j < kSamples; ++j) {
        const UV r = uvOf(xyzR[0][j], xyzR[1][j], xyzR[2][j]);
        const UV k = adapt(uvOf(xyzT[0][j], xyzT[1][j], xyzT[2][j]));
        // The adapted colour with its own unadapted Y, in CIELAB against the reference white.
        const double w = 1.5 * k.v;
        xyYvector[0] = 9 * k.u / (6 * k.u - 16 * w + 12);
        xyYvector[1] = 2 * w / (3 * k.u - 8 * w + 6);
        xyYvector[2] = xyzT[1][j];
        xyY2XYZ();
        XYZ2Lab("Amb", 2);
        for (int c = 0; c < 3; ++c) sampleLab[1][c][j] = LabVector[c];
        indices[j] = specialIndex(xyzR[1][j], r, xyzT[1][j], k, refWhite);
    }
    indices[14] = (indices[0] + indices[1] + indices[2] + indices[3] + indices[4] + indices[5] + indices[6] +
                   indices[7]) / 8;
    return name;
}

std::string CIE13CRI_5nm(Integer cct, std::string_view referenceChoice) {
    constexpr std::size_t kSamples = 8;
    Spectrum ST{};
    if (Pref_Interpolation == 1)
        InterpolateCubicSpline(spectrumVector, ST);
    else
        InterpolateLagrange(spectrumVector, ST);
    const Light T = weigh(ST);

    Spectrum SR{};
    const std::string name = CRI_ReferenceSpectrum(cct, referenceChoice, SR);
    const Light R = weigh(SR);

    // TCS01-TCS08 of the built-in table, not the module's TCS.
    const auto& tcs = Colour::Rendering::tcsTable();
    std::array<std::array<double, kSamples>, 3> xyzR{}, xyzT{};
    weighSamples(T, tcs, xyzT);
    weighSamples(R, tcs, xyzR);

    const UV refWhite = uvOf(R.white[0], R.white[1], R.white[2]);
    const UV testWhite = uvOf(T.white[0], T.white[1], T.white[2]);
    const Adaptation adapt{cOf(refWhite), dOf(refWhite), cOf(testWhite), dOf(testWhite)};
    std::array<double, kSamples> Ri{};
    double sum = 0;
    for (std::size_t j = 0; j < kSamples; ++j) {
        const UV r = uvOf(xyzR[0][j], xyzR[1][j], xyzR[2][j]);
        const UV k = adapt(uvOf(xyzT[0][j], xyzT[1][j], xyzT[2][j]));
        Ri[j] = specialIndex(xyzR[1][j], r, xyzT[1][j], k, refWhite);
        sum += Ri[j];
    }
    for (std::size_t j = 0; j < kSamples; ++j) CRIvector[j + 1] = toIndex(Ri[j]);
    CRIvector[0] = toIndex(sum / 8);
    return name;
}

}  // namespace GlobalVariables
