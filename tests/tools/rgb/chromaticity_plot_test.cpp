// The chromaticity-plot painter on a bare picture with the screen scale:
// pixel probes at the places the diagram's positions give, and the page
// scale's geometry.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "state/GlobalVariables.h"
#include "tools/rgb/chromaticity_plot.h"

namespace GV = GlobalVariables;
using namespace ChromaticityPlot;

namespace {

const QColor kWhite(255, 255, 255), kBlack(0, 0, 0), kRed(255, 0, 0), kAxis(0, 0, 0xFD);
const QColor kSide1(0x67, 0xFF, 0x47), kSide2(0xFA, 0x91, 0x00);

// Keeps the module tables the plot reads and gives them back afterwards.
class Plot : public ::testing::Test {
protected:
    decltype(GV::primaries) primaries = GV::primaries;
    decltype(GV::illuminant) illuminant = GV::illuminant;
    decltype(GV::CIEdata) cie = GV::CIEdata;
    decltype(GV::Macbeth) macbeth = GV::Macbeth;
    decltype(GV::drawdata) drawdata = GV::drawdata;
    std::vector<double> planckX = GV::PlanckX, planckY = GV::PlanckY;
    GV::Integer mode1 = GV::space1mode, mode2 = GV::space2mode, overlay = GV::graphicData, dim = GV::DIMmode;
    GV::Integer spaceID = GV::spaceID, illuminantID = GV::illuminantID;
    GV::Integer deck1 = GV::Deck1illuminant, deck2 = GV::Deck2illuminant;
    GV::Integer space1 = GV::space1ID, space2 = GV::space2ID;
    std::string name22 = GV::spaceIDStr[22];

    QImage pict{316, 355, QImage::Format_RGB32};
    Scale s = screenScale();

