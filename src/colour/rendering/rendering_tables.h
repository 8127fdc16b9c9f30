// Constant tables of the colour-rendering metrics on the 5 nm grid
// (71 points, 380, 385 ... 730 nm), built once from the compiled data, and
// the helpers the metrics share.
#pragma once
#include <array>
#include <cstddef>
#include <limits>
#include <span>

namespace Colour::Rendering {

inline constexpr std::size_t kPoints = 71;

// Colour-matching functions [point][x̄, ȳ, z̄] as the CIE tabulates them at
// 5 nm (six decimals).
using Cmf5nm = std::array<std::array<double, 3>, kPoints>;
const Cmf5nm& cmf2();   // CIE 1931 2°
const Cmf5nm& cmf10();  // CIE 1964 10°

// Reflectance tables [point][sample].
const std::array<std::array<double, 14>, kPoints>& tcsTable();  // CIE 13.3 TCS01-TCS14
const std::array<std::array<double, 15>, kPoints>& vsTable();   // NIST CQS 9.0 VS1-VS15
const std::array<std::array<double, 10>, kPoints>& mcriObjects();  // MCRI objects, Apple ... N4 gray

// Memory colour of an MCRI object: centre (P0, T0) in IPT and the weights
// of its elliptical Gaussian.
struct MemoryColour {
    double P0, T0, kPP, kTT, kPT;
};
const std::array<MemoryColour, 10>& mcriParams();

// 100 / sum, the factor that gives a light's white Y = 100; NaN when the sum
// is 0 or not finite, so that everything derived from it is NaN too.
double normaliser(double sum);

// A light weighted by an observer: w(i, c) = S(i)·cmf(i, c) at every point,
// ySum = Σ S ȳ, k = normaliser(ySum) and the white k Σ S cmf (Y = 100).
struct Light {
    std::array<std::array<double, 3>, kPoints> w;
    double ySum;
    double k;
    std::array<double, 3> white;
};

// S must hold at least 71 values (not checked here).
Light weigh(std::span<const double> S, const Cmf5nm& cmf);

// True for a reflectance table [point][sample] that holds nothing but 0, as
// a module table does before it is loaded. Stops at the first other value.
template <std::size_t M>
bool unloaded(const std::array<std::array<double, M>, kPoints>& rho) {
    for (const auto& row : rho)
        for (double v : row)
            if (v != 0) return false;
    return true;
}

// XYZ of the samples 0 .. N-1 of a reflectance table [point][sample] under
// a light: k Σ (S cmf) ρ, each sum taken in wavelength order. An unloaded
// table has no samples: every value is NaN, so that no metric built on it
// shows a plausible number.
template <std::size_t N, std::size_t M>
void weighSamples(const Light& L, const std::array<std::array<double, M>, kPoints>& rho,
               std::array<std::array<double, N>, 3>& xyz) {
    static_assert(N <= M);
    if (unloaded(rho)) {
        for (auto& c : xyz) c.fill(std::numeric_limits<double>::quiet_NaN());
        return;
    }
    std::array<std::array<double, N>, 3> sum{};
    for (std::size_t i = 0; i < kPoints; ++i)
        for (int c = 0; c < 3; ++c)
            for (std::size_t j = 0; j < N; ++j) sum[c][j] += L.w[i][c] * rho[i][j];
    for (int c = 0; c < 3; ++c)
        for (std::size_t j = 0; j < N; ++j) xyz[c][j] = L.k * sum[c][j];
}

}  // namespace Colour::Rendering
