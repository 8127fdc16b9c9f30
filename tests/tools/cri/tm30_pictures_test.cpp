// The TM-30 pictures as drawn, read back pixel by pixel at the places the
// layouts give: empty results, worked values, and bins that are not numbers.
#include <gtest/gtest.h>

#include <QImage>
#include <limits>

#include "tools/cri/cri_tm30_graphs.h"

namespace {

using namespace TM30Graphs;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Data {
    CRIProcessing::TM30Results r;
    CRIPatches::PatchColours<99> rgb;
    CRIPatches::BinColours bins{};
    Data() { rgb.fillGrey(); }
    View view() const { return {r, rgb, bins}; }
};

QImage picture(int w, int h) {
    QImage p(w, h, QImage::Format_RGB32);
    p.fill(Qt::magenta);
    return p;
}

QRgb rgb(int r, int g, int b) { return qRgb(r, g, b); }

int count(const QImage& p, QRect r, QRgb c) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += p.pixel(x, y) == c;
    return n;
}

const QRgb kRed = qRgb(255, 0, 0), kGround = qRgb(235, 235, 235), kGrid = qRgb(192, 192, 192);

TEST(Tm30Pictures, RfRgDotMessageAndShading) {
    Data d;
    QImage p = picture(179, 258);
    drawRgRf(p, d.view());
    EXPECT_EQ(count(p, p.rect(), kRed), 0);  // no result yet
    EXPECT_EQ(p.pixel(40, 211), kGrid);      // gridline Rg 70 outside the wedges
    EXPECT_EQ(p.pixel(40, 235), rgb(216, 216, 216));
    EXPECT_EQ(p.pixel(100, 230), kGrid);  // inner wedge hides the gridline
    EXPECT_EQ(p.pixel(24, 100), rgb(0, 0, 0));
    d.r.Ri[99] = 100;
    d.r.Ri[100] = 100;
    drawRgRf(p, d.view());
    EXPECT_EQ(p.pixel(169, 124), kRed);
    EXPECT_EQ(count(p, QRect(44, 110, 100, 20), kRed), 0);
    d.r.Ri[99] = 0;  // only one of the two zero
    drawRgRf(p, d.view());
    EXPECT_NE(p.pixel(169, 124), kRed);
    EXPECT_GT(count(p, QRect(44, 110, 130, 20), kRed), 20);
}

TEST(Tm30Pictures, ColourVectorGraphicEmptyAndWithAnEmptyBin) {
    Data d;
    QImage back(235, 235, QImage::Format_ARGB32_Premultiplied);
    back.fill(Qt::transparent);
    drawCVGBackground(back);
    QImage p = picture(235, 235);
    drawCVG(p, back, d.view());
    EXPECT_EQ(p.pixel(195, 117), rgb(0, 0, 255));
    EXPECT_EQ(p.pixel(117, 117), rgb(0, 0, 0));  // 16 headless black arrows at the centre
    EXPECT_EQ(count(p, p.rect(), kRed), 0);      // the curve lies under them
    // One bin not a number: the rest still drawn, the bin's arrow absent.
    for (int b = 0; b < 16; ++b) {
        const double a = b * 3.14159265 / 8;
        d.r.CVG[0][0][b] = 100 * std::cos(a);
        d.r.CVG[0][1][b] = 100 * std::sin(a);
        d.r.CVG[1][0][b] = 120 * std::cos(a);
        d.r.CVG[1][1][b] = 120 * std::sin(a);
        d.bins[1][b] = 200;
    }
    d.r.CVG[1][0][4] = kNaN;
    drawCVG(p, back, d.view());
    EXPECT_GT(count(p, p.rect(), kRed), 100);
    EXPECT_EQ(p.pixel(117 + 100 * 0.78 + 5, 117), rgb(0, 200, 0));  // arrow of bin 0 along +a'
    EXPECT_NE(p.pixel(117, 117 - 100 * 0.78 - 5), rgb(0, 200, 0));  // bin 4 (up) has none
    drawCVG(p, back, d.view(), false);  // the TM-30-20 graphic: black arrows
    EXPECT_EQ(p.pixel(117 + 100 * 0.78 + 5, 117), rgb(0, 0, 0));
}

TEST(Tm30Pictures, FidelityBySampleBarsAndTheRfBar) {
    Data d;
    QImage p = picture(948, 268);
    drawSampleBars(p, d.view());
    EXPECT_EQ(p.pixel(26, 200), kGround);
    EXPECT_EQ(count(p, QRect(924, 229, 8, 1), rgb(0, 0, 0)), 8);  // Rf 0: a black line
    // Labels read upwards left of their anchors (31 + 9k, H − 19) for odd
    // samples only: CES01 stands in slot 0, slot 1 (CES02) stays empty.
    EXPECT_GT(count(p, QRect(22, 233, 9, 35), rgb(0, 0, 0)), 20);
    EXPECT_EQ(count(p, QRect(32, 233, 8, 35), rgb(0, 0, 0)), 0);
    EXPECT_GT(count(p, QRect(922, 233, 9, 15), rgb(0, 0, 0)), 5);  // "Rf"
    d.r.Ri[0] = 50;
    d.rgb.RGB[0][0][0] = 254.9;
    d.rgb.RGB[0][1][0] = 10;
    d.rgb.RGB[0][2][0] = 20;
    d.r.Ri[1] = kNaN;
    d.r.Ri[98] = 100;
    d.r.Ri[99] = 80;
    drawSampleBars(p, d.view());
    EXPECT_EQ(p.pixel(26, 129), rgb(254, 10, 20));
    EXPECT_EQ(p.pixel(26, 228), rgb(254, 10, 20));
    EXPECT_NE(p.pixel(26, 128), rgb(254, 10, 20));
    EXPECT_EQ(p.pixel(908, 29), rgb(196, 196, 196));  // full scale meets the frame
    EXPECT_EQ(p.pixel(927, 100), rgb(254, 254, 254));
    EXPECT_EQ(p.pixel(924, 100), rgb(0, 0, 0));
}

