// Closed centripetal Catmull-Rom curve.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "colour/tm30/catmull_rom.h"

using namespace GlobalVariables;

namespace {

Array2D<double> points(const std::vector<std::pair<double, double>>& p) {
    Array2D<double> a(2, p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        a(0, i) = p[i].first;
        a(1, i) = p[i].second;
    }
    return a;
}

Array2D<double> curveOf(const Array2D<double>& poly, Integer steps) {
    Array2D<double> c;
    InterpolPolyCatmullRom(poly, steps, c);
    return c;
}

void expectColumns(const Array2D<double>& c, std::size_t first, const std::vector<std::pair<double, double>>& want,
                   double tol) {
    for (std::size_t k = 0; k < want.size(); ++k) {
        EXPECT_NEAR(c(0, first + k), want[k].first, tol) << "column " << first + k;
        EXPECT_NEAR(c(1, first + k), want[k].second, tol) << "column " << first + k;
    }
}

}  // namespace

TEST(CatmullRom, OneStepReturnsThePolygon) {
    const Array2D<double> poly = points({{0, 0}, {3, 1}, {2, 5}, {-1, 2}});
    const Array2D<double> c = curveOf(poly, 1);
    ASSERT_EQ(c.rows(), 2u);
    ASSERT_EQ(c.cols(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(c(0, i), poly(0, i));
        EXPECT_EQ(c(1, i), poly(1, i));
    }
}

TEST(CatmullRom, SquareAndSegment) {
    const Array2D<double> square = curveOf(points({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), 5);
    ASSERT_EQ(square.cols(), 20u);
    expectColumns(square, 0, {{0, 0}, {1.52, -0.8}, {3.76, -1.2}, {6.24, -1.2}, {8.48, -0.8}}, 1e-12);
    expectColumns(square, 5, {{10, 0}, {10.8, 1.52}}, 1e-12);
    expectColumns(square, 19, {{-0.8, 1.52}}, 1e-12);
    // The other sides are side 0 turned about the centre (5, 5).
    for (std::size_t l = 0; l < 5; ++l) {
        const double x = square(0, l) - 5, y = square(1, l) - 5;
        EXPECT_NEAR(square(0, 5 + l) - 5, -y, 1e-12);
        EXPECT_NEAR(square(1, 5 + l) - 5, x, 1e-12);
        EXPECT_NEAR(square(0, 10 + l) - 5, -x, 1e-12);
        EXPECT_NEAR(square(1, 10 + l) - 5, -y, 1e-12);
    }

    const Array2D<double> segment = curveOf(points({{0, 0}, {10, 0}}), 4);
    ASSERT_EQ(segment.cols(), 8u);
    expectColumns(segment, 0,
                  {{0, 0}, {1.5625, 0}, {5, 0}, {8.4375, 0}, {10, 0}, {8.4375, 0}, {5, 0}, {1.5625, 0}}, 1e-12);
}

// The sixteen bin points of a colour vector graphic on the reference circle.
TEST(CatmullRom, CircleStaysNearTheCircle) {
    const double kPi = 3.141592653589793;
    std::vector<std::pair<double, double>> p;
    for (int i = 0; i < 16; ++i) {
        const double a = (i + 0.5) * 22.5 * kPi / 180;
        p.emplace_back(100 * std::cos(a), 100 * std::sin(a));
    }
    const Array2D<double> poly = points(p);
    for (Integer steps : {5, 10}) {
        const Array2D<double> c = curveOf(poly, steps);
        ASSERT_EQ(c.cols(), std::size_t(16 * steps));
        for (std::size_t k = 0; k < c.cols(); ++k) {
            const double r = std::hypot(c(0, k), c(1, k));
            EXPECT_GE(r, 99.94) << k;
            EXPECT_LE(r, 100 + 1e-9) << k;
            if (k % steps == 0) {
                EXPECT_EQ(c(0, k), poly(0, k / steps));
                EXPECT_EQ(c(1, k), poly(1, k / steps));
            }
        }
    }
}

// A repeated point no longer pulls the curve to the origin: the curve is the
// limit of the curve through two points that approach each other, and the
// side of zero length stays at its point.
TEST(CatmullRom, RepeatedPointGivesTheLimitCurve) {
    const Array2D<double> c = curveOf(points({{5, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}), 4);
    ASSERT_EQ(c.cols(), 20u);
    expectColumns(c, 4, {{10, 0}, {10, 0}, {10, 0}, {10, 0}}, 0);
    const Array2D<double> near = curveOf(points({{5, 0}, {10, 0}, {10 + 1e-12, 0}, {10, 10}, {0, 10}}), 4);
    for (std::size_t k = 0; k < 20; ++k) {
        EXPECT_NEAR(c(0, k), near(0, k), 1e-4) << k;
        EXPECT_NEAR(c(1, k), near(1, k), 1e-4) << k;
    }
    // Side 0 runs from (5, 0) to (10, 0) close to the segment, not towards (0, 0).
    for (std::size_t l = 1; l < 4; ++l) {
        EXPECT_GT(c(0, l), 5 + l - 0.5) << l;
        EXPECT_LT(std::abs(c(1, l)), 1) << l;
    }
}

TEST(CatmullRom, NotANumber) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN in P[1]: sides 0, 1 and 2 have it among V0-V2 and keep 0 inside;
    // side 3 has it only as V3 and gets NaN inner points.
    const Array2D<double> c = curveOf(points({{0, 0}, {nan, 0}, {10, 10}, {0, 10}}), 2);
    ASSERT_EQ(c.cols(), 8u);
    EXPECT_EQ(c(0, 1), 0);
    EXPECT_EQ(c(0, 3), 0);
    EXPECT_EQ(c(1, 5), 0);
    EXPECT_TRUE(std::isnan(c(0, 7)));
    EXPECT_EQ(c(0, 6), 0);  // P[3] itself
}

TEST(CatmullRom, RefusesTooFewPointsOrSteps) {
    Array2D<double> curve(2, 3, 7.0);
    EXPECT_THROW(InterpolPolyCatmullRom(points({{1, 2}}), 5, curve), std::invalid_argument);
    EXPECT_THROW(InterpolPolyCatmullRom(Array2D<double>(), 5, curve), std::invalid_argument);
    EXPECT_THROW(InterpolPolyCatmullRom(Array2D<double>(1, 4), 5, curve), std::invalid_argument);
    EXPECT_THROW(InterpolPolyCatmullRom(points({{0, 0}, {1, 1}}), 0, curve), std::invalid_argument);
    EXPECT_THROW(InterpolPolyCatmullRom(points({{0, 0}, {1, 1}}), -3, curve), std::invalid_argument);
    EXPECT_THROW(InterpolPolyCatmullRom(points({{0, 0}, {1, 1}}), std::numeric_limits<Integer>::max(), curve),
                 std::length_error);
    ASSERT_EQ(curve.cols(), 3u);
    EXPECT_EQ(curve(1, 2), 7.0);
}
