// The TM-30 graphs' geometry with the worked values of their layouts: the
// Rf-Rg chart, the colour vector graphic, the fidelity bars, the a'b' plot,
// the 99-patch grid with its names and sample types, and the shift charts'
// spans.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/number_format.h"
#include "tools/cri/cri_tm30_geometry.h"

namespace {

using namespace TM30Plot;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(Tm30Geometry, RfRgChart) {
    const RfRgGeometry g;  // 179 × 258
    EXPECT_DOUBLE_EQ(g.sx(), 2.9);
    EXPECT_DOUBLE_EQ(g.sy(), 2.9);
    EXPECT_EQ(g.r40(), 116);
    const int ys[] = {211, 182, 153, 124, 95, 66, 37};
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(g.gridY(i), ys[i - 1]) << i;
    const int xs[] = {24, 53, 82, 111, 140, 169};
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(g.gridX(i), xs[i]) << i;
    EXPECT_EQ(g.messageY(), 127);
    EXPECT_EQ(g.dot(100, 100), (Point{169, 124}));
    EXPECT_EQ(g.dot(50, 100), (Point{24, 124}));
    EXPECT_EQ(g.dot(80, 60)->y, 240);
    EXPECT_EQ(g.dot(80, 140)->y, 8);
    using M = RfRgGeometry::Mark;
    const struct {
        double rf, rg;
        M mark;
    } cases[] = {{0, 0, M::None},       {0, 100, M::OutOfRange},   {49.9, 100, M::OutOfRange}, {50, 100, M::Dot},
                 {80, 60, M::Dot},      {80, 140, M::Dot},         {80, 59.9, M::OutOfRange},  {80, 140.1, M::OutOfRange},
                 {kNaN, 100, M::OutOfRange}, {100, 100, M::Dot}};
    for (const auto& c : cases) EXPECT_EQ(RfRgGeometry::mark(c.rf, c.rg), c.mark) << c.rf << " " << c.rg;
}

TEST(Tm30Geometry, ColourVectorGraphic) {
    const CVGGeometry g;  // 235 × 235
    EXPECT_EQ(g.circleVertex(0), (Point{195, 117}));
    EXPECT_EQ(g.circleVertex(15), (Point{117, 39}));
    EXPECT_EQ(g.circleVertex(30), (Point{39, 116}));
    EXPECT_EQ(g.circleVertex(45), (Point{116, 195}));
    EXPECT_EQ(g.circleVertex(60), g.circleVertex(0));
    const int lines[] = {39, 78, 117, 156, 195};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(g.gridX(i), lines[i - 1]);
        EXPECT_EQ(g.gridY(i), lines[5 - i]);
    }
    EXPECT_EQ(g.map(0, 0), (Point{117, 117}));
    EXPECT_FALSE(g.map(kNaN, 0));
    // Tail and tip on one pixel: no head, even for different data points.
    EXPECT_EQ(g.map(0.5, 0), g.map(0, 0));
    EXPECT_FALSE(g.arrowHead({117, 117}, {117, 117}));
    // A head 3.12 pixels long and wide at its base.
    const auto h = g.arrowHead({117, 117}, {195, 117});
    ASSERT_TRUE(h);
    EXPECT_NEAR(h->x1, 195 - 3.12, 1e-9);
    EXPECT_NEAR(h->x2, 195 - 3.12, 1e-9);
    EXPECT_NEAR(h->y1, 117 - 1.56, 1e-9);
    EXPECT_NEAR(h->y2, 117 + 1.56, 1e-9);
}

TEST(Tm30Geometry, FidelityBySampleSlotsAndBars) {
    const SampleBarGeometry g;  // 948 × 268
    EXPECT_DOUBLE_EQ(g.b(), 2.0);
    EXPECT_EQ(g.baseline(), 229);
    EXPECT_EQ(g.right(), 940);
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(g.gridY(i), 229 - 20 * i);
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(g.labelBaseline(i), 33 + 20 * i);
    EXPECT_EQ(SampleBarGeometry::slotX(99), 913);
    EXPECT_EQ(SampleBarGeometry::barX(0), 24);
    EXPECT_EQ(SampleBarGeometry::barX(98), 906);
    EXPECT_EQ(g.barHeight(100), 200);
    EXPECT_EQ(g.barHeight(50), 100);
    EXPECT_EQ(g.barHeight(0.2), 0);
    EXPECT_FALSE(g.barHeight(kNaN));
}

TEST(Tm30Geometry, AbPlotMappingTruncates) {
    const CRIPlot::PlotMapping m = tm30JabMapping(181, 201);
    EXPECT_DOUBLE_EQ(m.sx, 8.0 / 3);
    EXPECT_EQ(m.map(0, 0), (Point{90, 90}));
    EXPECT_EQ(m.map(30, 30), (Point{170, 10}));
    EXPECT_EQ(m.map(-30, -30), (Point{10, 170}));
    EXPECT_EQ(m.map(30, -30), (Point{170, 170}));
    EXPECT_EQ(m.map(0.3, 0)->x, 90);
    EXPECT_EQ(m.map(-0.3, 0)->x, 89);
    EXPECT_EQ(m.map(-34, 0)->x, 0);  // −0.67 truncates toward zero
}

