#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "colour/iso/iso23603.h"
#include "colour/matrix3.h"
#include "colour/resampling.h"
#include "csv_tables.h"
#include "iso23603_support.h"
#include "state/GlobalVariables.h"

namespace GV = GlobalVariables;
using namespace Colour;

namespace {

constexpr std::size_t N = kISO23603Rows;
using Spectrum5 = std::array<double, N>;
using Spectrum10 = std::array<double, 36>;

// A CIE standard illuminant from the 5 nm table (column "A", "D50" ...), 380-730 nm.
Spectrum5 illuminant5nm(const char* name) {
    const Tables::CsvTable& t = Tables::cie_std_illuminants_A_D50_D55_D65_D75_spd_5nm;
    const int c = t.column(name);
    Spectrum5 s{};
    int first = 0;
    while (t.at(first, 0) != 380) ++first;
    for (std::size_t i = 0; i < N; ++i) s[i] = t.at(first + int(i), c);
    return s;
}

Spectrum10 every10nm(const Spectrum5& s) {
    Spectrum10 out{};
    for (std::size_t i = 0; i < 36; ++i) out[i] = s[2 * i];
    return out;
}

// Flat pairs: standard 0.512 (cube root 0.8) and, in set s, metamer k at cube
// root 0.8 - (s + 1)·k·0.001, so that pair k of set s is 0.116·(s + 1)·k
// apart in L* under any source (a* = b* = 0 for flat reflectances).
ISO23603PairSet flatPairs() {
    ISO23603PairSet set;
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t k = 0; k < 5; ++k) {
            set.standard[i][k] = 0.512;
            for (std::size_t s = 0; s < 4; ++s) set.metamer[s][i][k] = std::pow(0.8 - double((s + 1) * (k + 1)) * 0.001, 3);
        }
    return set;
}
double flatDelta(std::size_t set, std::size_t pair) { return 0.116 * double((set + 1) * pair); }

// Metamers built under each daylight: standard + the part of a wave that is
// invisible under that daylight to the 10° observer (a metameric black).
ISO23603PairSet daylightMetamers() {
    const auto& cmf = iso23603CMF10();
    ISO23603PairSet set;
    for (std::size_t k = 0; k < 5; ++k)
        for (std::size_t i = 0; i < N; ++i) set.standard[i][k] = 0.35 + 0.08 * double(k) + 0.1 * std::sin(double(i) / 9.0);
    for (std::size_t s = 0; s < 4; ++s) {
        const Spectrum5 E = illuminant5nm(std::string(kISO23603Illuminants[s]).c_str());
        Mat3 AtA{};
        for (std::size_t i = 0; i < N; ++i)
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b) AtA[a][b] += E[i] * cmf[i][a] * E[i] * cmf[i][b];
        for (std::size_t k = 0; k < 5; ++k) {
            Spectrum5 v{};
            Vec3 Atv{};
            for (std::size_t i = 0; i < N; ++i) {
                v[i] = 0.15 * std::sin(3.14159 * double(k + 2) * double(i) / 70 + double(k));
                for (int a = 0; a < 3; ++a) Atv[a] += E[i] * cmf[i][a] * v[i];
            }
            const Vec3 c = solve(AtA, Atv);
            for (std::size_t i = 0; i < N; ++i) {
                double b = v[i];
                for (int a = 0; a < 3; ++a) b -= E[i] * cmf[i][a] * c[a];
                set.metamer[s][i][k] = set.standard[i][k] + b;
            }
        }
    }
    return set;
}

