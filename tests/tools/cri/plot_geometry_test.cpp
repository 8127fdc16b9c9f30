// The CRI graphs' geometry: the a*b* and a'b' mappings, the spectrum plot's
// mapping and range, the patch grid's hit areas and the bar chart's scale
// and rows, at the window's canvas sizes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "tools/cri/cri_plot_geometry.h"
#include "tools/cri/cri_processing.h"

namespace {

using namespace CRIPlot;

TEST(CriPlotGeometry, PlotMappings) {
    const PlotMapping lab = labMapping(181, 201);
    EXPECT_EQ(lab.map(0, 0), (Point{90, 110}));
    EXPECT_EQ(lab.map(-80, -80), (Point{10, 190}));
    EXPECT_EQ(lab.map(80, 100), (Point{170, 10}));
    EXPECT_EQ(lab.map(95, 0)->x, 185) << "not clipped to the plot";
    const PlotMapping jab = jabMapping(181, 181);
    EXPECT_EQ(jab.map(0, 0), (Point{90, 90}));
    EXPECT_EQ(jab.map(10, -10), (Point{103, 103}));
    EXPECT_EQ(jab.map(-60, 60), (Point{10, 10}));
    EXPECT_FALSE(lab.map(std::nan(""), 0));
    EXPECT_FALSE(jab.map(0, INFINITY));
    const PlotMapping big = labMapping(341, 381);
    EXPECT_EQ(big.map(0, 0), (Point{170, 210}));
}

TEST(CriPlotGeometry, SpectrumMappingAndRange) {
    const SpectrumMapping m{321, 125, 2.0};
    EXPECT_EQ(m.baseline(), 110);
    EXPECT_EQ(m.x(0), 24);
    EXPECT_EQ(m.x(1), 28);
    EXPECT_EQ(m.x(70), 304);
    EXPECT_EQ(m.y(2.0), 0);
    EXPECT_EQ(m.y(0.0), 110);
    EXPECT_EQ(m.yUnit(1.0), 0) << "a reflectance spans the plot whatever the range";
    EXPECT_EQ(m.yUnit(0.5), 55);
    EXPECT_GT(*m.y(-0.1), 110) << "negative values fall into the label band";
    EXPECT_EQ((SpectrumMapping{401, 125, 1}.x(0)), 30);

    std::array<double, 71> ref{}, test{};
    EXPECT_EQ(input_Yrange(ref, test), 1) << "all zero";
    ref[10] = 3;
    test[20] = 5;
    EXPECT_EQ(input_Yrange(ref, test), 5);
    test.fill(-4);
    EXPECT_EQ(input_Yrange(ref, test), 3) << "negatives never lower it below 0";
}

TEST(CriPlotGeometry, PatchHitAreas) {
    struct Case {
        const PatchGrid* grid;
        int x, y;
        std::optional<int> sample;  // 0-based
    };
    const Case cases[] = {
        {&kCRIPatches, 31, 21, 0},   {&kCRIPatches, 74, 110, 0},  {&kCRIPatches, 30, 50, {}},
        {&kCRIPatches, 75, 50, {}},  {&kCRIPatches, 31, 20, {}},  {&kCRIPatches, 31, 111, {}},
        {&kCRIPatches, 79, 150, 9},  {&kCRIPatches, 31, 147, 8},  {&kCRIPatches, 300, 200, 13},
        {&kCRIPatches, 319, 200, {}}, {&kCRIPatches, 50, 128, {}},
        {&kCQSPatches, 319, 200, 14}, {&kCQSPatches, 367, 50, 7},
        {&kCRI2012Patches, 367, 50, 8}, {&kCRI2012Patches, 325, 200, 16}, {&kCRI2012Patches, 69, 50, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.grid->hit(c.x, c.y), c.sample) << c.x << ", " << c.y;
    // Drawing and hit-testing share the grid: a column's inside is hit.
    for (const PatchGrid* g : {&kCRIPatches, &kCQSPatches, &kCRI2012Patches})
        for (int s = 0; s < g->samples; ++s) {
            const Point o = g->origin(s);
            EXPECT_EQ(g->hit(o.x + 1, o.y + 1), s);
            EXPECT_EQ(g->hit(o.x + g->width - 1, o.y + PatchGrid::kFrame - 1), s);
        }
    EXPECT_EQ(kCRIPatches.columns(), 15);
    EXPECT_EQ(kCQSPatches.columns(), 15);
    EXPECT_EQ(kCRI2012Patches.columns(), 17);
    EXPECT_EQ(kCRIPatches.origin(14), (Point{318, 146})) << "the source column";
}

TEST(CriPlotGeometry, BarChartScalesAndRows) {
    struct Case {
        double lowest;
        double span;
        int step, lines;
        int zero;
    };
    const Case cases[] = {
        {10, 100, 10, 11, 229},
        {-20, 120, 10, 13, 196},
        {-50, 160, 20, 9, 154},
        {-500, 600, 50, 13, 229 - 167},
        {-1150, 1300, 100, 14, 229 - 185},
    };
    for (const Case& c : cases) {
        GlobalVariables::CIE13Indices ri{};
        ri.fill(90);
        ri[3] = c.lowest;
        BarScale s;
        s.span = CRIProcessing::input_CRIrange(ri, s.step, s.lines);
        EXPECT_EQ(s.span, c.span) << c.lowest;
        EXPECT_EQ(s.step, c.step) << c.lowest;
        EXPECT_EQ(s.lines, c.lines) << c.lowest;
        const BarChartGeometry geo{237, 258, s};
        EXPECT_EQ(geo.zeroY(), c.zero) << c.lowest;
        EXPECT_EQ(geo.lineY(0), 229);
        EXPECT_EQ(geo.lineY(s.lines - 1), 29);
        EXPECT_EQ(geo.labelValue(0), 100);
        EXPECT_EQ(geo.labelValue(s.lines - 1), int(100 - s.span));
    }
    const BarChartGeometry plain{237, 258, {}};
    EXPECT_EQ(plain.right(), 233);
    EXPECT_EQ(plain.bottom(), 229);
    EXPECT_EQ(plain.k(), 2);
    EXPECT_EQ(*plain.barHeight(82.4), 165);
    EXPECT_EQ(plain.barRows(165).top, 64) << "Ra 82.4 fills rows 64-228";
    EXPECT_EQ(plain.barRows(165).count, 165);
    EXPECT_EQ(plain.barRows(0).count, 0);
    EXPECT_FALSE(plain.barHeight(std::nan("")));
    for (int j = 0; j < 11; ++j) EXPECT_EQ(plain.labelBaseline(j), 33 + 20 * j);

    const BarChartGeometry minus20{237, 258, {120, 10, 13}};
    const auto rows = minus20.barRows(*minus20.barHeight(-20));
    EXPECT_EQ(rows.top, 197);
    EXPECT_EQ(rows.top + rows.count - 1, 229);
    const BarChartGeometry minus50{237, 258, {160, 20, 9}};
    const auto rows48 = minus50.barRows(*minus50.barHeight(-48));
    EXPECT_EQ(rows48.top, 155);
    EXPECT_EQ(rows48.top + rows48.count - 1, 214);

    struct Shift {
        int value, shift;
    };
    for (const Shift s : {Shift{100, 10}, {90, 5}, {80, 8}, {0, 0}, {-10, 8}, {-100, 13}, {-1200, 13}})
        EXPECT_EQ(BarChartGeometry::labelShift(s.value), s.shift) << s.value;
}

}  // namespace
