#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "colour/rendering/cie13_cri.h"
#include "colour/rendering/reference_illuminant.h"
#include "colour/rendering/sample_tables.h"
#include "colour/resampling.h"
#include "csv_tables.h"
#include "state/GlobalVariables.h"
#include "colour/rendering/test_spectra.h"

using namespace GlobalVariables;

namespace {

using RenderingTest::Spectrum;
using RenderingTest::lamp;

struct Result {
    std::string name;
    CIE13Indices R{};
    CIE13SampleXYZ xyz{};
    CIE13SampleLab lab{};
    double ler = 0;
    Spectrum ref{};
};

Result rate(Integer cct, const char* choice, const Spectrum& test) {
    Result r;
    r.name = CIE13CRI(cct, choice, test, r.R, r.xyz, r.lab, r.ler, r.ref);
    return r;
}

Spectrum planck(double T) {
    Spectrum s{};
    Colour::planckian5nm(T, s);
    return s;
}


double ySum(const Spectrum& s) {
    const Tables::CsvTable& t = Tables::cie1931_2deg_cmf_5nm;
    double sum = 0;
    for (int i = 0; i < 71; ++i) sum += s[i] * t.at(i, 2);  // rows start at 380 nm
    return sum;
}

class CIE13 : public ::testing::Test {
protected:
    void SetUp() override { load_CRI_TCS(); }
};

}  // namespace

TEST_F(CIE13, ReferenceItselfRatesHundred) {
    const Spectrum test = planck(2856);
    for (const char* choice : {"Auto", "2856 K"}) {
        const Result r = rate(2856, choice, test);
        EXPECT_EQ(r.name, "2856 K");
        for (double v : r.R) EXPECT_NEAR(v, 100, 1e-9) << choice;
        for (int c = 0; c < 3; ++c) {
            for (int j = 0; j < 15; ++j) EXPECT_NEAR(r.xyz[0][c][j], r.xyz[1][c][j], 1e-11);
            for (int j = 0; j < 14; ++j) EXPECT_NEAR(r.lab[0][c][j], r.lab[1][c][j], 1e-9);
        }
    }
    // A daylight test against its own daylight reference.
    Spectrum d{};
    Colour::cieDaylight5nm(6504, d);
    const Result r = rate(6504, "Auto", d);
    EXPECT_EQ(r.name, "D65");
    for (double v : r.R) EXPECT_NEAR(v, 100, 1e-9);
}

TEST_F(CIE13, EqualEnergyLERAndScales) {
    Spectrum e{};
    e.fill(1);
    const Result r = rate(5455, "Auto", e);
    EXPECT_EQ(r.name, "D55");
    EXPECT_NEAR(r.ler, 683 * 21.370172 / 71, 1e-9);
    EXPECT_NEAR(r.ler, 205.575, 5e-4);
    EXPECT_NEAR(3.415 * ySum(r.ref), 1, 1e-14);
    EXPECT_NEAR(r.xyz[0][1][14], 100, 1e-12);
    EXPECT_NEAR(r.xyz[1][1][14], 100, 1e-12);
    // The reference white is the daylight white at 5455 K (95.7265, 100, 91.2596).
    EXPECT_NEAR(r.xyz[0][0][14], 95.7265, 5e-5);
    EXPECT_NEAR(r.xyz[0][2][14], 91.2596, 5e-5);
    // Ra is the mean of R1-R8 only.
    double sum = 0;
    for (int j = 0; j < 8; ++j) sum += r.R[j];
    EXPECT_EQ(r.R[14], sum / 8);
    // The CIELAB rows are relative to the reference white, which stays in "Amb".
    EXPECT_EQ(XYZw2_AmbTransfer[0], r.xyz[0][0][14]);
    EXPECT_EQ(XYZw2_AmbTransfer[2], r.xyz[0][2][14]);
    EXPECT_EQ(LabVector[0], r.lab[1][0][13]);
}

