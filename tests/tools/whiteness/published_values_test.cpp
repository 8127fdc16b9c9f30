// Whiteness, tint and brightness of near-white papers, fluorescent ones
// included, taken through the window as measured readings and checked
// against a recomputation of the published formulas that shares no code
// with the program: CIE whiteness and tint (D65, 2°, CIE 15 / ASTM E313),
// CIE-Uchida, CIELAB-HE 2007 (D65, 10°) and the brightness weighting.
//
// The papers are built from the CIE colour-matching functions (data/): a
// flat reflectance rho, a yellowish blue absorption c·z̄, a fluorescent
// blue emission f·z̄ and a red/green tint d·x̄ (its long-wave lobe),
// z̄ and x̄ each scaled to a peak of 1:
//   UV-excluded reading  P(λ) = rho − c·z̄(λ) + d·x̄(λ)
//   full reading         R(λ) = P(λ) + f·z̄(λ)
// The UV-excluded reading comes through the default external UV filter and
// is divided by it on input.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "csv_tables.h"
#include "tools/whiteness/whiteness_window.h"
#include "whiteness_fixture.h"

namespace {

using Spectrum = std::array<double, 36>;
using Triple = std::array<double, 3>;

int rowOf(const Tables::CsvTable& t, double nm, int nmColumn = 0, const std::string& key = {}) {
    for (int r = 0; r < t.rows; ++r)
        if (t.at(r, nmColumn) == nm && (key.empty() || t.text(r, 0) == key)) return r;
    ADD_FAILURE() << "no row at " << nm << " nm";
    return 0;
}

// Tristimulus values by the CIE definition: k Σ S(λ) R(λ) x̄(λ) over 380-730 nm
// at 10 nm, D65 from the CIE table, k = 100 / Σ S(λ) ȳ(λ).
Triple cieXYZ(const Spectrum& R, const Tables::CsvTable& cmf) {
    const Tables::CsvTable& ill = Tables::cie_std_illuminants_A_D50_D55_D65_D75_spd_5nm;
    const int d65 = ill.requireColumn("D65");
    Triple sum{};
    double norm = 0;
    for (int j = 0; j < 36; ++j) {
        const double nm = 380 + 10 * j;
        const int c = rowOf(cmf, nm);
        const double S = ill.at(rowOf(ill, nm), d65);
        for (int i = 0; i < 3; ++i) sum[i] += S * R[j] * cmf.at(c, 1 + i);
        norm += S * cmf.at(c, 2);
    }
    for (double& v : sum) v *= 100 / norm;
    return sum;
}

// Tristimulus values by the shipped 10 nm weighting table of D65.
Triple weightedXYZ(const Spectrum& R, int observer) {
    const Tables::CsvTable& t = Tables::astm_e308_weighting_10nm;
    const int nm = t.requireColumn("nm");
    const std::string o = observer == 2 ? "2" : "10";
    const int cx = t.requireColumn("Wx" + o);
    Triple sum{};
    for (int j = 0; j < 36; ++j) {
        const int r = rowOf(t, 380 + 10 * j, nm, "D65");
        for (int i = 0; i < 3; ++i) sum[i] += R[j] * t.at(r, cx + i);
    }
    return sum;
}

Triple cieLab(const Triple& XYZ, const Triple& white) {
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    const double fx = f(XYZ[0] / white[0]), fy = f(XYZ[1] / white[1]), fz = f(XYZ[2] / white[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

struct Expected {
    Triple whiteness, tint;
    std::array<bool, 3> valid;
    bool uchidaOver, heOver;  // the over-range roads taken
};

// The published formulas, from x, y, Y (2°) and L*, a*, b* (10°).
Expected published(const Triple& XYZ2, const Triple& lab10) {
    const double Y = XYZ2[1], x = XYZ2[0] / (XYZ2[0] + XYZ2[1] + XYZ2[2]), y = XYZ2[1] / (XYZ2[0] + XYZ2[1] + XYZ2[2]);
    Expected e{};
    const double W = Y + 800 * (0.3127 - x) + 1700 * (0.329 - y);
    const double T = 1000 * (0.3127 - x) - 650 * (0.329 - y);
    e.whiteness[0] = W;
    e.tint[0] = e.tint[1] = T;
    e.valid[0] = W > 40 && W < 5 * Y - 280 && std::fabs(T) < 3;
    const double U = 5 * Y - 275;
    e.uchidaOver = W >= U;
    if (e.uchidaOver) {
        e.whiteness[1] = U - 1700 * std::pow(0.2727 + 0.0018 * (100 - Y) - y, 0.82) -
                         800 * std::pow(0.2761 + 0.00117 * (100 - Y) - x, 0.82) - 2 * T * T;
    } else {
        e.whiteness[1] = W - 2 * T * T;
    }
    e.valid[1] = W > 40 || W >= U;
    const double L = lab10[0], a = lab10[1], b = lab10[2];
    const double Ws = L - 0.1131 * a - 1.6772 * b, Ts = -1.4965 * a - 0.4224 * b;
    e.tint[2] = Ts;
    e.heOver = Ws >= 3.37 * L - 191;
    e.whiteness[2] = e.heOver ? 5.74 * L + 0.1131 * a + 1.6772 * b - 382.73 - 2 * Ts * Ts : Ws - 2 * Ts * Ts;
    e.valid[2] = true;
    return e;
}

// Brightness: the reflectance weighted over 380-510 nm (TAPPI T452, ASTM D985 weights).
double publishedBrightness(const Spectrum& R) {
    static constexpr double w[14] = {0, 0, 1.225, 7.1, 18.575, 34.925, 57.525, 82.275, 98.35, 87.3, 53.175, 21.425, 6.125, 0.7};
    double s = 0, n = 0;
    for (int j = 0; j < 14; ++j) {
        s += w[j] * R[j];
        n += w[j];
    }
    return 100 * s / n;
}

// A column of a colour-matching table at 380-730 nm, scaled to a peak of 1;
// from `fromNm` on (zero below it).
Spectrum shape(const Tables::CsvTable& cmf, int column, int fromNm) {
    Spectrum s{};
    double peak = 0;
    for (int j = 0; j < 36; ++j) {
        const int nm = 380 + 10 * j;
        s[j] = nm >= fromNm ? cmf.at(rowOf(cmf, nm), column) : 0;
        peak = std::max(peak, s[j]);
    }
    for (double& v : s) v /= peak;
    return s;
}

struct Paper {
    double rho, c, f, d;
};

// W runs from about 50 (plain, yellowish) to 156 (heavily brightened, low Y:
// both over-range roads); tints both ways.
const Paper kPapers[] = {
    {0.80, 0.10, 0, 0},     {0.86, 0.12, 0, 0},        {0.90, 0.06, 0, 0},        {0.84, 0.02, 0, 0.01},
    {0.88, 0.08, 0, -0.01}, {0.85, 0.10, 0.10, 0},     {0.88, 0.08, 0.15, 0},     {0.90, 0.06, 0.22, 0},
    {0.86, 0.10, 0.28, 0.01}, {0.88, 0.08, 0.25, -0.012}, {0.80, 0.10, 0.36, 0}, {0.74, 0.06, 0.40, 0},
};

using WhPublishedValuesTest = WhitenessTestSupport::WindowTest;

TEST_F(WhPublishedValuesTest, PapersAgreeWithTheFormulasOnTheShippedWeightsAndOnTheCieDefinition) {
    const Tables::CsvTable& cmf2 = Tables::cie1931_2deg_cmf_1nm;
    const Tables::CsvTable& cmf10 = Tables::cie1964_10deg_cmf_1nm;
    const Spectrum blue = shape(cmf2, 3, 380), red = shape(cmf2, 1, 500);
    Spectrum one;
    one.fill(1.0);
    const Triple white10 = weightedXYZ(one, 10), cieWhite10 = cieXYZ(one, cmf10);

    int fluorescent = 0, uchidaOver = 0, heOver = 0;
    for (const Paper& p : kPapers) {
        SCOPED_TRACE("paper rho " + std::to_string(p.rho) + " c " + std::to_string(p.c) + " f " + std::to_string(p.f) +
                     " d " + std::to_string(p.d));
        Spectrum P, R;
        for (int j = 0; j < 36; ++j) {
            P[j] = p.rho - p.c * blue[j] + p.d * red[j];
            R[j] = P[j] + p.f * blue[j];
        }
        const Whiteness& w = paper(R, P);
        const WhitenessCompute::Results& r = w.results;

        // The shipped weights: the same numbers to rounding.
        const Triple XYZ2 = weightedXYZ(R, 2);
        const Expected e = published(XYZ2, cieLab(weightedXYZ(R, 10), white10));
        for (int f = 0; f < 3; ++f) {
            EXPECT_NEAR(r.CIE[f], e.whiteness[f], 1e-6) << WhitenessCompute::kFormulaNames[f];
            EXPECT_NEAR(r.tint[f], e.tint[f], 1e-6) << WhitenessCompute::kFormulaNames[f];
            EXPECT_EQ(r.valid[f], e.valid[f]) << WhitenessCompute::kFormulaNames[f];
        }
        EXPECT_NEAR(r.brightness[0], publishedBrightness(R), 1e-9);
        EXPECT_NEAR(r.brightness[1], publishedBrightness(P), 1e-9) << "the filtered reading divided by the filter";
        EXPECT_EQ(w.WhData[8]->text().toStdString(),
                  WhitenessCompute::valueText(publishedBrightness(R) - publishedBrightness(P), "-#.0"));

        // The CIE definition: the tabulated weights agree within their rounding.
        const Triple cie2 = cieXYZ(R, cmf2);
        const Expected c = published(cie2, cieLab(cieXYZ(R, cmf10), cieWhite10));
        EXPECT_NEAR(cie2[1], XYZ2[1], 0.005);
        EXPECT_NEAR(r.CIE[0], c.whiteness[0], 0.3);
        EXPECT_NEAR(r.tint[0], c.tint[0], 0.15);
        // Above its limit the power 0.82 of a small base magnifies the chromaticity difference.
        EXPECT_NEAR(r.CIE[1], c.whiteness[1], c.uchidaOver ? 1.0 : 0.6);
        EXPECT_NEAR(r.CIE[2], c.whiteness[2], 0.05);
        EXPECT_NEAR(r.tint[2], c.tint[2], 0.01);

        fluorescent += r.CIE[0] >= 100 && r.CIE[0] <= 160 && p.f > 0;
        uchidaOver += e.uchidaOver;
        heOver += e.heOver;
    }
    // The set reaches what it is meant to: brightened papers, both over-range roads.
    EXPECT_GE(fluorescent, 6);
    EXPECT_GE(uchidaOver, 2);
    EXPECT_GE(heOver, 1);
}

}  // namespace
