// The 14 formula rows of the side-to-side differences: identical colours,
// unwrapped hue differences and their sign by mode, the CMC branch points,
// the published CIEDE2000 pairs in both orders, and the read-out texts.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/rgb/delta_table.h"

namespace {

using RgbDelta::SideColour;
using RgbDelta::Table;

SideColour same(const Colour::Triple& lab) { return {lab, lab, lab, lab}; }

Table table(const SideColour& one, const SideColour& two, long guiMode, long ref = 0) {
    Table t;
    for (auto& r : t) r.fill(-99);
    RgbDelta::computeTable(one, two, guiMode, ref, t);
    return t;
}

TEST(RgbDeltaTable, IdenticalColoursGiveZeroInEveryCell) {
    const Table t = table(same({50, 20, -30}), same({50, 20, -30}), 0);
    for (const auto& row : t)
        for (double v : row) EXPECT_EQ(v, 0.0);
}

TEST(RgbDeltaTable, HueDifferenceIsNotWrappedAndFollowsTheMode) {
    const double r = 20;
    const auto at = [r](double deg) {
        const double a = deg * M_PI / 180;
        return same({50, r * std::cos(a), r * std::sin(a)});
    };
    const SideColour h350 = at(350), h10 = at(10);
    EXPECT_NEAR(table(h350, h10, 0)[0][4], -340, 1e-9);
    EXPECT_NEAR(table(h350, h10, 1)[0][4], -340, 1e-9);
    EXPECT_NEAR(table(h350, h10, 2)[0][4], 340, 1e-9);
    // Right to left: the signed columns turn, totals of the symmetric rows stay.
    const Table lr = table(h350, h10, 1), rl = table(h350, h10, 2);
    for (std::size_t row : {0u, 12u}) {
        EXPECT_DOUBLE_EQ(lr[row][0], rl[row][0]);
        EXPECT_NEAR(lr[row][1], -rl[row][1], 1e-12);
        EXPECT_NEAR(lr[row][2], -rl[row][2], 1e-12);
    }
    EXPECT_NEAR(lr[12][3], -rl[12][3], 1e-12);
    EXPECT_DOUBLE_EQ(lr[0][3], rl[0][3]) << "ΔH*ab is never signed";
    EXPECT_NEAR(table(same({50, 0, 0}), same({50, 0, 10}), 0)[0][4], 90, 1e-12);
}

TEST(RgbDeltaTable, CmcBranchesAtLightness16AndHues164And345) {
    // Left-to-right: side 1 is the reference, so its L, C and h choose the branch.
    // Both branches differ by about 1e-4 at these points, far above the tolerance.
    const auto cmc = [](const Colour::Triple& ref) {
        const Colour::Triple sample{ref[0] + 1, ref[1] + 1, ref[2] - 1};
        return table(same(ref), same(sample), 1)[9][0];
    };
    const auto expected = [](double Lr, double Cr, double hr, double dL, double dC, double dH) {
        const double SL = Lr < 16 ? 0.511 : 0.040975 * Lr / (1 + 0.01765 * Lr);
        const double SC = 0.0638 * Cr / (1 + 0.0131 * Cr) + 0.638;
        const double F = Cr * Cr / std::sqrt(Cr * Cr * Cr * Cr + 1900);
        const double T = hr >= 164 && hr <= 345 ? 0.56 + std::fabs(0.2 * std::cos((hr + 168) * M_PI / 180))
                                               : 0.36 + std::fabs(0.4 * std::cos((hr + 35) * M_PI / 180));
        const double SH = SC * (F * T + 1 - F);
        return std::sqrt(std::pow(dL / SL, 2) + std::pow(dC / SC, 2) + std::pow(dH / SH, 2));
    };
    struct Case {
        double L, hue;
    };
    for (const Case& c : {Case{15.9, 100}, Case{16, 100}, Case{50, 164}, Case{50, 163.9}, Case{50, 345},
                          Case{50, 345.1}}) {
        SCOPED_TRACE(std::to_string(c.L) + " / " + std::to_string(c.hue));
        const double a = 30 * std::cos(c.hue * M_PI / 180), b = 30 * std::sin(c.hue * M_PI / 180);
        const Colour::Triple ref{c.L, a, b};
        const double C2 = std::hypot(a + 1, b - 1);
        const double dE = std::sqrt(1 + 1 + 1), dC = C2 - 30;
        const double dH = std::sqrt(std::max(0.0, dE * dE - 1 - dC * dC));
        EXPECT_NEAR(cmc(ref), expected(c.L, 30, c.hue, 1, dC, dH), 1e-9);
    }
}

TEST(RgbDeltaTable, Ciede2000PublishedPairsInBothOrders) {
    // Sharma, Wu and Dalal, pairs 1 and 17 of the published test data.
    struct Pair {
        Colour::Triple one, two;
        double de;
    };
    for (const Pair& p : {Pair{{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
                          Pair{{50, -40, -5}, {50, 40, 1.4}, 59.749}}) {
        for (bool swapped : {false, true}) {
            const Table t = swapped ? table(same(p.two), same(p.one), 0) : table(same(p.one), same(p.two), 0);
            EXPECT_NEAR(t[12][0], p.de, 5e-4);
            EXPECT_NEAR(t[13][0], p.de, 5e-4);
            // Rotated components: DE² = DL² + DC² + DH².
            EXPECT_NEAR(t[12][0] * t[12][0], t[12][1] * t[12][1] + t[12][2] * t[12][2] + t[12][3] * t[12][3], 1e-9);
        }
        const Table a = table(same(p.one), same(p.two), 0), b = table(same(p.two), same(p.one), 0);
        for (std::size_t c = 1; c < 5; ++c) EXPECT_NEAR(a[12][c], -b[12][c], 1e-9) << "column " << c;
    }
}

TEST(RgbDeltaTable, RowsReadTheirBase) {
    // Own-white values differ from the D50 ones: rows 0, 1 take own, 2, 3 D50.
    const SideColour one{{50, 0, 0}, {50, 0, 0}, {50, 0, 0}, {50, 0, 0}};
    const SideColour two{{53, 0, 0}, {54, 0, 0}, {55, 0, 0}, {56, 0, 0}};
    const Table t = table(one, two, 0);
    EXPECT_DOUBLE_EQ(t[0][0], 3);
    EXPECT_DOUBLE_EQ(t[1][0], 4);
    EXPECT_DOUBLE_EQ(t[2][0], 5);
    EXPECT_DOUBLE_EQ(t[3][0], 6);
    EXPECT_DOUBLE_EQ(t[4][0], 3);
    EXPECT_DOUBLE_EQ(t[5][0], 1.5) << "textile kL = 2";
    EXPECT_DOUBLE_EQ(t[7][0], 2.5);
}

TEST(RgbDeltaTable, ReadoutTexts) {
    struct Case {
        double v;
        const char* text;
    };
    for (const Case& c : {Case{9.994, "9.99"}, Case{9.996, "10.0"}, Case{-12.34, "-12.3"}, Case{-3.456, "-3.46"},
                          Case{1.5, "1.50"}, Case{10, "10.0"}, Case{-9.995, "-10.0"}})
        EXPECT_EQ(RgbDelta::readoutText(c.v), c.text) << c.v;
    for (long row = 0; row < 14; ++row)
        EXPECT_EQ(RgbDelta::ownWhiteRow(row), std::string(RgbDelta::kFormulaRows[row]).find("D50") == std::string::npos);
    EXPECT_EQ(RgbDelta::validFormulaRow(13), 13);
    EXPECT_EQ(RgbDelta::validFormulaRow(14), 0);
    EXPECT_EQ(RgbDelta::validFormulaRow(-1), 0);
}

}  // namespace
