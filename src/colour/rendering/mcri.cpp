#include "colour/rendering/mcri.h"

#include <cmath>
#include <stdexcept>

#include "colour/matrix3.h"
#include "colour/rendering/rendering_tables.h"

namespace Colour {

namespace {

using GlobalVariables::Mat3;
using GlobalVariables::Vec3;

constexpr std::size_t kObjects = 10;

// Adopted white: D65 for the 10° observer as the method holds it.
constexpr Vec3 kWhite = {94.8114, 100, 107.3241};
// CIECAT02 and its six-decimal inverse.
constexpr Mat3 kCAT02 = {{{0.7328, 0.4296, -0.1624}, {-0.7036, 1.6975, 0.0061}, {0.003, 0.0136, 0.9834}}};
constexpr Mat3 kCAT02inv = {
    {{1.096124, -0.278869, 0.182745}, {0.454369, 0.473533, 0.072098}, {-0.009628, -0.005698, 1.015326}}};
// XYZ to the IPT cone responses, each row mapping kWhite / 100 to 1.
constexpr Mat3 kXYZ2LMS = {{{0.40007, 0.70727, -0.080674}, {-0.228111, 1.150561, 0.06123}, {0, 0, 0.931757}}};
constexpr Mat3 kLMS2IPT = {{{0.4, 0.4, 0.2}, {4.455, -4.851, 0.396}, {0.8056, 0.3572, -1.1628}}};
constexpr double kD = 0.9;  // degree of adaptation

double compress(double v) { return v >= 0 ? std::pow(v, 0.43) : -std::pow(-v, 0.43); }

}  // namespace

double mcriIndex(double Sa) {
    if (Sa < 0.5) return 0;
    return 100 * std::pow(2 / (std::exp(21.7016 * std::pow(std::abs(std::log(Sa)), 4.2106)) + 1), 2.4154);
}

}  // namespace Colour

namespace GlobalVariables {

void MCRI(std::span<const double> spectrum, std::span<double> similarities, double& index) {
    using namespace Colour::Rendering;
    using namespace Colour;
    if (spectrum.size() < kPoints) throw std::out_of_range("MCRI: the spectrum needs 71 values");
    if (similarities.size() < kObjects + 1) throw std::out_of_range("MCRI: similarities need 11 elements");

    const Light L = weigh(spectrum, cmf10());
    std::array<std::array<double, kObjects>, 3> xyz{};
    weighSamples(L, mcriObjects(), xyz);

    const Vec3 rgbW = mul(kCAT02, L.white);
    const Vec3 rgbD = mul(kCAT02, kWhite);
    Vec3 gain{};
    for (int c = 0; c < 3; ++c) gain[c] = kD * (rgbD[c] / rgbW[c]) + 1 - kD;

    const auto& params = mcriParams();
    double product = 1;
    for (std::size_t j = 0; j < kObjects; ++j) {
        Vec3 rgb = mul(kCAT02, Vec3{xyz[0][j], xyz[1][j], xyz[2][j]});
        for (int c = 0; c < 3; ++c) rgb[c] = gain[c] * rgb[c];
        Vec3 adapted = mul(kCAT02inv, rgb);
        for (double& v : adapted) {
            if (v < 0) v = 0;
            v = v / 100;
        }
        Vec3 lms = mul(kXYZ2LMS, adapted);
        for (double& v : lms) v = compress(v);
        const Vec3 ipt = mul(kLMS2IPT, lms);

        const MemoryColour& m = params[j];
        const double dP = ipt[1] - m.P0, dT = ipt[2] - m.T0;
        similarities[j] = std::exp(-0.5 * (2 * m.kPT * dP * dT + m.kPP * std::pow(dP, 2) + m.kTT * std::pow(dT, 2)));
        product *= similarities[j];
    }
    similarities[kObjects] = std::pow(product, 0.1);
    index = mcriIndex(similarities[kObjects]);
}

}  // namespace GlobalVariables
