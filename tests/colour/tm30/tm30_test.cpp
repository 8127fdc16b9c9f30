// TM3015 and TM3018: one evaluation from the test spectrum to Rf and Rg.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "colour/cam02_ucs.h"
#include "colour/cct.h"
#include "colour/rendering/rendering_tables.h"
#include "colour/tm30/tm30.h"
#include "colour/tm30/tm30_samples.h"
#include "colour/tm30/tm30_steps.h"
#include "csv_tables.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"

using namespace GlobalVariables;

namespace {

using Spd = std::array<double, 71>;
using Fn = std::string (*)(Integer, std::span<const double>, TM30Ri&, TM30XYZdisplay&, TM30JabM&, TM30ChromaBin&,
                           TM30XYZbin&, TM30DeltaE&, std::span<double>);

struct Result {
    std::string name;
    TM30Ri Ri;
    TM30XYZdisplay XYZdisplay;
    TM30JabM JabM;
    TM30ChromaBin ChromaBin;
    TM30XYZbin XYZbin;
    TM30DeltaE DeltaE;
    Spd refSPD;

    explicit Result(double fill = 0) {
        Ri.fill(fill);
        for (auto& s : XYZdisplay)
            for (auto& r : s) r.fill(fill);
        for (auto& s : JabM)
            for (auto& r : s) r.fill(fill);
        for (auto& s : ChromaBin)
            for (auto& r : s) r.fill(fill);
        for (auto& r : XYZbin) r.fill(fill);
        DeltaE.fill(fill);
        refSPD.fill(fill);
    }
    // Every value, in a fixed order, for whole-result comparisons.
    std::vector<double> all() const {
        std::vector<double> v(Ri.begin(), Ri.end());
        for (const auto& s : XYZdisplay)
            for (const auto& r : s) v.insert(v.end(), r.begin(), r.end());
        for (const auto& s : JabM)
            for (const auto& r : s) v.insert(v.end(), r.begin(), r.end());
        for (const auto& s : ChromaBin)
            for (const auto& r : s) v.insert(v.end(), r.begin(), r.end());
        for (const auto& r : XYZbin) v.insert(v.end(), r.begin(), r.end());
        v.insert(v.end(), DeltaE.begin(), DeltaE.end());
        v.insert(v.end(), refSPD.begin(), refSPD.end());
        return v;
    }
};

Result run(Fn fn, Integer T, const Spd& spd, double fill = 0) {
    Result r(fill);
    r.name = fn(T, spd, r.Ri, r.XYZdisplay, r.JabM, r.ChromaBin, r.XYZbin, r.DeltaE, r.refSPD);
    return r;
}

// A white LED: blue pump and a broad phosphor (near 4100 K).
Spd led(double scale = 1) {
    Spd s{};
    for (int i = 0; i < 71; ++i) {
        const double nm = 380 + 5.0 * i;
        s[i] = scale * (std::exp(-std::pow((nm - 450) / 12, 2)) + 0.9 * std::exp(-std::pow((nm - 575) / 55, 2)));
    }
    return s;
}

double ySum(const Spd& s) {
    const auto& cmf = Colour::Rendering::cmf2();
    double y = 0;
    for (int i = 0; i < 71; ++i) y += s[i] * cmf[i][1];
    return y;
}

bool sameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

class TM30 : public ::testing::Test {
protected:
    void SetUp() override {
        load_TM3015_CES();
        load_TM3018_CES();
        PrefCRI_stdCAT02 = 0;
    }
    void TearDown() override {
        load_TM3015_CES();
        load_TM3018_CES();
        PrefCRI_stdCAT02 = 0;
    }
};

}  // namespace

