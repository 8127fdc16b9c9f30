#include "colour/rendering/cqs.h"

#include <cmath>
#include <stdexcept>

#include "colour/cmccat2000.h"
#include "colour/rendering/reference_illuminant.h"
#include "colour/rendering/rendering_tables.h"
#include "colour/xyz_conversions.h"
#include "state/GlobalVariables.h"

namespace Colour {

double cqsScore(double difference, double factor) {
    return 10 * std::log(std::exp((100 - factor * difference) / 10) + 1);
}

double cqsSaturationDifference(double deltaE, double deltaC) {
    double u = deltaC > 0 ? deltaC : 0;
    if (!(u < 10)) u = 10;
    double d2 = std::pow(deltaE, 2) - std::pow(u, 2);
    if (d2 < 0) d2 = 0;  // rounding residue of a pure chroma increase
    return std::sqrt(d2);
}

}  // namespace Colour

namespace GlobalVariables {

namespace {

using Colour::Rendering::kPoints;
constexpr std::size_t kSamples = 15;

// Twice the signed area of the a*b* polygon of the samples, terms added for
// k = 1 .. 14, then 0; neighbours wrap round.
double gamutSum(const std::array<double, kSamples>& a, const std::array<double, kSamples>& b) {
    double s = 0;
    for (std::size_t n = 1; n <= kSamples; ++n) {
        const std::size_t k = n % kSamples;
        s += a[k] * (b[(k + 1) % kSamples] - b[(k + kSamples - 1) % kSamples]);
    }
    return s;
}

}  // namespace

std::string CQS_NIST(Integer TestCCT, std::string_view RefChoice, std::span<const double> TestSpectrum,
                     CQSScores& Qscores, CQSSampleXYZ& SampleXYZ, CQSSampleLab& SampleLab, CQSDeltaE& SampleDeltaE) {
    using namespace Colour::Rendering;
    if (TestSpectrum.size() < kPoints) throw std::out_of_range("CQS: the test spectrum needs 71 values");
    const Cmf5nm& cmf = cmf2();

    const Light T = weigh(TestSpectrum, cmf);
    for (int c = 0; c < 3; ++c) SampleXYZ[1][c][kSamples] = T.white[c];

    std::array<double, kPoints> SR{};
    const std::string name = CRI_ReferenceSpectrum(TestCCT, RefChoice, SR);
    const Light R = weigh(SR, cmf);
    for (int c = 0; c < 3; ++c) SampleXYZ[0][c][kSamples] = R.white[c];

    std::array<std::array<double, kSamples>, 3> xyzT{}, xyzR{};
    weighSamples(T, vsTable(), xyzT);
    weighSamples(R, vsTable(), xyzR);
    for (int c = 0; c < 3; ++c)
        for (std::size_t j = 0; j < kSamples; ++j) {
            SampleXYZ[0][c][j] = xyzR[c][j];
            SampleXYZ[1][c][j] = xyzT[c][j];
        }

    XYZw2_AmbTransfer = R.white;
    for (std::size_t j = 0; j < kSamples; ++j) {
        for (int c = 0; c < 3; ++c) XYZvector[c] = xyzR[c][j];
        XYZ2Lab("Amb", 2);
        for (int c = 0; c < 3; ++c) SampleLab[0][c][j] = LabVector[c];
    }

    // Full adaptation (both adapting luminances 1000) of the test colours.
    thread_local Array2D<double> adapted(3, kSamples);
    for (int c = 0; c < 3; ++c)
        for (std::size_t j = 0; j < kSamples; ++j) adapted(c, j) = xyzT[c][j];
    CMCCAT2000_COMP(T.white, R.white, 1000, 1000, adapted);
    for (std::size_t j = 0; j < kSamples; ++j) {
        for (int c = 0; c < 3; ++c) XYZvector[c] = adapted(c, j);
        XYZ2Lab("Amb", 2);
        for (int c = 0; c < 3; ++c) SampleLab[1][c][j] = LabVector[c];
    }

    double E2 = 0, Es2 = 0;
    std::array<double, kSamples> ar{}, br{}, at{}, bt{};
    for (std::size_t j = 0; j < kSamples; ++j) {
        const double Lr = SampleLab[0][0][j], Lt = SampleLab[1][0][j];
        ar[j] = SampleLab[0][1][j], br[j] = SampleLab[0][2][j];
        at[j] = SampleLab[1][1][j], bt[j] = SampleLab[1][2][j];
        const double Cr = std::sqrt(std::pow(ar[j], 2) + std::pow(br[j], 2));
        const double Ct = std::sqrt(std::pow(at[j], 2) + std::pow(bt[j], 2));
        const double d2 = std::pow(Lt - Lr, 2) + std::pow(at[j] - ar[j], 2) + std::pow(bt[j] - br[j], 2);
        SampleDeltaE[j] = std::sqrt(d2);
        E2 += d2;
        const double Esat = Colour::cqsSaturationDifference(SampleDeltaE[j], Ct - Cr);
        Es2 += std::pow(Esat, 2);
        Qscores[j] = Colour::cqsScore(Esat, Colour::kCQSFactor);
    }
    Qscores[15] = Colour::cqsScore(std::sqrt(Es2 / kSamples), Colour::kCQSFactor);
    Qscores[16] = Colour::cqsScore(std::sqrt(E2 / kSamples), Colour::kCQSFidelityFactor);
    const double Ar = gamutSum(ar, br) / 2;
    const double At = gamutSum(at, bt) / 2;
    Qscores[17] = 100 * At / Ar;
    return name;
}

}  // namespace GlobalVariables
