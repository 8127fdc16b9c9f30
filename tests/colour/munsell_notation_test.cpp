// The notation-to-L*a*b* engine on small made-up renotation tables: value
// groups found in the data or refused with a reason, the hue order inside a
// group, the four neighbours of a notation on a page pair, and the
// interpolation where a group has one hue page or two groups share an L*.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "colour/munsell_notation.h"
#include "state/loaders.h"

namespace {

using namespace Colour::MunsellNotation;

constexpr std::array<double, 13> kValues{0.2, 0.4, 0.6, 0.8, 1, 2, 3, 4, 5, 6, 7, 8, 9};

struct Row {
    double L, a, b, H1, H2, V, C;
};

Array2D<double> tableOf(const std::vector<Row>& rows) {
    Array2D<double> t(7, rows.size());
    for (std::size_t j = 0; j < rows.size(); ++j) {
        const Row& r = rows[j];
        const double f[7] = {r.L, r.a, r.b, r.H1, r.H2, r.V, r.C};
        for (std::size_t i = 0; i < 7; ++i) t(i, j) = f[i];
    }
    return t;
}

// Two hue pages (5R and 5YR) of chromas 2 and 4 for every value, a neutral
// before each group from 1 on and a final value-10 neutral.
std::vector<Row> twoPageRows() {
    std::vector<Row> rows;
    for (double V : kValues) {
        if (V >= 1) rows.push_back({10 * V, 0, 0, 0, -1, V, 0});
        for (double family : {0.0, 1.0})
            for (double C : {2.0, 4.0}) rows.push_back({10 * V, C * (1 - family), C * family, 5, family, V, C});
    }
    rows.push_back({100, 0, 0, 0, -1, 10, 0});
    return rows;
}

class MunsellNotationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Loaders::loadIlluminants(); }
};

TEST_F(MunsellNotationTest, GroupsAreTheRunsOfChromaticRows) {
    const Table t = reorder(tableOf(twoPageRows()));
    ASSERT_TRUE(t.usable()) << t.problem;
    EXPECT_EQ(t.start[0], 0);
    EXPECT_EQ(t.end[0], 3);
    EXPECT_EQ(t.start[4], 17);  // after the neutral row of value 1
    EXPECT_EQ(t.end[12], t.start[12] + 3);
    EXPECT_EQ(t.start[13], Integer(twoPageRows().size()) - 1);
    for (int g = 0; g < 13; ++g) EXPECT_EQ(t.levels[std::size_t(g)], kValues[std::size_t(g)]);
    // The neutral rows stay out of every group and hold zeros.
    EXPECT_EQ(t.data(0, 16), 0);
    EXPECT_EQ(t.data(4, 16), 0);
}

TEST_F(MunsellNotationTest, UnusableDataAreRefusedWithTheirReason) {
    std::vector<Row> rows = twoPageRows();
    const struct {
        const char* what;
        std::vector<Row> rows;
    } cases[] = {
        {"empty", {}},
        {"short", std::vector<Row>(rows.begin(), rows.begin() + 40)},
        {"misordered", [&] {
             std::vector<Row> r = rows;
             for (Row& x : r) {  // the groups 0.2 and 0.4 swapped
                 if (x.V == 0.2) x.V = 0.4;
                 else if (x.V == 0.4) x.V = 0.2;
             }
             return r;
         }()},
        {"one page", [&] {
             std::vector<Row> r = rows;
             for (Row& x : r)
                 if (x.V == 3 && x.C > 0) x.H2 = 0;
             return r;
         }()},
    };
    for (const auto& c : cases) {
        const Table t = reorder(tableOf(c.rows));
        EXPECT_FALSE(t.usable()) << c.what;
        EXPECT_FALSE(t.problem.empty()) << c.what;
        const Result r = toLab(t, 0, 5, 5, 4, "1");
        EXPECT_FALSE(r.available) << c.what;
    }
}

TEST_F(MunsellNotationTest, EntriesOfAGroupAreSortedByHueOnTheHundredScale) {
    std::vector<Row> rows = twoPageRows();
    // In the 0.2 group: 10RP and 2.5R come after 5YR in the source.
    rows.insert(rows.begin() + 4, {2, 1, -1, 10, 9, 0.2, 2});
    rows.insert(rows.begin() + 5, {2, 1, 0, 2.5, 0, 0.2, 2});
    const Table t = reorder(tableOf(rows));
    ASSERT_TRUE(t.usable()) << t.problem;
    ASSERT_EQ(t.end[0], 5);
    const std::vector<double> hues = {t.data(3, 0), t.data(3, 1), t.data(3, 2), t.data(3, 3), t.data(3, 4), t.data(3, 5)};
    EXPECT_EQ(hues, (std::vector<double>{2.5, 5, 5, 15, 15, 100}));
    EXPECT_EQ(t.data(4, 5), 0.2);  // value and chroma move one field down
    EXPECT_EQ(t.data(5, 5), 2);
}

