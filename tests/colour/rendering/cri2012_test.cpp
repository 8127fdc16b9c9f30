#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "colour/rendering/cri2012.h"
#include "colour/rendering/reference_illuminant.h"
#include "colour/rendering/sample_tables.h"
#include "state/GlobalVariables.h"
#include "colour/rendering/test_spectra.h"

using namespace GlobalVariables;

namespace {

using RenderingTest::Spectrum;
using RenderingTest::lamp;

struct Result {
    std::string name;
    CRI2012Scores R{};
    CRI2012SampleXYZ xyz{};
    CRI2012SampleJab jab{};
    CRI2012DeltaE dE{};
};

Result rate(Integer cct, const char* choice, const Spectrum& test) {
    Result r;
    r.name = CRI2012(cct, choice, test, r.R, r.xyz, r.jab, r.dE);
    return r;
}


class CRI2012Test : public ::testing::Test {
protected:
    void SetUp() override { load_CRI2012_HL17(); }
};

}  // namespace

TEST_F(CRI2012Test, ScaleWorkedValues) {
    const std::array<std::array<double, 2>, 5> cases{{{0, 100},
                                                      {1, 98.19013227530476},
                                                      {4, 86.0072023045623},
                                                      {10, 51.866850341090235},
                                                      {std::sqrt(17.0), 85.38429431458565}}};
    for (const auto& c : cases) EXPECT_NEAR(Colour::cri2012Scale(c[0]), c[1], 1e-12) << c[0];
    double previous = 101;
    for (double d = 0; d < 60; d += 0.5) {
        const double v = Colour::cri2012Scale(d);
        EXPECT_LT(v, previous);
        EXPECT_GE(v, 0);
        previous = v;
    }
}

TEST_F(CRI2012Test, ReferenceItselfRatesHundred) {
    for (Integer cct : {2700, 4999, 6500}) {
        Spectrum ref{};
        const std::string name = CRI_ReferenceSpectrum(cct, "Auto", ref);
        for (double& v : ref) v *= 1e20;
        const Result r = rate(cct, "Auto", ref);
        EXPECT_EQ(r.name, name);
        for (int j = 0; j < 17; ++j) EXPECT_NEAR(r.dE[j], 0, 1e-9) << cct << " " << j;
        for (double v : r.R) EXPECT_NEAR(v, 100, 1e-9) << cct;
    }
    EXPECT_EQ(rate(6500, "Auto", lamp()).name, "D65");
    EXPECT_EQ(rate(6500, "3500 K", lamp()).name, "3500 K");
}

TEST_F(CRI2012Test, GeneralIndexIsTheScaledRMS) {
    const Result r = rate(5200, "Auto", lamp());
    double sum = 0, mean = 0;
    for (int j = 0; j < 17; ++j) {
        sum += r.dE[j] * r.dE[j];
        mean += r.R[j] / 17;
        EXPECT_NEAR(r.R[j], Colour::cri2012Scale(r.dE[j]), 1e-12) << j;
    }
    EXPECT_NEAR(r.R[17], Colour::cri2012Scale(std::sqrt(sum / 17)), 1e-9);
    EXPECT_LT(r.R[17], 99);
    EXPECT_GT(std::abs(r.R[17] - mean), 1e-3);  // not the mean of the special indices
    // SampleDeltaE is the J'a'b' distance of the two rows.
    for (int j = 0; j < 17; ++j) {
        double d2 = 0;
        for (int c = 0; c < 3; ++c) d2 += std::pow(r.jab[1][c][j] - r.jab[0][c][j], 2);
        EXPECT_NEAR(r.dE[j], std::sqrt(d2), 1e-12) << j;
    }
}

TEST_F(CRI2012Test, ScaleChangesNothingAndWhitesHaveY100) {
    const Spectrum s = lamp();
    Spectrum big = s;
    for (double& v : big) v *= 1e-3;
    const Result a = rate(5200, "Auto", s), b = rate(5200, "Auto", big);
    for (int j = 0; j < 18; ++j) EXPECT_NEAR(a.R[j], b.R[j], 1e-9) << j;
    EXPECT_NEAR(a.xyz[0][1][17], 100, 1e-12);
    EXPECT_NEAR(a.xyz[1][1][17], 100, 1e-12);
    // The XYZ table is the 2° observer: its white differs from a 10° white.
    Spectrum e{};
    e.fill(1);
    const Result eq = rate(5455, "Auto", e);
    EXPECT_NEAR(eq.xyz[1][0][17], 99.9914, 5e-5);
    EXPECT_NEAR(eq.xyz[0][0][17], 95.7265, 5e-5);
    EXPECT_NEAR(eq.xyz[0][2][17], 91.2596, 5e-5);
}

TEST_F(CRI2012Test, UnusableInputGivesNaN) {
    Spectrum zero{};
    for (double v : rate(6500, "Auto", zero).R) EXPECT_TRUE(std::isnan(v));
    const Result n = rate(-1, "Auto", lamp());
    EXPECT_EQ(n.name, "NaN K");
    for (double v : n.R) EXPECT_TRUE(std::isnan(v));

    Result r;
    r.R.fill(-1);
    std::vector<double> shortSpectrum(70, 1.0);
    EXPECT_THROW(CRI2012(6500, "Auto", shortSpectrum, r.R, r.xyz, r.jab, r.dE), std::out_of_range);
    for (double v : r.R) EXPECT_EQ(v, -1);
}

// Before HL17 is generated there are no samples: not a plausible 100 but
// NaN for every index, difference and sample coordinate; the whites stand.
TEST_F(CRI2012Test, UnloadedSampleTableGivesNaN) {
    for (auto& row : HL17) row.fill(0);
    const Result r = rate(4000, "Auto", lamp());
    load_CRI2012_HL17();
    for (double v : r.R) EXPECT_TRUE(std::isnan(v));
    for (double v : r.dE) EXPECT_TRUE(std::isnan(v));
    for (int s = 0; s < 2; ++s)
        for (int c = 0; c < 3; ++c) {
            EXPECT_TRUE(std::isfinite(r.xyz[s][c][17])) << s << c;
            for (int j = 0; j < 17; ++j) {
                EXPECT_TRUE(std::isnan(r.xyz[s][c][j])) << s << c << j;
                EXPECT_TRUE(std::isnan(r.jab[s][c][j])) << s << c << j;
            }
        }
}
