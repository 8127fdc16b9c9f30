#include "colour/rgb_spaces.h"

#include <cmath>
#include <limits>

#include "colour/matrix3.h"
#include "state/GlobalVariables.h"

namespace GlobalVariables {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Row spaceID of the space tables, or -1 when it lies outside them.
int spaceRow() { return spaceID >= 0 && spaceID < kSpaceRows ? static_cast<int>(spaceID) : -1; }

bool hasDetailedCurve(const std::array<double, 5>& g) { return g[1] != 0 && gammaMode != 0; }

void setNaN(std::array<double, 4>& v) { v[0] = v[1] = v[2] = kNaN; }

}  // namespace

void makeXYZ2RGB(const Mat3& primaries, const Vec3& white) {
    const Vec3 W{white[0] / white[1], 1, white[2] / white[1]};
    Mat3 A{};  // A[k][c] = P[c][k]
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 3; ++c) A[k][c] = primaries[c][k];
    const Vec3 S = Colour::solve(A, W);
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 3; ++c) RGB_to_XYZ[k][c] = primaries[c][k] * S[c];
    XYZ_to_RGB = Colour::inverse(RGB_to_XYZ);
}

void MatrixMult33_31(const Mat3& matrix, const Vec3& vector, Vec3& result) {
    Vec3 r{};
    for (int i = 0; i < 3; ++i) {
        double sum = 0;
        for (int j = 0; j < 3; ++j) sum += matrix[i][j] * vector[j];
        r[i] = sum;
    }
    result = r;
}

void RGB2XYZ() {
    const int row = spaceRow();
    if (row < 0) {
        setNaN(XYZvector);
        return;
    }
    const Vec3 v{RGBvector[0] / 2.55, RGBvector[1] / 2.55, RGBvector[2] / 2.55};
    Vec3 xyz{};
    MatrixMult33_31(RGBtoXYZ[row], v, xyz);
    if (xyz[1] == 0) xyz[0] = xyz[2] = 0;  // black rule, before clipping
    if (PrefRGBvsRGB_clipXYZ != "0")
        for (double& c : xyz)
            if (c < 0) c = 0;
    for (int k = 0; k < 3; ++k) XYZvector[k] = xyz[k];
}

void XYZ2RGB() {
    const int row = spaceRow();
    Vec3 rgb{kNaN, kNaN, kNaN};
    if (row >= 0) MatrixMult33_31(XYZtoRGB[row], {XYZvector[0], XYZvector[1], XYZvector[2]}, rgb);
    for (int c = 0; c < 3; ++c) {
        double v = 2.55 * rgb[c];
        // Within 0.001 of the range counts as inside; NaN fails both tests.
        CLIPstatus[c] = (v >= -0.001 && v <= 255.001) ? 0 : 1;
        if (v > 255) v = 255;
        if (v < 0) v = 0;
        RGBvector[c] = v;
    }
    CLIPstatus[3] = 0;
}

void RGB2RGBprime() {
    const int row = spaceRow();
    if (row < 0) {
        setNaN(RGBprime);
        return;
    }
    const auto& g = gamma[row];
    const double a = g[0], gam = g[1], t = g[2], s = g[3], simple = g[4];
    for (int c = 0; c < 3; ++c) {
        const double R = RGBvector[c];
        double out;
        if (!hasDetailedCurve(g)) {
            out = 255 * std::pow(R / 255, simple);
        } else {
            const double L = R / 255;
            if (L < t) {
                out = s * R;
                if (out > 255) out = 255;
            } else {
                out = 255 * ((1 + a) * std::pow(L, gam) - a);
                if (out < 0) out = 0;
            }
        }
        RGBprime[c] = out;
    }
}

void RGBprime2RGB() {
    const int row = spaceRow();
    if (row < 0) {
        setNaN(RGBvector);
        return;
    }
    const auto& g = gamma[row];
    const double a = g[0], gam = g[1], t = g[2], s = g[3], simple = g[4];
    for (int c = 0; c < 3; ++c) {
        const double P = RGBprime[c];
        double out;
        if (!hasDetailedCurve(g))
            out = 255 * std::pow(P / 255, 1 / simple);
        else if (P / 255 < s * t)  // threshold on the encoded side
            out = P / s;
        else
            out = 255 * std::pow((a + P / 255) / (1 + a), 1 / gam);
        RGBvector[c] = out;
    }
}

void RGBprime2HSB() {
    for (int i = 0; i < 3; ++i) RGBprime[i] = RGBprime[i] / 255;
    const double r = RGBprime[0], g = RGBprime[1], b = RGBprime[2];
    double mx = r, mn = r;
    for (int i = 1; i < 3; ++i) {
        if (RGBprime[i] > mx) mx = RGBprime[i];
        if (RGBprime[i] < mn) mn = RGBprime[i];
    }
    HSBvector[2] = 100 * mx;
    double hue = 0, sat = 0;
    if (mx != 0 && mn != mx) {
        const double d = mx - mn;
        sat = 100 * d / mx;
        if (r == mx)
            hue = 60 * ((g - b) / d);
        else if (g == mx)
            hue = 60 * (2 + (b - r) / d);
        else
            hue = 60 * (4 + (r - g) / d);
        if (hue < 0) hue += 360;
        if (hue >= 359.5) hue = 0;
    }
    HSBvector[0] = hue;
    HSBvector[1] = sat;
}

}  // namespace GlobalVariables