TEST_F(TM30, TestSourceWhite) {
    const struct {
        int index;  // -1: equal energy
        double X, Y, Z, tol;
    } cases[] = {{-1, 99.991352, 100, 100.006401, 5e-7},
                 {35, 51.205, 100, 0.575, 1e-9},
                 {36, 59.748744, 100, 0.391960, 5e-7}};
    for (const auto& c : cases)
        for (double level : {1.0, 37.5}) {
            Spd s{};
            if (c.index < 0)
                s.fill(level);
            else
                s[c.index] = level;
            const Result r = run(TM3018, 5000, s);
            EXPECT_NEAR(r.XYZdisplay[1][0][99], c.X, c.tol) << c.index;
            EXPECT_NEAR(r.XYZdisplay[1][1][99], c.Y, 1e-12) << c.index;
            EXPECT_NEAR(r.XYZdisplay[1][2][99], c.Z, c.tol) << c.index;
        }
}

// refSPD is the edition's reference at 1 lux; its white has Y = 100.
TEST_F(TM30, ReferenceAtOneLux) {
    for (Fn fn : {TM3015, TM3018})
        for (Integer T : {1500, 2856, 4200, 4700, 5000, 5200, 6500, 20000}) {
            const Result r = run(fn, T, led());
            EXPECT_NEAR(3.415 * ySum(r.refSPD), 1, 1e-13) << T;
            EXPECT_NEAR(r.XYZdisplay[0][1][99], 100, 1e-12) << T;
            Colour::TM30::Reference ref;
            Colour::TM30::referenceIlluminant(T, fn == TM3015 ? Colour::TM30::edition15() : Colour::TM30::edition18(), ref);
            EXPECT_EQ(r.name, ref.name);
            for (int i = 0; i < 71; ++i) EXPECT_NEAR(r.refSPD[i], ref.S[i] / (3.415 * ref.Y2), 1e-12 * r.refSPD[36]);
        }
}

// Only the spectrum's shape counts, nothing carries over between calls, and
// elements outside the layouts stay as they were.
TEST_F(TM30, ScaleAndRepeat) {
    for (Fn fn : {TM3015, TM3018}) {
        const Result a = run(fn, 4100, led(), std::numeric_limits<double>::quiet_NaN());
        const Result b = run(fn, 4100, led(), 1e300);
        const std::vector<double> va = a.all(), vb = b.all();
        ASSERT_EQ(va.size(), vb.size());
        for (std::size_t k = 0; k < va.size(); ++k) ASSERT_TRUE(sameValue(va[k], vb[k])) << k;
        const std::vector<double> vc = run(fn, 4100, led(1234.5)).all();
        for (std::size_t k = 0; k < va.size(); ++k) EXPECT_NEAR(vc[k], va[k], 1e-9 * std::max(1.0, std::abs(va[k]))) << k;
    }
    Spd spd = led();
    std::array<double, 80> bigRef{};
    bigRef.fill(-7);
    Result r;
    TM3018(4100, spd, r.Ri, r.XYZdisplay, r.JabM, r.ChromaBin, r.XYZbin, r.DeltaE, bigRef);
    EXPECT_EQ(bigRef[71], -7);
    EXPECT_EQ(bigRef[79], -7);
    EXPECT_EQ(spd, led());
}

// A test source equal to the reference renders every sample as the
// reference does.
TEST_F(TM30, TestSourceEqualToItsReference) {
    for (Fn fn : {TM3015, TM3018})
        for (Integer T : {2700, 4300, 4800, 5300, 6500}) {
            const Result ref = run(fn, T, led());
            const Result r = run(fn, T, ref.refSPD);
            EXPECT_NEAR(r.Ri[99], 100.000454, 5e-7) << T;
            EXPECT_NEAR(r.Ri[100], 100, 1e-9) << T;
            for (int j = 0; j < 99; ++j) {
                EXPECT_NEAR(r.DeltaE[j], 0, 1e-9) << T;
                EXPECT_NEAR(r.Ri[j], 100.000454, 5e-7) << T;
            }
            for (int b = 0; b < 16; ++b) {
                EXPECT_NEAR(r.ChromaBin[0][3][b], 100.000454, 5e-7) << T << " bin " << b;
                EXPECT_NEAR(r.ChromaBin[0][4][b], 0, 1e-9) << T << " bin " << b;
                EXPECT_NEAR(r.ChromaBin[1][0][b], r.ChromaBin[0][0][b], 1e-9) << T;
                EXPECT_NEAR(r.ChromaBin[1][1][b], r.ChromaBin[0][1][b], 1e-9) << T;
            }
        }
}