TEST(Tm30Pictures, FidelityByHueBinBars) {
    Data d;
    QImage p = picture(237, 258);
    d.r.ChromaBin[0][3][0] = 100;
    d.r.ChromaBin[0][3][1] = 50.3;
    d.r.ChromaBin[0][3][2] = kNaN;
    for (int b = 0; b < 16; ++b) d.bins[2][b] = 254.9;
    drawBinBars(p, d.view());
    EXPECT_EQ(p.pixel(27, 29), rgb(0, 0, 254));
    EXPECT_EQ(p.pixel(40, 229 - 101), rgb(0, 0, 254));
    EXPECT_NE(p.pixel(40, 229 - 102), rgb(0, 0, 254));
    EXPECT_EQ(count(p, QRect(53, 29, 7, 200), rgb(0, 0, 254)), 0);
    EXPECT_EQ(p.pixel(22, 100), rgb(0, 0, 0));
    EXPECT_EQ(p.pixel(100, 209), kGrid);
}

TEST(Tm30Pictures, ShiftChartsAroundTheZeroLine) {
    Data d;
    QImage p = picture(237, 258);
    for (int b = 0; b < 16; ++b) d.bins[0][b] = 100;
    d.r.HCshift[1][0] = 10;
    d.r.HCshift[1][1] = -10;
    d.r.HCshift[1][2] = kNaN;
    drawShift(p, d.view(), Shift::Chroma, 0);  // ±40 %
    const QRgb bar = rgb(100, 0, 0);
    EXPECT_EQ(p.pixel(100, 129), rgb(0, 0, 0));  // zero line
    EXPECT_EQ(p.pixel(27, 104), bar);
    EXPECT_NE(p.pixel(27, 103), bar);
    EXPECT_EQ(p.pixel(40, 130), bar);
    EXPECT_EQ(p.pixel(40, 154), bar);
    EXPECT_NE(p.pixel(40, 155), bar);
    EXPECT_EQ(count(p, QRect(53, 29, 7, 200), bar), 0);
    drawShift(p, d.view(), Shift::Chroma, 20);  // ±20 %: twice the height
    EXPECT_EQ(p.pixel(27, 79), bar);
    d.r.HCshift[0][0] = 0.2;
    drawShift(p, d.view(), Shift::Hue, 4);  // ±0.4 rad: 0.2 is half way up
    EXPECT_EQ(p.pixel(27, 79), bar);
    EXPECT_NE(p.pixel(27, 78), bar);
}

TEST(Tm30Pictures, AbPlotPolygons) {
    Data d;
    QImage back(181, 201, QImage::Format_ARGB32_Premultiplied);
    back.fill(Qt::transparent);
    drawJabBackground(back, 30, 30);
    QImage p = picture(181, 201);
    drawJab(p, back, d.view());
    EXPECT_EQ(p.pixel(90, 90), kRed);
    EXPECT_EQ(count(p, p.rect(), kRed), 21);  // one 5 × 5 dot
    EXPECT_EQ(count(p, p.rect(), rgb(0, 0, 255)), 0);
    d.r.ChromaBin[1][0][3] = 30;
    d.r.ChromaBin[1][1][3] = 30;
    d.r.ChromaBin[0][0][5] = kNaN;
    drawJab(p, back, d.view());
    EXPECT_EQ(p.pixel(170, 10), kRed);
    EXPECT_EQ(p.pixel(130, 50), kRed);  // on the line from the origin
}

TEST(Tm30Pictures, PatchesMarksAndTypes) {
    Data d;
    QImage p = picture(850, 500);
    drawPatches(p, d.view(), false);
    EXPECT_EQ(p.pixel(31, 21), rgb(196, 196, 196));
    EXPECT_EQ(p.pixel(31, 54), rgb(172, 172, 172));
    EXPECT_EQ(p.pixel(30, 20), rgb(0, 0, 0));
    EXPECT_EQ(p.pixel(67, 86), rgb(0, 0, 0));
    EXPECT_EQ(p.pixel(32, 53), rgb(255, 255, 255));  // seam mark
    EXPECT_EQ(p.pixel(50, 53), rgb(172, 172, 172));  // the test patch starts on the seam row
    EXPECT_EQ(count(p, QRect(810, 413, 36, 65), kGround), 36 * 65);  // the empty place
    const QRect letter(30 + 26, 20 + 1, 11, 11);
    EXPECT_EQ(count(p, letter, rgb(255, 255, 255)), 0);
    drawPatches(p, d.view(), true);
    EXPECT_GT(count(p, letter, rgb(255, 255, 255)), 3);  // Y 0: white letters
    d.r.XYZdisplay[0][1][0] = 18.4;
    d.rgb.RGB[0][0][0] = 127.49;
    d.rgb.RGB[0][1][0] = 127.51;
    drawPatches(p, d.view(), true);
    EXPECT_EQ(count(p, letter, rgb(255, 255, 255)), 0);
    EXPECT_GT(count(p, letter, rgb(0, 0, 0)), 3);
    EXPECT_EQ(p.pixel(31, 21), rgb(127, 128, 196));
}

}  // namespace
