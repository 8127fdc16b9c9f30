#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "colour/rendering/mcri.h"
#include "colour/rendering/test_spectra.h"

using namespace GlobalVariables;

namespace {
using Spectrum = std::array<double, 71>;
}

TEST(MCRI, EqualEnergyWorkedExample) {
    Spectrum e{};
    e.fill(1);
    std::array<double, 13> S{};
    S[11] = -4, S[12] = 7;
    double Rm = 0;
    MCRI(e, S, Rm);
    const double Si[10] = {0.766412, 0.889947, 0.854043, 0.640173, 0.689951,
                           0.687511, 0.973756, 0.709766, 0.774138, 0.827945};
    for (int j = 0; j < 10; ++j) EXPECT_NEAR(S[j], Si[j], 5e-7) << j;
    EXPECT_NEAR(S[10], 0.775191, 5e-7);
    EXPECT_NEAR(Rm, 91.940058, 5e-7);
    // Sa is the geometric mean; elements after 10 are left alone.
    double product = 1;
    for (int j = 0; j < 10; ++j) product *= S[j];
    EXPECT_NEAR(std::pow(S[10], 10), product, 1e-14);
    EXPECT_EQ(S[11], -4);
    EXPECT_EQ(S[12], 7);

    // Any positive scale gives the same results.
    for (double& v : e) v = 1234.5;
    std::array<double, 11> T{};
    double Rm2 = 0;
    MCRI(e, T, Rm2);
    for (int j = 0; j < 11; ++j) EXPECT_NEAR(T[j], S[j], 1e-12) << j;
    EXPECT_NEAR(Rm2, Rm, 1e-9);
}

TEST(MCRI, IndexMapping) {
    const std::array<std::array<double, 2>, 7> cases{{{1, 100},
                                                      {0.9, 99.79905},
                                                      {0.8, 95.32813},
                                                      {0.7, 69.38947},
                                                      {0.6, 13.32861},
                                                      {0.5, 0.0071191},
                                                      {0.726787, 80}}};
    for (const auto& c : cases) EXPECT_NEAR(Colour::mcriIndex(c[0]), c[1], 5e-5) << c[0];
    EXPECT_EQ(Colour::mcriIndex(0.49999), 0);
    EXPECT_EQ(Colour::mcriIndex(0), 0);
}

TEST(MCRI, LampAndUnusableInput) {
    const Spectrum lamp = RenderingTest::lamp();
    std::array<double, 11> S{};
    double Rm = -1;
    MCRI(lamp, S, Rm);
    for (double v : S) {
        EXPECT_GT(v, 0);
        EXPECT_LE(v, 1);
    }
    EXPECT_GE(Rm, 0);
    EXPECT_LT(Rm, 100);

    Spectrum zero{};
    MCRI(zero, S, Rm);
    for (double v : S) EXPECT_TRUE(std::isnan(v));
    EXPECT_TRUE(std::isnan(Rm));

    std::vector<double> shortSpectrum(70, 1.0), few(10, -1.0);
    S.fill(-1);
    EXPECT_THROW(MCRI(shortSpectrum, S, Rm), std::out_of_range);
    EXPECT_THROW(MCRI(lamp, few, Rm), std::out_of_range);
    for (double v : S) EXPECT_EQ(v, -1);
    for (double v : few) EXPECT_EQ(v, -1);
}