TEST_F(MunsellNotationTest, NeighboursOnAPageByItsSortedChromas) {
    // One group: a page of chromas 8, 2, 6, 4 (stored unsorted) at hue 5 and
    // a page of one entry (chroma 2) at hue 15.
    Table t;
    t.data = Array2D<double>(6, 5);
    const double page[5][6] = {{50, 8, 0, 5, 5, 8}, {50, 2, 0, 5, 5, 2}, {50, 6, 0, 5, 5, 6}, {50, 4, 0, 5, 5, 4},
                               {51, 0, 2, 15, 5, 2}};
    for (std::size_t j = 0; j < 5; ++j)
        for (std::size_t i = 0; i < 6; ++i) t.data(i, j) = page[j][i];
    const struct {
        double C, lowChroma, highChroma;
    } cases[] = {{0, 0, 2}, {1, 0, 2}, {4, 4, 4}, {5, 4, 6}, {8, 8, 8}, {9, 6, 8}};
    for (const auto& c : cases) {
        Corners hvc{}, lab{};
        parseHVC(t, 3, 4, 0, 4, c.C, hvc, lab);
        EXPECT_EQ(hvc[2][0], c.lowChroma) << "target " << c.C;
        EXPECT_EQ(hvc[2][2], c.highChroma) << "target " << c.C;
        EXPECT_EQ(lab[1][0], c.lowChroma) << "a* follows the entry";
        // The one-entry page: its neutral point, then the entry, whatever the target.
        EXPECT_EQ(hvc[2][1], 0);
        EXPECT_EQ(lab[0][1], 51);
        EXPECT_EQ(lab[2][1], 0);
        EXPECT_EQ(hvc[2][3], 2);
        EXPECT_EQ(hvc[0][3], 15);
    }
    // A page outside the group keeps its columns; a walk stops at the group's bound.
    Corners hvc{}, lab{};
    hvc[2][1] = -7;
    parseHVC(t, 1, 5, 1, 3, 9, hvc, lab);
    EXPECT_EQ(hvc[2][1], -7);
    EXPECT_EQ(hvc[2][0], 0);  // the page from entry 1 only: its neutral point, then the entry
    EXPECT_EQ(hvc[2][2], 2);
}

TEST_F(MunsellNotationTest, OnePageOrEqualLightnessGiveFractionZeroNeverNaN) {
    // Every group holds the same two pages at L* 50: the value step divides
    // by zero L*; hue 5 pages at both ends give no hue step.
    std::vector<Row> rows;
    for (double V : kValues)
        for (double C : {2.0, 4.0}) {
            rows.push_back({50, C, 0, 5, 0, V, C});
            rows.push_back({50, 0, C, 5, 1, V, C});
        }
    const Table t = reorder(tableOf(rows));
    ASSERT_TRUE(t.usable()) << t.problem;
    for (double V : {0.1, 0.3, 4.5, 9.5}) {
        const Result r = toLab(t, 0, 5, V, 3, "1");
        ASSERT_TRUE(r.available);
        for (double x : r.lab) EXPECT_TRUE(std::isfinite(x)) << "V " << V;
        EXPECT_NEAR(r.lab[1], 3, 1e-12) << "the 5R page at chroma 3";
        EXPECT_NEAR(r.lab[2], 0, 1e-12);
    }
    // A table of one hue page per group: the hue fraction is 0, the lower page.
    Table single = t;
    for (std::size_t j = 0; j < single.data.cols(); ++j) single.data(3, j) = 5;
    const Result r = toLab(single, 0, 3, 4, 3, "1");
    for (double x : r.lab) EXPECT_TRUE(std::isfinite(x));
}

TEST_F(MunsellNotationTest, NeutralOfValueFiveUnderC) {
    const Table t = reorder(tableOf(twoPageRows()));
    EXPECT_NEAR(yOfValue(5), 19.2718, 5e-5);
    EXPECT_DOUBLE_EQ(yOfValue(10), 100);
    for (const auto& [family, C] : {std::pair{10, 8.0}, std::pair{3, 0.0}}) {
        const Result r = toLab(t, family, 5, 5, C, "1");
        EXPECT_TRUE(r.neutral);
        EXPECT_NEAR(r.xyz[1], 19.2718, 5e-5);
        EXPECT_NEAR(r.lab[0], 51.0, 0.05);
        EXPECT_NEAR(r.lab[1], 0, 1e-9);
        EXPECT_NEAR(r.lab[2], 0, 1e-9);
    }
    EXPECT_NEAR(toLab(t, 0, 5, 0, 6, "1").lab[0], 0, 1e-9);
    EXPECT_NEAR(toLab(t, 0, 5, 10, 6, "1").lab[0], 100, 1e-9);
}

}  // namespace