TEST(Tm30Geometry, PatchGridNamesAndTypes) {
    EXPECT_EQ(PatchGrid::origin(0), (Point{30, 20}));
    EXPECT_EQ(PatchGrid::origin(19), (Point{809, 20}));
    EXPECT_EQ(PatchGrid::origin(20), (Point{30, 118}));
    EXPECT_EQ(PatchGrid::origin(80), (Point{30, 412}));
    EXPECT_EQ(PatchGrid::origin(98), (Point{768, 412}));
    // Edges excluded, last column and row included, gaps and the empty place miss.
    const struct {
        int x, y;
        std::optional<int> s;
    } clicks[] = {{30, 50, std::nullopt}, {31, 50, 0},  {67, 50, 0},           {68, 50, std::nullopt},
                  {40, 20, std::nullopt}, {40, 86, 0},  {40, 87, std::nullopt}, {70, 50, std::nullopt},
                  {10, 50, std::nullopt}, {420, 150, 29}, {800, 470, 98},      {820, 450, std::nullopt},
                  {40, 480, std::nullopt}, {848, 50, std::nullopt}};
    for (const auto& c : clicks) EXPECT_EQ(PatchGrid::hit(c.x, c.y), c.s) << c.x << "," << c.y;
    EXPECT_EQ(sampleName(0), "CES01");
    EXPECT_EQ(sampleName(8), "CES09");
    EXPECT_EQ(sampleName(9), "CES10");
    EXPECT_EQ(sampleName(98), "CES99");
    const std::string printed =
        "CCAADCEDFGCAFEBCCBEF" "DDGEACAGCADCDGGAAAFF" "CFCFGECDDFFFEFGGCDEG" "FCFEFEEFFFFFFCFFAFCG" "ACCFACFFAEAADCAAFCE";
    const auto& types = TM3015_SampleTypes();
    EXPECT_EQ(std::string(types.begin(), types.end()), printed);
    EXPECT_FALSE(whiteMarks(18.4));
    EXPECT_TRUE(whiteMarks(18.39));
    EXPECT_TRUE(whiteMarks(0));
    // The ΔE' texts of the patches.
    EXPECT_EQ(Text::formatMask(12.34, "#.0", '.'), "12.3");
    EXPECT_EQ(Text::formatMask(0.06, "#.0", '.'), ".1");
    EXPECT_EQ(Text::formatMask(0, "#.0", '.'), ".0");
}

std::array<double, 16> bins(double largest) {
    std::array<double, 16> v{};
    v[3] = -largest;
    v[7] = kNaN;
    return v;
}

TEST(Tm30Geometry, ShiftChartSpans) {
    const struct {
        int p;
        double largest, half;
    } chroma[] = {{0, 75, 40}, {12, 75, 12}, {60, 1, 60}, {100, 4.4, 4}, {100, 4.6, 8}, {100, 20.4, 20},
                  {100, 20.6, 40}, {100, 40.6, 60}, {100, 75, 60}, {7, 12.6, 16}, {100, 0, 4}};
    for (const auto& c : chroma) EXPECT_EQ(chromaHalfSpan(c.p, bins(c.largest)), c.half) << c.p << " " << c.largest;
    const struct {
        int p;
        double largest, half;
    } hue[] = {{0, 3, 0.8}, {8, 3, 0.8}, {4, 3, 0.4}, {16, 0, 1.6}, {100, 0.44, 0.4},
               {100, 0.46, 0.8}, {100, 0.86, 1.2}, {100, 1.26, 1.6}, {5, 3, 1.6}};
    for (const auto& c : hue) EXPECT_DOUBLE_EQ(hueHalfSpan(c.p, bins(c.largest)), c.half) << c.p << " " << c.largest;
}

TEST(Tm30Geometry, ShiftChartLevelsAndBars) {
    const ShiftChartGeometry g{237, 258, 40};
    EXPECT_EQ(g.levelY(0), 29);
    EXPECT_EQ(g.zeroY(), 129);
    EXPECT_EQ(g.levelY(8), 229);
    EXPECT_EQ(g.levelValue(0), 40);
    EXPECT_EQ(g.levelValue(8), -40);
    EXPECT_EQ(g.bar(10)->top, 104);
    EXPECT_EQ(g.bar(10)->count, 25);
    EXPECT_EQ(g.bar(-10)->top, 130);
    EXPECT_EQ(g.bar(-10)->count, 25);
    EXPECT_EQ(g.bar(0)->count, 0);
    EXPECT_FALSE(g.bar(kNaN));
    // Beyond the span: not clamped.
    EXPECT_EQ(g.bar(60)->top, 129 - 150);
}

}  // namespace
