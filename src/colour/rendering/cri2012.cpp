#include "colour/rendering/cri2012.h"

#include <cmath>
#include <stdexcept>

#include "colour/cam02_ucs.h"
#include "colour/rendering/reference_illuminant.h"
#include "colour/rendering/rendering_tables.h"
#include "state/GlobalVariables.h"

namespace Colour {

double cri2012Scale(double deltaE) {
    return 100 * std::pow(2 / (std::exp(0.01818181818181818 * std::pow(deltaE, 1.5)) + 1), 2);
}

}  // namespace Colour

namespace GlobalVariables {

namespace {

using Colour::Rendering::kPoints;
constexpr std::size_t kSamples = 17;
constexpr Integer kGamutFixCAT02 = 1;

}  // namespace

std::string CRI2012(Integer TestCCT, std::string_view RefChoice, std::span<const double> TestSpectrum,
                    CRI2012Scores& Rscores, CRI2012SampleXYZ& SampleXYZ, CRI2012SampleJab& SampleJab,
                    CRI2012DeltaE& SampleDeltaE) {
    using namespace Colour::Rendering;
    if (TestSpectrum.size() < kPoints) throw std::out_of_range("CRI2012: the test spectrum needs 71 values");

    const Light T2 = weigh(TestSpectrum, cmf2());
    const Light T10 = weigh(TestSpectrum, cmf10());
    for (int c = 0; c < 3; ++c) SampleXYZ[1][c][kSamples] = T2.white[c];

    std::array<double, kPoints> SR{};
    const std::string name = CRI_ReferenceSpectrum(TestCCT, RefChoice, SR);
    const Light R2 = weigh(SR, cmf2());
    const Light R10 = weigh(SR, cmf10());
    for (int c = 0; c < 3; ++c) SampleXYZ[0][c][kSamples] = R2.white[c];

    std::array<std::array<double, kSamples>, 3> xyzT2{}, xyzR2{}, xyzT10{}, xyzR10{};
    weighSamples(T2, HL17, xyzT2);
    weighSamples(R2, HL17, xyzR2);
    weighSamples(T10, HL17, xyzT10);
    weighSamples(R10, HL17, xyzR10);
    for (int c = 0; c < 3; ++c)
        for (std::size_t j = 0; j < kSamples; ++j) {
            SampleXYZ[0][c][j] = xyzR2[c][j];
            SampleXYZ[1][c][j] = xyzT2[c][j];
        }

    // Each sample set in CAM02-UCS under its own white.
    thread_local Array2D<double> samples(3, kSamples), jabT(3, kSamples), jabR(3, kSamples);
    for (int c = 0; c < 3; ++c)
        for (std::size_t j = 0; j < kSamples; ++j) samples(c, j) = xyzT10[c][j];
    CAM02_UCS(T10.white, samples, jabT, kGamutFixCAT02);
    for (int c = 0; c < 3; ++c)
        for (std::size_t j = 0; j < kSamples; ++j) samples(c, j) = xyzR10[c][j];
    CAM02_UCS(R10.white, samples, jabR, kGamutFixCAT02);
    for (int c = 0; c < 3; ++c)
        for (std::size_t j = 0; j < kSamples; ++j) {
            SampleJab[0][c][j] = jabR(c, j);
            SampleJab[1][c][j] = jabT(c, j);
        }

    constexpr double kL = 1;  // lightness weight
    double sum = 0;
    for (std::size_t j = 0; j < kSamples; ++j) {
        const double d2 = std::pow((jabT(0, j) - jabR(0, j)) / kL, 2) + std::pow(jabT(1, j) - jabR(1, j), 2) +
                          std::pow(jabT(2, j) - jabR(2, j), 2);
        SampleDeltaE[j] = std::sqrt(d2);
        sum += d2;
    }
    Rscores[17] = Colour::cri2012Scale(std::sqrt(sum / kSamples));
    for (std::size_t j = 0; j < kSamples; ++j) Rscores[j] = Colour::cri2012Scale(SampleDeltaE[j]);
    return name;
}

}  // namespace GlobalVariables