    void SetUp() override {
        pict.fill(Qt::white);
        GV::space1mode = GV::space2mode = 0;
        GV::graphicData = 0;
        GV::DIMmode = 0;
        GV::fontGrAxis = GV::fontGrScale = GV::fontGrLegend = GV::fontGrSmText = "Arial";
        GV::FS_GrAxis = 12, GV::FS_GrScale = 11, GV::FS_GrLegend = 12, GV::FS_GrSmText = 9;
        // An sRGB-like space in row 22 with the white (0.3127, 0.3290) in row 3.
        GV::primaries[22] = {{{0.64f, 0.33f, 0.03f}, {0.30f, 0.60f, 0.10f}, {0.15f, 0.06f, 0.79f}}};
        GV::illuminant[3] = {0.3127, 0.3290, 1 - 0.3127 - 0.3290};
        GV::illuminant[2] = {0.3457, 0.3585, 1 - 0.3457 - 0.3585};
        for (int k = 1; k <= 2; ++k) GV::drawdata[k] = {22, 3, 0, 0.3127f, 0.3290f, 0, 0, 0};
    }
    void TearDown() override {
        GV::primaries = primaries, GV::illuminant = illuminant, GV::CIEdata = cie, GV::Macbeth = macbeth;
        GV::drawdata = drawdata, GV::PlanckX = planckX, GV::PlanckY = planckY;
        GV::space1mode = mode1, GV::space2mode = mode2, GV::graphicData = overlay, GV::DIMmode = dim;
        GV::spaceID = spaceID, GV::illuminantID = illuminantID;
        GV::Deck1illuminant = deck1, GV::Deck2illuminant = deck2;
        GV::space1ID = space1, GV::space2ID = space2, GV::spaceIDStr[22] = name22;
    }
    template <class F>
    void draw(F&& f) {
        QPainter g(&pict);
        f(g);
    }
    QColor at(int x, int y) const { return pict.pixelColor(x, y); }
    bool holds(QRect r, const QColor& c) const {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (pict.pixelColor(x, y) == c) return true;
        return false;
    }
};

TEST_F(Plot, AxesTicksAndNamesStandAtTheScreenPositions) {
    draw([&](QPainter& g) { drawAxes(g, s); });
    EXPECT_EQ(at(32, 324), kAxis) << "origin";
    EXPECT_EQ(at(302, 324), kAxis) << "end of the x axis";
    EXPECT_EQ(at(32, 18), kAxis) << "end of the y axis";
    EXPECT_EQ(at(50, 329), kAxis) << "first minor x tick, 5 long";
    EXPECT_EQ(at(50, 330), kWhite);
    EXPECT_EQ(at(68, 332), kAxis) << "first major x tick, 8 long";
    EXPECT_EQ(at(27, 306), kAxis) << "first minor y tick";
    EXPECT_EQ(at(24, 288), kAxis) << "first major y tick";
    EXPECT_EQ(at(32, 327), kWhite) << "no tick at the origin";
    EXPECT_TRUE(holds(QRect(300, 333, 8, 10), kAxis)) << "\"x\" on (300, 342)";
    EXPECT_TRUE(holds(QRect(15, 11, 8, 10), kAxis)) << "\"y\" on (15, 20)";
    EXPECT_TRUE(holds(QRect(25, 336, 12, 10), kAxis)) << "label .0 on baseline 345";
    EXPECT_TRUE(holds(QRect(5, 31, 14, 10), kAxis)) << "label .8 on baseline 40";
    EXPECT_FALSE(holds(QRect(150, 100, 100, 100), kAxis)) << "nothing inside the plot";
}

TEST_F(Plot, LocusRunsFromItsFirstToItsLastVertexAndCloses) {
    GV::CIEdata[0][0] = 0.1741f, GV::CIEdata[1][0] = 0.0050f;
    GV::CIEdata[0][44] = 0.7347f, GV::CIEdata[1][44] = 0.2653f;
    draw([&](QPainter& g) { drawHorseshoe(g, s); });
    EXPECT_EQ(at(94, 322), kBlack);
    EXPECT_EQ(at(296, 228), kBlack);
    EXPECT_EQ(at(195, 275), kBlack) << "line of purples";
}

TEST_F(Plot, MappingRoundsHalvesAwayAndInvertsOnScreen) {
    EXPECT_EQ(px(s, 0.64f), 262);
    EXPECT_EQ(py(s, 0.33f), 205);
    EXPECT_EQ(px(s, 0.30f), 140);
    EXPECT_EQ(py(s, 0.60f), 108);
    EXPECT_EQ(px(s, 0.15f), 86);
    EXPECT_EQ(py(s, 0.06f), 302);
    EXPECT_EQ(pxD(s, 0.3127), 145);
    EXPECT_EQ(pyD(s, 0.3290), 206);
    EXPECT_EQ(pxD(s, -0.5 / 360), 31) << "-0.5 px rounds away from zero";
    EXPECT_DOUBLE_EQ(xAt(s, 33), 1.0 / 360);
    EXPECT_DOUBLE_EQ(yAt(s, 323), 1.0 / 360);
    EXPECT_DOUBLE_EQ(xAt(s, 0), -32.0 / 360);
}

TEST_F(Plot, GamutTriangleMarkersAndWhiteOfASpaceSide) {
    GV::space2mode = 1;
    GV::Deck2illuminant = 2;
    draw([&](QPainter& g) { drawSpace(g, s); });
    for (QPoint p : {QPoint(262, 205), QPoint(140, 108), QPoint(86, 302)}) EXPECT_EQ(at(p.x(), p.y()), kSide1) << p.x();
    EXPECT_EQ(at(201, 156), kBlack) << "red-green edge";
    EXPECT_EQ(at(145, 202), kSide1) << "white marker above the colour square";
    EXPECT_EQ(at(156, 195), kSide2) << "deck white D50, a single marker";
    EXPECT_EQ(GV::spaceID, 22);
    EXPECT_EQ(GV::illuminantID, 3);
}

TEST_F(Plot, SmallSide2MarkersSitInsideSide1Markers) {
    draw([&](QPainter& g) { drawSpace(g, s); });
    EXPECT_EQ(at(262, 205), kSide2);
    EXPECT_EQ(at(262 - 4, 205), kSide1);
}

// Each colour and what marks it: the square's pixel column and row, an
// arrow pixel (or none) and the circle's centre (or none).
struct EdgeCase {
    float x, y;
    int P, Q;
    QPoint arrow, circle;
};

TEST_F(Plot, EdgeArrowsPointToColoursOffTheCanvas) {
    const EdgeCase cases[] = {
        {0.8f, 0.3f, 320, 216, {308, 216}, {300, 216}},     // right edge
        {-0.1f, 0.3f, -4, 216, {6, 216}, {16, 216}},        // left edge
        {0.3f, -0.1f, 140, 360, {140, 347}, {140, 339}},    // bottom edge
        {-0.2f, -0.1f, -40, 360, {2, 352}, {11, 344}},      // bottom-left corner
        {0.95f, 0.95f, 374, -18, {313, 2}, {305, 11}},      // top-right corner
        {-0.1f, 0.95f, -4, -18, {2, 2}, {11, 11}},          // top-left corner
        {0.95f, -0.1f, 374, 360, {313, 352}, {305, 344}},   // bottom-right corner
        {0.3f, 0.95f, 140, -18, {140, 6}, {140, 16}},       // top edge
        {-0.05f, 0.3f, 14, 216, {-1, -1}, {-1, -1}},        // in the margin: no arrow
        {283.0f / 360, 0.3f, 315, 216, {-1, -1}, {-1, -1}}, // between W - 2 and W: no arrow
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.P);
        pict.fill(Qt::white);
        GV::drawdata[1][3] = c.x, GV::drawdata[1][4] = c.y;
        GV::drawdata[2][3] = 0.3f, GV::drawdata[2][4] = 0.3f;
        GV::space1mode = GV::space2mode = 1;  // decks: no triangles in the way
        GV::Deck1illuminant = GV::Deck2illuminant = 2;
        draw([&](QPainter& g) { drawSpace(g, s); });
        EXPECT_EQ(GV::drawdata[1][5], float(c.P));
        EXPECT_EQ(GV::drawdata[1][6], float(c.Q));
        if (c.arrow.x() >= 0) {
            EXPECT_EQ(at(c.arrow.x(), c.arrow.y()), kRed);
            EXPECT_EQ(at(c.circle.x(), c.circle.y()), kSide1);
        } else {
            EXPECT_FALSE(holds(QRect(0, 0, 316, 355), kRed));
        }
        if (c.P >= 0 && c.P < 316 && c.Q >= 0 && c.Q < 355) EXPECT_EQ(at(c.P, c.Q), kSide1) << "square";
    }
}

