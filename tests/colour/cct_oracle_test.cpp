// The CCT search against the former full-table scan, kept here as the oracle:
// CCT, Duv (bit for bit) and the result on a dense xy grid over and around the
// table's range, along and across the locus at every table column, at points
// equidistant from neighbouring columns, far and non-finite points, and random
// points. VELQUOR_ORACLE_CASES sets the count of random points (default 100,000).
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <span>

#include "colour/cct.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"

using namespace GlobalVariables;

namespace {

// ---- The oracle: the function as it was, scanning every column. ----

double oracleDistance(double u, double v, int i) {
    const double du = u - CCTuv[1][i];
    const double dv = v - CCTuv[2][i];
    return std::sqrt(du * du + dv * dv);
}

bool oracleCCT(std::span<const double> xy, Integer& CCT, double& Duv) {
    CCT = 100001;
    Duv = 1000;
    if (xy.size() < 2) return false;
    const double x = xy[0], y = xy[1];
    const double den = 12 * y - 2 * x + 3;
    const double u = 4 * x / den;
    const double v = 6 * y / den;

    double dmin = 1e101;
    int m = -1;
    for (int i = 0; i < kCCTColumns; ++i) {
        const double d = oracleDistance(u, v, i);
        if (d < dmin) {
            dmin = d;
            m = i;
        }
    }
    if (m < 0) return false;
    if (m == 0) {
        CCT = 999;
        return false;
    }
    if (m == kCCTColumns - 1) return false;

    const auto& T = CCTuv[0];
    const auto& tu = CCTuv[1];
    const auto& tv = CCTuv[2];
    const double dm1 = oracleDistance(u, v, m - 1), dm = dmin, dp1 = oracleDistance(u, v, m + 1);
    const double Tm1 = T[m - 1], Tm = T[m], Tp1 = T[m + 1];

    const double l = std::hypot(tu[m + 1] - tu[m - 1], tv[m + 1] - tv[m - 1]);
    const double p = (dm1 * dm1 + l * l - dp1 * dp1) / (2 * l);
    double Tc = Tm1 + (Tp1 - Tm1) * p / l;
    const double vT = tv[m - 1] + (tv[m + 1] - tv[m - 1]) * p / l;
    const double s = (v > vT) ? 1.0 : (v < vT ? -1.0 : 0.0);
    const double h2 = dm1 * dm1 - p * p;
    Duv = s * std::sqrt(h2 > 0 ? h2 : 0.0);

    if (std::fabs(Duv) >= 0.002) {
        const double X = (Tp1 - Tm) * (Tm1 - Tp1) * (Tm - Tm1);
        const double a = (Tm1 * (dp1 - dm) + Tm * (dm1 - dp1) + Tp1 * (dm - dm1)) / X;
        const double b = -(Tm1 * Tm1 * (dp1 - dm) + Tm * Tm * (dm1 - dp1) + Tp1 * Tp1 * (dm - dm1)) / X;
        const double c = -(dm1 * (Tp1 - Tm) * Tm * Tp1 + dm * (Tm1 - Tp1) * Tm1 * Tp1 + dp1 * (Tm - Tm1) * Tm1 * Tm) / X;
        Tc = -b / (2 * a);
        Duv = s * (a * Tc * Tc + b * Tc + c);
    }

    if (!(Tc >= T[0] && Tc <= T[kCCTColumns - 1]) || std::isnan(Duv)) {
        CCT = 100001;
        Duv = 1000;
        return false;
    }
    CCT = static_cast<Integer>(std::round(Tc));
    if (std::fabs(Duv) > 0.05) {
        Duv = 1000;
        return false;
    }
    return true;
}

// ---- Comparison ----

class CCTOracleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Loaders::load_CCTuv(); }

    void same(double x, double y) {
        ++compared_;
        const std::array<double, 2> xy{x, y};
        Integer wantCCT = -7, gotCCT = -7;
        double wantDuv = -7, gotDuv = -7;
        const bool want = oracleCCT(xy, wantCCT, wantDuv);
        const bool got = xy2CCT_NIST2013(xy, gotCCT, gotDuv);
        if ((got != want || gotCCT != wantCCT ||
             std::bit_cast<std::uint64_t>(gotDuv) != std::bit_cast<std::uint64_t>(wantDuv)) &&
            ++failures_ <= 20)
            ADD_FAILURE() << std::hexfloat << x << ", " << y << std::defaultfloat << ": got " << got << " "
                          << gotCCT << " " << gotDuv << ", want " << want << " " << wantCCT << " " << wantDuv;
    }
    // x, y of a CIE 1960 u, v point.
    void sameUV(double u, double v) {
        const double d = 2 * u - 8 * v + 4;
        same(3 * u / d, 2 * v / d);
    }
    // Counts points whose smallest distance is shared by two columns.
    void countTie(double u, double v) {
        double d1 = 1e101, d2 = 1e101;
        for (int i = 0; i < kCCTColumns; ++i) {
            const double d = oracleDistance(u, v, i);
            if (d < d1) d2 = d1, d1 = d;
            else if (d < d2) d2 = d;
        }
        ties_ += d1 == d2;
    }

    int failures_ = 0;
    long compared_ = 0;
    long ties_ = 0;
};

TEST_F(CCTOracleTest, DenseGridOverAndAroundTheTable) {
    // x, y from -0.2 to 1.0: the spectrum locus, the table's range and well beyond.
    for (int i = 0; i <= 240; ++i)
        for (int j = 0; j <= 240; ++j) same(-0.2 + 0.005 * i, -0.2 + 0.005 * j);
    // Finer where the lights lie.
    for (int i = 0; i <= 200; ++i)
        for (int j = 0; j <= 200; ++j) same(0.2 + 0.0015 * i, 0.2 + 0.0012 * j);
    EXPECT_EQ(failures_, 0);
}

