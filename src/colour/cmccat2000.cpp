#include "colour/cmccat2000.h"

#include <cmath>
#include <stdexcept>

#include "colour/matrix3.h"

namespace {

using GlobalVariables::Mat3;
using GlobalVariables::Vec3;

constexpr Mat3 kCMCCAT2000 = {{{0.7982, 0.3389, -0.1371}, {-0.5918, 1.5512, 0.0406}, {0.0008, 0.0239, 0.9753}}};
// Published six-decimal inverse, used as it stands.
constexpr Mat3 kCMCCAT2000Inverse = {
    {{1.076450, -0.237662, 0.161212}, {0.410964, 0.554342, 0.034694}, {-0.010954, -0.013389, 1.024343}}};

constexpr std::size_t kSamples = 15;

}  // namespace

namespace Colour {

double cmccat2000Degree(double LA1, double LA2) {
    constexpr double F = 1;
    const double log10Mean = std::log(0.5 * (LA1 + LA2)) / std::log(10.0);
    double D = F * (0.08 * log10Mean + 0.76 - 0.45 * (LA1 - LA2) / (LA1 + LA2));
    if (D > 1) D = 1;
    if (D < 0) D = 0;
    return D;
}

}  // namespace Colour

namespace GlobalVariables {

void CMCCAT2000_COMP(std::span<const double> testWhite, std::span<const double> refWhite, double LA1, double LA2,
                     Array2D<double>& samples) {
    if (testWhite.size() < 3 || refWhite.size() < 3)
        throw std::out_of_range("CMCCAT2000_COMP: a white needs 3 elements");
    if (samples.rows() < 3 || samples.cols() < kSamples)
        throw std::out_of_range("CMCCAT2000_COMP: samples need 3 rows and 15 columns");

    const Vec3 rgbT = Colour::mul(kCMCCAT2000, Vec3{testWhite[0], testWhite[1], testWhite[2]});
    const Vec3 rgbR = Colour::mul(kCMCCAT2000, Vec3{refWhite[0], refWhite[1], refWhite[2]});
    const double D = Colour::cmccat2000Degree(LA1, LA2);
    const double alpha = D * testWhite[1] / refWhite[1];
    Vec3 gain{};
    for (int i = 0; i < 3; ++i) gain[i] = alpha * rgbR[i] / rgbT[i] + 1 - D;

    for (std::size_t j = 0; j < kSamples; ++j) {
        const Vec3 rgb = Colour::mul(kCMCCAT2000, Vec3{samples(0, j), samples(1, j), samples(2, j)});
        const Vec3 xyz = Colour::mul(kCMCCAT2000Inverse, Vec3{gain[0] * rgb[0], gain[1] * rgb[1], gain[2] * rgb[2]});
        for (int i = 0; i < 3; ++i) samples(i, j) = xyz[i];
    }
}

}  // namespace GlobalVariables