// The CIE standard illuminants are themselves reference illuminants: at their
// own CCT they score Rf = Rg = 100 once rounded, save D50 under TM-30-15,
// whose reference at 5003 K is a blend.
TEST_F(TM30, StandardIlluminantsScoreOneHundred) {
    Loaders::load_CCTuv();
    const Tables::CsvTable& t = Tables::cie_std_illuminants_A_D50_D55_D65_D75_spd_5nm;
    const auto& cmf = Colour::Rendering::cmf2();
    for (const char* name : {"A", "D50", "D55", "D65", "D75"}) {
        const int col = t.column(name);
        ASSERT_GT(col, 0) << name;
        Spd s{};
        int filled = 0;
        for (int r = 0; r < t.rows; ++r) {
            const double nm = t.at(r, 0);
            if (nm >= 380 && nm <= 730) s[int((nm - 380) / 5)] = t.at(r, col), ++filled;
        }
        ASSERT_EQ(filled, 71);
        double X = 0, Y = 0, Z = 0;
        for (int i = 0; i < 71; ++i) X += s[i] * cmf[i][0], Y += s[i] * cmf[i][1], Z += s[i] * cmf[i][2];
        const std::array<double, 2> xy{X / (X + Y + Z), Y / (X + Y + Z)};
        Integer cct = 0;
        double duv = 0;
        ASSERT_TRUE(xy2CCT_NIST2013(xy, cct, duv)) << name;
        for (Fn fn : {TM3015, TM3018}) {
            const Result r = run(fn, cct, s);
            if (fn == TM3015 && std::string(name) == "D50") {
                EXPECT_EQ(r.name, "5003 K/D50");
                EXPECT_LT(r.Ri[99], 99.5);
                continue;
            }
            EXPECT_EQ(std::round(r.Ri[99]), 100) << name << " " << r.name;
            EXPECT_EQ(std::round(r.Ri[100]), 100) << name << " " << r.name;
            for (int j = 0; j < 99; ++j) EXPECT_GT(r.Ri[j], 99) << name << " sample " << j + 1;
        }
    }
}