TEST_F(Plot, OverlaysAreDrawnInTheirOrder) {
    GV::Macbeth[1][0][18] = 0.3457f, GV::Macbeth[1][1][18] = 0.3585f;
    for (int p = 0; p < 18; ++p) GV::Macbeth[1][0][p] = 0.5f, GV::Macbeth[1][1][p] = 0.4f;
    GV::graphicData = 2;
    GV::space1mode = GV::space2mode = 1;
    GV::Deck1illuminant = GV::Deck2illuminant = 3;
    GV::drawdata[1][3] = 0.5f, GV::drawdata[1][4] = 0.4f;
    draw([&](QPainter& g) { drawSpace(g, s); });
    EXPECT_EQ(at(212, 180), kRed) << "dot over the side-1 square";
    EXPECT_EQ(at(152, 195), kRed) << "cross, 4 to the left";
    EXPECT_EQ(at(160, 195), kRed) << "cross, 4 to the right";
    EXPECT_EQ(at(156, 191), kRed) << "cross, 4 up";
    EXPECT_EQ(at(161, 195), kWhite);

    pict.fill(Qt::white);
    GV::graphicData = 12;
    GV::PlanckX = {0.6527, 0.2526};
    GV::PlanckY = {0.3446, 0.2523};
    draw([&](QPainter& g) { drawSpace(g, s); });
    EXPECT_EQ(at(int(pxD(s, 0.6527)) - 1, int(pyD(s, 0.3446)) - 1), kRed) << "Planckian point, one pixel up-left";
    EXPECT_EQ(at(int(pxD(s, 0.6527)), int(pyD(s, 0.3446))), kWhite);
}

TEST_F(Plot, TheLocusOutlineIsPartOfThePlotOnlyWhenDimmed) {
    GV::CIEdata[0][0] = 0.1741f, GV::CIEdata[1][0] = 0.0050f;
    draw([&](QPainter& g) { drawSpace(g, s); });
    EXPECT_EQ(at(94, 322), kWhite) << "the background picture shows it";
    GV::DIMmode = 1;
    draw([&](QPainter& g) { drawSpace(g, s); });
    EXPECT_EQ(at(94, 322), kBlack);
}

TEST_F(Plot, AnIndexOutsideItsTableSkipsOnlyThatItem) {
    GV::drawdata[1][0] = 30;  // no such space
    GV::drawdata[2][1] = 9;   // no such white
    GV::graphicData = 12;
    GV::PlanckX.clear();
    GV::PlanckY.clear();
    GV::spaceID = 5;
    draw([&](QPainter& g) { drawSpace(g, s); });
    EXPECT_EQ(at(145, 202), kSide1) << "side 1's white still drawn";
    EXPECT_EQ(at(262, 205), kSide2) << "side 2's gamut still drawn";
    EXPECT_EQ(at(256, 205), kWhite) << "no side-1 primary";
    EXPECT_EQ(GV::spaceID, 22) << "side 2's space";
}

TEST_F(Plot, LegendKeysLabelsAndOverlayKey) {
    GV::space1ID = GV::space2ID = 22;
    GV::spaceIDStr[22] = "sRGB";
    GV::graphicData = 12;
    draw([&](QPainter& g) { drawLegend(g, s, nullptr); });
    EXPECT_EQ(at(162, 18), kSide1);
    EXPECT_EQ(at(162, 43), kSide2);
    EXPECT_TRUE(holds(QRect(159, 67, 7, 2), kRed)) << "Planckian bar, 6 x 1";
    EXPECT_TRUE(holds(QRect(176, 14, 60, 10), kAxis)) << "side-1 label on baseline 23";
    EXPECT_TRUE(holds(QRect(176, 64, 60, 10), kAxis)) << "\"Planckian locus\" on baseline 73";
    EXPECT_TRUE(holds(QRect(217, 302, 60, 9), kAxis)) << "\"CIE 1931, 2 deg.\" from (216.95, 310.23)";

    pict.fill(Qt::white);
    GV::graphicData = 0;
    draw([&](QPainter& g) { drawLegend(g, s, nullptr); });
    EXPECT_FALSE(holds(QRect(150, 60, 150, 16), kAxis)) << "two rows only";
    EXPECT_FALSE(holds(QRect(150, 60, 20, 16), kRed));
}

