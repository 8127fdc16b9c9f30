// The CRI tool's processing of one lamp spectrum: the 1 lux limit, the
// published values of the CIE illuminants, a source below the Planckian
// table, references at the lamp's illuminance, the gamut area index, the bar
// chart's scale and the colour-vector data.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "colour/rendering/rendering_tables.h"
#include "csv_tables.h"
#include "same_row.h"
#include "tools/cri/cri_processing.h"

namespace {

using namespace CRIProcessing;

Spectrum5nm illuminant(const char* column) {
    const Tables::CsvTable& t = Tables::cie_std_illuminants_A_D50_D55_D65_D75_spd_5nm;
    const int c = t.requireColumn(column);
    Spectrum5nm s{};
    for (int r = 0; r < t.rows; ++r) {
        const int nm = static_cast<int>(t.at(r, 0));
        if (nm >= 380 && nm <= 730 && nm % 5 == 0) s[(nm - 380) / 5] = t.at(r, c);
    }
    return s;
}

Spectrum5nm scaledTo(Spectrum5nm s, double lux) {
    const double f = lux / illuminance(s);
    for (double& v : s) v *= f;
    return s;
}

double sumY(const Spectrum5nm& s) {
    const auto& cmf = Colour::Rendering::cmf2();
    double sum = 0;
    for (int i = 0; i < 71; ++i) sum += s[i] * cmf[i][1];
    return sum;
}

TEST(CRIProcessing, IlluminanceIsTheLuxFactorTimesTheWeightedSum) {
    const Spectrum5nm a = illuminant("A");
    EXPECT_NEAR(illuminance(a), kLuxFactor * sumY(a), 1e-9 * illuminance(a));
}

TEST(CRIProcessing, OneLuxPassesAndLessOrNotANumberIsRefused) {
    EXPECT_TRUE(acceptable(1.0));
    EXPECT_FALSE(acceptable(0.999));
    EXPECT_FALSE(acceptable(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(acceptable(std::numeric_limits<double>::infinity()));

    ProcessedRow row;
    EXPECT_TRUE(process(scaledTo(illuminant("A"), 1.0000000001), row));
    EXPECT_NEAR(row.TEST_Brightness, 1.0, 1e-6);
    EXPECT_NEAR(row.CRI_Ri[14], 100, 0.1);

    // A refused spectrum writes only the spectrum and its illuminance.
    const double ra = row.CRI_Ri[14];
    const Integer cct = row.TEST_CCT;
    const Spectrum5nm dim = scaledTo(illuminant("D65"), 0.999);
    EXPECT_FALSE(process(dim, row));
    EXPECT_NEAR(row.TEST_Brightness, 0.999, 1e-9);
    EXPECT_EQ(row.TEST_spectrum5nm, dim);
    EXPECT_EQ(row.CRI_Ri[14], ra);
    EXPECT_EQ(row.TEST_CCT, cct);

    Spectrum5nm damaged = illuminant("D65");
    damaged[30] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(process(damaged, row));
    EXPECT_EQ(row.TEST_CCT, cct);
}

// The CIE illuminants: published CCT, and every fidelity index 100 against a
// reference that is (nearly) the source itself.
TEST(CRIProcessing, CIEIlluminantsAgainstTheirPublishedValues) {
    struct Case {
        const char* name;
        Integer cct;
        double duv;
    };
    // Published: A 2856 K on the locus; D65 6504 K, Duv +0.0032.
    for (const Case& c : {Case{"A", 2856, 0}, Case{"D65", 6504, 0.0032}}) {
        SCOPED_TRACE(c.name);
        ProcessedRow row;
        ASSERT_TRUE(process(scaledTo(illuminant(c.name), 500), row));
        EXPECT_NEAR(row.TEST_CCT, c.cct, 1);
        EXPECT_NEAR(row.TEST_Duv, c.duv, 0.0002);
        EXPECT_EQ(row.REF_CCTstring, c.cct < 5000 ? std::to_string(row.TEST_CCT) + " K" : "D65");
        for (int i = 0; i < 15; ++i) EXPECT_NEAR(row.CRI_Ri[i], 100, 0.5) << "R" << i + 1;
        EXPECT_NEAR(row.CRI_R1R14, 100, 0.5);
        EXPECT_NEAR(row.CRI_R9R14, 100, 0.5);
        EXPECT_EQ(row.CRI_DeltaE[14], 0);
        EXPECT_NEAR(row.CQS_Qi[15], 100, 0.5);
        EXPECT_NEAR(row.CRI2012_Ri[17], 100, 0.5);
        EXPECT_NEAR(row.TM3015.Ri[99], 100, 0.5);
        EXPECT_NEAR(row.TM3015.Ri[100], 100, 0.5);
        EXPECT_NEAR(row.TM3018.Ri[99], 100, 0.5);
        EXPECT_NEAR(row.TM3018.Ri[100], 100, 0.5);
        EXPECT_DOUBLE_EQ(row.GAI_Ra, (row.CRI_Ri[14] + row.GAI) / 2);
        for (int b = 0; b < 16; ++b) {
            EXPECT_NEAR(row.TM3018.HCshift[1][b], 0, 1) << "bin " << b;
            EXPECT_NEAR(std::hypot(row.TM3018.CVG[0][0][b], row.TM3018.CVG[0][1][b]), 100, 1e-9);
        }
    }
}

TEST(CRIProcessing, ReferencesCarryTheLampsIlluminance) {
    ProcessedRow row;
    const Spectrum5nm lamp = scaledTo(illuminant("A"), 321);
    ASSERT_TRUE(process(lamp, row));
    const double target = sumY(lamp);
    EXPECT_NEAR(sumY(row.REF_spectrum5nm), target, 1e-9 * target);
    EXPECT_NEAR(sumY(row.TM3015.REF_spectrum), target, 1e-9 * target);
    EXPECT_NEAR(sumY(row.TM3018.REF_spectrum), target, 1e-9 * target);
}

TEST(CRIProcessing, DeepRedSourceBelowThePlanckianTableIsStillRated) {
    Spectrum5nm red{};
    for (int i = 0; i < 71; ++i) red[i] = std::exp(-std::pow((380 + 5.0 * i - 660) / 12, 2));
    ProcessedRow row;
    ASSERT_TRUE(process(scaledTo(red, 50), row));
    EXPECT_EQ(row.TEST_CCT, 999);
    EXPECT_EQ(row.TEST_Duv, 1000);
    EXPECT_EQ(row.REF_CCTstring, "999 K");
    EXPECT_TRUE(std::isfinite(row.CRI_Ri[14]));
    EXPECT_TRUE(std::isfinite(row.CQS_Qi[15]));
    EXPECT_TRUE(std::isfinite(row.CRI2012_Ri[17]));
    EXPECT_TRUE(std::isfinite(row.MCRI_Rm));
    EXPECT_TRUE(std::isfinite(row.TM3015.Ri[99]));
    EXPECT_TRUE(std::isfinite(row.TM3018.Ri[99]));
    EXPECT_LT(row.CRI_Ri[14], 50);
}

TEST(CRIProcessing, ProcessingTheSameSpectrumTwiceGivesTheSameRow) {
    ProcessedRow a, b;
    const Spectrum5nm lamp = scaledTo(illuminant("D50"), 800);
    ASSERT_TRUE(process(lamp, a));
    ASSERT_TRUE(process(scaledTo(illuminant("A"), 80), b));
    ASSERT_TRUE(process(lamp, b));
    EXPECT_EQ(a.CRI_Ri, b.CRI_Ri);
    EXPECT_EQ(a.CQS_Qi, b.CQS_Qi);
    EXPECT_EQ(a.TM3018.Ri, b.TM3018.Ri);
    EXPECT_EQ(a.TM3015.CVG, b.TM3015.CVG);
    EXPECT_EQ(a.MCRI_Si, b.MCRI_Si);
    EXPECT_EQ(a.GAI, b.GAI);
}

// A batch (its TM-30 editions on other threads) gives every spectrum the
// row and the verdict that processing it alone gives, to the last bit.
TEST(CRIProcessing, ABatchGivesEachSpectrumTheRowItGetsAlone) {
    const std::vector<Spectrum5nm> spectra = {scaledTo(illuminant("A"), 300), scaledTo(illuminant("D65"), 0.5),
                                              scaledTo(illuminant("D50"), 800), scaledTo(illuminant("D75"), 40)};
    std::vector<ProcessedRow> rows(spectra.size());
    std::vector<char> taken;
    processAll(spectra, rows, taken);
    ASSERT_EQ(taken, (std::vector<char>{1, 0, 1, 1}));
    for (std::size_t k = 0; k < spectra.size(); ++k) {
        if (!taken[k]) continue;
        SCOPED_TRACE(k);
        ProcessedRow alone;
        ASSERT_TRUE(process(spectra[k], alone));
        CriTest::expectSameRow(rows[k], alone);
    }
}

// The equal-energy white defines GAI 100; the octagon area is signed.
TEST(CRIProcessing, GamutAreaIndexOfTheEqualEnergyWhiteIs100) {
    Spectrum5nm e;
    e.fill(1.0);
    ProcessedRow row;
    ASSERT_TRUE(process(scaledTo(e, 1000), row));
    EXPECT_NEAR(row.GAI, 100, 0.01);

    GlobalVariables::CIE13SampleXYZ reversed = row.CRI_XYZdisplay;
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 8; ++i) reversed[1][c][i] = row.CRI_XYZdisplay[1][c][7 - i];
    EXPECT_NEAR(GAI_COMP(reversed), -row.GAI, 1e-9);
}

TEST(CRIProcessing, BarChartScale) {
    struct Case {
        double lowest;
        int step, ticks;
        double range;
    };
    for (const Case& c : {Case{5, 10, 11, 100}, Case{-20, 10, 13, 120}, Case{-35, 20, 8, 140},
                          Case{-140, 20, 13, 240}, Case{-200, 50, 7, 300}, Case{-1100, 100, 13, 1200}}) {
        SCOPED_TRACE(c.lowest);
        GlobalVariables::CIE13Indices ri;
        ri.fill(90);
        ri[9] = c.lowest;
        int step = 0, ticks = 0;
        EXPECT_EQ(input_CRIrange(ri, step, ticks), c.range);
        EXPECT_EQ(step, c.step);
        EXPECT_EQ(ticks, c.ticks);
    }
}

TEST(CRIProcessing, ColourVectorPointsAndShifts) {
    GlobalVariables::TM30ChromaBin bins{};
    for (int b = 0; b < 16; ++b) {
        const double h = (22.5 * b + 11.25) * M_PI / 180;
        bins[0][0][b] = bins[1][0][b] = 30 * std::cos(h);
        bins[0][1][b] = bins[1][1][b] = 30 * std::sin(h);
    }
    // Bin 0: reference mean (10, 0), test mean (11, 0).
    bins[0][0][0] = 10, bins[0][1][0] = 0, bins[1][0][0] = 11, bins[1][1][0] = 0;
    // Bin 1: reference mean at 20 degrees, off the bin centre.
    bins[0][0][1] = bins[1][0][1] = 20 * std::cos(20 * M_PI / 180);
    bins[0][1][1] = bins[1][1][1] = 20 * std::sin(20 * M_PI / 180);

    CVGPoints cvg{};
    HueChromaShift shift{};
    CVG_COMP(bins, cvg, shift);
    EXPECT_NEAR(cvg[0][0][0], 100, 1e-12);
    EXPECT_NEAR(cvg[0][1][0], 0, 1e-12);
    EXPECT_NEAR(cvg[1][0][0], 110, 1e-12);
    EXPECT_NEAR(cvg[1][1][0], 0, 1e-12);
    EXPECT_NEAR(shift[1][0], 9.8079, 1e-4);
    EXPECT_NEAR(shift[0][0], -0.019509, 1e-6);

    EXPECT_NEAR(cvg[0][0][1], 100 * std::cos(20 * M_PI / 180), 1e-9);
    EXPECT_NEAR(cvg[0][1][1], 100 * std::sin(20 * M_PI / 180), 1e-9);
    for (int b = 1; b < 16; ++b) {
        EXPECT_EQ(shift[0][b], 0);
        EXPECT_EQ(shift[1][b], 0);
        EXPECT_EQ(cvg[1][0][b], cvg[0][0][b]);
        EXPECT_EQ(cvg[1][1][b], cvg[0][1][b]);
    }
}

}  // namespace
