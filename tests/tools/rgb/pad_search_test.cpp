#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tools/rgb/pad_search.h"

using Colour::Triple;
using RgbPad::kNoChip;

namespace {

enum Cell { Centre, PlusSat, PlusLum, PlusHue, MinusSat, MinusLum, MinusHue };

struct PadRun {
    RgbPad::Search search;
    RgbPad::SortTable table{};
    RgbPad::Cells run(const Triple& ref, const std::vector<Triple>& chips, RgbPad::Settings s = {}) {
        return search.run(ref, chips.data(), chips.size(), s, table);
    }
};

Triple polar(double L, double C, double hDeg) {
    const double h = hDeg * 3.141592653589793 / 180;
    return {L, C * std::cos(h), C * std::sin(h)};
}

}  // namespace

TEST(PadSearch, RadiusGrowsShrinksAndExcludesItsOwnValue) {
    PadRun p;
    // One chip: the centre, no neighbour.
    RgbPad::Cells cells = p.run({50, 0, 0}, {{60, 5, 5}});
    EXPECT_EQ(cells, (RgbPad::Cells{0, kNoChip, kNoChip, kNoChip, kNoChip, kNoChip, kNoChip}));

    // Five chips: the target is five, the radius grows by 22 from 23.
    p.run({50, 0, 0}, {{60, 0, 0}, {80, 0, 0}, {50, 0, 0}, {0, 10, 0}, {50, 0, 85}});
    EXPECT_EQ(p.search.candidates(), 5);
    EXPECT_EQ(p.search.radius(), 89);

    // A chip at exactly the radius is not a candidate.
    p.run({50, 0, 0}, {{50, 0, 0}, {73, 0, 0}});
    EXPECT_EQ(p.search.radius(), 45);

    // More than 200 chips within 23: 19 and 15 still hold too many, 11 fits.
    std::vector<Triple> dense;
    for (int i = 0; i < 300; ++i) dense.push_back({50 + 0.07 * i, 0, 0});
    p.run({50, 0, 0}, dense);
    EXPECT_EQ(p.search.radius(), 11);
    EXPECT_EQ(p.search.candidates(), 158);
    EXPECT_EQ(p.table[0][157], 157);  // candidates in chip order
}

TEST(PadSearch, OscillatingRadiusTakesTheLargerOneAndTheNearest200) {
    // Ten chips inside 21 and 300 at ΔE 24: 23 holds too few and 25 too many,
    // so the radius would cycle for ever.
    std::vector<Triple> chips;
    for (int i = 1; i <= 10; ++i) chips.push_back({50.0 + i, 0, 0});
    for (int i = 0; i < 300; ++i) chips.push_back({74, 0, 0});
    PadRun p;
    const RgbPad::Cells cells = p.run({50, 0, 0}, chips);
    EXPECT_EQ(p.search.radius(), 25);
    EXPECT_EQ(p.search.candidates(), 200);
    EXPECT_EQ(p.table[0][199], 199);  // equal differences: the lower chip indices
    EXPECT_EQ(cells[Centre], 0);
}

TEST(PadSearch, NeighbourWindowsAreExclusive) {
    // The lightness pair around a neutral centre; the chroma chip ranks worst
    // and so starts both cells. 0.25 and 22 lie on the bounds; 15 lighter
    // fits, 25 lighter does not.
    RgbPad::Settings s;
    s.deltaPad = 0.25;
    s.deltaExtent = 22;
    const Triple start{50, 0, 20};
    PadRun p;
    RgbPad::Cells cells =
        p.run({50, 0, 0}, {{50, 0, 0}, {50.25, 0, 0}, {72, 0, 0}, {49.75, 0, 0}, {28, 0, 0}, start}, s);
    EXPECT_EQ(cells[PlusLum], kNoChip);
    EXPECT_EQ(cells[MinusLum], kNoChip);
    cells = p.run({50, 0, 0}, {{50, 0, 0}, {75, 0, 0}, {65, 0, 0}, {40, 0, 0}, start}, s);
    EXPECT_EQ(cells[PlusLum], 2);
    EXPECT_EQ(cells[MinusLum], 3);
    // Equal ranks never replace the start: all neutral, the centre starts
    // and leaves both cells empty.
    cells = p.run({50, 0, 0}, {{50, 0, 0}, {65, 0, 0}, {40, 0, 0}}, s);
    EXPECT_EQ(cells[PlusLum], kNoChip);
}

TEST(PadSearch, NeighboursKeepTheOtherAttributesOfTheReference) {
    // Around a chromatic centre: the chroma pair ranks by |dL|+|dH|, so the
    // nearer hue wins among the more saturated chips.
    PadRun p;
    const Triple ref = polar(50, 30, 120);
    const RgbPad::Cells cells =
        p.run(ref, {ref, polar(50, 40, 130), polar(50, 38, 121), polar(50, 20, 120), polar(60, 30, 120),
                    polar(50, 30, 135), polar(50, 30, 100)});
    EXPECT_EQ(cells[Centre], 0);
    EXPECT_EQ(cells[PlusSat], 2);
    EXPECT_EQ(cells[MinusSat], 3);
    EXPECT_EQ(cells[PlusLum], 4);
    EXPECT_EQ(cells[PlusHue], 5);
    EXPECT_EQ(cells[MinusHue], 6);
}

TEST(PadSearch, CentreHueDifferenceFoldsAcrossZero) {
    // The centre lies at hue 355 from a reference at 5 (stored 350, folded
    // -10); a chip at hue 10 (stored 5) is then 15 above it.
    PadRun p;
    const RgbPad::Cells cells =
        p.run(polar(50, 20, 5), {polar(50, 20, 355), polar(55, 20, 10), polar(70, 20, 5)});
    EXPECT_EQ(cells[Centre], 0);
    EXPECT_NEAR(p.table[4][0], 350, 1e-9);
    EXPECT_EQ(cells[PlusHue], 1);
}

TEST(PadSearch, IdenticalChipsCentreOnTheLowerIndexAndEmptyDeckHasNoChip) {
    PadRun p;
    EXPECT_EQ(p.run({40, 10, 10}, {{60, 0, 0}, {40, 10, 10}, {40, 10, 10}})[Centre], 1);
    const RgbPad::Cells none = p.run({40, 10, 10}, {});
    for (long c : none) EXPECT_EQ(c, kNoChip);
    EXPECT_EQ(p.search.candidates(), 0);
}

TEST(PadSearch, RanksWithTheChosenFormula) {
    // The same chips under ΔE*ab and CIEDE2000: a chroma step of a saturated
    // colour counts far less in CIEDE2000, so another chip becomes nearest.
    const Triple ref{50, 60, 0};
    const std::vector<Triple> chips{{50, 75, 0}, {57, 60, 0}};
    PadRun p;
    RgbPad::Settings s;
    s.formulaRow = 0;
    EXPECT_EQ(p.run(ref, chips, s)[Centre], 1);
    s.formulaRow = 12;
    EXPECT_EQ(p.run(ref, chips, s)[Centre], 0);
}
