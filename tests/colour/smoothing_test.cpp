#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "colour/smoothing.h"

using namespace GlobalVariables;

namespace {

std::vector<double> ramp(int n) {
    std::vector<double> t(n);
    for (int k = 0; k < n; ++k) t[k] = k;
    return t;
}

TEST(TriangularSmooth, StepTwoOnRamp) {
    std::vector<double> t = ramp(71);
    TriangularSmooth(t, 2);
    EXPECT_EQ(t[0], 0.25);
    for (int k = 2; k <= 68; k += 2) EXPECT_EQ(t[k], k) << k;
    EXPECT_EQ(t[70], 69.75);
    for (int k = 1; k < 71; k += 2) EXPECT_EQ(t[k], 0) << k;
}

TEST(TriangularSmooth, StepTwoOnConstant) {
    std::vector<double> t(71, 0.3);
    TriangularSmooth(t, 2);
    for (int k = 0; k < 71; ++k) EXPECT_DOUBLE_EQ(t[k], k % 2 ? 0 : 0.3) << k;
}

TEST(TriangularSmooth, StepTwoImpulses) {
    std::vector<double> even(71, 0.0), odd(71, 0.0);
    even[34] = 1;
    odd[35] = 1;
    TriangularSmooth(even, 2);
    TriangularSmooth(odd, 2);
    for (int k = 0; k < 71; ++k) {
        EXPECT_EQ(even[k], k == 34 ? 0.5 : 0) << k;
        EXPECT_EQ(odd[k], (k == 34 || k == 36) ? 0.25 : 0) << k;
    }
}

TEST(TriangularSmooth, ShortestSpectrumForStepTwo) {
    std::vector<double> t{2, 4, 8};
    TriangularSmooth(t, 2);
    EXPECT_EQ(t, (std::vector<double>{2.5, 0, 7}));
}

// Last multiple of 3 is 69: position 70 becomes 0, and the window at 69
// repeats t_69 for the positions beyond it instead of reading t_70.
TEST(TriangularSmooth, StepThreeOnRamp) {
    std::vector<double> t = ramp(71);
    TriangularSmooth(t, 3);
    EXPECT_DOUBLE_EQ(t[0], 4.0 / 9.0);
    EXPECT_DOUBLE_EQ(t[3], 3);
    for (int k = 6; k <= 66; k += 3) EXPECT_NEAR(t[k], k, 1e-12) << k;
    EXPECT_DOUBLE_EQ(t[69], 617.0 / 9.0);
    for (int k = 1; k < 71; ++k) {
        if (k % 3 == 0 && k != 70) continue;  // a computed position
        EXPECT_EQ(t[k], 0) << k;
    }
}

TEST(TriangularSmooth, StepOneLeavesSpectrumUnchanged) {
    const std::vector<double> original{0.1, -2, 3.5, 1e6, 0.7};
    std::vector<double> t = original;
    TriangularSmooth(t, 1);
    EXPECT_EQ(t, original);
    std::vector<double> single{4.25};
    TriangularSmooth(single, 1);
    EXPECT_EQ(single, std::vector<double>{4.25});
}

TEST(TriangularSmooth, InvalidArgumentsRefusedBeforeChange) {
    struct Case { std::vector<double> spectrum; Integer N; };
    const Case cases[] = {
        {{1, 2, 3}, 0},
        {{1, 2, 3}, -2},
        {{}, 1},
        {{}, 2},
        {{1, 2}, 2},        // N values
        {{5}, 2},
        {{1, 2, 3}, 3},
        {{1, 2, 3, 4}, 71},
    };
    for (const Case& c : cases) {
        std::vector<double> t = c.spectrum;
        EXPECT_THROW(TriangularSmooth(t, c.N), std::invalid_argument) << c.spectrum.size() << " / " << c.N;
        EXPECT_EQ(t, c.spectrum);
    }
}

}  // namespace