// Every result array agrees with the per-sample coordinates: ΔE', Rf,ces and
// Rf, the bins by reference hue, their means, Rf,h, the mean chroma shift,
// the XYZ means and Rg from the signed areas of the bin means.
TEST_F(TM30, ResultsHangTogether) {
    for (Fn fn : {TM3015, TM3018}) {
        const double c = fn == TM3015 ? 7.54 : 6.73;
        const Result r = run(fn, 4100, led());
        struct Bin {
            double n = 0, a[2] = {}, b[2] = {}, dE = 0, dC = 0, xyz[3] = {};
        } bins[16];
        double sum = 0;
        for (int j = 0; j < 99; ++j) {
            const double dJ = r.JabM[1][0][j] - r.JabM[0][0][j], da = r.JabM[1][1][j] - r.JabM[0][1][j],
                         db = r.JabM[1][2][j] - r.JabM[0][2][j];
            EXPECT_NEAR(r.DeltaE[j], std::sqrt(dJ * dJ + da * da + db * db), 1e-12);
            EXPECT_NEAR(r.Ri[j], 10 * std::log(std::exp((100 - c * r.DeltaE[j]) / 10) + 1), 1e-9);
            sum += r.DeltaE[j];
            const double Cr = std::hypot(r.JabM[0][1][j], r.JabM[0][2][j]);
            const double Ct = std::hypot(r.JabM[1][1][j], r.JabM[1][2][j]);
            double h = std::atan2(r.JabM[0][2][j], r.JabM[0][1][j]) * 180 / 3.141592653589793;
            if (h < 0) h += 360;
            Bin& B = bins[int(h / 22.5)];
            B.n += 1;
            for (int s = 0; s < 2; ++s) B.a[s] += r.JabM[s][1][j], B.b[s] += r.JabM[s][2][j];
            B.dE += r.DeltaE[j];
            B.dC += 100 * (Ct - Cr) / Cr;
            for (int q = 0; q < 3; ++q) B.xyz[q] += r.XYZdisplay[0][q][j];
        }
        EXPECT_NEAR(r.Ri[99], 10 * std::log(std::exp((100 - c * sum / 99) / 10) + 1), 1e-9);
        double total = 0;
        std::array<double, 16> ar{}, br{}, at{}, bt{};
        for (int k = 0; k < 16; ++k) {
            const Bin& B = bins[k];
            ASSERT_GT(B.n, 0) << k;
            EXPECT_EQ(r.ChromaBin[0][2][k], B.n) << k;
            total += r.ChromaBin[0][2][k];
            for (int s = 0; s < 2; ++s) {
                EXPECT_NEAR(r.ChromaBin[s][0][k], B.a[s] / B.n, 1e-12) << k;
                EXPECT_NEAR(r.ChromaBin[s][1][k], B.b[s] / B.n, 1e-12) << k;
            }
            EXPECT_NEAR(r.ChromaBin[0][3][k], 10 * std::log(std::exp((100 - c * B.dE / B.n) / 10) + 1), 1e-9) << k;
            EXPECT_NEAR(r.ChromaBin[0][4][k], B.dC / B.n, 1e-9) << k;
            for (int q = 0; q < 3; ++q) EXPECT_NEAR(r.XYZbin[q][k], B.xyz[q] / B.n, 1e-12) << k;
            for (int q = 2; q < 5; ++q) EXPECT_EQ(r.ChromaBin[1][q][k], 0) << k;
            ar[k] = r.ChromaBin[0][0][k], br[k] = r.ChromaBin[0][1][k];
            at[k] = r.ChromaBin[1][0][k], bt[k] = r.ChromaBin[1][1][k];
        }
        EXPECT_EQ(total, 99);
        double Aref = 0, Atest = 0;
        for (int k = 0; k < 16; ++k) {
            const int n = (k + 1) % 16;
            Aref += ar[k] * br[n] - ar[n] * br[k];
            Atest += at[k] * bt[n] - at[n] * bt[k];
        }
        EXPECT_NEAR(r.Ri[100], 100 * Atest / Aref, 1e-9);
        EXPECT_GT(r.Ri[99], 0);
        EXPECT_LT(r.Ri[99], 100);
    }
}

// Sample 1 under the LED from the raw data tables and the library's
// CAM02-UCS: the sample table, the observers and the layouts are wired right.
TEST_F(TM30, OneSampleFromTheDataTables) {
    const Spd spd = led();
    const Tables::CsvTable& ces = Tables::iestm30_18_ces01_99_5nm;
    const Tables::CsvTable& o2 = Tables::cie1931_2deg_cmf_5nm;
    const Tables::CsvTable& o10 = Tables::cie1964_10deg_cmf_5nm;
    const auto rowAt = [](const Tables::CsvTable& t, double nm) {
        for (int r = 0; r < t.rows; ++r)
            if (t.at(r, 0) == nm) return r;
        return -1;
    };
    const int sampleCol = ces.column("CES01");
    for (Integer mode : {0, 1}) {
        PrefCRI_stdCAT02 = mode;
        std::array<double, 3> white2{}, white10{}, xyz2{}, xyz10{};
        for (int i = 0; i < 71; ++i) {
            const double nm = 380 + 5.0 * i;
            const double rho = ces.at(rowAt(ces, nm), sampleCol);
            for (int c = 0; c < 3; ++c) {
                white2[c] += spd[i] * o2.at(rowAt(o2, nm), c + 1);
                white10[c] += spd[i] * o10.at(rowAt(o10, nm), c + 1);
                xyz2[c] += rho * o2.at(rowAt(o2, nm), c + 1) * spd[i];
                xyz10[c] += rho * o10.at(rowAt(o10, nm), c + 1) * spd[i];
            }
        }
        const double k2 = 100 / white2[1], k10 = 100 / white10[1];
        Array2D<double> sample(3, 1), jab(3, 1);
        for (int c = 0; c < 3; ++c) {
            white10[c] *= k10;
            sample(c, 0) = xyz10[c] * k10;
        }
        CAM02_UCS(white10, sample, jab, mode);
        const Result r = run(TM3018, 4100, spd);
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(r.XYZdisplay[1][c][0], xyz2[c] * k2, 1e-11) << c;
            EXPECT_NEAR(r.XYZdisplay[1][c][99], white2[c] * k2, 1e-11) << c;
            EXPECT_NEAR(r.JabM[1][c][0], jab(c, 0), 1e-10) << "mode " << mode << " " << c;
        }
    }
}

