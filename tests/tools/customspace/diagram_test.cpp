// The two diagrams of the dialog: pixel probes at the places the mapping
// gives, the legend rows and overlays, and the tone curves' values.
#include <QImage>
#include <cmath>

#include "dialog_fixture.h"

using namespace CustomSpace;
namespace GV = GlobalVariables;

namespace {

const QColor kBlack(0, 0, 0), kRed(255, 0, 0), kGrey(0xC0, 0xC0, 0xC0), kOrange(0xFA, 0x91, 0x00);

class Diagram : public CustomSpaceTest::DialogFixture {
protected:
    GV::Integer overlay = GV::graphicData;
    std::string fonts[4] = {GV::fontGrAxis, GV::fontGrScale, GV::fontGrLegend, GV::fontGrSmText};
    GV::Integer sizes[4] = {GV::FS_GrAxis, GV::FS_GrScale, GV::FS_GrLegend, GV::FS_GrSmText};
    void SetUp() override {
        DialogFixture::SetUp();
        Loaders::loadCIE1931();
        Loaders::loadMiscData();
        GV::graphicData = 0;
        // The graph fonts as the program starts with them.
        GV::fontGrAxis = GV::fontGrScale = GV::fontGrLegend = GV::fontGrSmText = "Arial";
        GV::FS_GrAxis = 12, GV::FS_GrScale = 11, GV::FS_GrLegend = 12, GV::FS_GrSmText = 9;
    }
    void TearDown() override {
        GV::graphicData = overlay;
        GV::fontGrAxis = fonts[0], GV::fontGrScale = fonts[1], GV::fontGrLegend = fonts[2], GV::fontGrSmText = fonts[3];
        GV::FS_GrAxis = sizes[0], GV::FS_GrScale = sizes[1], GV::FS_GrLegend = sizes[2], GV::FS_GrSmText = sizes[3];
        DialogFixture::TearDown();
    }
    static const QImage& cie(SpaceDefine& d) {
        d.drawCIEaxes();
        d.drawCIElegend();
        d.drawCIE();
        return d.CIEpict;
    }
    static const QImage& gamma(SpaceDefine& d) {
        d.drawGammaAxes();
        d.drawGammaLegend();
        d.drawGamma();
        return d.GammaPict;
    }
    static bool holds(const QImage& p, QRect r, const QColor& c) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (p.pixelColor(x, y) == c) return true;
        return false;
    }
    static QRect around(QPointF c, int half) {
        return {int(std::lround(c.x())) - half, int(std::lround(c.y())) - half, 2 * half + 1, 2 * half + 1};
    }
};

TEST_F(Diagram, ChromaticitiesMapToTheDialogsPixels) {
    SpaceDefine& d = open();
    const struct {
        double x, y;
        QPointF at;
    } cases[] = {
        {0.64, 0.33, {205, 191}}, {0.30, 0.60, {113, 118}}, {0.15, 0.06, {73, 264}},  // 40.5 goes to 41
        {0.3127, 0.3290, {116, 191}}, {0, 0, {32, 280}}, {1, 1, {302, 10}},
    };
    for (const auto& c : cases) EXPECT_EQ(d.ciePoint(c.x, c.y), c.at) << c.x << ", " << c.y;

    // The locus is truncated: (0.1741, 0.005) lies at row 278, not 279.
    bool found = false;
    for (int i = 0; i <= 44; ++i)
        found = found || (std::abs(GV::CIEdata[0][i] - 0.1741f) < 1e-4f && std::abs(GV::CIEdata[1][i] - 0.005f) < 1e-4f);
    ASSERT_TRUE(found);
    EXPECT_EQ(cie(d).pixelColor(79, 278), kBlack);
}