// Relative colorimetry written out directly: X_j = 100 Σ S·R·cmf_j / Σ S·ȳ,
// CIELAB against the source's own white, ΔE*ab.
double directDelta(const Spectrum5& S, const ISO23603Members& a, const ISO23603Members& b, std::size_t k) {
    const auto& cmf = iso23603CMF10();
    auto tristimulus = [&](auto reflectance) {
        Vec3 xyz{};
        double norm = 0;
        for (std::size_t i = 0; i < N; ++i) {
            norm += S[i] * cmf[i][1];
            for (int j = 0; j < 3; ++j) xyz[j] += S[i] * reflectance(i) * cmf[i][j];
        }
        for (double& v : xyz) v *= 100 / norm;
        return xyz;
    };
    const Vec3 white = tristimulus([](std::size_t) { return 1.0; });
    auto lab = [&](const Vec3& xyz) {
        auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
        const double fx = f(xyz[0] / white[0]), fy = f(xyz[1] / 100), fz = f(xyz[2] / white[2]);
        return Vec3{116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
    };
    const Vec3 l1 = lab(tristimulus([&](std::size_t i) { return a[i][k]; }));
    const Vec3 l2 = lab(tristimulus([&](std::size_t i) { return b[i][k]; }));
    return std::hypot(l1[0] - l2[0], l1[1] - l2[1], l1[2] - l2[2]);
}

class ISO23603Index : public ::testing::Test {
protected:
    void SetUp() override {
        GV::Pref_Interpolation = 0;
        GV::CIE12vector.fill(-1);
        GV::XYZcustomWP10 = {-1, -1, -1};
        GV::spectrumVector.fill(1);
    }
    void TearDown() override { GV::Pref_Interpolation = 0; }
    iso_test::TempDataHome home;
};

TEST_F(ISO23603Index, ObserverTableHasSixSignificantDigits) {
    const auto& c = iso23603CMF10();
    EXPECT_EQ(c[0], (std::array<double, 3>{0.000159952, 0.000017364, 0.000704776}));
    EXPECT_EQ(c[13], (std::array<double, 3>{0.386726, 0.074704, 2.0273}));
    EXPECT_EQ(c[35], (std::array<double, 3>{0.616053, 0.99911, 0.001091}));
    EXPECT_EQ(c[70], (std::array<double, 3>{0.00104476, 0.00040741, 0}));
    for (std::size_t i = 36; i < N; ++i) EXPECT_EQ(c[i][2], 0) << i;
    EXPECT_GT(c[35][2], 0);
}

TEST(ISO23603Grade, BoundsBelongToTheBetterGrade) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::pair<double, const char*> cases[] = {
        {0, "A"}, {0.25, "A"}, {std::nextafter(0.25, 1.0), "B"}, {0.5, "B"}, {0.5000001, "C"}, {1.0, "C"},
        {std::nextafter(1.0, 2.0), "D"}, {2.0, "D"}, {std::nextafter(2.0, 3.0), "E"}, {57, "E"},
        {nan, "E"}, {std::numeric_limits<double>::infinity(), "E"}};
    for (const auto& [v, grade] : cases) EXPECT_EQ(iso23603Grade(v), grade) << v;
}

TEST_F(ISO23603Index, WithoutPairsTheWhiteIsWrittenAndTheIndexIsNotAvailable) {
    ASSERT_FALSE(loadISO23603Pairs());  // the temporary data home holds no pairs file
    for (int interpolation : {0, 1}) {
        GV::Pref_Interpolation = interpolation;
        GV::spectrumVector.fill(42);  // equal energy
        EXPECT_EQ(GV::ISO23603Vis("D65"), GV::kISO23603NotAvailable);
        for (double v : GV::CIE12vector) EXPECT_TRUE(std::isnan(v));
        EXPECT_NEAR(GV::XYZcustomWP10[0], 99.9823, 0.00005) << interpolation;
        EXPECT_NEAR(GV::XYZcustomWP10[2], 100.0131, 0.00005) << interpolation;
        EXPECT_EQ(GV::XYZcustomWP10[1], -1);  // element 1 is not written
    }
    EXPECT_NE(iso23603PairsProblem().find("not found"), std::string::npos);
}

TEST_F(ISO23603Index, FlatPairsGiveTheirLightnessStepsUnderAnySource) {
    ASSERT_TRUE(home.install(iso_test::pairsCsv(flatPairs()))) << iso23603PairsProblem();
    const char* const grades[] = {"B", "C", "D", "D"};  // indices 0.348, 0.696, 1.044, 1.392
    const Spectrum10 sourceA = every10nm(illuminant5nm("A"));
    for (int interpolation : {0, 1}) {
        GV::Pref_Interpolation = interpolation;
        for (std::size_t s = 0; s < 4; ++s) {
            GV::spectrumVector = sourceA;
            const std::string ill(kISO23603Illuminants[s]);
            EXPECT_EQ(GV::ISO23603Vis(ill), grades[s]) << ill;
            for (std::size_t p = 1; p <= 5; ++p) EXPECT_NEAR(GV::CIE12vector[p], flatDelta(s, p), 1e-9) << ill << p;
            EXPECT_NEAR(GV::CIE12vector[0], flatDelta(s, 3), 1e-9) << ill;
            // By-products: pair 5 in the work vectors, against the source's own white.
            const double rho = std::pow(0.8 - 0.005 * double(s + 1), 3);
            EXPECT_NEAR(GV::DLxx[0][0], 116 * 0.8 - 16, 1e-9);
            EXPECT_NEAR(GV::DLxx[1][0], 116 * (0.8 - 0.005 * double(s + 1)) - 16, 1e-9);
            for (int r = 0; r < 2; ++r)
                for (int c = 1; c < 3; ++c) EXPECT_NEAR(GV::DLxx[r][c], 0, 1e-9);
            for (int c = 0; c < 3; ++c) EXPECT_EQ(GV::LabVector[c], GV::DLxx[1][c]);
            EXPECT_NEAR(GV::XYZvector[0], rho * GV::XYZcustomWP10[0], 1e-9);
            EXPECT_NEAR(GV::XYZvector[1], rho * 100, 1e-9);
            EXPECT_NEAR(GV::XYZvector[2], rho * GV::XYZcustomWP10[2], 1e-9);
        }
    }
    EXPECT_EQ(GV::spectrumVector, sourceA);  // the input is left alone
}

