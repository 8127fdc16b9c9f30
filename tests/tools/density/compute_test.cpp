// The five density tests, their average rows and the rebuilding of a data
// set from its stored spectra, against the published worked values.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "tools/density/density_compute.h"

namespace {

using namespace DensityData;
using namespace DensityCompute;

// Checks that `value` shows `printed` as its leading digits (printed to
// `decimals` places and then cut off).
void expectDigits(double value, double printed, int decimals) {
    const double step = std::pow(10.0, -decimals);
    EXPECT_GE(value, printed - 1e-12) << value;
    EXPECT_LT(value, printed + step) << value;
}

using SpectraStore = DensityCompute::SpectraStorage;

void complete(DensityDataSet& s, int test, int m) {
    for (int p = 0; p < patchCount(test); ++p) s.testStatus[test][m][p] = true;
    s.testStatus[test][m][kCompleteFlag] = true;
}

class Compute : public ::testing::Test {
protected:
    std::unique_ptr<SpectraStore> store = std::make_unique<SpectraStore>();
    DensityDataSet set;
    Settings settings;
    void run(int test, int meas) { compute(set, store->view(), test, meas, settings); }
};

TEST(DensityFormulas, WorkedValues) {
    expectDigits(murrayDavies(1.30, 0.40), 63.365, 3);
    expectDigits(yuleNielsen(1.30, 0.40, 2.0), 47.549, 3);
    EXPECT_DOUBLE_EQ(yuleNielsen(1.30, 0.40, 1.0), murrayDavies(1.30, 0.40));
    EXPECT_NEAR(sctv({30, 40, 0}, {12, 16, 0}, {0, 0, 0}), 40.0, 1e-12);
    EXPECT_NEAR(sctv({80, 90, 50}, {62, 66, 50}, {50, 50, 50}), 40.0, 1e-12);
    expectDigits(preucil(1.20, 0.40, 1.30), 61.538461, 6);
    expectDigits(brunner(1.20, 0.40, 1.30), 95.597854, 6);
    EXPECT_NEAR(printContrast(1.50, 1.05), 30.0, 1e-12);
    expectDigits(printContrast(1.40, 0.95), 32.142857, 6);
    EXPECT_NEAR(printContrast(1.20, 1.35), -12.5, 1e-12);
    // Zero denominators are not numbers to show, never a finite result.
    EXPECT_FALSE(std::isfinite(murrayDavies(0, 0.2)));
    EXPECT_FALSE(std::isfinite(preucil(0.5, 0.5, 0)));
    EXPECT_FALSE(std::isfinite(brunner(0.5, 0, 0)));
    EXPECT_FALSE(std::isfinite(sctv({1, 1, 1}, {2, 2, 2}, {1, 1, 1})));
}

TEST(DensityFormulas, RminTakesTheFirstOfEqualMinimaAndNeedsASpectrum) {
    std::array<double, 36> s;
    s.fill(0.8);
    s[7] = s[8] = 0.05;  // 450 and 460 nm
    EXPECT_EQ(rminWavelength(s), 450);
    EXPECT_TRUE(std::isnan(rminWavelength({})));
}

TEST(DensityFormulas, StatusNamesOfThePopupTexts) {
    EXPECT_EQ(statusName("Status A"), "Status A");
    EXPECT_EQ(statusName("Status E  (DIN)"), "Status E");
    EXPECT_EQ(statusName("Status I  (DIN NB, SPI)"), "Status I");
    EXPECT_EQ(statusName("Status T"), "Status T");
    EXPECT_EQ(statusName("Status E (DIN)"), "");
}

TEST_F(Compute, ReflectionDensityIsPaperRelativeWithTheEarlierChannelWinningATie) {
    set.paper = {0.1, 0.1, 0.1, 0.1};
    set.densAbs[0] = {1.2, 1.2, 0.3, 1.2, 3};  // the reading's own tie rule: K
    set.densAbs[1] = {1.0, 1.4, 0.3, 0.6, 1};
    complete(set, 0, 0);
    complete(set, 0, 1);
    run(0, 0);
    run(0, 1);
    EXPECT_NEAR(set.densRel[0][0], 1.1, 1e-12);
    EXPECT_EQ(set.densRel[0][4], 0);
    EXPECT_NEAR(set.densAbs[5][1], 1.3, 1e-12);
    EXPECT_EQ(set.densAbs[5][4], 1);
    EXPECT_NEAR(set.densRel[5][0], 1.0, 1e-12);
}

TEST_F(Compute, DotAreaUsesItsOwnFormulaAndAveragesTheInputs) {
    set.paper = {0.1, 0.1, 0.1, 0.1};
    set.DAin[0][0] = {1.4, 0.5, 0.2, 0.3, 0};
    set.DAin[0][1] = {0.5, 0.2, 0.15, 0.2, 0};
    set.DAinVxyz[0][0] = {30, 40, 0};
    set.DAinVxyz[0][1] = {12, 16, 0};
    for (int i = 0; i < 36; ++i) store->DA[i][2][0][0] = 0.5;
    store->DA[7][2][0][0] = 0.02;  // the solid's minimum at 450 nm under M2
    complete(set, 1, 0);
    settings.condition = 2;
    settings.formula = {0, 0, 1, 0, 0};
    run(1, 0);
    expectDigits(set.DAout[0][0], 63.365, 3);
    EXPECT_NEAR(set.DAoutSCTV[0][1], 40.0, 1e-12);  // always, whatever the formula
    EXPECT_EQ(set.DAoutSCTV[0][0], 450);
    EXPECT_EQ(set.DAout[0][4], 0);

    settings.formula[1] = 1;
    settings.nFactor = 2;
    run(1, 0);
    expectDigits(set.DAout[0][0], 47.549, 3);
    expectDigits(set.DAout[5][0], 47.549, 3);  // one complete measurement

    // SCTV keeps the measurement's dot areas, but the average shows no
    // dot area left from the earlier formula.
    settings.formula[1] = 2;
    run(1, 0);
    expectDigits(set.DAout[0][0], 47.549, 3);
    EXPECT_TRUE(std::isnan(set.DAout[5][0]));
    EXPECT_NEAR(set.DAoutSCTV[5][1], 40.0, 1e-12);
}

TEST_F(Compute, DotAreaAverageOfTwoSolidsAndItsTie) {
    set.DAin[0][0] = {1.0, 0.2, 0.1, 0.1, 0};
    set.DAin[1][0] = {1.2, 0.4, 0.1, 0.1, 0};
    complete(set, 1, 0);
    complete(set, 1, 1);
    set.testStatus[1][2][0] = true;  // a solid without its tint stays out
    set.DAin[2][0] = {9, 9, 9, 9, 0};
    run(1, 1);
    EXPECT_NEAR(set.DAin[5][0][0], 1.1, 1e-12);
    EXPECT_NEAR(set.DAin[5][0][1], 0.3, 1e-12);
    EXPECT_EQ(set.DAin[5][0][4], 0);
    set.DAin[1][0] = {1.0, 1.0, 0.1, 0.1, 1};
    set.DAin[0][0] = {1.0, 1.0, 0.1, 0.1, 1};
    run(1, 1);
    EXPECT_EQ(set.DAin[5][0][4], 0);  // C and M tie: C
}

TEST_F(Compute, TrapPreucilBrunnerAndTheInkPairTexts) {
    set.paper = {0.05, 0.10, 0.05, 0.05};
    set.TRAPin[0][0] = {1.1, 1.30, 0.6, 0.9, 0};
    set.TRAPin[0][1] = {0.2, 1.40, 0.5, 0.7, 1};  // magenta second
    set.TRAPin[0][2] = {1.3, 0.50, 0.2, 0.6, 0};  // cyan first
    complete(set, 2, 0);
    run(2, 0);
    expectDigits(set.TRAPout[0], 61.538461, 6);
    EXPECT_EQ(set.TRAPoutStr[0], "M/C blue");
    settings.formula[2] = 1;
    run(2, 0);
    expectDigits(set.TRAPout[0], 95.597854, 6);

    struct Case {
        double second, first;
        const char* text;
    } cases[] = {{3, 0, "K/C"}, {0, 0, "C/C"}, {2, 1, "Y/M red"}, {1, 2, "M/Y red"}, {0, 2, "C/Y green"}};
    for (const Case& c : cases) {
        set.TRAPin[0][1][4] = c.second;
        set.TRAPin[0][2][4] = c.first;
        run(2, 0);
        EXPECT_EQ(set.TRAPoutStr[0], c.text);
    }
}

TEST_F(Compute, TrapAverageComesFromAveragedDensities) {
    for (int m : {0, 1}) {
        set.TRAPin[m][0] = {0.2, m == 0 ? 1.28 : 1.32, 0.2, 0.1, 1};
        set.TRAPin[m][1] = {0.1, 1.40, 0.2, 0.1, 1};
        set.TRAPin[m][2] = {1.3, 0.50, 0.1, 0.1, 0};
        complete(set, 2, m);
    }
    set.paper = {0, 0.1, 0, 0};
    run(2, 1);
    EXPECT_NEAR(set.TRAPin[5][0][1], 1.30, 1e-12);
    expectDigits(set.TRAPout[5], 61.538461, 6);
    EXPECT_EQ(set.TRAPoutStr[5], "M/C blue");
}

TEST_F(Compute, PrintContrastUnderBothWhiteBases) {
    set.paper = {0.10, 0.10, 0.10, 0.10};
    set.PCin[0][0] = {1.50, 0.3, 0.2, 0.5, 0};
    set.PCin[0][1] = {1.05, 0.3, 0.2, 0.5, 0};
    complete(set, 3, 0);
    run(3, 0);
    EXPECT_NEAR(set.PCout[0][0], 30.0, 1e-12);
    EXPECT_NEAR(set.PCout[0][1], 0.0, 1e-12);
    settings.absoluteWhite[3] = false;
    run(3, 0);
    expectDigits(set.PCout[0][0], 32.142857, 6);
    EXPECT_EQ(set.PCout[0][4], 0);
    // A solid as dense as the paper: not a number, never a finite value.
    set.PCin[0][0][3] = 0.10;
    run(3, 0);
    EXPECT_FALSE(std::isfinite(set.PCout[0][3]));
}

TEST_F(Compute, HueErrorGreynessSaturation) {
    struct Case {
        std::array<double, 3> d;
        bool paperBase;
        double hue, grey, sat;
        const char *low, *mid, *high, *direction;
    } cases[] = {
        {{1.30, 0.45, 0.15}, false, 26.0869, 11.5384, 1.15, "Y", "M", "C", "C -> M"},
        {{1.30, 0.45, 0.15}, true, 25.6637, 7.3770, 1.13, "Y", "M", "C", "C -> M"},
        {{0.12, 1.40, 0.65}, false, 41.40625, 8.5714, 1.28, "C", "Y", "M", "M -> Y"},
        {{0.05, 0.30, 1.05}, false, 25, 4.7619, 1.00, "C", "M", "Y", "Y -> M"},
        {{1.5, 1.5, 0.1}, false, 100, 6.6666, 1.4, "Y", "M", "C", "C -> M"},
        {{1.4, 0.2, 0.2}, false, 0, 14.2857, 1.2, "M", "Y", "C", "C -> Y"},
        {{0.2, 1.0, 0.2}, false, 0, 20, 0.8, "C", "Y", "M", "M -> Y"},
        {{1.0, 0.2, 1.0}, false, 100, 20, 0.8, "M", "Y", "C", "C -> Y"},
    };
    const char* letters = "CMY";
    set.paper = {0.08, 0.07, 0.06, 0};
    complete(set, 4, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        set.HGSin[0] = {c.d[0], c.d[1], c.d[2], 2.5, 0};
        settings.absoluteWhite[4] = !c.paperBase;
        run(4, 0);
        EXPECT_NEAR(set.HGSout[0][0], c.hue, 1e-4);
        EXPECT_NEAR(set.HGSout[0][1], c.grey, 1e-4);
        EXPECT_NEAR(set.HGSout[0][2], c.sat, 1e-12);
        for (int ch = 0; ch < 3; ++ch) {
            const char* expected = letters[ch] == *c.low ? "Low" : letters[ch] == *c.mid ? "Mid" : "High";
            EXPECT_EQ(set.HGSrank[0][ch], expected);
        }
        EXPECT_EQ(set.HGSrank[0][3], "n.a.");
        EXPECT_EQ(set.HGSoutStr[0], c.direction);
        EXPECT_EQ(set.HGSin[0][4], std::string("CMY").find(*c.high));
    }
}

TEST_F(Compute, HueErrorOfEqualDensitiesWritesEveryRank) {
    complete(set, 4, 0);
    set.HGSrank[0] = {"stale", "stale", "stale", "stale"};
    set.HGSin[0] = {0.8, 0.8, 0.8, 0, 0};
    run(4, 0);
    EXPECT_TRUE(std::isnan(set.HGSout[0][0]));
    EXPECT_EQ(set.HGSout[0][1], 100);
    EXPECT_EQ(set.HGSout[0][2], 0);
    EXPECT_EQ(set.HGSrank[0][0], "High");
    EXPECT_EQ(set.HGSrank[0][1], "Mid");
    EXPECT_EQ(set.HGSrank[0][2], "Low");
    EXPECT_EQ(set.HGSoutStr[0], "C -> M");
}

TEST_F(Compute, HueErrorAverageIsOfTheAveragedDensities) {
    set.HGSin[0] = {1.30, 0.45, 0.15, 0, 0};
    set.HGSin[1] = {1.20, 0.41, 0.13, 0, 0};
    complete(set, 4, 0);
    complete(set, 4, 1);
    run(4, 0);
    EXPECT_NEAR(set.HGSin[5][1], 0.43, 1e-12);
    expectDigits(set.HGSout[5][0], 26.1261, 4);
}

// With no complete measurement every test zeroes its average row and forms
// nothing from it: no NaN and nothing left from an earlier computation.
TEST_F(Compute, AverageRowsWithoutCompleteMeasurementsAreZeroed) {
    for (int t = 0; t < 5; ++t) {
        SCOPED_TRACE(t);
        set.densAbs[5] = set.densRel[5] = {7, 7, 7, 7, 2};
        set.DAin[5][0] = {7, 7, 7, 7, 2};
        set.DAout[5] = {7, 7, 7, 7, 2};
        set.DAoutSCTV[5] = {470, 7};
        set.TRAPout[5] = 7;
        set.TRAPoutStr[5] = "Y/M red";
        set.PCout[5] = {7, 7, 7, 7, 2};
        set.HGSout[5] = {7, 7, 7};
        set.HGSoutStr[5] = "C -> M";
        set.testStatus[t][0][0] = true;  // one patch only: not complete
        run(t, 0);
        const double* rows[] = {set.densRel[5].data(), set.DAout[5].data(), &set.TRAPout[5], set.PCout[5].data(),
                                set.HGSout[5].data()};
        EXPECT_EQ(*rows[t], 0);
        if (t == 0) {
            EXPECT_EQ(set.densAbs[5][0], 0);
        }
        if (t == 1) {
            EXPECT_EQ(set.DAoutSCTV[5][0], 0);
        }
        if (t == 2) {
            EXPECT_EQ(set.TRAPoutStr[5], "");
        }
        if (t == 4) {
            EXPECT_EQ(set.HGSoutStr[5], "");
        }
    }
}

TEST_F(Compute, AverageFollowsAClearedMeasurement) {
    set.PCin[0][0] = {1.0, 0, 0, 0, 0};
    set.PCin[1][0] = {2.0, 0, 0, 0, 0};
    complete(set, 3, 0);
    complete(set, 3, 1);
    run(3, 1);
    EXPECT_NEAR(set.PCin[5][0][0], 1.5, 1e-12);
    set.testStatus[3][1] = {};
    run(3, 1);
    EXPECT_NEAR(set.PCin[5][0][0], 1.0, 1e-12);
}

// A record whose colour densities are not numbers carries no usable
// dominant channel: its results are not available.
TEST_F(Compute, UnusableDensitiesNeverUseTheirDominantChannel) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    set.TRAPin[0][0] = {1, 1, 1, 1, 0};
    set.TRAPin[0][1] = {nan, nan, nan, 0.5, 0};
    set.TRAPin[0][2] = {1, 0.2, 0.2, 0.2, 0};
    complete(set, 2, 0);
    run(2, 0);
    EXPECT_TRUE(std::isnan(set.TRAPout[0]));
    EXPECT_EQ(set.TRAPoutStr[0], "");
    set.PCin[0][0] = {nan, nan, nan, 0.5, 0};
    complete(set, 3, 0);
    run(3, 0);
    EXPECT_TRUE(std::isnan(set.PCout[0][4]));
    set.DAin[0][0] = {nan, nan, nan, 0.5, 0};
    complete(set, 1, 0);
    run(1, 0);
    EXPECT_TRUE(std::isnan(set.DAout[0][4]));
}

