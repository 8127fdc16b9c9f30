#include "colour/tm30/tm30_cam02.h"

#include <cmath>

#include "colour/cam02_constants.h"
#include "colour/matrix3.h"
#include "colour/tm30/vector_clones.h"

namespace Colour::TM30 {

namespace {

using GlobalVariables::Mat3;
using GlobalVariables::Vec3;

using namespace Colour::Cam02;  // the constants GlobalVariables::CAM02_UCS uses

constexpr std::size_t n = kCam02Batch;
using Row = std::array<double, n>;

double compressed(double x, double FL) {
    if (x < 0) x = 0;
    const double p = std::pow(FL * x / 100, 0.42);
    return 400 * p / (p + 27.13) + 0.1;
}

double achromatic(double r, double g, double b, double Nbb) { return (((2 * r + g) + b / 20) - 0.305) * Nbb; }

// Quantities of the white.
struct WhiteTerms {
    Mat3 M, Minv;
    Vec3 DRGB;
    double FL, z, Nbb, Ncb, Aw, chromaFactor, FL4;
};

WhiteTerms whiteTerms(const std::array<double, 3>& white, GlobalVariables::Integer mode) {
    WhiteTerms t{};
    const bool fix = mode == 1;
    t.M = fix ? kCAT02Fix : kCAT02;
    t.Minv = fix ? kCAT02FixInverse : kCAT02Inverse;
    const Vec3 w{white[0], white[1], white[2]};
    const double Yw = w[1];
    const Vec3 rgbW = Colour::mul(t.M, w);
    t.DRGB = {kD * Yw / rgbW[0] + 1 - kD, kD * Yw / rgbW[1] + 1 - kD, kD * Yw / rgbW[2] + 1 - kD};
    const double k = 1 / (5 * kLA + 1);
    const double k4 = k * k * k * k;
    t.FL = 0.2 * k4 * (5 * kLA) + 0.1 * (1 - k4) * (1 - k4) * std::pow(5 * kLA, 0.3333333333333333);
    const double nRatio = kYb / Yw;
    t.z = 1.48 + std::sqrt(nRatio);
    t.Nbb = 0.725 * std::pow(1 / nRatio, 0.2);
    t.Ncb = t.Nbb;
    const Vec3 coneW = Colour::mul(
        kHPE, Colour::mul(t.Minv, Vec3{t.DRGB[0] * rgbW[0], t.DRGB[1] * rgbW[1], t.DRGB[2] * rgbW[2]}));
    t.Aw = achromatic(compressed(coneW[0], t.FL), compressed(coneW[1], t.FL), compressed(coneW[2], t.FL), t.Nbb);
    t.chromaFactor = std::pow(1.64 - std::pow(0.29, nRatio), 0.73);
    t.FL4 = std::pow(t.FL, 0.25);
    return t;
}

// m · (x, y, z), row r, summed as Colour::mul does.
inline double row(const Mat3& m, int r, double x, double y, double z) {
    return m[r][0] * x + m[r][1] * y + m[r][2] * z;
}

}  // namespace

TM30_VECTOR_CLONES
void cam02ucsColumns(const std::array<double, 3>& white, const Cam02Columns& xyz, Cam02Columns& jab,
                     GlobalVariables::Integer mode) {
    const WhiteTerms T = whiteTerms(white, mode);
    const Mat3 &M = T.M, &Minv = T.Minv;

    // Cone responses (CAT02, adaptation, back through the stored inverse,
    // Hunt-Pointer-Estévez), clipped at 0 and scaled for the compression.
    std::array<Row, 3> ra;
    for (std::size_t j = 0; j < n; ++j) {
        const double X = xyz[0][j], Y = xyz[1][j], Z = xyz[2][j];
        const double r = T.DRGB[0] * row(M, 0, X, Y, Z), g = T.DRGB[1] * row(M, 1, X, Y, Z),
                     b = T.DRGB[2] * row(M, 2, X, Y, Z);
        const double x = row(Minv, 0, r, g, b), y = row(Minv, 1, r, g, b), z = row(Minv, 2, r, g, b);
        for (int c = 0; c < 3; ++c) {
            const double v = row(kHPE, c, x, y, z);
            ra[c][j] = T.FL * (v < 0 ? 0 : v) / 100;
        }
    }
    // Non-linear compression.
    for (auto& rc : ra)
        for (std::size_t j = 0; j < n; ++j) rc[j] = std::pow(rc[j], 0.42);
    for (auto& rc : ra)
        for (std::size_t j = 0; j < n; ++j) rc[j] = 400 * rc[j] / (rc[j] + 27.13) + 0.1;

    // Opponent dimensions, achromatic response, hue.
    Row a, b, A, h;
    for (std::size_t j = 0; j < n; ++j) {
        a[j] = ra[0][j] - 12 * ra[1][j] / 11 + ra[2][j] / 11;
        b[j] = (ra[0][j] + ra[1][j] - 2 * ra[2][j]) / 9;
        A[j] = achromatic(ra[0][j], ra[1][j], ra[2][j], T.Nbb);
    }
    for (std::size_t j = 0; j < n; ++j) {
        double hj = 0;
        if (a[j] != 0 || b[j] != 0) {
            hj = std::atan2(b[j], a[j]) * 57.29577951308232;
            if (hj < 0) hj += 360;
        }
        h[j] = hj;
    }

    // Eccentricity, lightness, chroma, colourfulness.
    Row et, J, t;
    for (std::size_t j = 0; j < n; ++j) et[j] = kPi * (h[j] < 20.14 ? h[j] + 360 : h[j]) / 180 + 2;
    for (std::size_t j = 0; j < n; ++j) et[j] = std::cos(et[j]);
    for (std::size_t j = 0; j < n; ++j) et[j] = 0.25 * (et[j] + 3.8);
    for (std::size_t j = 0; j < n; ++j) J[j] = A[j] / T.Aw;
    const double cz = kC * T.z;
    for (std::size_t j = 0; j < n; ++j) J[j] = 100 * std::pow(J[j], cz);
    for (std::size_t j = 0; j < n; ++j)
        t[j] = (3846.153846153846 * kNc * T.Ncb * et[j] * std::sqrt(a[j] * a[j] + b[j] * b[j])) /
               (ra[0][j] + ra[1][j] + 1.05 * ra[2][j]);
    for (std::size_t j = 0; j < n; ++j) t[j] = std::pow(t[j], 0.9);
    for (std::size_t j = 0; j < n; ++j) t[j] = 1 + 0.0228 * ((t[j] * std::sqrt(J[j] / 100) * T.chromaFactor) * T.FL4);
    for (std::size_t j = 0; j < n; ++j) t[j] = std::log(t[j]) * 43.859649122807014;

    // CAM02-UCS.
    for (std::size_t j = 0; j < n; ++j) {
        jab[0][j] = 1.7 * J[j] / (1 + 0.007 * J[j]);
        h[j] = kPi * h[j] / 180;
    }
    for (std::size_t j = 0; j < n; ++j) {
        jab[1][j] = t[j] * std::cos(h[j]);
        jab[2][j] = t[j] * std::sin(h[j]);
    }
}

}  // namespace Colour::TM30