TEST_F(CCTOracleTest, AlongAndAcrossTheLocusAtEveryColumn) {
    for (int i = 1; i + 1 < kCCTColumns; ++i) {
        const double tu = CCTuv[1][i + 1] - CCTuv[1][i - 1], tv = CCTuv[2][i + 1] - CCTuv[2][i - 1];
        const double len = std::hypot(tu, tv);
        const double nu = -tv / len, nv = tu / len;
        for (double t : {0.0, 0.5})
            for (double k : {-0.3, -0.0505, -0.02, -0.0021, -0.0019, 0.0, 1e-9, 0.0019, 0.0021, 0.02, 0.0505, 0.3}) {
                const double u = CCTuv[1][i] + t * (CCTuv[1][i + 1] - CCTuv[1][i]) + k * nu;
                const double v = CCTuv[2][i] + t * (CCTuv[2][i + 1] - CCTuv[2][i]) + k * nv;
                sameUV(u, v);
            }
    }
    EXPECT_EQ(failures_, 0);
}

// Points on the perpendicular bisector of two columns are equally far from
// both (to rounding, and now and then exactly): the first column must win.
TEST_F(CCTOracleTest, EquidistantFromNeighbouringColumns) {
    for (int gap : {1, 2}) {
        for (int i = 0; i + gap < kCCTColumns; ++i) {
            const double au = CCTuv[1][i], av = CCTuv[2][i], bu = CCTuv[1][i + gap], bv = CCTuv[2][i + gap];
            const double mu = (au + bu) / 2, mv = (av + bv) / 2, len = std::hypot(bu - au, bv - av);
            for (double k : {0.0, 1e-4, -1e-4, 0.003, -0.003, 0.04, -0.04}) {
                const double u = mu - k * (bv - av) / len, v = mv + k * (bu - au) / len;
                if (gap == 1) countTie(u, v);
                sameUV(u, v);
                // Its neighbours in the last bit.
                sameUV(std::nextafter(u, 1.0), v);
                sameUV(u, std::nextafter(v, 1.0));
            }
        }
    }
    EXPECT_EQ(failures_, 0);
    EXPECT_GT(ties_, 0) << "no exact tie among the bisector points";
}

TEST_F(CCTOracleTest, FarAndNonFinitePoints) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double x : {nan, inf, -inf, 0.0, -0.0, 1e-300, 1e300, -1e300, 1.5, 3.0, -50.0, 1e8})
        for (double y : {nan, inf, -inf, 0.0, -0.0, 1e-300, 1e300, -1e300, 0.3, -0.25, 1e8}) same(x, y);
    // Along 12y − 2x + 3 = 0, where u and v grow without bound.
    for (double x = -2; x <= 2; x += 0.0137) {
        const double y0 = (2 * x - 3) / 12;
        for (double off : {0.0, 1e-17, -1e-17, 1e-15, -1e-15, 1e-12, -1e-12, 1e-9, -1e-9, 1e-6, -1e-6, 1e-3})
            same(x, y0 + off);
    }
    EXPECT_EQ(failures_, 0);
    // A chromaticity list that is too short.
    Integer cct = 0;
    double duv = 0;
    EXPECT_FALSE(xy2CCT_NIST2013(std::span<const double>(), cct, duv));
    EXPECT_EQ(cct, 100001);
    EXPECT_EQ(duv, 1000);
}

TEST_F(CCTOracleTest, RandomPoints) {
    long cases = 100000;
    if (const char* n = std::getenv("VELQUOR_ORACLE_CASES")) cases = std::strtol(n, nullptr, 10);
    std::mt19937_64 rng(37);
    std::uniform_real_distribution<double> wide(-1, 2), xy(0, 0.9), near(-0.06, 0.06), unit(0, 1);
    std::uniform_int_distribution<int> column(0, kCCTColumns - 2);
    for (long c = 0; c < cases; ++c) {
        switch (c % 3) {
        case 0: same(wide(rng), wide(rng)); break;
        case 1: same(xy(rng), xy(rng)); break;
        default: {  // within 0.06 of the locus
            const int i = column(rng);
            const double t = unit(rng);
            sameUV(CCTuv[1][i] + t * (CCTuv[1][i + 1] - CCTuv[1][i]) + near(rng),
                   CCTuv[2][i] + t * (CCTuv[2][i + 1] - CCTuv[2][i]) + near(rng));
        }
        }
    }
    EXPECT_EQ(failures_, 0);
}

// A table filled again with other values (or not yet filled) is searched as it
// now is, not through what was learnt from the former one.
TEST_F(CCTOracleTest, FollowsTheTableWhenItIsRefilled) {
    const auto saved = CCTuv;
    for (auto& row : CCTuv) row.fill(0);
    same(0.31271, 0.32902);
    same(0.44757, 0.40745);
    CCTuv = saved;
    for (int i = 0; i < kCCTColumns; ++i) CCTuv[2][i] += 0.01;  // the locus shifted
    for (int i = 0; i <= 60; ++i)
        for (int j = 0; j <= 60; ++j) same(0.1 + 0.01 * i, 0.1 + 0.01 * j);
    CCTuv = saved;
    same(0.31271, 0.32902);
    EXPECT_EQ(failures_, 0);
}

}  // namespace