// The page scale for a printable width of 2400 and a page 612 wide.
TEST_F(Plot, PageGeometryFollowsThePageWidth) {
    struct Row {
        double W;
        long long mode;
        double Dox, Doy, S, sbp, gr;
    };
    const Row rows[] = {
        {2400, 0, 120, 120, 2160, 90.63, 5.748},
        {2400, 1, 1200, 720, 1080, 45.31, 2.874},
        {612, 0, 30.6, 30.6, 550.8, 23.11, 1.4658},
        {612, 1, 306, 183.6, 275.4, 11.56, 0.7329},
        {2400, 2, 1200, 720, 1080, 45.31, 2.874},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.W + r.mode);
        const Scale p = printScale(r.W, 3 * r.W, r.mode, 286);
        EXPECT_TRUE(p.print);
        EXPECT_NEAR(p.Dox, r.Dox, 1e-3);
        EXPECT_NEAR(p.Doy, r.Doy, 1e-3);
        EXPECT_NEAR(p.sb, r.sbp, 0.01);
        EXPECT_NEAR(p.xpix + p.sb, r.S, 1e-2);
        EXPECT_EQ(p.xpix, p.ypix);
        EXPECT_NEAR(p.grScale, r.gr, 1e-3);
        EXPECT_EQ(p.xrange, 1.0f);
        EXPECT_EQ(p.pixpx, p.xpix);
    }
    // 612 wide: label size 16, axis-name size 17, ticks 7.33 and 11.73.
    const Scale p = printScale(612, 792, 0, 286);
    EXPECT_EQ(int(std::floor(11 * p.grScale)), 16);
    EXPECT_EQ(int(std::floor(12 * p.grScale)), 17);
    EXPECT_NEAR(5 * p.grScale, 7.33, 0.01);
}

TEST_F(Plot, ALandscapePageScalesTheFullBlockToItsHeight) {
    const Scale portrait = printScale(2400, 3150, 0, 286);
    EXPECT_FLOAT_EQ(portrait.Doy, 120);
    const Scale landscape = printScale(3150, 2400, 0, 286);
    EXPECT_LE(landscape.Doy + landscape.sb + landscape.ypix, 2400);
    EXPECT_FLOAT_EQ(landscape.Doy, 120);
    EXPECT_FLOAT_EQ(landscape.xpix + landscape.sb, 2160);
    const Scale half = printScale(3150, 2400, 1, 286);
    EXPECT_FLOAT_EQ(half.Dox, 1575) << "the half-size layout stays as specified";
}

TEST_F(Plot, PageDrawingScalesMarkersAndDrawsNoArrows) {
    QImage page(2400, 2400, QImage::Format_RGB32);
    page.fill(Qt::white);
    const Scale p = printScale(2400, 3200, 0, 286);
    GV::drawdata[1][3] = 1.02f, GV::drawdata[1][4] = 0.3f;  // beyond x = 1: drawn where it falls
    {
        QPainter g(&page);
        drawAxes(g, p);
        drawSpace(g, p);
    }
    const double X0 = p.Dox + p.sb, Y0 = p.Doy + p.ypix;
    EXPECT_EQ(page.pixelColor(int(X0), int(Y0)), kAxis);
    EXPECT_EQ(page.pixelColor(int(X0 + p.xpix), int(Y0)), kAxis) << "x axis to 1.0";
    // The side-1 white circle is 10 x GrScale (57) wide, side 2's colour
    // square on the same white 6 x GrScale (34).
    const int wx = int(pxD(p, 0.3127)), wy = int(pyD(p, 0.3290));
    EXPECT_EQ(page.pixelColor(wx + 10, wy), kSide2);
    EXPECT_EQ(page.pixelColor(wx + 24, wy), kSide1);
    const int cx = int(px(p, 1.02f)), cy = int(py(p, 0.3f));
    ASSERT_LT(cx, 2380);
    EXPECT_EQ(page.pixelColor(cx, cy), kSide1) << "square beyond the plot";
    bool red = false;
    for (int x = cx + 20; x < 2400 && !red; ++x) red = page.pixelColor(x, cy) == kRed;
    EXPECT_FALSE(red) << "no edge arrow on the page";
}

}  // namespace
