// 3 × 3 matrix and 3-vector helpers for the colour work. Sums run over the
// inner index in ascending order, so results are reproducible to the bit.
#pragma once
#include "state/types.h"

namespace Colour {

using GlobalVariables::Mat3;
using GlobalVariables::Vec3;

// m · v
inline Vec3 mul(const Mat3& m, const Vec3& v) {
    Vec3 r{};
    for (int i = 0; i < 3; ++i) r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return r;
}

// a · b
inline Mat3 mul(const Mat3& a, const Mat3& b) {
    Mat3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    return r;
}

// Determinant, expanded along the first row.
inline double det(const Mat3& m) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// Inverse by the adjugate: each cofactor divided by the determinant. A
// singular matrix gives non-finite elements.
inline Mat3 inverse(const Mat3& m) {
    const double d = det(m);
    Mat3 r{};
    r[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / d;
    r[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / d;
    r[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / d;
    r[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / d;
    r[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / d;
    r[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / d;
    r[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / d;
    r[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / d;
    r[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / d;
    return r;
}

// Solve m · x = b by Cramer's rule.
inline Vec3 solve(const Mat3& m, const Vec3& b) {
    const double d = det(m);
    Vec3 x{};
    for (int c = 0; c < 3; ++c) {
        Mat3 t = m;
        for (int r = 0; r < 3; ++r) t[r][c] = b[r];
        x[c] = det(t) / d;
    }
    return x;
}

}  // namespace Colour
