#include "colour/cam02_ucs.h"

#include <cmath>
#include <stdexcept>

#include "colour/cam02_constants.h"
#include "colour/matrix3.h"

namespace GlobalVariables {

namespace {

using namespace Colour::Cam02;

// Post-adaptation compression; negative responses are first set to 0.
Vec3 compress(Vec3 v, double FL) {
    for (double& x : v) {
        if (x < 0) x = 0;
        const double p = std::pow(FL * x / 100, 0.42);
        x = 400 * p / (p + 27.13) + 0.1;
    }
    return v;
}

// Achromatic response, summed in this fixed order so that three responses
// of 0.1 give a small positive value rather than 0.
double achromatic(const Vec3& a, double Nbb) { return (((2 * a[0] + a[1]) + a[2] / 20) - 0.305) * Nbb; }

}  // namespace

void CAM02_UCS(std::span<const double> white, const Array2D<double>& samples, Array2D<double>& result, Integer mode) {
    const std::size_t n = samples.cols();
    if (white.size() < 3) throw std::out_of_range("CAM02_UCS: white needs 3 elements");
    if (n > 0) {
        if (samples.rows() < 3) throw std::out_of_range("CAM02_UCS: samples need 3 rows");
        if (result.rows() < 3 || result.cols() < n)
            throw std::out_of_range("CAM02_UCS: result smaller than 3 rows by the number of samples");
    }

    const bool fix = mode == 1;
    const Mat3& M = fix ? kCAT02Fix : kCAT02;
    const Mat3& Minv = fix ? kCAT02FixInverse : kCAT02Inverse;

    // Quantities of the white.
    const Vec3 w{white[0], white[1], white[2]};
    const double Yw = w[1];
    const Vec3 rgbW = Colour::mul(M, w);
    const Vec3 DRGB{kD * Yw / rgbW[0] + 1 - kD, kD * Yw / rgbW[1] + 1 - kD, kD * Yw / rgbW[2] + 1 - kD};
    const double k = 1 / (5 * kLA + 1);
    const double k4 = k * k * k * k;
    const double FL = 0.2 * k4 * (5 * kLA) + 0.1 * (1 - k4) * (1 - k4) * std::pow(5 * kLA, 0.3333333333333333);
    const double nRatio = kYb / Yw;
    const double z = 1.48 + std::sqrt(nRatio);
    const double Nbb = 0.725 * std::pow(1 / nRatio, 0.2);
    const double Ncb = Nbb;
    const auto cones = [&](const Vec3& rgb) {
        return Colour::mul(kHPE, Colour::mul(Minv, Vec3{DRGB[0] * rgb[0], DRGB[1] * rgb[1], DRGB[2] * rgb[2]}));
    };
    const double Aw = achromatic(compress(cones(rgbW), FL), Nbb);
    const double chromaFactor = std::pow(1.64 - std::pow(0.29, nRatio), 0.73);
    const double FL4 = std::pow(FL, 0.25);

    for (std::size_t j = 0; j < n; ++j) {
        const Vec3 rgb = Colour::mul(M, Vec3{samples(0, j), samples(1, j), samples(2, j)});
        const Vec3 ra = compress(cones(rgb), FL);

        const double a = ra[0] - 12 * ra[1] / 11 + ra[2] / 11;
        const double b = (ra[0] + ra[1] - 2 * ra[2]) / 9;
        double h = 0;
        if (a != 0 || b != 0) {
            h = std::atan2(b, a) * 57.29577951308232;
            if (h < 0) h += 360;
        }
        const double hp = h < 20.14 ? h + 360 : h;
        const double et = 0.25 * (std::cos(kPi * hp / 180 + 2) + 3.8);

        const double A = achromatic(ra, Nbb);
        const double J = 100 * std::pow(A / Aw, kC * z);
        const double t = (3846.153846153846 * kNc * Ncb * et * std::sqrt(a * a + b * b)) / (ra[0] + ra[1] + 1.05 * ra[2]);
        const double C = std::pow(t, 0.9) * std::sqrt(J / 100) * chromaFactor;
        const double Mc = C * FL4;

        const double Mp = std::log(1 + 0.0228 * Mc) * 43.859649122807014;
        result(0, j) = 1.7 * J / (1 + 0.007 * J);
        result(1, j) = Mp * std::cos(kPi * h / 180);
        result(2, j) = Mp * std::sin(kPi * h / 180);
    }
}

}  // namespace GlobalVariables