TEST_F(CIE13, ScaleOfTheTestSpectrumChangesNothing) {
    const Spectrum s = lamp();
    Spectrum big = s;
    for (double& v : big) v *= 3.7e4;
    const Result a = rate(5800, "Auto", s), b = rate(5800, "Auto", big);
    EXPECT_EQ(a.name, b.name);
    EXPECT_NEAR(a.ler, b.ler, 1e-9);
    for (int j = 0; j < 15; ++j) EXPECT_NEAR(a.R[j], b.R[j], 1e-9) << j;
    for (int j = 0; j < 71; ++j) EXPECT_EQ(a.ref[j], b.ref[j]);
    for (int c = 0; c < 3; ++c)
        for (int j = 0; j < 14; ++j) EXPECT_NEAR(a.lab[1][c][j], b.lab[1][c][j], 1e-9);
    // A real lamp is not rated 100 and its indices differ between samples.
    EXPECT_LT(a.R[14], 99);
    EXPECT_NE(a.R[8], a.R[0]);
}

TEST_F(CIE13, TabulatedIlluminantAAgainstPlanckian2856) {
    // CIE illuminant A is Planck's law at 2856 K with the older c2: Ra is 100
    // to within its tabulation.
    const Tables::CsvTable& t = Tables::cie_std_illuminants_A_D50_D55_D65_D75_spd_5nm;
    int row380 = 0;
    while (t.at(row380, 0) != 380) ++row380;
    Spectrum a{};
    for (int i = 0; i < 71; ++i) a[i] = t.at(row380 + i, t.column("A"));
    const Result r = rate(2856, "2856 K", a);
    for (int j = 0; j < 14; ++j) EXPECT_NEAR(r.R[j], 100, 0.05) << j;
}

TEST_F(CIE13, FixedPlanckianAndDaylightAtTheSameTemperatureDiffer) {
    const Spectrum s = lamp();
    const Result p = rate(1, "5000 K", s), d = rate(99999, "D50", s);
    EXPECT_EQ(p.name, "5000 K");
    EXPECT_EQ(d.name, "D50");
    EXPECT_NE(p.R[14], d.R[14]);
    EXPECT_EQ(rate(5000, "Auto", s).R, d.R);  // cct ignored by fixed choices
}

TEST_F(CIE13, DarkOrUnusableInputGivesNaNNotNumbers) {
    Spectrum zero{};
    const Result z = rate(6500, "Auto", zero);
    EXPECT_EQ(z.name, "D65");
    EXPECT_TRUE(std::isnan(z.ler));
    for (double v : z.R) EXPECT_TRUE(std::isnan(v));
    for (int c = 0; c < 3; ++c) {
        EXPECT_TRUE(std::isnan(z.xyz[1][c][14]));
        EXPECT_TRUE(std::isfinite(z.xyz[0][c][14]));  // the reference is unaffected
        for (int j = 0; j < 14; ++j) {
            EXPECT_TRUE(std::isnan(z.lab[1][c][j]));
            EXPECT_TRUE(std::isfinite(z.lab[0][c][j]));
        }
    }
    EXPECT_NEAR(3.415 * ySum(z.ref), 1, 1e-14);

    // Positive and negative power whose ȳ-weighted sum cancels exactly.
    const Tables::CsvTable& cmf = Tables::cie1931_2deg_cmf_5nm;
    Spectrum cancel{};
    cancel[35] = cmf.at(50, 2);  // ȳ(555 nm) = 1
    cancel[50] = -1;
    const Result c = rate(6500, "Auto", cancel);
    EXPECT_TRUE(std::isnan(c.ler));
    for (double v : c.R) EXPECT_TRUE(std::isnan(v));

    // No temperature for the automatic choice: the reference and every index are NaN.
    const Result n = rate(0, "Auto", lamp());
    EXPECT_EQ(n.name, "NaN K");
    EXPECT_TRUE(std::isfinite(n.ler));
    for (double v : n.R) EXPECT_TRUE(std::isnan(v));
    for (double v : n.ref) EXPECT_TRUE(std::isnan(v));
}

// Before TCS is loaded there are no samples: every index and every sample
// value is not a number (never a plausible 0 or 100); the lights stand.
TEST_F(CIE13, UnloadedSampleTableGivesNaN) {
    for (auto& row : TCS) row.fill(0);
    const Result r = rate(4000, "Auto", lamp());
    load_CRI_TCS();
    EXPECT_TRUE(std::isfinite(r.ler));
    for (double v : r.R) EXPECT_TRUE(std::isnan(v));
    for (int s = 0; s < 2; ++s)
        for (int c = 0; c < 3; ++c) {
            EXPECT_TRUE(std::isfinite(r.xyz[s][c][14])) << s << c;
            for (int j = 0; j < 14; ++j) {
                EXPECT_TRUE(std::isnan(r.xyz[s][c][j])) << s << c << j;
                EXPECT_TRUE(std::isnan(r.lab[s][c][j])) << s << c << j;
            }
        }
}

