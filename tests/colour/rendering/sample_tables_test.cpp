#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "colour/rendering/sample_tables.h"
#include "state/GlobalVariables.h"

using namespace GlobalVariables;

namespace {

// Fills a table with a sentinel, runs the loader and checks that every
// element was written and that a second run changes nothing.
template <class Table, class Loader>
void expectFullAndRepeatable(Table& table, Loader load, const char* what) {
    for (auto& row : table) row.fill(-7.0);
    load();
    const Table first = table;
    for (const auto& row : first)
        for (double v : row) EXPECT_NE(v, -7.0) << what;
    load();
    EXPECT_EQ(table, first) << what;
}

template <class Table>
std::pair<double, double> minMax(const Table& t) {
    double lo = 1e9, hi = -1e9;
    for (const auto& row : t)
        for (double v : row) lo = std::min(lo, v), hi = std::max(hi, v);
    return {lo, hi};
}

struct Cell {
    int k, j;
    double value;
};

}  // namespace

TEST(SampleTables, TCS) {
    expectFullAndRepeatable(TCS, load_CRI_TCS, "TCS");
    // Telling rows: 380, 555, 560 and 730 nm of every sample.
    const double rows[14][4] = {
        {0.219, 0.262, 0.272, 0.466}, {0.070, 0.289, 0.299, 0.324}, {0.065, 0.393, 0.380, 0.460},
        {0.074, 0.327, 0.312, 0.164}, {0.295, 0.320, 0.308, 0.195}, {0.151, 0.265, 0.253, 0.376},
        {0.378, 0.260, 0.260, 0.525}, {0.104, 0.258, 0.264, 0.729}, {0.066, 0.037, 0.041, 0.836},
        {0.050, 0.666, 0.678, 0.755}, {0.111, 0.206, 0.188, 0.270}, {0.120, 0.029, 0.025, 0.354},
        {0.104, 0.526, 0.553, 0.745}, {0.036, 0.152, 0.147, 0.260}};
    const int points[4] = {0, 35, 36, 70};
    for (int i = 0; i < 14; ++i)
        for (int p = 0; p < 4; ++p) EXPECT_EQ(TCS[points[p]][i], rows[i][p]) << "TCS" << i + 1 << " point " << points[p];
    EXPECT_EQ(minMax(TCS), std::make_pair(0.016, 0.836));
    EXPECT_EQ(TCS[69][8], 0.836);
    for (int k = 42; k <= 49; ++k) EXPECT_EQ(TCS[k][11], 0.016) << k;  // TCS12, 590-625 nm
}

TEST(SampleTables, VS) {
    expectFullAndRepeatable(VS, load_CQS_VS, "VS");
    // 380, 450, 555, 650, 730 nm of every sample.
    const double rows[15][5] = {
        {0.053, 0.0468, 0.042, 0.662, 0.7491},    {0.0829, 0.0807, 0.1646, 0.6362, 0.6656},
        {0.0582, 0.0586, 0.3909, 0.6009, 0.6262}, {0.0449, 0.0528, 0.5335, 0.6279, 0.6568},
        {0.0643, 0.0861, 0.6473, 0.37, 0.3981},   {0.0652, 0.0731, 0.4321, 0.1766, 0.2024},
        {0.0726, 0.0969, 0.2803, 0.0673, 0.0837}, {0.0872, 0.212, 0.2442, 0.0797, 0.1036},
        {0.1167, 0.3511, 0.226, 0.0997, 0.1186},  {0.079, 0.3676, 0.1243, 0.0668, 0.0814},
        {0.0692, 0.3301, 0.0764, 0.0451, 0.0585}, {0.0941, 0.333, 0.0801, 0.0933, 0.1145},
        {0.1272, 0.3578, 0.1451, 0.4562, 0.7206}, {0.1155, 0.3461, 0.1476, 0.6549, 0.7189},
        {0.1069, 0.1736, 0.0812, 0.6512, 0.726}};
    const int points[5] = {0, 14, 35, 54, 70};
    for (int j = 0; j < 15; ++j)
        for (int p = 0; p < 5; ++p) EXPECT_EQ(VS[points[p]][j], rows[j][p]) << "VS" << j + 1 << " point " << points[p];
    EXPECT_EQ(minMax(VS), std::make_pair(0.0366, 0.7491));
    EXPECT_EQ(VS[2][3], 0.0366);
    // Peaks of samples 5 and 12: 545 nm and 445 nm.
    const auto peak = [](int j) {
        int best = 0;
        for (int k = 1; k < 71; ++k)
            if (VS[k][j] > VS[best][j]) best = k;
        return 380 + 5 * best;
    };
    EXPECT_EQ(peak(4), 545);
    EXPECT_EQ(peak(11), 445);
}

TEST(SampleTables, HL17) {
    expectFullAndRepeatable(HL17, load_CRI2012_HL17, "HL17");
    const auto at = [](int nm, int j) { return HL17[(nm - 380) / 5][j]; };
    // HL9: peak 550 nm, height 0.5.
    const Cell hl9[] = {{550, 8, 0.5},  {545, 8, 0.4972}, {555, 8, 0.4972}, {525, 8, 0.43},
                        {575, 8, 0.43}, {500, 8, 0.29},   {600, 8, 0.29},   {475, 8, 0.15},
                        {625, 8, 0.15}, {430, 8, 0.0114}, {670, 8, 0.0114}};
    for (const Cell& c : hl9) EXPECT_NEAR(at(c.k, c.j), c.value, 1e-15) << c.k;
    for (int nm = 380; nm <= 425; nm += 5) EXPECT_EQ(at(nm, 8), 0.01) << nm;
    for (int nm = 675; nm <= 730; nm += 5) EXPECT_EQ(at(nm, 8), 0.01) << nm;
    // The flanks of the bumps that peak outside the range.
    EXPECT_NEAR(at(380, 0), 0.242, 1e-15);
    EXPECT_GT(at(470, 0), 0.01);
    for (int nm = 475; nm <= 730; nm += 5) EXPECT_EQ(at(nm, 0), 0.01) << nm;
    for (int nm = 380; nm <= 625; nm += 5) EXPECT_EQ(at(nm, 16), 0.01) << nm;
    EXPECT_NEAR(at(730, 16), 0.6369142857, 5e-11);
    // HL2's height is the double 0.5 + 0.001 × (375 − 550).
    EXPECT_EQ(at(375 + 5, 1), 0.01 + (0.32499999999999996 - 0.01) * (1 - 0.00022857142857142857 * 25));
    const auto [lo, hi] = minMax(HL17);
    EXPECT_EQ(lo, 0.01);
    EXPECT_EQ(hi, at(725, 15));
    EXPECT_NEAR(hi, 0.675, 1e-15);
}
