// The colour inconstancy index that the Metamerism Index window shows,
// against the help's step-by-step description computed here on its own
// from the data tables: the leaf green TCS14 of CIE 13.3 under A and D50,
// CII reference D65, the window's defaults otherwise (10°, CIE94) with
// Bradford. The help quotes the figures of the first row.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "csv_tables.h"
#include "state/GlobalVariables.h"
#include "tools/mi/mi_model.h"

namespace {

using namespace MiModel;
namespace GV = GlobalVariables;
using Vec = std::array<double, 3>;
using Mat = std::array<Vec, 3>;

int rowAt(const Tables::CsvTable& t, double nm, int from = 0) {
    for (int r = from; r < t.rows; ++r)
        if (t.at(r, 0) == nm) return r;
    return -1;
}

Spectrum36 leafGreen() {
    const Tables::CsvTable& t = Tables::cie133_tcs01_14_5nm;
    Spectrum36 s{};
    for (int i = 0; i < 36; ++i) s[i] = t.at(rowAt(t, 380 + 10 * i), t.column("TCS14"));
    return s;
}

// XYZ of reflectance R and of the white (R = 1) under a daylight, by its
// 10 nm weighting table (white, observer and scale folded in).
std::pair<Vec, Vec> underWeights(const Spectrum36& R, const char* code, int observer) {
    const Tables::CsvTable& t = Tables::astm_e308_weighting_10nm;
    const int first = observer == 2 ? t.column("Wx2") : t.column("Wx10");
    Vec xyz{}, white{};
    for (int r = 0; r < t.rows; ++r) {
        if (t.text(r, 0) != code) continue;
        const int i = int(t.at(r, 1) - 380) / 10;
        for (int c = 0; c < 3; ++c) {
            xyz[c] += t.at(r, first + c) * R[i];
            white[c] += t.at(r, first + c);
        }
    }
    return {xyz, white};
}

// The same under illuminant A: its spectrum times the colour-matching
// functions at every 10 nm, scaled so that the white has Y = 100.
std::pair<Vec, Vec> underA(const Spectrum36& R, int observer) {
    const Tables::CsvTable& spd = Tables::cie_std_illuminants_A_D50_D55_D65_D75_spd_5nm;
    const Tables::CsvTable& cmf = observer == 2 ? Tables::cie1931_2deg_cmf_1nm : Tables::cie1964_10deg_cmf_1nm;
    Vec xyz{}, white{};
    for (int i = 0; i < 36; ++i) {
        const double nm = 380 + 10 * i;
        const double S = spd.at(rowAt(spd, nm), spd.column("A"));
        for (int c = 0; c < 3; ++c) {
            const double w = S * cmf.at(rowAt(cmf, nm), c + 1);
            xyz[c] += w * R[i];
            white[c] += w;
        }
    }
    const double k = 100 / white[1];
    for (int c = 0; c < 3; ++c) xyz[c] *= k, white[c] *= k;
    return {xyz, white};
}

Vec mul(const Mat& m, const Vec& v) {
    Vec r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r[i] += m[i][j] * v[j];
    return r;
}

Mat inverse(const Mat& m) {
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Mat r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int a = (j + 1) % 3, b = (j + 2) % 3, c = (i + 1) % 3, d = (i + 2) % 3;
            r[i][j] = (m[a][c] * m[b][d] - m[a][d] * m[b][c]) / det;
        }
    return r;
}

// Complete von Kries adaptation in the Bradford cone space, white to white.
Vec bradford(const Vec& xyz, const Vec& from, const Vec& to) {
    const Mat M = {{{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}}};
    const Vec c = mul(M, xyz), cf = mul(M, from), ct = mul(M, to);
    Vec scaled{};
    for (int i = 0; i < 3; ++i) scaled[i] = c[i] * ct[i] / cf[i];
    Vec out = mul(inverse(M), scaled);
    for (double& v : out) v = std::max(v, 0.0);
    return out;
}

Vec lab(const Vec& xyz, const Vec& white) {
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    const double fx = f(xyz[0] / white[0]), fy = f(xyz[1] / white[1]), fz = f(xyz[2] / white[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// CIE94 (kL = kC = kH = 1) of the adapted colour against the reference
// colour, weighted by the reference's chroma or by the geometric mean.
double cie94(const Vec& reference, const Vec& sample, bool meanWeight) {
    const double C1 = std::hypot(reference[1], reference[2]), C2 = std::hypot(sample[1], sample[2]);
    const double dL = sample[0] - reference[0], dC = C2 - C1;
    const double dE2 = dL * dL + std::pow(sample[1] - reference[1], 2) + std::pow(sample[2] - reference[2], 2);
    const double dH2 = std::max(dE2 - dL * dL - dC * dC, 0.0);
    const double C = meanWeight ? std::sqrt(C1 * C2) : C1;
    return std::sqrt(dL * dL + std::pow(dC / (1 + 0.045 * C), 2) + dH2 / std::pow(1 + 0.015 * C, 2));
}

// The help's description: the sample under the CII reference D65 against
// its colour under the compared illuminant adapted to D65.
double describedCII(const Spectrum36& R, bool underIlluminantA, int observer, bool meanWeight) {
    const auto [refXYZ, refWhite] = underWeights(R, "D65", observer);
    const auto [testXYZ, testWhite] = underIlluminantA ? underA(R, observer) : underWeights(R, "D50", observer);
    const Vec reference = lab(refXYZ, refWhite);
    const Vec adapted = lab(bradford(testXYZ, testWhite, refWhite), refWhite);
    return cie94(reference, adapted, meanWeight);
}

TEST(CiiFigure, WindowAgreesWithTheHelpsDescription) {
    struct Case {
        int observer, refSampleMode;
        const char* underA;  // the texts the window shows, A then D50; empty: not quoted
        const char* underD50;
    };
    const Case cases[] = {{10, 0, "CII: 2.61", "CII: .56"}, {10, 1, "", ""}, {2, 0, "", ""}, {2, 1, "", ""}};
    const Spectrum36 R = leafGreen();
    for (const Case& c : cases) {
        GV::GUImode = 1;  // the RGB vs RGB window's convert mode plays no part
        GV::RefSampleMode = c.refSampleMode;
        GV::PrefRGBvsRGB_CAT = "Bradford";
        Settings s;
        s.observer = c.observer;
        Data d;
        for (int m = 0; m < 3; ++m) d.spectrum[1][m] = R;
        MI_input(d, 1, s, {});
        const int condition = s.selectedCondition;
        for (int k = 0; k < 2; ++k) {
            const double expected = describedCII(R, k == 0, c.observer, c.refSampleMode == 0);
            EXPECT_NEAR(d.MI_CIIvalue[condition][2 + k], expected, 5e-4)
                << "observer " << c.observer << ", reference mode " << c.refSampleMode << ", illuminant " << k;
        }
        if (*c.underA) {
            EXPECT_EQ(d.MI_CIIText[2], c.underA);
            EXPECT_EQ(d.MI_CIIText[3], c.underD50);
        }
    }
    GV::GUImode = 0;
    GV::RefSampleMode = 0;
    GV::PrefRGBvsRGB_CAT = "CIECAT02";
}

}  // namespace