TEST_F(ISO23603Index, EachSetMatchesItsOwnDaylightAndNotTheOthers) {
    const ISO23603PairSet set = daylightMetamers();
    for (const auto& m : set.metamer)
        for (const auto& row : m)
            for (double v : row) ASSERT_TRUE(v >= 0 && v <= 1);
    ASSERT_TRUE(home.install(iso_test::pairsCsv(set))) << iso23603PairsProblem();
    for (int interpolation : {0, 1}) {
        GV::Pref_Interpolation = interpolation;
        for (std::size_t src = 0; src < 4; ++src) {
            const Spectrum10 daylight = every10nm(illuminant5nm(std::string(kISO23603Illuminants[src]).c_str()));
            Spectrum5 S{};
            if (interpolation == 1) GV::InterpolateCubicSpline(daylight, S);
            else GV::InterpolateLagrange(daylight, S);
            for (std::size_t s = 0; s < 4; ++s) {
                GV::spectrumVector = daylight;
                const std::string grade = GV::ISO23603Vis(kISO23603Illuminants[s]);
                const auto tag = std::string(kISO23603Illuminants[src]) + " source, " +
                                 std::string(kISO23603Illuminants[s]) + " set, interpolation " +
                                 std::to_string(interpolation);
                if (s == src) {
                    for (std::size_t p = 1; p <= 5; ++p) EXPECT_LT(GV::CIE12vector[p], 0.05) << tag;
                    EXPECT_LT(GV::CIE12vector[0], 0.02) << tag;
                    EXPECT_EQ(grade, "A") << tag;
                } else {
                    EXPECT_GT(GV::CIE12vector[0], 0.3) << tag;  // about 0.4 to 1.5
                }
                double sum = 0;
                for (std::size_t p = 1; p <= 5; ++p) {
                    EXPECT_NEAR(GV::CIE12vector[p], directDelta(S, set.standard, set.metamer[s], p - 1), 1e-9) << tag;
                    sum += GV::CIE12vector[p];
                }
                EXPECT_DOUBLE_EQ(GV::CIE12vector[0], sum / 5) << tag;
                EXPECT_EQ(grade, iso23603Grade(GV::CIE12vector[0])) << tag;
            }
        }
    }
}

TEST_F(ISO23603Index, ScalingTheSpectrumChangesNothing) {
    ASSERT_TRUE(home.install(iso_test::pairsCsv(daylightMetamers())));
    const Spectrum10 base = every10nm(illuminant5nm("D50"));
    GV::spectrumVector = base;
    const std::string grade = GV::ISO23603Vis("D65");
    const auto results = GV::CIE12vector;
    const auto white = GV::XYZcustomWP10;
    for (double factor : {1e-3, 7.5, 1e4}) {
        for (std::size_t i = 0; i < 36; ++i) GV::spectrumVector[i] = base[i] * factor;
        EXPECT_EQ(GV::ISO23603Vis("D65"), grade);
        for (std::size_t p = 0; p < 6; ++p) EXPECT_NEAR(GV::CIE12vector[p], results[p], 1e-9 * (1 + results[p])) << factor;
        EXPECT_NEAR(GV::XYZcustomWP10[0], white[0], 1e-9) << factor;
        EXPECT_NEAR(GV::XYZcustomWP10[2], white[2], 1e-9) << factor;
    }
}

TEST_F(ISO23603Index, UnknownIlluminantIsRefusedBeforeAnythingIsWritten) {
    ASSERT_TRUE(home.install(iso_test::pairsCsv(flatPairs())));
    GV::XYZvector = {7, 7, 7, 7};
    GV::LabVector = {8, 8, 8};
    GV::DLxx = {{{9, 9, 9}, {9, 9, 9}}};
    for (const char* text : {"D60", "", "D65 ", "A", "Status A"}) {
        EXPECT_EQ(GV::ISO23603Vis(text), "") << text;
        for (double v : GV::CIE12vector) EXPECT_EQ(v, -1) << text;
        EXPECT_EQ(GV::XYZcustomWP10, (std::array<double, 3>{-1, -1, -1})) << text;
        EXPECT_EQ(GV::XYZvector, (std::array<double, 4>{7, 7, 7, 7}));
        EXPECT_EQ(GV::LabVector, (std::array<double, 3>{8, 8, 8}));
        EXPECT_EQ(GV::DLxx[0][0], 9);
        EXPECT_EQ(GV::DLxx[1][2], 9);
    }
    EXPECT_EQ(GV::ISO23603Vis("d55"), "C");  // letter case does not matter
}

TEST_F(ISO23603Index, ZeroSpectrumGivesNaNAndGradeE) {
    ASSERT_TRUE(home.install(iso_test::pairsCsv(flatPairs())));
    GV::spectrumVector.fill(0);
    EXPECT_EQ(GV::ISO23603Vis("D50"), "E");
    for (double v : GV::CIE12vector) EXPECT_TRUE(std::isnan(v));
}

}  // namespace