TEST_F(Diagram, TemplateAndCurrentSpaceMarkersAndLegend) {
    SpaceDefine& d = open();  // Adobe primaries, D50 white
    d.TemplateSel->setListIndex(d.TemplateSel->findText("sRGB"));
    const QImage& p = cie(d);
    // sRGB green and D65 in grey markers; the Adobe red (same as sRGB's) in orange over grey.
    EXPECT_EQ(p.pixelColor(113, 118), kGrey);
    EXPECT_EQ(p.pixelColor(116, 191), kGrey);
    EXPECT_EQ(p.pixelColor(205, 191), kOrange);
    EXPECT_TRUE(holds(p, QRect(201, 187, 9, 9), kGrey));
    EXPECT_EQ(p.pixelColor(d.ciePoint(0.21, 0.71).toPoint()), kOrange);
    EXPECT_EQ(p.pixelColor(d.ciePoint(0.34567, 0.35849).toPoint()), kOrange);
    EXPECT_EQ(p.pixelColor(154, 17), kGrey) << "template legend mark";
    EXPECT_EQ(p.pixelColor(154, 42), kOrange) << "current-space legend mark";

    // Axis titles, the caption and the standing note in the axis colour.
    const QColor kAxis(0, 0, 0xFD);
    EXPECT_TRUE(holds(p, QRect(286, 288, 8, 11), kAxis)) << "x";
    EXPECT_TRUE(holds(p, QRect(15, 16, 8, 11), kAxis)) << "y";
    EXPECT_TRUE(holds(p, QRect(226, 164, 60, 9), kAxis)) << "CIE 1931, 2 deg.";
    EXPECT_TRUE(holds(p, QRect(32, 318, 200, 9), kAxis)) << "the note";
    EXPECT_TRUE(holds(p, QRect(167, 12, 40, 11), kAxis)) << "Template";

    d.TemplateSel->setListIndex(25);  // "(none)"
    const QImage& q = cie(d);
    EXPECT_FALSE(holds(q, QRect(167, 12, 40, 11), kAxis)) << "no Template entry";
    EXPECT_FALSE(holds(q, QRect(0, 0, q.width(), q.height()), kGrey));
    EXPECT_EQ(q.pixelColor(154, 42), kOrange) << "current space keeps its row";
}

TEST_F(Diagram, Overlays) {
    SpaceDefine& d = open();
    d.TemplateSel->setListIndex(25);

    GV::graphicData = 0;
    EXPECT_FALSE(holds(cie(d), QRect(0, 0, 314, 347), kRed));

    GV::graphicData = 12;  // the Planckian locus, one pixel up and left
    const QImage& planck = cie(d);
    EXPECT_EQ(planck.pixelColor(154, 67), kRed) << "6 x 1 legend mark";
    const std::size_t mid = GV::PlanckX.size() / 2;
    EXPECT_EQ(planck.pixelColor((d.ciePoint(GV::PlanckX[mid], GV::PlanckY[mid]) - QPointF(1, 1)).toPoint()), kRed);

    GV::graphicData = 2;  // ColorChecker under D50: dots and the neutral's cross
    const QImage& chart = cie(d);
    const auto s = d.cieScale();
    const QPointF n(ChromaticityPlot::px(s, GV::Macbeth[1][0][18]), ChromaticityPlot::py(s, GV::Macbeth[1][1][18]));
    for (QPointF arm : {QPointF(-4, 0), QPointF(4, 0), QPointF(0, -4), QPointF(0, 4)})
        EXPECT_EQ(chart.pixelColor((n + arm).toPoint()), kRed);
    EXPECT_EQ(chart.pixelColor(154, 67), kRed);

    GV::graphicData = 5;  // CMYK set 1: red corner dots
    const QImage& cmyk = cie(d);
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(cmyk.pixelColor(int(ChromaticityPlot::px(s, GV::CMYKdata[0][j][1])),
                                  int(ChromaticityPlot::py(s, GV::CMYKdata[1][j][1]))),
                  kRed);
}

