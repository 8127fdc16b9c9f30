#include "colour/tm30/tm30.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "colour/rendering/rendering_tables.h"
#include "colour/tm30/tm30_cam02.h"
#include "colour/tm30/tm30_steps.h"
#include "colour/tm30/vector_clones.h"
#include "state/GlobalVariables.h"

namespace GlobalVariables {

namespace {

using namespace Colour::TM30;
using Colour::Rendering::Cmf5nm;
using SampleTable = std::array<std::array<double, kSamples>, kPoints>;

constexpr double kLightness = 1.0;  // K_L of CAM02-UCS

// Weights cmf(i, c)·S(i) of one light, [i][2° X, Y, Z, 10° X, Y, Z].
using Weights = std::array<std::array<double, 6>, kPoints>;
// Σ_i ρ(i, j)·weight: [2° X, Y, Z, 10° X, Y, Z][sample].
using Sums = std::array<std::array<double, kSamples>, 6>;

// Working arrays of one call, kept between calls only to spare allocations:
// every element is written before it is read in each call, except the
// reference illuminant, which is kept for a repeat of the same CCT and
// edition limits (it depends on nothing else).
struct Work {
    Reference ref;
    bool refValid = false;
    Integer refT = 0, refLower = 0, refUpper = 0;
    Weights wTest, wRef;
    Sums sTest, sRef;
    Cam02Columns T10, R10;         // 10° X, Y, Z of the samples, column 99 spare
    Cam02Columns testJab, refJab;  // their J', a', b'
};

Work& work() {
    static thread_local Work w;
    return w;
}

// out[k][j] = Σ_i ρ(i, j)·w[i][k], each sum in wavelength order; four
// samples at a time, one per vector lane, the last three one by one.
TM30_VECTOR_CLONES
void sampleSums(const SampleTable& rho, const Weights& w, Sums& out) {
    std::size_t j0 = 0;
#if defined(__GNUC__)
    typedef double v4 __attribute__((vector_size(32)));
    for (; j0 + 4 <= kSamples; j0 += 4) {
        v4 a0{}, a1{}, a2{}, a3{}, a4{}, a5{};
        for (std::size_t i = 0; i < kPoints; ++i) {
            v4 r;
            std::memcpy(&r, &rho[i][j0], sizeof r);
            const std::array<double, 6>& wi = w[i];
            a0 += r * wi[0];
            a1 += r * wi[1];
            a2 += r * wi[2];
            a3 += r * wi[3];
            a4 += r * wi[4];
            a5 += r * wi[5];
        }
        std::memcpy(&out[0][j0], &a0, sizeof a0);
        std::memcpy(&out[1][j0], &a1, sizeof a1);
        std::memcpy(&out[2][j0], &a2, sizeof a2);
        std::memcpy(&out[3][j0], &a3, sizeof a3);
        std::memcpy(&out[4][j0], &a4, sizeof a4);
        std::memcpy(&out[5][j0], &a5, sizeof a5);
    }
#endif
    for (; j0 < kSamples; ++j0) {
        double a[6] = {};
        for (std::size_t i = 0; i < kPoints; ++i)
            for (int k = 0; k < 6; ++k) a[k] += rho[i][j0] * w[i][k];
        for (int k = 0; k < 6; ++k) out[k][j0] = a[k];
    }
}

std::string evaluate(const Edition& e, Integer T, std::span<const double> St, TM30Ri& Ri,
                     TM30XYZdisplay& XYZdisplay, TM30JabM& JabM, TM30ChromaBin& ChromaBin, TM30XYZbin& XYZbin,
                     TM30DeltaE& DeltaE, std::span<double> refSPD) {
    if (St.size() < kPoints) throw std::out_of_range("TM-30: test spectrum has fewer than 71 values");
    if (refSPD.size() < kPoints) throw std::out_of_range("TM-30: reference spectrum array has fewer than 71 values");
    const Cmf5nm& cmf2 = Colour::Rendering::cmf2();
    const Cmf5nm& cmf10 = Colour::Rendering::cmf10();
    Work& W = work();

    // 1. Test white, each observer scaled to Y = 100.
    double Y2t = 0, Y10t = 0;
    for (std::size_t i = 0; i < kPoints; ++i) {
        Y2t += St[i] * cmf2[i][1];
        Y10t += St[i] * cmf10[i][1];
    }
    const double k2t = 100 / Y2t, k10t = 100 / Y10t;
    std::array<double, 3> Wt2{}, Wt10{};
    for (std::size_t i = 0; i < kPoints; ++i)  // six sums side by side, each in wavelength order
        for (int c = 0; c < 3; ++c) {
            Wt2[c] += St[i] * cmf2[i][c];
            Wt10[c] += St[i] * cmf10[i][c];
        }
    for (int c = 0; c < 3; ++c) {
        Wt2[c] = Wt2[c] * k2t;
        Wt10[c] = Wt10[c] * k10t;
        XYZdisplay[1][c][99] = Wt2[c];
    }

    // 2. Reference illuminant, written at 1 lux.
    Reference& ref = W.ref;
    if (!W.refValid || W.refT != T || W.refLower != e.lower || W.refUpper != e.upper) {
        W.refValid = false;
        referenceIlluminant(T, e, ref);
        W.refT = T;
        W.refLower = e.lower;
        W.refUpper = e.upper;
        W.refValid = true;
    }
    const double f = 1 / (3.415 * ref.Y2);
    for (std::size_t i = 0; i < kPoints; ++i) refSPD[i] = ref.S[i] * f;

    // 3. Reference white; 2° and 10° tristimulus values of the samples,
    // k·Σ ρ·(cmf·S); their CAM02-UCS coordinates, test source first.
    const double k2 = 100 / ref.Y2, k10 = 100 / ref.Y10;
    std::array<double, 3> Wr2{}, Wr10{};
    for (std::size_t i = 0; i < kPoints; ++i)
        for (int c = 0; c < 3; ++c) {
            Wr2[c] += ref.S[i] * cmf2[i][c];
            Wr10[c] += ref.S[i] * cmf10[i][c];
        }
    for (int c = 0; c < 3; ++c) {
        Wr2[c] = Wr2[c] * k2;
        Wr10[c] = Wr10[c] * k10;
        XYZdisplay[0][c][99] = Wr2[c];
    }
    for (std::size_t i = 0; i < kPoints; ++i)
        for (int c = 0; c < 3; ++c) {
            W.wTest[i][c] = cmf2[i][c] * St[i];
            W.wTest[i][3 + c] = cmf10[i][c] * St[i];
            W.wRef[i][c] = cmf2[i][c] * ref.S[i];
            W.wRef[i][3 + c] = cmf10[i][c] * ref.S[i];
        }
    // An edition's table that was never loaded has no samples: NaN
    // reflectances carry through to every result taken from them.
    static const SampleTable noSamples = [] {
        SampleTable t;
        for (auto& row : t) row.fill(std::numeric_limits<double>::quiet_NaN());
        return t;
    }();
    const SampleTable& rho = Colour::Rendering::unloaded(*e.samples) ? noSamples : *e.samples;
    sampleSums(rho, W.wTest, W.sTest);
    sampleSums(rho, W.wRef, W.sRef);
    for (int c = 0; c < 3; ++c) {
        for (std::size_t j = 0; j < kSamples; ++j) {
            XYZdisplay[0][c][j] = W.sRef[c][j] * k2;
            XYZdisplay[1][c][j] = W.sTest[c][j] * k2t;
            W.T10[c][j] = W.sTest[3 + c][j] * k10t;
            W.R10[c][j] = W.sRef[3 + c][j] * k10;
        }
        W.T10[c][kSamples] = Wt10[c];
        W.R10[c][kSamples] = Wr10[c];
    }
    cam02ucsColumns(Wt10, W.T10, W.testJab, PrefCRI_stdCAT02);
    cam02ucsColumns(Wr10, W.R10, W.refJab, PrefCRI_stdCAT02);

    // 4. Bin sums cleared.
    for (auto& side : ChromaBin)
        for (auto& q : side) q.fill(0);
    for (auto& c : XYZbin) c.fill(0);

    // 5. Per sample: coordinates, ΔE', chroma shift, then its bin sums.
    for (std::size_t j = 0; j < kSamples; ++j) {
        const double Jr = W.refJab[0][j], ar = W.refJab[1][j], br = W.refJab[2][j];
        const double Jt = W.testJab[0][j], at = W.testJab[1][j], bt = W.testJab[2][j];
        JabM[0][0][j] = Jr;
        JabM[1][0][j] = Jt;
        JabM[0][1][j] = ar;
        JabM[1][1][j] = at;
        JabM[0][2][j] = br;
        JabM[1][2][j] = bt;
        const double dJ = (Jt - Jr) / kLightness, da = at - ar, db = bt - br;
        DeltaE[j] = std::sqrt(dJ * dJ + da * da + db * db);
        const double Cr = std::sqrt(ar * ar + br * br), Ct = std::sqrt(at * at + bt * bt);
        const double dC = 100 * (Ct - Cr) / Cr;

        const int b = hueBin(ar, br);
        ChromaBin[0][0][b] += ar;
        ChromaBin[1][0][b] += at;
        ChromaBin[0][1][b] += br;
        ChromaBin[1][1][b] += bt;
        ChromaBin[0][3][b] += DeltaE[j];
        ChromaBin[0][4][b] += dC;
        for (int c = 0; c < 3; ++c) XYZbin[c][b] += XYZdisplay[0][c][j];
        ChromaBin[0][2][b] += 1;
    }

    // 6. Bin means, Rf,h and mean chroma shift; an empty bin gives NaN.
    for (std::size_t b = 0; b < kBins; ++b) {
        for (int t = 0; t < 2; ++t) {
            ChromaBin[0][t][b] = ChromaBin[0][t][b] / ChromaBin[0][2][b];
            ChromaBin[1][t][b] = ChromaBin[1][t][b] / ChromaBin[0][2][b];
        }
        const double d = ChromaBin[0][3][b] / ChromaBin[0][2][b];
        ChromaBin[0][3][b] = fidelity(d, e.scale);
        ChromaBin[0][4][b] = ChromaBin[0][4][b] / ChromaBin[0][2][b];
        for (int c = 0; c < 3; ++c) XYZbin[c][b] = XYZbin[c][b] / ChromaBin[0][2][b];
    }

    // 7. Rf,ces and Rf, the latter from the mean ΔE' of the 99 samples.
    double S = 0;
    for (std::size_t j = 0; j < kSamples; ++j) {
        Ri[j] = fidelity(DeltaE[j], e.scale);
        S = S + DeltaE[j];
    }
    Ri[99] = fidelity(S / 99, e.scale);

    // 8. Rg from the signed areas of the two polygons of bin means.
    const double Aref = signedArea(ChromaBin[0][0], ChromaBin[0][1]);
    const double Atest = signedArea(ChromaBin[1][0], ChromaBin[1][1]);
    Ri[100] = 100 * (Atest / Aref);

    return ref.name;
}

}  // namespace

std::string TM3015(Integer testCCT, std::span<const double> testSPD, TM30Ri& Ri, TM30XYZdisplay& XYZdisplay,
                   TM30JabM& JabM, TM30ChromaBin& ChromaBin, TM30XYZbin& XYZbin, TM30DeltaE& DeltaE,
                   std::span<double> refSPD) {
    return evaluate(edition15(), testCCT, testSPD, Ri, XYZdisplay, JabM, ChromaBin, XYZbin, DeltaE, refSPD);
}

std::string TM3018(Integer testCCT, std::span<const double> testSPD, TM30Ri& Ri, TM30XYZdisplay& XYZdisplay,
                   TM30JabM& JabM, TM30ChromaBin& ChromaBin, TM30XYZbin& XYZbin, TM30DeltaE& DeltaE,
                   std::span<double> refSPD) {
    return evaluate(edition18(), testCCT, testSPD, Ri, XYZdisplay, JabM, ChromaBin, XYZbin, DeltaE, refSPD);
}

}  // namespace GlobalVariables
