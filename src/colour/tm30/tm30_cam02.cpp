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

// Samples with |a| or |b| at most this fraction of the chroma r take the
// angle; elsewhere the two ways agree to 3e-13 relative.
constexpr double kAxis = 1.0 / 64;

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
    Row a, b, A;
    for (std::size_t j = 0; j < n; ++j) {
        a[j] = ra[0][j] - 12 * ra[1][j] / 11 + ra[2][j] / 11;
        b[j] = (ra[0][j] + ra[1][j] - 2 * ra[2][j]) / 9;
        A[j] = achromatic(ra[0][j], ra[1][j], ra[2][j], T.Nbb);
    }
    // Hue direction as cos h = a/r, sin h = b/r, r = √(a² + b²), instead of
    // the angle; the eccentricity's cos(h + 2) by the addition theorem.
    static const double kCos2 = std::cos(2.0), kSin2 = std::sin(2.0);
    Row r, ch, sh, et;
    for (std::size_t j = 0; j < n; ++j) r[j] = std::sqrt(a[j] * a[j] + b[j] * b[j]);
    for (std::size_t j = 0; j < n; ++j) {
        ch[j] = a[j] / r[j];
        sh[j] = b[j] / r[j];
        et[j] = 0.25 * ((ch[j] * kCos2 - sh[j] * kSin2) + 3.8);
    }
    // Near an axis the angle's rounding in the reference decides the small
    // component's low digits, so such a sample (and zero chroma, where the
    // hue is 0, and anything not finite) takes the reference's own path.
    for (std::size_t j = 0; j < n; ++j) {
        if (std::abs(a[j]) > kAxis * r[j] && std::abs(b[j]) > kAxis * r[j]) continue;
        double h = 0;
        if (a[j] != 0 || b[j] != 0) {
            h = std::atan2(b[j], a[j]) * 57.29577951308232;
            if (h < 0) h += 360;
        }
        const double hp = h < 20.14 ? h + 360 : h;
        et[j] = 0.25 * (std::cos(kPi * hp / 180 + 2) + 3.8);
        ch[j] = std::cos(kPi * h / 180);
        sh[j] = std::sin(kPi * h / 180);
    }

    // Lightness, chroma, colourfulness.
    Row J, t;
    for (std::size_t j = 0; j < n; ++j) J[j] = A[j] / T.Aw;
    const double cz = kC * T.z;
    for (std::size_t j = 0; j < n; ++j) J[j] = 100 * std::pow(J[j], cz);
    for (std::size_t j = 0; j < n; ++j)
        t[j] = (3846.153846153846 * kNc * T.Ncb * et[j] * r[j]) / (ra[0][j] + ra[1][j] + 1.05 * ra[2][j]);
    for (std::size_t j = 0; j < n; ++j) t[j] = std::pow(t[j], 0.9);
    for (std::size_t j = 0; j < n; ++j) t[j] = 1 + 0.0228 * ((t[j] * std::sqrt(J[j] / 100) * T.chromaFactor) * T.FL4);
    for (std::size_t j = 0; j < n; ++j) t[j] = std::log(t[j]) * 43.859649122807014;

    // CAM02-UCS.
    for (std::size_t j = 0; j < n; ++j) {
        jab[0][j] = 1.7 * J[j] / (1 + 0.007 * J[j]);
        jab[1][j] = t[j] * ch[j];
        jab[2][j] = t[j] * sh[j];
    }
}

}  // namespace Colour::TM30
