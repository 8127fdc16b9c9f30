// The TM-30 steps with a meaning of their own: reference illuminant,
// fidelity conversion, hue bins and the signed polygon area.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "colour/rendering/reference_illuminant.h"
#include "colour/rendering/rendering_tables.h"
#include "colour/tm30/tm30_steps.h"
#include "csv_tables.h"

using namespace Colour::TM30;
using GlobalVariables::Integer;

namespace {

Reference reference(Integer T, const Edition& e) {
    Reference r;
    referenceIlluminant(T, e, r);
    return r;
}

double ySum(const Spectrum& S, int observer) {
    const auto& cmf = observer == 2 ? Colour::Rendering::cmf2() : Colour::Rendering::cmf10();
    double s = 0;
    for (std::size_t i = 0; i < kPoints; ++i) s += cmf[i][1] * S[i];
    return s;
}

}  // namespace

TEST(TM30Reference, NamesAndBranches) {
    const struct {
        Integer T;
        const char* name15;
        const char* name18;
    } cases[] = {
        {999, "999 K", "999 K"},
        {3000, "3000 K", "3000 K"},
        {4000, "4000 K", "4000 K"},
        {4001, "4001 K", "4001 K/D40"},
        {4500, "4500 K", "4500 K/D45"},
        {4501, "4501 K/D45", "4501 K/D45"},
        {4999, "4999 K/D50", "4999 K/D50"},
        {5000, "5000 K/D50", "D50"},
        {5499, "5499 K/D55", "D55"},
        {5500, "D55", "D55"},
        {6500, "D65", "D65"},
        {100001, "D1000", "D1000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(reference(c.T, edition15()).name, c.name15) << c.T;
        EXPECT_EQ(reference(c.T, edition18()).name, c.name18) << c.T;
    }
}

TEST(TM30Reference, SpectraOfTheThreeBranches) {
    Spectrum P{}, D{};
    // At or below the lower bound: Planck's radiator itself.
    Colour::planckian5nm(4500, P);
    EXPECT_EQ(reference(4500, edition15()).S, P);
    // At or above the upper bound: CIE daylight, 100 at 560 nm.
    for (Integer T : {5000, 6500, 7000, 7001, 25000, 100001}) {
        const Reference r = reference(T, edition18());
        Colour::cieDaylight5nm(double(T), D);
        EXPECT_EQ(r.S, D) << T;
        EXPECT_NEAR(r.S[36], 100, 1e-12) << T;
        EXPECT_DOUBLE_EQ(r.Y2, ySum(r.S, 2)) << T;
        EXPECT_DOUBLE_EQ(r.Y10, ySum(r.S, 10)) << T;
    }
    const Colour::DaylightLocus d = Colour::daylightLocus(6500);
    EXPECT_NEAR(d.xD, 0.312779, 5e-7);
    EXPECT_NEAR(d.yD, 0.329183, 5e-7);
    EXPECT_NEAR(d.M1, -0.296340, 5e-7);
    EXPECT_NEAR(d.M2, -0.688321, 5e-7);
    // 7001 K takes the second x_D formula, from the 10 nm components.
    const Tables::CsvTable& comp = Tables::cie_daylight_components_S0_S1_S2;
    int r380 = 0;
    while (comp.at(r380, 0) != 380) ++r380;
    const double T = 7001;
    const double xD = -2.0064e9 / (T * T * T) + 1901800 / (T * T) + 247.48 / T + 0.23704;
    const double yD = -3 * xD * xD + 2.87 * xD - 0.275;
    const double M = 0.0241 + 0.2562 * xD - 0.7341 * yD;
    const double M1 = (-1.3515 - 1.7703 * xD + 5.9114 * yD) / M, M2 = (0.03 - 31.4424 * xD + 30.0717 * yD) / M;
    EXPECT_NEAR(reference(7001, edition15()).S[0], comp.at(r380, 1) + M1 * comp.at(r380, 2) + M2 * comp.at(r380, 3),
                1e-9);
}

// Between the bounds the two spectra, each scaled to a ȳ-weighted sum of 1,
// are mixed with Planckian weight (upper − T) / 1000.
TEST(TM30Reference, Mix) {
    const struct {
        Integer T;
        const Edition& e;
        double w;
    } cases[] = {{4501, edition15(), 0.999}, {5000, edition15(), 0.5}, {5499, edition15(), 0.001},
                 {4001, edition18(), 0.999}, {4600, edition18(), 0.4}, {4999, edition18(), 0.001}};
    for (const auto& c : cases) {
        Spectrum P{}, D{};
        Colour::planckian5nm(double(c.T), P);
        Colour::cieDaylight5nm(double(c.T), D);
        const double sp = ySum(P, 2), sd = ySum(D, 2);
        const Reference r = reference(c.T, c.e);
        for (std::size_t i = 0; i < kPoints; ++i)
            EXPECT_NEAR(r.S[i], c.w * P[i] / sp + (1 - c.w) * D[i] / sd, 1e-15) << c.T << " at " << i;
        EXPECT_NEAR(r.Y2, 1, 1e-14) << c.T;
    }
}

// No temperature: names that say so and a spectrum that is not a number.
TEST(TM30Reference, TemperatureOfZeroOrBelow) {
    for (Integer T : {0, -1, -6500}) {
        const Reference r = reference(T, edition18());
        EXPECT_EQ(r.name, "NaN K") << T;
        for (double v : r.S) EXPECT_TRUE(std::isnan(v)) << T;
        EXPECT_TRUE(std::isnan(r.Y2));
    }
    // 20 K: every Planck value underflows to 0, so the sums are 0.
    EXPECT_EQ(reference(20, edition15()).Y2, 0);
}

TEST(TM30Fidelity, Conversion) {
    const struct {
        double dE, c, want, tol;
    } cases[] = {
        {0, 7.54, 100.000454, 5e-7},        {0, 6.73, 100.000454, 5e-7},  {1, 7.54, 92.461, 5e-4},
        {2, 7.54, 84.922051, 5e-7},         {2, 6.73, 86.541744, 5e-7},   {5, 7.54, 62.320, 5e-4},
        {100 / 7.54, 7.54, 6.931, 5e-4},    {20, 7.54, 0.062, 5e-4},      {1, 6.73, 93.271, 5e-4},
        {5, 6.73, 66.363, 5e-4},
    };
    for (const auto& c : cases) EXPECT_NEAR(fidelity(c.dE, c.c), c.want, c.tol) << c.dE << " " << c.c;
    EXPECT_DOUBLE_EQ(fidelity(100 / 7.54, 7.54), 10 * std::log(2.0));
    EXPECT_TRUE(std::isnan(fidelity(std::numeric_limits<double>::quiet_NaN(), 7.54)));
}

TEST(TM30HueBin, AxesBoundariesAndFolds) {
    const double r = 1 / std::sqrt(2.0);
    const double tan225 = std::tan(22.5 * 3.141592653589793 / 180);
    const struct {
        double a, b;
        int bin;
    } cases[] = {
        {0, 0, 0},           {-0.0, -0.0, 0},       {1, 0, 0},           {1, -0.0, 0},       {r, r, 2},
        {0, 1, 4},           {-1, 0, 8},            {-1, -0.0, 8},       {0, -1, 12},        {r, -r, 14},
        {1, 1e-300, 0},      {1, -1e-13, 15},       {-1, -1e-300, 8},
        {1, tan225 * (1 + 1e-12), 1},  // just past 22.5°
        {1, tan225 * (1 - 1e-12), 0},
        // A hue so little below 0° that h + 360 rounds to 360 is 0°, bin 1.
        {1, -1e-20, 0},      {1e10, -1e-6, 0},
        // A hue that is not a number lands in bin 1 instead of past the array.
        {std::numeric_limits<double>::quiet_NaN(), 1, 0},
        {1, std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(hueBin(c.a, c.b), c.bin) << c.a << ", " << c.b;
    // Every bin holds its own 22.5° and nothing else.
    for (int k = 0; k < 16; ++k) {
        const double h = (k * 22.5 + 11.25) * 3.141592653589793 / 180;
        EXPECT_EQ(hueBin(std::cos(h), std::sin(h)), k);
    }
}

namespace {

// The bin by the hue angle: the arc tangent, folded into 0-360°, 22.5° to a
// bin; 360° itself is 0°.
int partBin(double a, double b) {
    if (a == 0 && b == 0) return 0;
    const double h = std::atan2(b, a) * 57.29577951308232;
    if (std::isnan(h)) return 0;
    const int n = int(h < 0 ? std::floor((h + 360) / 22.5) : std::floor(h / 22.5));
    return n == 16 ? 0 : n;
}

}  // namespace

TEST(TM30HueBin, AgreesWithTheArcTangentEverywhere) {
    std::mt19937_64 gen(7);
    std::uniform_real_distribution<double> u(-1, 1);
    for (int k = 0; k < 200000; ++k) {
        const double a = u(gen) * std::pow(10, 4 * u(gen)), b = u(gen) * std::pow(10, 4 * u(gen));
        ASSERT_EQ(hueBin(a, b), partBin(a, b)) << a << ", " << b;
    }
    // On and next to every bin edge, at several scales.
    const double kPi = 3.141592653589793;
    for (int e = 0; e < 16; ++e)
        for (double rel : {0.0, 1e-16, -1e-16, 1e-13, -1e-13, 1e-10, -1e-10, 1e-9, -1e-9, 2e-9, -2e-9, 1e-6, -1e-6})
            for (double r : {1e-280, 1e-3, 1.0, 60.0, 1e200}) {
                const double h = (e * 22.5) * kPi / 180 * (1 + rel) + rel;
                const double a = r * std::cos(h), b = r * std::sin(h);
                ASSERT_EQ(hueBin(a, b), partBin(a, b)) << e << " " << rel << " " << r;
                ASSERT_EQ(hueBin(a, std::nextafter(b, 1e300)), partBin(a, std::nextafter(b, 1e300)));
                ASSERT_EQ(hueBin(std::nextafter(a, -1e300), b), partBin(std::nextafter(a, -1e300), b));
            }
}

TEST(TM30Gamut, SignedArea) {
    std::array<double, kBins> a{}, b{};
    const double kPi = 3.141592653589793;
    for (std::size_t k = 0; k < kBins; ++k) {
        a[k] = 20 * std::cos((k * 22.5 + 11.25) * kPi / 180);
        b[k] = 20 * std::sin((k * 22.5 + 11.25) * kPi / 180);
    }
    const double A = signedArea(a, b);
    EXPECT_NEAR(A, 0.5 * 16 * 400 * std::sin(22.5 * kPi / 180), 1e-9);  // regular 16-gon
    std::array<double, kBins> a2 = a, b2 = b;
    for (std::size_t k = 0; k < kBins; ++k) a2[k] *= 1.1, b2[k] *= 1.1;
    EXPECT_NEAR(100 * (signedArea(a2, b2) / A), 121, 1e-9);
    // Clockwise: the same area, negative.
    std::array<double, kBins> a3{}, b3{};
    for (std::size_t k = 0; k < kBins; ++k) a3[k] = a[kBins - 1 - k], b3[k] = b[kBins - 1 - k];
    EXPECT_NEAR(signedArea(a3, b3), -A, 1e-9);
    // Unit square traced with repeated corners: shoelace gives its area.
    const std::array<double, kBins> sa{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0};
    const std::array<double, kBins> sb{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_DOUBLE_EQ(signedArea(sa, sb), 1);
    b[3] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(signedArea(a, b)));
}
