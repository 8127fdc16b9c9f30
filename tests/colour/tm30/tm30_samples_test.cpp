// The two tables of the 99 TM-30 colour evaluation samples and their loaders.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "colour/tm30/tm30_samples.h"
#include "state/GlobalVariables.h"

using namespace GlobalVariables;

namespace {

using Table = std::array<std::array<double, 99>, 71>;

// Row of a wavelength (380 + 5i nm).
constexpr int row(int nm) { return (nm - 380) / 5; }

// Samples held constant outside 400-700 nm in the TM-30-18 table.
const std::set<int> kHeld{1,  2,  7,  10, 14, 18, 19, 24, 26, 32, 34, 35, 41, 43, 44, 46, 47,
                          53, 54, 56, 57, 59, 64, 66, 67, 71, 75, 76, 82, 83, 90, 97, 98, 99};

class TM30SampleTables : public ::testing::Test {
protected:
    void SetUp() override {
        load_TM3015_CES();
        load_TM3018_CES();
    }
};

bool constantOver(const Table& t, int column, int firstRow, int lastRow) {
    for (int i = firstRow; i <= lastRow; ++i)
        if (t[i][column] != t[firstRow][column]) return false;
    return true;
}

}  // namespace

TEST_F(TM30SampleTables, TM3015CheckRows) {
    const int nm[] = {380, 400, 450, 500, 550, 600, 650, 700, 730};
    const struct {
        int sample;
        double values[9];
    } rows[] = {
        {1, {0.61947, 0.6359, 0.6301, 0.5095, 0.5103, 0.7617, 0.8657, 0.8926, 0.90164}},
        {3, {0.000008, 0.011674, 0.0541, 0.053919, 0.041234, 0.058628, 0.15003, 0.20393, 0.24651}},
        {50, {0.07883, 0.093385, 0.14052, 0.29107, 0.23937, 0.15223, 0.17109, 0.16613, 0.1444}},
        {82, {0.70772, 0.7365, 0.7882, 0.7188, 0.6438, 0.6591, 0.6942, 0.8814, 0.93663}},
        {99, {0.16958, 0.2092, 0.1926, 0.1165, 0.0827, 0.2475, 0.6013, 0.6338, 0.63861}},
    };
    for (const auto& r : rows)
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(CES[row(nm[k])][r.sample - 1], r.values[k]) << "CES " << r.sample << " at " << nm[k] << " nm";
}

TEST_F(TM30SampleTables, TM3018Examples) {
    const struct {
        int sample;
        double at380, at400, at700, at730, ces380, ces730;
    } rows[] = {
        {1, 0.6359, 0.6359, 0.8926, 0.8926, 0.61947, 0.90164},   {2, 0.2615, 0.2615, 0.7746, 0.7746, 0.25173, 0.81542},
        {3, 0.000008, 0.011674, 0.20393, 0.24651, 0.000008, 0.24651},
        {5, 0.13351, 0.13579, 0.90256, 0.93639, 0.13351, 0.93639},
        {43, 0.0671, 0.0671, 0.3073, 0.3073, 0.088623, 0.58549}, {57, 0.1347, 0.1347, 0.0866, 0.0866, 0.1347, 0.0866},
        {59, 0.4345, 0.4345, 0.5205, 0.5205, 0.18471, 0.47166},  {99, 0.2092, 0.2092, 0.6338, 0.6338, 0.16958, 0.63861},
    };
    for (const auto& r : rows) {
        const int j = r.sample - 1;
        EXPECT_EQ(CES3018[row(380)][j], r.at380) << r.sample;
        EXPECT_EQ(CES3018[row(400)][j], r.at400) << r.sample;
        EXPECT_EQ(CES3018[row(700)][j], r.at700) << r.sample;
        EXPECT_EQ(CES3018[row(730)][j], r.at730) << r.sample;
        EXPECT_EQ(CES[row(380)][j], r.ces380) << r.sample;
        EXPECT_EQ(CES[row(730)][j], r.ces730) << r.sample;
    }
    // CES 57 differs from TM-30-15 only where that table leaves the held value.
    const std::pair<int, double> ces57[] = {{385, 0.13497}, {395, 0.1337}, {705, 0.090279}, {715, 0.085614}, {725, 0.086864}};
    for (const auto& [nm, v] : ces57) {
        EXPECT_EQ(CES[row(nm)][56], v) << nm;
        EXPECT_NE(CES3018[row(nm)][56], v) << nm;
    }
    // The whole of column 0, and the index order (row first).
    const double column0[71] = {
        0.6359,  0.6359,  0.6359,  0.6359,  0.6359,  0.64015, 0.6454,  0.64888, 0.6507,  0.65147, 0.6508,  0.64823,
        0.644,   0.63825, 0.6301,  0.61895, 0.6063,  0.59361, 0.5802,  0.56548, 0.5515,  0.54016, 0.53,    0.51942,
        0.5095,  0.50163, 0.4958,  0.49171, 0.4894,  0.48884, 0.4894,  0.49068, 0.4938,  0.50011, 0.5103,  0.52488,
        0.5442,  0.56832, 0.5963,  0.62679, 0.6578,  0.68743, 0.7149,  0.73974, 0.7617,  0.78072, 0.7972,  0.81156,
        0.8239,  0.83427, 0.8428,  0.84971, 0.8556,  0.86098, 0.8657,  0.86955, 0.8728,  0.87578, 0.8785,  0.88094,
        0.8833,  0.88579, 0.8884,  0.89091, 0.8926,  0.8926,  0.8926,  0.8926,  0.8926,  0.8926,  0.8926};
    for (int i = 0; i < 71; ++i) EXPECT_EQ(CES3018[i][0], column0[i]) << "row " << i;
    EXPECT_EQ(CES3018[4][70], 0.0504);
    EXPECT_EQ(CES3018[70][4], 0.93639);
}

