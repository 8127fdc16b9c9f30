#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "colour/cmccat2000.h"

using namespace GlobalVariables;

namespace {

constexpr std::array<double, 3> kTestWhite{109.85, 100, 35.585};  // A
constexpr std::array<double, 3> kRefWhite{95.047, 100, 108.883};   // D65

// 15 sample columns (the batch size), each filled with xyz, plus extra cells.
Array2D<double> batch(const std::array<double, 3>& xyz, std::size_t rows = 3, std::size_t cols = 15) {
    Array2D<double> s(rows, cols, -3);
    for (std::size_t j = 0; j < cols; ++j)
        for (std::size_t i = 0; i < rows && i < 3; ++i) s(i, j) = xyz[i];
    return s;
}

}  // namespace

TEST(CMCCAT2000, DegreeOfAdaptation) {
    EXPECT_EQ(Colour::cmccat2000Degree(1000, 1000), 1.0);  // exact: no clamping involved
    EXPECT_NEAR(Colour::cmccat2000Degree(100, 100), 0.92, 1e-15);
    EXPECT_NEAR(Colour::cmccat2000Degree(1, 1), 0.76, 1e-15);
    EXPECT_EQ(Colour::cmccat2000Degree(100, 1000), 1.0);  // 1.347 before clamping
    EXPECT_EQ(Colour::cmccat2000Degree(0.0002, 0), 0.0);  // -0.01 before clamping
}

TEST(CMCCAT2000, PublishedSamples) {
    struct Case {
        double LA;
        std::array<double, 3> in, out;
        double tol;
    };
    const Case cases[] = {
        {1000, kTestWhite, kRefWhite, 1e-5},  // D = 1 carries the test white onto the reference white
        {1000, {20, 20, 20}, {21.5545, 21.2149, 59.3870}, 5e-5},
        {100, kTestWhite, {96.2312, 100.0000, 103.0192}, 5e-5},
    };
    for (const Case& c : cases) {
        Array2D<double> s = batch(c.in);
        CMCCAT2000_COMP(kTestWhite, kRefWhite, c.LA, c.LA, s);
        for (std::size_t j = 0; j < 15; ++j)
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(s(i, j), c.out[i], c.tol) << "LA " << c.LA << " column " << j;
    }
}

TEST(CMCCAT2000, NoAdaptationReturnsSamples) {
    Array2D<double> s(3, 15);
    for (std::size_t j = 0; j < 15; ++j) s(0, j) = 3.0 * j, s(1, j) = 100 - 5.0 * j, s(2, j) = 7.0 + j * j;
    const Array2D<double> before = s;
    CMCCAT2000_COMP(kTestWhite, kRefWhite, 0.0002, 0, s);
    for (std::size_t j = 0; j < 15; ++j)
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(s(i, j), before(i, j), 1e-4) << i << "," << j;
}

TEST(CMCCAT2000, OnlyTheFifteenColumnsOfRowsZeroToTwoChange) {
    Array2D<double> s = batch({20, 20, 20}, 4, 18);
    CMCCAT2000_COMP(kTestWhite, kRefWhite, 1000, 1000, s);
    for (std::size_t j = 0; j < 18; ++j) {
        EXPECT_EQ(s(3, j), -3) << j;
        if (j < 15)
            EXPECT_NEAR(s(1, j), 21.2149, 5e-5) << j;
        else
            for (int i = 0; i < 3; ++i) EXPECT_EQ(s(i, j), 20) << i << "," << j;
    }
}

// A malformed call is refused before any sample is changed.
TEST(CMCCAT2000, ShapeErrorsThrowAndLeaveSamplesUntouched) {
    const std::vector<double> white(kRefWhite.begin(), kRefWhite.end());
    const std::vector<double> shortWhite{95.047, 100};
    struct Case {
        const char* what;
        std::vector<double> test, ref;
        Array2D<double> samples;
    };
    const Case cases[] = {
        {"short test white", shortWhite, white, batch({20, 20, 20})},
        {"short reference white", white, shortWhite, batch({20, 20, 20})},
        {"2 rows", white, white, batch({20, 20, 20}, 2, 15)},
        {"14 columns", white, white, batch({20, 20, 20}, 3, 14)},
        {"no columns", white, white, Array2D<double>(3, 0)},
    };
    for (Case c : cases) {
        const Array2D<double> before = c.samples;
        EXPECT_THROW(CMCCAT2000_COMP(c.test, c.ref, 1000, 1000, c.samples), std::out_of_range) << c.what;
        for (std::size_t j = 0; j < c.samples.cols(); ++j)
            for (std::size_t i = 0; i < c.samples.rows(); ++i)
                EXPECT_EQ(c.samples(i, j), before(i, j)) << c.what;
    }
}
