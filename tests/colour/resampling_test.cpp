#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "colour/resampling.h"

using namespace GlobalVariables;

namespace {

using Source = std::array<double, 36>;
using Target = std::array<double, 71>;
using Method = void (*)(std::span<const double>, std::span<double>);

struct Named { const char* name; Method f; };
const Named kMethods[] = {
    {"spline", InterpolateCubicSpline},
    {"Lagrange", InterpolateLagrange},
    {"linear", InterpolateLinear},
};

Target run(Method f, const Source& s) {
    Target t;
    t.fill(-99);
    f(s, t);
    return t;
}

// Every even position carries the source value unchanged.
void expectNodesKept(const Source& s, const Target& t, const char* name) {
    for (int i = 0; i < 36; ++i) EXPECT_EQ(t[2 * i], s[i]) << name << " node " << i;
}

TEST(Resampling, ConstantAndLinearSourcesReproduced) {
    Source constant, line;
    constant.fill(0.37);
    for (int i = 0; i < 36; ++i) line[i] = 2.5 - 0.125 * i;
    for (const Named& m : kMethods) {
        const Target tc = run(m.f, constant);
        for (int k = 0; k < 71; ++k) EXPECT_DOUBLE_EQ(tc[k], 0.37) << m.name << " " << k;
        const Target tl = run(m.f, line);
        expectNodesKept(line, tl, m.name);
        for (int j = 0; j < 35; ++j)
            EXPECT_NEAR(tl[2 * j + 1], (line[j] + line[j + 1]) / 2, 1e-13) << m.name << " " << j;
    }
}

TEST(Resampling, SquaresLagrangeExactSplineStraightEnds) {
    Source s;
    for (int i = 0; i < 36; ++i) s[i] = i * i;
    const Target lag = run(InterpolateLagrange, s);
    for (int k = 0; k < 71; ++k) EXPECT_DOUBLE_EQ(lag[k], (k / 2.0) * (k / 2.0)) << k;
    EXPECT_EQ(lag[1], 0.25);
    EXPECT_EQ(lag[35], 306.25);
    EXPECT_EQ(lag[69], 34.5 * 34.5);

    const Target sp = run(InterpolateCubicSpline, s);
    expectNodesKept(s, sp, "spline");
    EXPECT_NEAR(sp[1], 0.341506, 5e-7);
    EXPECT_NEAR(sp[3], 2.225481, 5e-7);
    EXPECT_NEAR(sp[35], 306.25, 1e-9);
}

TEST(Resampling, ImpulseAt550nm) {
    Source s{};
    s[17] = 1;
    struct Expect { Method f; const char* name; std::vector<double> around; };  // 545/555, 535/565 ...
    const Expect cases[] = {
        {InterpolateLinear, "linear", {0.5}},
        {InterpolateLagrange, "Lagrange", {0.5625, -0.0625}},
        {InterpolateCubicSpline, "spline", {0.600481, -0.127405, 0.034138, -0.009147}},
    };
    for (const Expect& c : cases) {
        const Target t = run(c.f, s);
        expectNodesKept(s, t, c.name);
        for (int j = 0; j < 35; ++j) {
            const int away = j < 17 ? 16 - j : j - 17;  // 0 for 545 and 555 nm
            const int k = 2 * j + 1;
            if (away < static_cast<int>(c.around.size()))
                EXPECT_NEAR(t[k], c.around[away], 5e-7) << c.name << " " << k;
            else if (c.f == InterpolateCubicSpline)
                EXPECT_LT(std::abs(t[k]), std::abs(c.around.back())) << k;  // ever smaller
            else
                EXPECT_EQ(t[k], 0) << c.name << " " << k;
        }
    }
    // The spline's tail keeps alternating in sign and shrinking.
    const Target t = run(InterpolateCubicSpline, s);
    for (int k = 25; k >= 3; k -= 2) {
        EXPECT_LT(t[k] * t[k + 2], 0) << k;
        EXPECT_LT(std::abs(t[k]), std::abs(t[k + 2])) << k;
    }
}

TEST(Resampling, StepOvershootsUnclipped) {
    Source s{};
    for (int i = 18; i < 36; ++i) s[i] = 1;
    struct Expect { Method f; const char* name; double at545, at565; };
    const Expect cases[] = {
        {InterpolateLinear, "linear", 0, 1},
        {InterpolateLagrange, "Lagrange", -0.0625, 1.0625},
        {InterpolateCubicSpline, "spline", -0.100481, 1.100481},
    };
    for (const Expect& c : cases) {
        const Target t = run(c.f, s);
        EXPECT_NEAR(t[35], 0.5, 1e-15) << c.name;
        EXPECT_NEAR(t[33], c.at545, 5e-7) << c.name;
        EXPECT_NEAR(t[37], c.at565, 5e-7) << c.name;
    }
}

TEST(Resampling, EndIntervalsUseQuadratics) {
    Source s{};
    s[0] = 1;
    s[35] = 2;
    const Target t = run(InterpolateLagrange, s);
    EXPECT_EQ(t[1], 0.375);
    EXPECT_EQ(t[3], -0.0625);
    EXPECT_EQ(t[69], 0.75);
    EXPECT_EQ(t[67], -0.125);
}

TEST(Resampling, LongerArraysOnlyFirst36And71Used) {
    std::vector<double> src(40, 1.0);
    src[36] = 1000;  // beyond 730 nm: no effect
    for (const Named& m : kMethods) {
        std::vector<double> dst(75, -5.0);
        m.f(src, dst);
        for (int k = 0; k < 71; ++k) EXPECT_DOUBLE_EQ(dst[k], 1.0) << m.name << " " << k;
        for (int k = 71; k < 75; ++k) EXPECT_EQ(dst[k], -5.0) << m.name << " " << k;
    }
}

TEST(Resampling, ShortArraysRefusedUntouched) {
    const std::vector<double> shortSrc(35, 1.0), src(36, 1.0);
    for (const Named& m : kMethods) {
        std::vector<double> dst(71, -5.0);
        EXPECT_THROW(m.f(shortSrc, dst), std::invalid_argument) << m.name;
        EXPECT_EQ(dst, std::vector<double>(71, -5.0)) << m.name;
        std::vector<double> shortDst(70, -5.0);
        EXPECT_THROW(m.f(src, shortDst), std::invalid_argument) << m.name;
        EXPECT_EQ(shortDst, std::vector<double>(70, -5.0)) << m.name;
        EXPECT_THROW(m.f({}, {}), std::invalid_argument) << m.name;
    }
}

}  // namespace