// The gamut-fix matrix changes the coordinates, never the tristimulus values.
TEST_F(TM30, CAT02Choice) {
    const Result standard = run(TM3015, 4100, led());
    PrefCRI_stdCAT02 = 1;
    const Result fixed = run(TM3015, 4100, led());
    EXPECT_EQ(fixed.XYZdisplay, standard.XYZdisplay);
    EXPECT_EQ(fixed.XYZbin, standard.XYZbin);
    int changed = 0;
    for (int j = 0; j < 99; ++j) changed += fixed.JabM[1][1][j] != standard.JabM[1][1][j];
    EXPECT_GT(changed, 0);
}

// The editions share the reference at 4000 K and below and at 5500 K and
// above; samples equal in both tables then get equal values.
TEST_F(TM30, Editions) {
    for (Integer T : {3000, 4000, 5500, 6500}) {
        const Result a = run(TM3015, T, led()), b = run(TM3018, T, led());
        EXPECT_EQ(a.name, b.name) << T;
        EXPECT_EQ(a.refSPD, b.refSPD) << T;
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(a.JabM[0][c][2], b.JabM[0][c][2]) << T;  // CES 3, equal in both tables
            EXPECT_EQ(a.XYZdisplay[1][c][2], b.XYZdisplay[1][c][2]) << T;
        }
        EXPECT_NE(a.XYZdisplay[0][2][0], b.XYZdisplay[0][2][0]) << T;  // CES 1, held in TM-30-18
        EXPECT_EQ(a.XYZdisplay[0][0][99], b.XYZdisplay[0][0][99]) << T;
    }
    for (Integer T : {4001, 4500, 4700, 5000, 5499}) {
        const Result a = run(TM3015, T, led()), b = run(TM3018, T, led());
        EXPECT_NE(a.refSPD, b.refSPD) << T;
        EXPECT_NE(a.XYZdisplay[0][0][2], b.XYZdisplay[0][0][2]) << T;
    }
}

// A CCT of 0 or below, one so low that Planck's values vanish, or a test
// spectrum of zero weight give results that are not numbers, and no crash.
TEST_F(TM30, NonFiniteInputs) {
    for (Fn fn : {TM3015, TM3018})
        for (Integer T : {0, -3000, 20}) {
            const Result r = run(fn, T, led());
            EXPECT_EQ(r.name, T > 0 ? "20 K" : "NaN K");
            for (double v : r.refSPD) EXPECT_TRUE(std::isnan(v));
            for (double v : r.Ri) EXPECT_TRUE(std::isnan(v));
            for (int c = 0; c < 3; ++c) {
                EXPECT_TRUE(std::isnan(r.XYZdisplay[0][c][99]));
                EXPECT_TRUE(std::isfinite(r.XYZdisplay[1][c][5]));  // the test side stays intact
            }
            double count = 0;
            for (int b = 0; b < 16; ++b) count += r.ChromaBin[0][2][b];
            EXPECT_EQ(count, 99);
        }
    const Result z = run(TM3018, 4100, Spd{});
    EXPECT_EQ(z.name, "4100 K/D41");
    EXPECT_TRUE(std::isnan(z.XYZdisplay[1][1][99]));
    EXPECT_TRUE(std::isnan(z.JabM[1][0][0]));
    EXPECT_TRUE(std::isfinite(z.JabM[0][1][0]));
    EXPECT_TRUE(std::isnan(z.Ri[99]));
    double count = 0;
    for (int b = 0; b < 16; ++b) {
        count += z.ChromaBin[0][2][b];
        EXPECT_TRUE(std::isfinite(z.ChromaBin[0][0][b])) << b;  // reference means stand
    }
    EXPECT_EQ(count, 99);
}

