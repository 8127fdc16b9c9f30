#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "colour/cam02_ucs.h"

using namespace GlobalVariables;

namespace {

constexpr std::array<double, 3> kD65{95.047, 100, 108.883};
constexpr Integer kStandard = 0, kGamutFix = 1;

// One sample column in, J', a', b' out.
std::array<double, 3> convert(const std::array<double, 3>& xyz, Integer mode,
                              const std::array<double, 3>& white = kD65) {
    Array2D<double> samples(3, 1);
    for (int i = 0; i < 3; ++i) samples(i, 0) = xyz[i];
    Array2D<double> result(3, 1);
    CAM02_UCS(white, samples, result, mode);
    return {result(0, 0), result(1, 0), result(2, 0)};
}

void expectJab(const std::array<double, 3>& got, const std::array<double, 3>& want, double tol, const char* what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], tol) << what << " component " << i;
}

}  // namespace

TEST(CAM02UCS, PublishedSamples) {
    struct Case {
        std::array<double, 3> xyz;
        Integer mode;
        std::array<double, 3> jab;
        const char* what;
    };
    const Case cases[] = {
        {{41.24, 21.26, 1.93}, 0, {60.4697, 45.6533, 28.8756}, "sRGB red, standard"},
        {{41.24, 21.26, 1.93}, 1, {60.4765, 45.7016, 28.6971}, "sRGB red, gamut fix"},
        {{5, 1, 40}, 0, {4.8739, -30.2622, -28.1610}, "negative R' cone response"},
        {{-5, 2, 3}, 0, {6.2737, -66.3260, -6.0401}, "negative X"},
    };
    for (const Case& c : cases) expectJab(convert(c.xyz, c.mode), c.jab, 5e-5, c.what);
}

TEST(CAM02UCS, WhiteAndBlack) {
    for (Integer mode : {0, 1}) {
        const auto w = convert(kD65, mode);
        EXPECT_NEAR(w[0], 100, 1e-12) << mode;
        EXPECT_NEAR(w[1], 0.0061026, 5e-8) << mode;
        EXPECT_NEAR(w[2], 0.0006781, 5e-8) << mode;
        // Black compresses to 0.1 per response; the fixed summation keeps A
        // positive, so every output is finite and essentially 0.
        const auto black = convert({0, 0, 0}, mode);
        expectJab(black, {0, 0, 0}, 1e-15, "black");
        EXPECT_GT(black[0], 0) << "A of black must stay positive";
    }
}

TEST(CAM02UCS, OnlyModeOneSelectsTheGamutFix) {
    const std::array<double, 3> red{41.24, 21.26, 1.93};
    const auto standard = convert(red, kStandard);
    for (Integer mode : {2, -1, 100}) {
        const auto got = convert(red, mode);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(got[i], standard[i]) << "mode " << mode;
    }
    EXPECT_GT(std::fabs(convert(red, kGamutFix)[2] - standard[2]), 0.1);
}

// Every column is converted on its own, and cells outside rows 0-2 and the
// sample columns are left alone.
TEST(CAM02UCS, BatchFillsOnlyItsCells) {
    const std::vector<std::array<double, 3>> xyz = {{41.24, 21.26, 1.93}, {5, 1, 40}, {-5, 2, 3}, {95.047, 100, 108.883}};
    Array2D<double> samples(4, xyz.size(), -7);  // a fourth row the function must ignore
    for (std::size_t j = 0; j < xyz.size(); ++j)
        for (int i = 0; i < 3; ++i) samples(i, j) = xyz[j][i];
    Array2D<double> result(5, xyz.size() + 2, 42);
    CAM02_UCS(kD65, samples, result, 0);
    for (std::size_t j = 0; j < xyz.size(); ++j) {
        const auto one = convert(xyz[j], 0);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(result(i, j), one[i]) << i << "," << j;
        EXPECT_EQ(result(3, j), 42);
        EXPECT_EQ(result(4, j), 42);
    }
    for (std::size_t j = xyz.size(); j < result.cols(); ++j)
        for (std::size_t i = 0; i < result.rows(); ++i) EXPECT_EQ(result(i, j), 42);
}

TEST(CAM02UCS, EmptySampleSetWritesNothing) {
    Array2D<double> result(3, 2, 42);
    CAM02_UCS(kD65, Array2D<double>(3, 0), result, 0);
    CAM02_UCS(kD65, Array2D<double>(), result, 1);
    for (std::size_t j = 0; j < 2; ++j)
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(result(i, j), 42);
}

// A malformed call is refused before anything is written.
TEST(CAM02UCS, ShapeErrorsThrowAndLeaveResultUntouched) {
    Array2D<double> samples(3, 4, 50);
    const std::vector<double> shortWhite{95.047, 100};
    struct Case {
        const char* what;
        std::vector<double> white;
        Array2D<double> samples, result;
    };
    const std::vector<double> white(kD65.begin(), kD65.end());
    const Case cases[] = {
        {"white of 2", shortWhite, samples, Array2D<double>(3, 4, 42)},
        {"samples of 2 rows", white, Array2D<double>(2, 4, 50), Array2D<double>(3, 4, 42)},
        {"result of 2 rows", white, samples, Array2D<double>(2, 4, 42)},
        {"result of 3 columns", white, samples, Array2D<double>(3, 3, 42)},
    };
    for (Case c : cases) {
        EXPECT_THROW(CAM02_UCS(c.white, c.samples, c.result, 0), std::out_of_range) << c.what;
        for (std::size_t j = 0; j < c.result.cols(); ++j)
            for (std::size_t i = 0; i < c.result.rows(); ++i) EXPECT_EQ(c.result(i, j), 42) << c.what;
    }
}