// ---- Rebuilding from stored spectra ----

class Recompute : public Compute {
protected:
    // The status weights sum to 100 within their printed digits.
    static constexpr double kWeightSum = 1e-5;
    // Flat reflectance r gives the density -log10(r) in every channel.
    static void flat(auto&& at, double r) {
        for (int i = 0; i < 36; ++i) at(i) = r;
    }
};

TEST_F(Recompute, RebuildsPaperAndPatchesOfTheChosenCondition) {
    set.PAPERmeasured = true;
    flat([&](int i) -> double& { return store->paper[i][1]; }, 0.8);
    flat([&](int i) -> double& { return store->DA[i][1][0][0]; }, 0.1);
    flat([&](int i) -> double& { return store->DA[i][1][1][0]; }, 0.4);
    flat([&](int i) -> double& { return store->HGS[i][1][2]; }, 0.5);
    complete(set, 1, 0);
    complete(set, 4, 2);
    settings.condition = 1;
    int colours = 0;
    recompute(set, store->view(), "Status T", settings, [&](int, int, int, const std::array<double, 36>& s) {
        ++colours;
        EXPECT_GT(s[0], 0);
    });
    EXPECT_EQ(colours, 3);
    EXPECT_NEAR(set.paper[0], -std::log10(0.8), kWeightSum);
    EXPECT_NEAR(set.DAin[0][0][2], 1.0, kWeightSum);
    EXPECT_NEAR(set.HGSin[2][3], -std::log10(0.5), kWeightSum);
    EXPECT_TRUE(std::isfinite(set.DAout[0][0]));
    const auto vxyz = set.DAinVxyz[0][0];
    const auto paperV = set.paperVxyz;
    EXPECT_GT(paperV[1], vxyz[1]);

    // Another status changes densities, never the V values.
    flat([&](int i) -> double& { return store->DA[i][1][0][0]; }, 0.1);
    store->DA[30][1][0][0] = 0.9;  // a red-heavy solid reads apart per status
    recompute(set, store->view(), "Status T", settings);
    const double statusT = set.DAin[0][0][0];
    const auto vT = set.DAinVxyz[0][0];
    recompute(set, store->view(), "Status A", settings);
    EXPECT_NE(set.DAin[0][0][0], statusT);
    EXPECT_EQ(set.DAinVxyz[0][0], vT);
    EXPECT_EQ(set.paperVxyz, paperV);
}