TEST_F(CIE13, ShortArraysThrowBeforeWriting) {
    Result r;
    r.ler = -1;
    std::vector<double> shortTest(70, 1.0), shortRef(70, 0.0);
    const Spectrum s = lamp();
    EXPECT_THROW(CIE13CRI(6500, "Auto", shortTest, r.R, r.xyz, r.lab, r.ler, r.ref), std::out_of_range);
    EXPECT_THROW(CIE13CRI(6500, "Auto", s, r.R, r.xyz, r.lab, r.ler, shortRef), std::out_of_range);
    EXPECT_EQ(r.ler, -1);
}

// The quick index of spectrumVector.
class CIE13Quick : public ::testing::Test {
protected:
    void SetUp() override {
        savedPref = Pref_Interpolation;
        load_CRI_TCS();
    }
    void TearDown() override { Pref_Interpolation = savedPref; }
    Integer savedPref = 0;
};

TEST_F(CIE13Quick, PlanckianAgainstItselfIsHundred) {
    for (int i = 0; i < 36; ++i) {
        const double nm = 380 + 10 * i;
        spectrumVector[i] = 1e3 / (std::pow(nm, 5) * (std::exp(Colour::kPlanckC2 / (nm * 2856)) - 1));
    }
    for (Integer pref : {0, 1}) {
        Pref_Interpolation = pref;
        CRIvector.fill(-1);
        EXPECT_EQ(CIE13CRI_5nm(2856, "2856 K"), "2856 K");
        for (Integer v : CRIvector) EXPECT_EQ(v, 100) << pref;
    }
}

TEST_F(CIE13Quick, RoundsTheFullComputation) {
    // The same 5 nm spectrum through both entries: CRIvector holds the
    // rounded R1-R8 and the rounded mean of the unrounded values.
    std::array<double, 36> s10{};
    for (int i = 0; i < 36; ++i) s10[i] = RenderingTest::lampAt(380 + 10 * i);
    spectrumVector = s10;
    for (Integer pref : {0, 1}) {
        Pref_Interpolation = pref;
        Spectrum s5{};
        if (pref == 1)
            InterpolateCubicSpline(s10, s5);
        else
            InterpolateLagrange(s10, s5);
        for (const char* choice : {"Auto", "D65", "4100 K"}) {
            const Result full = rate(6100, choice, s5);
            const std::array<double, 3> ambBefore = XYZw2_AmbTransfer;
            XYZw2_AmbTransfer = {1, 2, 3};
            EXPECT_EQ(CIE13CRI_5nm(6100, choice), full.name);
            EXPECT_EQ(XYZw2_AmbTransfer, (std::array<double, 3>{1, 2, 3}));  // not touched
            XYZw2_AmbTransfer = ambBefore;
            double sum = 0;
            for (int j = 0; j < 8; ++j) {
                EXPECT_EQ(CRIvector[j + 1], Integer(Colour::roundHalfUp(full.R[j]))) << choice << j;
                sum += full.R[j];
            }
            EXPECT_EQ(CRIvector[0], Integer(Colour::roundHalfUp(sum / 8))) << choice;
            EXPECT_LT(CRIvector[0], 99);
        }
    }
    EXPECT_EQ(spectrumVector, s10);  // the caller's light is kept
}

TEST_F(CIE13Quick, DoesNotReadTheModuleTable) {
    for (int i = 0; i < 36; ++i) spectrumVector[i] = 1 + 0.02 * i;
    Pref_Interpolation = 0;
    CIE13CRI_5nm(3300, "Auto");
    const auto loaded = CRIvector;
    for (auto& row : TCS) row.fill(0);
    CIE13CRI_5nm(3300, "Auto");
    EXPECT_EQ(CRIvector, loaded);
    load_CRI_TCS();
}

TEST_F(CIE13Quick, UnusableInputMarksEveryIndex) {
    spectrumVector.fill(0);
    CIE13CRI_5nm(6500, "Auto");
    for (Integer v : CRIvector) EXPECT_EQ(v, Colour::kNoIndex);
    for (int i = 0; i < 36; ++i) spectrumVector[i] = 1;
    EXPECT_EQ(CIE13CRI_5nm(-3, "Auto"), "NaN K");
    for (Integer v : CRIvector) EXPECT_EQ(v, Colour::kNoIndex);
}
