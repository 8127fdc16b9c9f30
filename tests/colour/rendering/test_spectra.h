// Test spectra of the colour-rendering tests.
#pragma once
#include <array>
#include <cmath>

namespace RenderingTest {

using Spectrum = std::array<double, 71>;

// A phosphor-converted white LED: a blue peak at 450 nm and a broad band.
inline double lampAt(double nm) {
    return 0.9 * std::exp(-std::pow((nm - 450) / 12, 2)) + std::exp(-std::pow((nm - 570) / 60, 2)) + 0.01;
}

inline Spectrum lamp() {
    Spectrum s{};
    for (int i = 0; i < 71; ++i) s[i] = lampAt(380 + 5 * i);
    return s;
}

}  // namespace RenderingTest