// Hue bins without samples are not numbers, and so is Rg; the occupied bin
// keeps its values.
TEST_F(TM30, EmptyBins) {
    for (int i = 0; i < 71; ++i) CES[i].fill(CES[i][0]);  // 99 copies of CES 1
    const Result r = run(TM3015, 4100, led());
    int occupied = -1;
    for (int b = 0; b < 16; ++b)
        if (r.ChromaBin[0][2][b] != 0) occupied = b;
    ASSERT_GE(occupied, 0);
    EXPECT_EQ(r.ChromaBin[0][2][occupied], 99);
    EXPECT_NEAR(r.ChromaBin[0][0][occupied], r.JabM[0][1][0], 1e-12);
    EXPECT_NEAR(r.ChromaBin[0][3][occupied], r.Ri[0], 1e-9);
    for (int b = 0; b < 16; ++b)
        if (b != occupied) {
            EXPECT_TRUE(std::isnan(r.ChromaBin[0][0][b])) << b;
            EXPECT_TRUE(std::isnan(r.ChromaBin[1][1][b])) << b;
            EXPECT_TRUE(std::isnan(r.ChromaBin[0][3][b])) << b;
            EXPECT_TRUE(std::isnan(r.XYZbin[1][b])) << b;
        }
    EXPECT_TRUE(std::isnan(r.Ri[100]));
    EXPECT_TRUE(std::isfinite(r.Ri[99]));
}

// Before an edition's sample table is loaded there are no samples: Rf, Rg
// and everything else taken from the samples is not a number (never the
// plausible Rf 100 of 99 black samples); the name, the reference spectrum
// and both whites stand, and all 99 samples are still counted in the bins.
TEST_F(TM30, UnloadedSampleTableGivesNaN) {
    struct Case {
        Fn fn;
        std::array<std::array<double, 99>, 71>* table;
    };
    for (const Case& c : {Case{TM3015, &CES}, Case{TM3018, &CES3018}}) {
        const Result loaded = run(c.fn, 4100, led());
        for (auto& row : *c.table) row.fill(0);
        const Result r = run(c.fn, 4100, led());
        load_TM3015_CES();
        load_TM3018_CES();
        EXPECT_EQ(r.name, loaded.name);
        EXPECT_EQ(r.refSPD, loaded.refSPD);
        for (double v : r.Ri) EXPECT_TRUE(std::isnan(v));
        for (double v : r.DeltaE) EXPECT_TRUE(std::isnan(v));
        double count = 0;
        for (int b = 0; b < 16; ++b) {
            count += r.ChromaBin[0][2][b];
            EXPECT_TRUE(std::isnan(r.ChromaBin[0][3][b])) << b;
            EXPECT_TRUE(std::isnan(r.XYZbin[1][b])) << b;
        }
        EXPECT_EQ(count, 99);
        for (int s = 0; s < 2; ++s)
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(r.XYZdisplay[s][k][99], loaded.XYZdisplay[s][k][99]);
                for (int j = 0; j < 99; ++j) {
                    EXPECT_TRUE(std::isnan(r.XYZdisplay[s][k][j])) << s << k << j;
                    EXPECT_TRUE(std::isnan(r.JabM[s][k][j])) << s << k << j;
                }
            }
    }
}

TEST_F(TM30, ShortSpectraAreRefusedBeforeAnythingIsWritten) {
    const std::vector<double> shortSpd(70, 1.0);
    const Spd spd = led();
    Result r(-5);
    std::vector<double> shortRef(70, -5);
    EXPECT_THROW(TM3015(4100, shortSpd, r.Ri, r.XYZdisplay, r.JabM, r.ChromaBin, r.XYZbin, r.DeltaE, r.refSPD),
                 std::out_of_range);
    EXPECT_THROW(TM3018(4100, spd, r.Ri, r.XYZdisplay, r.JabM, r.ChromaBin, r.XYZbin, r.DeltaE, shortRef),
                 std::out_of_range);
    for (double v : r.all()) ASSERT_EQ(v, -5);
    for (double v : shortRef) ASSERT_EQ(v, -5);
}