TEST_F(Recompute, AConditionNeverMeasuredGivesNoNumbers) {
    set.PAPERmeasured = true;
    flat([&](int i) -> double& { return store->paper[i][2]; }, 0.8);
    flat([&](int i) -> double& { return store->DA[i][2][0][0]; }, 0.1);
    set.testStatus[1][0][0] = true;
    settings.condition = 0;  // only M2 was measured
    recompute(set, store->view(), "Status T", settings);
    for (double d : set.paper) EXPECT_TRUE(std::isnan(d));
    for (double v : set.paperVxyz) EXPECT_TRUE(std::isnan(v));
    for (int c = 0; c < 4; ++c) EXPECT_TRUE(std::isnan(set.DAin[0][0][c]));
    for (double v : set.DAinVxyz[0][0]) EXPECT_TRUE(std::isnan(v));
    EXPECT_TRUE(std::isnan(set.DAoutSCTV[0][0]));
}

TEST_F(Recompute, TheM3SetReadsOnlyItsOwnColumn) {
    set.PAPERmeasured = true;
    for (int t = 0; t < 3; ++t) {  // M0-M2 columns that would change the results
        flat([&](int i) -> double& { return store->paper[i][t]; }, 0.3);
        flat([&](int i) -> double& { return store->TRAP[i][t][0][0]; }, 0.9);
    }
    flat([&](int i) -> double& { return store->paper[i][3]; }, 0.9);
    flat([&](int i) -> double& { return store->TRAP[i][3][0][0]; }, 0.05);
    flat([&](int i) -> double& { return store->TRAP[i][3][1][0]; }, 0.1);
    flat([&](int i) -> double& { return store->TRAP[i][3][2][0]; }, 0.5);
    complete(set, 2, 0);
    settings.condition = 3;
    recompute(set, store->view(), "Status E", settings);
    EXPECT_NEAR(set.paper[1], -std::log10(0.9), kWeightSum);
    EXPECT_NEAR(set.TRAPin[0][0][1], -std::log10(0.05), kWeightSum);
    EXPECT_TRUE(std::isfinite(set.TRAPout[0]));
}

}  // namespace
