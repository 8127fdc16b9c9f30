#include "colour/resampling.h"

#include <array>
#include <stdexcept>

namespace GlobalVariables {

namespace {
constexpr int kSource = 36;
constexpr int kTarget = 71;

void copyNodes(std::span<const double> source, std::span<double> target) {
    if (source.size() < kSource) throw std::invalid_argument("10 nm spectrum needs 36 values");
    if (target.size() < kTarget) throw std::invalid_argument("5 nm spectrum needs 71 values");
    for (int i = 0; i < kSource; ++i) target[2 * i] = source[i];
}
}  // namespace

void InterpolateLinear(std::span<const double> source, std::span<double> target) {
    copyNodes(source, target);
    for (int j = 0; j < kSource - 1; ++j) target[2 * j + 1] = (source[j + 1] + source[j]) / 2;
}

void InterpolateLagrange(std::span<const double> source, std::span<double> target) {
    copyNodes(source, target);
    const auto& s = source;
    target[1] = 0.375 * s[0] + 0.75 * s[1] - 0.125 * s[2];
    for (int j = 1; j <= 33; ++j)
        target[2 * j + 1] = -0.0625 * s[j - 1] + 0.5625 * s[j] + 0.5625 * s[j + 1] - 0.0625 * s[j + 2];
    target[69] = 0.375 * s[35] + 0.75 * s[34] - 0.125 * s[33];
}

void InterpolateCubicSpline(std::span<const double> source, std::span<double> target) {
    copyNodes(source, target);
    std::array<double, kSource> x{}, q{}, r{}, M{};
    for (int i = 0; i < kSource; ++i) x[i] = 380 + 10 * i;
    const auto& s = source;

    // Tridiagonal system for the second derivatives, natural ends M_0 = M_35 = 0.
    q[0] = 0;
    r[0] = 0;
    for (int i = 1; i < kSource - 1; ++i) {
        const double sig = (x[i] - x[i - 1]) / (x[i + 1] - x[i - 1]);
        const double p = sig * q[i - 1] + 2;
        q[i] = (sig - 1) / p;
        r[i] = (s[i + 1] - s[i]) / (x[i + 1] - x[i]) - (s[i] - s[i - 1]) / (x[i] - x[i - 1]);
        r[i] = (6 * r[i] / (x[i + 1] - x[i - 1]) - sig * r[i - 1]) / p;
    }
    M[kSource - 1] = 0;
    for (int i = kSource - 2; i >= 0; --i) M[i] = q[i] * M[i + 1] + r[i];

    // Midpoint j lies between nodes j and j + 1.
    for (int j = 0; j < kSource - 1; ++j) {
        const double xm = 385 + 10 * j;
        const double h = x[j + 1] - x[j];
        const double a = (x[j + 1] - xm) / h;
        const double b = (xm - x[j]) / h;
        target[2 * j + 1] = a * s[j] + b * s[j + 1] + ((a * a * a - a) * M[j] + (b * b * b - b) * M[j + 1]) * h * h / 6;
    }
}

}  // namespace GlobalVariables
