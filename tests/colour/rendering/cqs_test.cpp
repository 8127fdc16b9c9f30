#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "colour/rendering/cqs.h"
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
    CQSScores Q{};
    CQSSampleXYZ xyz{};
    CQSSampleLab lab{};
    CQSDeltaE dE{};
};

Result score(Integer cct, const char* choice, const Spectrum& test) {
    Result r;
    r.name = CQS_NIST(cct, choice, test, r.Q, r.xyz, r.lab, r.dE);
    return r;
}


class CQS : public ::testing::Test {
protected:
    void SetUp() override { load_CQS_VS(); }
};

}  // namespace

TEST_F(CQS, EqualEnergyWorkedExample) {
    Spectrum e{};
    e.fill(1);
    const Result r = score(5455, "Auto", e);
    EXPECT_EQ(r.name, "D55");
    const double Wt[3] = {99.9914, 100, 100.0064}, Wr[3] = {95.7265, 100, 91.2596};
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(r.xyz[1][c][15], Wt[c], 5e-5) << c;
        EXPECT_NEAR(r.xyz[0][c][15], Wr[c], 5e-5) << c;
    }
    EXPECT_NEAR(r.dE[0], 1.1367, 5e-5);
    EXPECT_NEAR(r.Q[0], 98.2400, 5e-5);
    EXPECT_NEAR(r.Q[15], 97.4576, 5e-5);
    EXPECT_NEAR(r.Q[16], 95.2305, 5e-5);
    EXPECT_NEAR(r.Q[17], 104.3394, 5e-5);
    // Left behind: the reference white in "Amb", the adapted VS15 in the work vectors.
    for (int c = 0; c < 3; ++c) EXPECT_EQ(XYZw2_AmbTransfer[c], r.xyz[0][c][15]);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(LabVector[c], r.lab[1][c][14]);
}

TEST_F(CQS, ScoreConversionWorkedValues) {
    EXPECT_EQ(Colour::kCQSFidelityFactor, std::nextafter(3.030499, 4.0));
    struct Case {
        double difference, factor, score;
    };
    const Case cases[] = {
        {1, 3.2, 96.8006},       {1, Colour::kCQSFidelityFactor, 96.9701},
        {10, 3.2, 68.0111},      {10, Colour::kCQSFidelityFactor, 69.7044},
        {31.25, 3.2, 6.9315},    {0, 3.2, 100.000454},
    };
    for (const Case& c : cases) EXPECT_NEAR(Colour::cqsScore(c.difference, c.factor), c.score, 5e-5) << c.difference;
}

TEST_F(CQS, SaturationTreatment) {
    // A chroma increase up to 10 is forgiven, beyond it only in part; a
    // decrease is not.
    EXPECT_EQ(Colour::cqsSaturationDifference(7, 7), 0);
    EXPECT_NEAR(Colour::cqsSaturationDifference(14, 14), std::sqrt(14.0 * 14 - 100), 1e-12);
    EXPECT_NEAR(Colour::cqsSaturationDifference(14, 14), 9.798, 5e-4);
    EXPECT_EQ(Colour::cqsSaturationDifference(6, -4), 6);
    EXPECT_EQ(Colour::cqsSaturationDifference(5, 3), 4);
    EXPECT_TRUE(std::isnan(Colour::cqsSaturationDifference(NAN, 2)));

    // A pure chroma increase whose ΔE, taken as a root and squared again,
    // falls below ΔC²: the residue is 0, not the root of a negative number.
    int found = 0;
    for (int i = 1; i < 2000 && found < 20; ++i) {
        const double a = 0.37 * i, b = 0.11 * i, k = 1 + 0.0031 * (i % 97 + 1);
        const double ar = a, br = b, at = a * k, bt = b * k;
        const double dC = std::sqrt(at * at + bt * bt) - std::sqrt(ar * ar + br * br);
        const double dE = std::sqrt(std::pow(at - ar, 2) + std::pow(bt - br, 2));
        if (dC > 0 && dC < 10 && dE * dE < dC * dC) {
            ++found;
            EXPECT_EQ(Colour::cqsSaturationDifference(dE, dC), 0) << i;
        }
    }
    EXPECT_GT(found, 0);
}

TEST_F(CQS, ReferenceItselfScoresTheTop) {
    for (Integer cct : {3000, 6504}) {
        Spectrum ref{};
        const std::string name = CRI_ReferenceSpectrum(cct, "Auto", ref);
        const Result r = score(cct, "Auto", ref);
        EXPECT_EQ(r.name, name);
        for (int j = 0; j < 15; ++j) {
            EXPECT_LT(r.dE[j], 1e-4) << cct << " " << j;
            EXPECT_NEAR(r.Q[j], 100.000454, 5e-4) << cct << " " << j;
        }
        EXPECT_NEAR(r.Q[17], 100, 1e-3) << cct;
    }
}

TEST_F(CQS, ScaleChangesNothingAndWhitesHaveY100) {
    const Spectrum s = lamp();
    Spectrum big = s;
    for (double& v : big) v *= 250;
    const Result a = score(7100, "Auto", s), b = score(7100, "Auto", big);
    for (int j = 0; j < 18; ++j) EXPECT_NEAR(a.Q[j], b.Q[j], 1e-9) << j;
    for (int j = 0; j < 15; ++j) EXPECT_NEAR(a.dE[j], b.dE[j], 1e-9) << j;
    EXPECT_NEAR(a.xyz[0][1][15], 100, 1e-12);
    EXPECT_NEAR(a.xyz[1][1][15], 100, 1e-12);
    // A real lamp scores below the top.
    for (int j = 0; j < 17; ++j) EXPECT_LT(a.Q[j], 100) << j;
}

TEST_F(CQS, GamutAreaIgnoresTheDirectionOfTravel) {
    // Qg is a ratio of two signed areas taken in the same order.
    const Result r = score(4000, "Auto", lamp());
    double Ar = 0, At = 0;
    for (int k = 0; k < 15; ++k) {
        const int n = (k + 1) % 15, p = (k + 14) % 15;
        Ar += r.lab[0][1][k] * (r.lab[0][2][n] - r.lab[0][2][p]);
        At += r.lab[1][1][k] * (r.lab[1][2][n] - r.lab[1][2][p]);
    }
    EXPECT_NEAR(r.Q[17], 100 * At / Ar, 1e-9);
    EXPECT_GT(Ar, 0);
}

TEST_F(CQS, UnusableInputGivesNaN) {
    Spectrum zero{};
    const Result z = score(6500, "Auto", zero);
    EXPECT_EQ(z.name, "D65");
    for (double v : z.Q) EXPECT_TRUE(std::isnan(v));
    for (double v : z.dE) EXPECT_TRUE(std::isnan(v));
    EXPECT_TRUE(std::isfinite(z.xyz[0][1][15]));

    const Result n = score(0, "Auto", lamp());
    EXPECT_EQ(n.name, "NaN K");
    for (double v : n.Q) EXPECT_TRUE(std::isnan(v));

    Result r;
    std::vector<double> shortSpectrum(70, 1.0);
    r.Q.fill(-1);
    EXPECT_THROW(CQS_NIST(6500, "Auto", shortSpectrum, r.Q, r.xyz, r.lab, r.dE), std::out_of_range);
    for (double v : r.Q) EXPECT_EQ(v, -1);
}