TEST_F(Diagram, ToneCurveMappingAndValues) {
    SpaceDefine& d = open();
    EXPECT_NEAR(d.gammaY(0), 171, 1e-4);  // the scale is single precision
    EXPECT_NEAR(d.gammaY(250), 10, 1e-4);
    EXPECT_NEAR(d.gammaY(255), 6.78, 0.01);
    EXPECT_DOUBLE_EQ(d.gammaX(0), 32);
    EXPECT_DOUBLE_EQ(d.gammaX(1), 302);

    const ToneCurve sRGB{0.055, 0.416667, 0.0031308, 12.92, 0};
    EXPECT_NEAR(sRGB.detailed(0.02), 38.68, 0.005);
    EXPECT_NEAR(sRGB.detailed(0.5), 187.52, 0.005);
    const ToneCurve below{0.5, 1, 0, 1, 0};
    EXPECT_NEAR(below.detailed(0.02), -119.85, 0.005);
    EXPECT_NEAR(d.gammaY(below.detailed(0.02)), 248.2, 0.05);
    // The transition itself takes the power segment.
    const ToneCurve edge{0, 1, 0.5, 100, 0};
    EXPECT_DOUBLE_EQ(edge.detailed(0.5), 127.5);
    EXPECT_DOUBLE_EQ((ToneCurve{0, 0, 0, 0, 0}.simple(0)), 255) << "an exponent of 0 is flat at 255";
}

TEST_F(Diagram, ToneCurvesAndTheirLegend) {
    SpaceDefine& d = open();  // the current space: simple 1.8, no detailed curve
    d.TemplateSel->setListIndex(d.TemplateSel->findText("sRGB"));
    d.gammaDisplay->setListIndex(2);  // "Simple and detailed"
    const QImage& p = gamma(d);
    EXPECT_EQ(p.pixelColor(40, 200), QColor(0xFF, 0xEB, 0xEB)) << "negative band";
    EXPECT_EQ(p.pixelColor(int(d.gammaX(0.5)), int(std::lround(d.gammaY(187.52)))), kGrey) << "template dot";
    const ToneCurve cur = d.currentCurve();
    EXPECT_TRUE(holds(p, around({d.gammaX(0.5), d.gammaY(cur.simple(0.5))}, 1), kOrange)) << "current simple curve";
    EXPECT_TRUE(holds(p, around({59.5, 283.7}, 6), kRed)) << "cross: the current space has no detailed curve";
    EXPECT_FALSE(holds(p, around({59.5, 267.6}, 6), kRed)) << "the sRGB template has one";
    EXPECT_EQ(p.pixelColor(60, 300), kGrey) << "template simple stroke";
    EXPECT_EQ(p.pixelColor(60, 316), kOrange) << "current simple stroke";

    d.gammaDisplay->setListIndex(0);  // "Simple": no dots, no detailed rows
    const QImage& q = gamma(d);
    EXPECT_NE(q.pixelColor(int(d.gammaX(0.5)), int(std::lround(d.gammaY(187.52)))), kGrey);
    EXPECT_FALSE(holds(q, around({59.5, 283.7}, 6), kRed));
    EXPECT_FALSE(holds(q, around({59.5, 267.6}, 6), kGrey));

    d.TemplateSel->setListIndex(25);
    EXPECT_FALSE(holds(gamma(d), QRect(0, 0, 314, 347), kGrey));
}

TEST_F(Diagram, NegativeOutputLabelsKeepTheirSign) {
    SpaceDefine& d = open();
    const QImage& p = gamma(d);
    // The labels -250 (n = 0, baseline 336) and 250 (n = 10, baseline about 14)
    // both start at x = 5: a minus sign pushes the digits to the right. The
    // band of rows holds the upper half of the digits, above the minus sign.
    const auto firstDigitColumn = [&](int baseline) {
        for (int x = 0; x < 24; ++x)
            for (int y = baseline - 9; y <= baseline - 6; ++y)
                if (p.pixelColor(x, y) == QColor(0x00, 0x00, 0xFD)) return x;
        return -1;
    };
    const int positive = firstDigitColumn(14), negative = firstDigitColumn(336);
    ASSERT_GE(positive, 0) << "the label is drawn";
    EXPECT_GT(negative, positive + 2);
}

}  // namespace
