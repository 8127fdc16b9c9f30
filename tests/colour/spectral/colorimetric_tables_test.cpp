#include <gtest/gtest.h>

#include <cmath>

#include "colour/rendering/reference_illuminant.h"
#include "colour/spectral/colorimetric_tables.h"

using namespace Colour;

namespace {

template <class Row>
const Row& rowOf(const ObserverTable<Row>& t, char which) {
    return which == 'x' ? t.x : which == 'y' ? t.y : t.z;
}

double sumProduct(const Row10nm& a, const Row10nm& b) {
    double s = 0;
    for (std::size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
    return s;
}

}  // namespace

TEST(ColorimetricTables, ObserversAt10nmCarryTheEightDecimalValues) {
    struct Case {
        int observer;
        char row;
        int nm;
        double value;
    };
    // Values where eight decimals differ from the six-decimal 5 nm tabulation, and zeros.
    const Case cases[] = {
        {2, 'x', 550, 0.4334499},    {2, 'y', 550, 0.9949501},  {2, 'z', 390, 0.02005001},
        {2, 'z', 480, 0.8129501},    {2, 'z', 520, 0.07824999}, {2, 'x', 620, 0.8544499},
        {2, 'x', 700, 0.01135916},   {2, 'x', 730, 0.00143997}, {2, 'z', 650, 0},
        {10, 'x', 380, 0.00015995},  {10, 'y', 380, 0.00001736}, {10, 'z', 380, 0.00070478},
        {10, 'x', 670, 0.0812606},   {10, 'y', 730, 0.00040741}, {10, 'z', 560, 0},
        {10, 'x', 580, 1.01416},
    };
    for (const Case& c : cases) {
        const auto* t = observerTable10nm(c.observer);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(rowOf(*t, c.row)[std::size_t(c.nm - 380) / 10], c.value) << c.observer << c.row << c.nm;
    }
    EXPECT_EQ(observerTable10nm(5), nullptr);
    EXPECT_EQ(observerTable10nm(0), nullptr);
}

TEST(ColorimetricTables, ObserversAt5nmAreTheSixDecimalTabulation) {
    const auto* t2 = observerTable5nm(2);
    const auto* t10 = observerTable5nm(10);
    ASSERT_NE(t2, nullptr);
    ASSERT_NE(t10, nullptr);
    EXPECT_EQ(observerTable5nm(5), nullptr);
    // Ends of the grid.
    EXPECT_EQ(t2->x[0], 0.001368);
    EXPECT_EQ(t2->y[0], 0.000039);
    EXPECT_EQ(t2->z[0], 0.00645);
    EXPECT_EQ(t10->x[0], 0.00016);
    EXPECT_EQ(t10->y[0], 0.000017);
    EXPECT_EQ(t10->z[0], 0.000705);
    EXPECT_EQ(t2->x[70], 0.00144);
    EXPECT_EQ(t2->y[70], 0.00052);
    EXPECT_EQ(t10->x[70], 0.001045);
    EXPECT_EQ(t10->y[70], 0.000407);
    for (std::size_t i = 0; i < kPoints5nm; ++i) {
        EXPECT_EQ(t2->z[i] == 0, i >= 54) << i;   // 0 from 650 nm
        EXPECT_EQ(t10->z[i] == 0, i >= 36) << i;  // 0 from 560 nm
    }
    // At every 10 nm point: the 10 nm value rounded to six decimals.
    for (int obs : {2, 10}) {
        const auto& a = *observerTable10nm(obs);
        const auto& b = *observerTable5nm(obs);
        for (char r : {'x', 'y', 'z'})
            for (std::size_t i = 0; i < kPoints10nm; ++i)
                EXPECT_EQ(rowOf(b, r)[2 * i], std::nearbyint(rowOf(a, r)[i] * 1e6) / 1e6) << obs << r << i;
    }
}

TEST(ColorimetricTables, EqualEnergyConstantsAreTheInverseObserverSums) {
    double s2 = 0, s10 = 0;
    for (std::size_t i = 0; i < kPoints5nm; ++i) s2 += observerTable5nm(2)->y[i], s10 += observerTable5nm(10)->y[i];
    EXPECT_NEAR(s2, 21.370172, 1e-9);
    EXPECT_NEAR(s10, 23.331103, 1e-9);
    // Rounded to ten decimals.
    EXPECT_NEAR(equalEnergyConstant5nm(2), 100 / s2, 5e-11);
    EXPECT_NEAR(equalEnergyConstant5nm(10), 100 / s10, 5e-11);
    EXPECT_EQ(equalEnergyConstant5nm(2), 4.6794195199);
    EXPECT_EQ(equalEnergyConstant5nm(10), 4.2861239779);
    EXPECT_EQ(equalEnergyConstant5nm(5), equalEnergyConstant5nm(10));
}

TEST(ColorimetricTables, IlluminantAFollowsThePlanckFormulaToSixFigures) {
    EXPECT_NEAR(illuminantA(380), 9.7951, 5e-5);
    EXPECT_DOUBLE_EQ(illuminantA(560), 100);
    EXPECT_NEAR(illuminantA(730), 216.120, 5e-4);
    const WhiteSpectrum* A = whiteSpectrum("A");
    ASSERT_NE(A, nullptr);
    EXPECT_EQ(A->S[0], 0.097951);
    EXPECT_EQ(A->S[2], 0.14708);
    EXPECT_EQ(A->S[18], 1);
    EXPECT_EQ(A->S[35], 2.1612);
}

TEST(ColorimetricTables, IlluminantsBAndCAtTheirScales) {
    const WhiteSpectrum* B = whiteSpectrum("B");
    const WhiteSpectrum* C = whiteSpectrum("c");
    ASSERT_NE(B, nullptr);
    ASSERT_NE(C, nullptr);
    EXPECT_DOUBLE_EQ(B->S[0], 22.4);
    EXPECT_DOUBLE_EQ(B->S[18], 102.8);
    EXPECT_DOUBLE_EQ(B->S[35], 89.4);
    EXPECT_DOUBLE_EQ(C->S[0], 0.33);
    EXPECT_DOUBLE_EQ(C->S[18], 1.053);
    EXPECT_DOUBLE_EQ(C->S[35], 0.644);
}

TEST(ColorimetricTables, DaylightD60AndD93) {
    const DaylightLocus d60 = daylightLocus(6000);
    EXPECT_NEAR(d60.xD, 0.3216915, 5e-8);
    EXPECT_NEAR(d60.yD, 0.3377984, 5e-8);
    EXPECT_NEAR(d60.M1, -0.5363389, 5e-8);
    EXPECT_NEAR(d60.M2, -0.5189969, 5e-8);
    const DaylightLocus d93 = daylightLocus(9300);  // the formula above 7000 K
    EXPECT_NEAR(d93.xD, 0.2831450, 5e-8);
    EXPECT_NEAR(d93.yD, 0.2971129, 5e-8);
    EXPECT_NEAR(d93.M1, 0.7936069, 5e-8);
    EXPECT_NEAR(d93.M2, -0.5098508, 5e-8);

    const WhiteSpectrum* D60 = whiteSpectrum("D60");
    const WhiteSpectrum* D93 = whiteSpectrum("d93");
    ASSERT_NE(D60, nullptr);
    ASSERT_NE(D93, nullptr);
    EXPECT_DOUBLE_EQ(D60->S[0], 0.41194);
    EXPECT_DOUBLE_EQ(D60->S[18], 1);
    EXPECT_DOUBLE_EQ(D60->S[35], 0.739772);
    EXPECT_DOUBLE_EQ(D93->S[0], 0.924243);
    EXPECT_DOUBLE_EQ(D93->S[18], 1);
    EXPECT_DOUBLE_EQ(D93->S[35], 0.586193);
    for (double s : D60->S) EXPECT_DOUBLE_EQ(s, std::nearbyint(s * 1e6) / 1e6);  // six decimals
}

TEST(ColorimetricTables, WhiteConstantsNormaliseTheirSpectraToY100) {
    // The constants are stored; they must be 100 / Σ S·ȳ of the rows (D60 and
    // D93: of the unrounded daylight spectra).
    for (const char* code : {"A", "B", "C", "D60", "D93", "E"}) {
        const WhiteSpectrum* w = whiteSpectrum(code);
        ASSERT_NE(w, nullptr) << code;
        Row10nm S = w->S;
        if (code[0] == 'D') {
            cieDaylight10nm(code[1] == '6' ? 6000 : 9300, S);
            for (double& s : S) s /= 100;
        }
        EXPECT_NEAR(w->k2 * sumProduct(S, observerTable10nm(2)->y), 100, 1e-7) << code;
        EXPECT_NEAR(w->k10 * sumProduct(S, observerTable10nm(10)->y), 100, 1e-7) << code;
        EXPECT_EQ(w->k(2), w->k2);
        EXPECT_EQ(w->k(10), w->k10);
        EXPECT_EQ(w->k(5), w->k10);
    }
    EXPECT_EQ(whiteSpectrum("A")->k2, 9.269077217);
    EXPECT_EQ(whiteSpectrum("B")->k10, 0.0880352651);
    EXPECT_EQ(whiteSpectrum("E")->k10, 8.5733880016);
    for (const char* other : {"D65", "F2", "Emi", "Amb", "", "AA"}) EXPECT_EQ(whiteSpectrum(other), nullptr) << other;
}

TEST(ColorimetricTables, WeightingSetsByCodeAndObserver) {
    for (const char* code : {"D50", "D55", "D65", "D75", "F2", "F7", "F11"}) {
        const WeightingSet* w2 = weightingSet(code, 2);
        const WeightingSet* w10 = weightingSet(code, 10);
        ASSERT_NE(w2, nullptr) << code;
        ASSERT_NE(w10, nullptr) << code;
        EXPECT_NE(w2, w10) << code;
        EXPECT_EQ(weightingSet(code, 5), w10) << code;  // any observer but 2: the 10° set
        for (double v : w2->y) EXPECT_DOUBLE_EQ(v, std::nearbyint(v * 1e3) / 1e3) << code;
    }
    EXPECT_EQ(weightingSet("d65", 2), weightingSet("D65", 2));
    EXPECT_EQ(weightingSet("A", 2), nullptr);
    EXPECT_EQ(weightingSet("F1", 2), nullptr);
    // Negative entries are kept.
    EXPECT_EQ(weightingSet("D50", 10)->z[0], -0.002);
    EXPECT_EQ(weightingSet("F11", 2)->x[15], -0.155);
    EXPECT_EQ(weightingSet("F2", 10)->z[18], -0.001);
    EXPECT_EQ(weightingSet("D65", 2)->y[17], 9.752);
}