TEST_F(TM30SampleTables, ExtremesOfBothTables) {
    const auto extremes = [](const Table& t) {
        std::pair<int, int> lo{0, 0}, hi{0, 0};
        for (int i = 0; i < 71; ++i)
            for (int j = 0; j < 99; ++j) {
                if (t[i][j] < t[lo.first][lo.second]) lo = {i, j};
                if (t[i][j] > t[hi.first][hi.second]) hi = {i, j};
            }
        return std::make_pair(lo, hi);
    };
    const auto [lo15, hi15] = extremes(CES);
    EXPECT_EQ(lo15, std::make_pair(0, 2));
    EXPECT_EQ(CES[0][2], 0.000008);
    EXPECT_EQ(hi15, std::make_pair(70, 81));
    EXPECT_EQ(CES[70][81], 0.93663);
    const auto [lo18, hi18] = extremes(CES3018);
    EXPECT_EQ(lo18, std::make_pair(0, 2));
    EXPECT_EQ(CES3018[0][2], 0.000008);
    EXPECT_EQ(hi18, std::make_pair(70, 4));
    EXPECT_EQ(CES3018[70][4], 0.93639);
    EXPECT_EQ(CES3018[70][81], 0.8814);
    EXPECT_GT(CES[0][2], 0);
    EXPECT_LT(CES[70][81], 1);
}

// The TM-30-18 table is the TM-30-15 table with 34 samples held at their
// 400 and 700 nm values: 335 differences, all outside 400-700 nm.
TEST_F(TM30SampleTables, EditionsDifferOnlyInTheHeldEnds) {
    int differences = 0;
    for (int i = 0; i < 71; ++i)
        for (int j = 0; j < 99; ++j)
            if (CES[i][j] != CES3018[i][j]) {
                ++differences;
                EXPECT_TRUE(i <= 3 || i >= 65) << "row " << i << " sample " << j + 1;
                EXPECT_TRUE(kHeld.count(j + 1)) << "sample " << j + 1;
            }
    EXPECT_EQ(differences, 335);

    for (int j = 0; j < 99; ++j) {
        const bool held = kHeld.count(j + 1) > 0;
        EXPECT_EQ(constantOver(CES3018, j, 0, 4), held) << "sample " << j + 1 << " over 380-400 nm";
        EXPECT_EQ(constantOver(CES3018, j, 64, 70), held) << "sample " << j + 1 << " over 700-730 nm";
        EXPECT_FALSE(constantOver(CES, j, 0, 4)) << "sample " << j + 1;
        EXPECT_FALSE(constantOver(CES, j, 64, 70)) << "sample " << j + 1;
    }
    // The largest difference is CES 43 at 730 nm, the next CES 59 at 380 nm.
    std::array<double, 2> top{};
    std::array<std::pair<int, int>, 2> where{};
    for (int i = 0; i < 71; ++i)
        for (int j = 0; j < 99; ++j) {
            const double d = std::abs(CES[i][j] - CES3018[i][j]);
            if (d > top[0]) {
                top[1] = top[0], where[1] = where[0];
                top[0] = d, where[0] = {i, j};
            } else if (d > top[1]) {
                top[1] = d, where[1] = {i, j};
            }
        }
    EXPECT_EQ(where[0], std::make_pair(row(730), 42));
    EXPECT_EQ(where[1], std::make_pair(row(380), 58));
}

TEST_F(TM30SampleTables, LoadersRewriteOnlyTheirOwnTable) {
    const Table ces = CES, ces18 = CES3018;
    for (auto& r : CES3018) r.fill(-1);
    load_TM3015_CES();
    EXPECT_EQ(CES, ces);
    EXPECT_EQ(CES3018[0][0], -1);
    for (auto& r : CES) r.fill(-2);
    load_TM3018_CES();
    load_TM3018_CES();
    EXPECT_EQ(CES3018, ces18);
    EXPECT_EQ(CES[70][98], -2);
    load_TM3015_CES();
    EXPECT_EQ(CES[0][0], 0.61947);
    EXPECT_EQ(CES3018[0][0], 0.6359);
}
