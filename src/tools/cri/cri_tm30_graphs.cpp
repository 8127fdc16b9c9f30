#include "tools/cri/cri_tm30_graphs.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/pictures.h"
#include "app/widgets/layout_fonts.h"
#include "colour/tm30/catmull_rom.h"
#include "instruments/display/display_colour.h"
#include "platform/number_format.h"
#include "tools/cri/cri_drawing.h"
#include "tools/cri/cri_tm30_geometry.h"

using namespace CRIDraw;
using TM30Plot::Point;

namespace TM30Graphs {

namespace {

const QColor kGround(235, 235, 235), kShade(216, 216, 216), kGrid(192, 192, 192), kAxis(128, 128, 128);
const QColor kBlue(0, 0, 255), kRed(255, 0, 0), kBlack(0, 0, 0), kWhite(255, 255, 255);

QString masked(double v, const char* m) { return QString::fromStdString(Text::formatMask(v, m)); }

int t(double v) { return static_cast<int>(v); }

void triangle(QPainter& g, QPoint a, QPoint b, QPoint c, QColor colour) {
    g.setPen(QPen(colour, 0));
    g.setBrush(colour);
    const QPoint pts[] = {a, b, c};
    g.drawPolygon(pts, 3);
    g.setBrush(Qt::NoBrush);
}

// A line with the 2 × 2 pen: the pen's square hangs right and down.
void line2(QPainter& g, double x1, double y1, double x2, double y2, QColor c) {
    g.setPen(QPen(c, 0));
    for (const double dy : {0.0, 1.0})
        for (const double dx : {0.0, 1.0}) {
            if (x1 == x2 && y1 == y2) {
                g.drawPoint(QPointF(x1 + dx, y1 + dy));
            } else {
                g.drawLine(QPointF(x1 + dx, y1 + dy), QPointF(x2 + dx, y2 + dy));
                g.drawPoint(QPointF(x2 + dx, y2 + dy));
            }
        }
}

QPainter& begin(QPainter& g) {
    prepare(g);
    return g;
}

void title(QPainter& g, int W, const QString& s) {
    g.setFont(graphFont(11));
    text(g, 7 + (W - g.fontMetrics().horizontalAdvance(s)) / 2.0, 21.75, s, kBlack);
}

// Frame, grid, ticks and the rotated "Bin n" labels shared by the three
// hue-bin charts; grid levels are given as rows.
void binChartFrame(QPainter& g, int W, int H, const std::vector<int>& gridRows) {
    g.fillRect(QRect(0, 0, W, H), kGround);
    for (const int y : gridRows) line(g, 22, y, W - 4, y, kGrid);
    outline(g, 22, 29, W - 25, H - 57, kBlack);
    for (const int y : gridRows) line(g, 22, y, 25, y, kBlack);
}

void binLabels(QPainter& g, int H) {
    g.setFont(graphFont(9));
    for (int j = 0; j < 16; ++j)
        rotatedText(g, 34 + 13 * j, j < 9 ? H - 16 : H - 14, QString("Bin %1").arg(j + 1), kBlack);
}

QColor binColour(const View& v, int j) { return truncatedColour(v.bins[0][j], v.bins[1][j], v.bins[2][j]); }

}  // namespace

void drawRgRf(QImage& picture, const View& v) {
    QPainter g(&picture);
    begin(g);
    const TM30Plot::RfRgGeometry geo{picture.width(), picture.height()};
    const int W = geo.width, H = geo.height, R = geo.right(), B = geo.bottom(), apex = B - geo.r40();
    g.fillRect(QRect(0, 0, W, H), kGround);
    triangle(g, {24, 8}, {R, 8}, {R, apex}, kShade);
    triangle(g, {24, B}, {R, B}, {R, apex}, kShade);
    for (int i = 1; i <= 7; ++i) line(g, 24, geo.gridY(i), R, geo.gridY(i), kGrid);
    for (int i = 1; i <= 4; ++i) line(g, geo.gridX(i), 8, geo.gridX(i), B, kGrid);
    const int xs = geo.gridX(1);
    triangle(g, {xs, 8}, {R, 8}, {R, apex}, kGrid);
    triangle(g, {xs, B}, {R, B}, {R, apex}, kGrid);
    outline(g, 24, 8, W - 33, H - 25, kBlack);
    for (int i = 1; i <= 7; ++i) line(g, 24, geo.gridY(i), 27, geo.gridY(i), kBlack);
    for (int i = 1; i <= 4; ++i) line(g, geo.gridX(i), B, geo.gridX(i), H - 21, kBlack);
    for (int i = 0; i <= 8; ++i) {
        const int value = 140 - 10 * i;
        g.setFont(graphFont(9, value == 100));
        const int d = value == 100 ? 15 : value > 100 ? 10 : 5;
        text(g, 16 - d, 11 + *TM30Plot::rounded(i * geo.sy() * 80 / 8), masked(value, "-#"), kBlack);
    }
    g.setFont(graphFont(9));
    for (int j = 0; j <= 5; ++j) {
        const int value = 50 + 10 * j;
        text(g, geo.gridX(j) - (value == 100 ? 7 : 5), H - 6, masked(value, "-#"), kBlack);
    }
    g.setFont(graphFont(11, true));
    text(g, 31, 20, QStringLiteral("Rg"), kBlack);
    text(g, W - 26, H - 23, QStringLiteral("Rf"), kBlack);
    const double rf = v.results.Ri[99], rg = v.results.Ri[100];
    switch (TM30Plot::RfRgGeometry::mark(rf, rg)) {
        case TM30Plot::RfRgGeometry::Mark::None:
            break;
        case TM30Plot::RfRgGeometry::Mark::OutOfRange:
            text(g, 44, geo.messageY(), QStringLiteral("Out-Of-Range!"), kRed);
            break;
        case TM30Plot::RfRgGeometry::Mark::Dot:
            if (const auto p = geo.dot(rf, rg)) dot(g, p->x - 2, p->y - 2, 5, kRed);
            break;
    }
}

void drawCVGBackground(QImage& back) {
    QPainter g(&back);
    begin(g);
    // The wedges are centred on the picture, as the graphic is.
    if (const auto image = Pictures::CVGcanvas()) {
        g.setRenderHint(QPainter::SmoothPixmapTransform, image->size() != back.size());
        g.drawImage(back.rect(), *image);
    }
    const TM30Plot::CVGGeometry geo{back.width(), back.height()};
    const int W = geo.width, H = geo.height;
    const double sx = geo.sx(), sy = geo.sy();
    for (int i = 1; i <= 5; ++i) line(g, 0, geo.gridY(i), W - 1, geo.gridY(i), kGrid);
    for (int j = 1; j <= 5; ++j) line(g, geo.gridX(j), H - 1, geo.gridX(j), 0, kGrid);
    outline(g, 0, 0, t(300 * sx + 1), t(300 * sy + 1), kAxis);
    const int ya = t((H - 1) - 300 * sy / 2), xa = t(4 * sx * 300 / 8);
    line(g, 0, ya, t(300 * sx), ya, kAxis);
    line(g, xa, H - 1, xa, 0, kAxis);
    const int y0 = geo.gridY(3), x0 = geo.gridX(3);
    for (int k = 1; k <= 5; ++k) line(g, geo.gridX(k), y0, geo.gridX(k), y0 + 3, kAxis);
    for (int l = 1; l <= 5; ++l) line(g, x0 - 3, geo.gridY(l), x0, geo.gridY(l), kAxis);
    g.setFont(graphFont(11));
    const QString s = QStringLiteral("Color Vector Graphic");
    text(g, t((W - g.fontMetrics().horizontalAdvance(s)) / 2.0), 13, s, kBlack);
}

void drawCVG(QImage& picture, const QImage& back, const View& v, bool binColouredArrows) {
    QPainter g(&picture);
    begin(g);
    g.fillRect(picture.rect(), kGround);
    if (!back.isNull()) g.drawImage(0, 0, back);
    const TM30Plot::CVGGeometry geo{picture.width(), picture.height()};
    Point prev = geo.circleVertex(0);
    line2(g, prev.x, prev.y, prev.x, prev.y, kBlue);
    for (int k = 1; k <= 60; ++k) {
        const Point p = geo.circleVertex(k);
        line2(g, prev.x, prev.y, p.x, p.y, kBlue);
        prev = p;
    }
    const Point v0 = geo.circleVertex(0);
    line2(g, prev.x, prev.y, v0.x, v0.y, kBlue);

    const auto& cvg = v.results.CVG;
    Array2D<double> P(2, 16), Q;
    for (int b = 0; b < 16; ++b) {
        P(0, b) = cvg[1][0][b];
        P(1, b) = cvg[1][1][b];
    }
    GlobalVariables::InterpolPolyCatmullRom(P, 5, Q);
    // A side touching an empty bin (not a number) draws no curve.
    const auto sideDrawn = [&](int q) {
        const int j = q / 5;
        for (int d = -1; d <= 2; ++d) {
            const int b = (j + d + 16) % 16;
            if (!std::isfinite(P(0, b)) || !std::isfinite(P(1, b))) return false;
        }
        return true;
    };
    const int n = static_cast<int>(Q.cols());
    const auto qp = [&](int q) { return geo.map(Q(0, q % n), Q(1, q % n)); };
    if (const auto p = qp(0); p && sideDrawn(0)) line2(g, p->x, p->y, p->x, p->y, kRed);
    for (int q = 0; q < n; ++q) {
        const auto a = qp(q), b = qp(q + 1);
        if (a && b && sideDrawn(q)) line2(g, a->x, a->y, b->x, b->y, kRed);
    }
    for (int b = 0; b < 16; ++b) {
        const QColor c = binColouredArrows ? binColour(v, b) : kBlack;
        const auto tail = geo.map(cvg[0][0][b], cvg[0][1][b]), tip = geo.map(cvg[1][0][b], cvg[1][1][b]);
        if (!tail || !tip) continue;
        line2(g, tail->x, tail->y, tip->x, tip->y, c);
        if (const auto head = geo.arrowHead(*tail, *tip)) {
            line2(g, tip->x, tip->y, head->x1, head->y1, c);
            line2(g, tip->x, tip->y, head->x2, head->y2, c);
        }
    }
}

void drawSampleBars(QImage& picture, const View& v) {
    QPainter g(&picture);
    begin(g);
    const TM30Plot::SampleBarGeometry geo{picture.width(), picture.height()};
    const int W = geo.width, H = geo.height, y0 = geo.baseline();
    g.fillRect(QRect(0, 0, W, H), kGround);
    for (int i = 1; i <= 9; ++i) line(g, 22, geo.gridY(i), W - 8, geo.gridY(i), kGrid);
    outline(g, 22, 29, W - 29, H - 67, kBlack);
    for (int i = 1; i <= 9; ++i) line(g, 22, geo.gridY(i), 25, geo.gridY(i), kBlack);
    for (int i = 0; i <= 99; ++i) line(g, geo.slotX(i), y0, geo.slotX(i), y0 + 3, kBlack);
    for (int i = 0; i <= 10; ++i) {
        const int value = 100 - 10 * i;
        g.setFont(graphFont(9, value == 80));
        text(g, 14 - CRIPlot::BarChartGeometry::labelShift(value), geo.labelBaseline(i), masked(value, "-#"), kBlack);
    }
    g.setFont(graphFont(9));
    for (int k = 0; k <= 98; k += 2)
        rotatedText(g, 31 + 9 * k, H - 19, QString::fromStdString(TM30Plot::sampleName(k)), kBlack);
    g.setFont(graphFont(9, true));
    rotatedText(g, 931, H - 28, QStringLiteral("Rf"), kBlack);
    title(g, W, QStringLiteral("Color Fidelity by Sample"));
    const auto& rgb = v.rgb.RGB[0];
    for (int k = 0; k <= 98; ++k)
        if (const auto h = geo.barHeight(v.results.Ri[k]))
            fill(g, geo.barX(k), y0 - *h, 7, *h, truncatedColour(rgb[0][k], rgb[1][k], rgb[2][k]));
    if (const auto r = geo.barHeight(v.results.Ri[99])) {
        fill(g, geo.kRfBarX, y0 - *r, 8, *r, QColor(254, 254, 254));
        outline(g, geo.kRfBarX, y0 - *r, 8, *r + 1, kBlack);
    }
}

void drawBinBars(QImage& picture, const View& v) {
    QPainter g(&picture);
    begin(g);
    const CRIPlot::BarChartGeometry geo{picture.width(), picture.height(), {}};
    const int W = geo.width, H = geo.height;
    std::vector<int> rows;
    for (int i = 1; i <= 9; ++i) rows.push_back(geo.lineY(i));
    binChartFrame(g, W, H, rows);
    for (int i = 0; i <= 10; ++i) {
        const int value = geo.labelValue(i);
        g.setFont(graphFont(9, value == 80));
        text(g, 14 - CRIPlot::BarChartGeometry::labelShift(value), geo.labelBaseline(i), masked(value, "-#"), kBlack);
    }
    binLabels(g, H);
    title(g, W, QStringLiteral("Color Fidelity by Hue Angle Bin"));
    const int y0 = geo.bottom();
    for (int j = 0; j < 16; ++j)
        if (const auto h = geo.barHeight(v.results.ChromaBin[0][3][j])) fill(g, 27 + 13 * j, y0 - *h, 7, *h, binColour(v, j));
}

void drawShift(QImage& picture, const View& v, Shift kind, int preference) {
    QPainter g(&picture);
    begin(g);
    const bool chroma = kind == Shift::Chroma;
    const auto& values = v.results.HCshift[chroma ? 1 : 0];
    const double half = chroma ? TM30Plot::chromaHalfSpan(preference, values) : TM30Plot::hueHalfSpan(preference, values);
    const TM30Plot::ShiftChartGeometry geo{picture.width(), picture.height(), half};
    const int W = geo.width, H = geo.height;
    std::vector<int> rows;
    for (int k = 1; k <= 7; ++k)
        if (k != 4) rows.push_back(geo.levelY(k));
    binChartFrame(g, W, H, rows);
    line(g, 22, geo.zeroY(), W - 4, geo.zeroY(), kBlack);
    line(g, 22, geo.zeroY(), 25, geo.zeroY(), kBlack);
    for (int k = 0; k <= 8; ++k) {
        const QString label = chroma ? masked(geo.levelValue(k), "-#") + "%" : masked(geo.levelValue(k), "-#.0");
        // Right-aligned 3 pixels left of the frame, but whole: a label wider
        // than the margin starts at the picture's edge, set smaller if needed.
        int size = 9;
        g.setFont(graphFont(size));
        while (size > 6 && g.fontMetrics().tightBoundingRect(label).width() > 21) g.setFont(graphFont(--size));
        const int ink = g.fontMetrics().tightBoundingRect(label).left();
        text(g, std::max(-ink, 19 - g.fontMetrics().horizontalAdvance(label)), geo.levelY(k) + 4, label, kBlack);
    }
    g.setFont(graphFont(9));
    binLabels(g, H);
    title(g, W, chroma ? QStringLiteral("Chroma Shift by Hue Angle Bin") : QStringLiteral("Hue Shift by Hue Angle Bin (rad)"));
    for (int j = 0; j < 16; ++j)
        if (const auto rows = geo.bar(values[j])) fill(g, geo.barX(j), rows->top, 7, rows->count, binColour(v, j));
}

void drawJabBackground(QImage& back, double R, int B) {
    QPainter g(&back);
    begin(g);
    const int W = back.width(), H = back.height();
    const int yB = H - B - 1;
    const double sx = (W - 21) / (2 * R), sy = (H - B - 11) / (2 * R);
    if (const auto image = Pictures::JabCanvas())
        drawPlane(g, *image, Pictures::kJabCanvasPlane, {10 + R * sx, yB - R * sy, sx, sy},
                  QRect(10, 10, t(2 * R * sx + 1), t(2 * R * sy + 1)));
    const auto gy = [&](int j) { return t(yB - j * sy * 2 * R / 6); };
    const auto gx = [&](int k) { return t(10 + k * sx * 2 * R / 6); };
    for (int j = 1; j <= 5; ++j) line(g, 10, gy(j), W - 11, gy(j), kGrid);
    for (int k = 1; k <= 5; ++k) line(g, gx(k), yB, gx(k), 10, kGrid);
    outline(g, 10, 10, t(2 * R * sx + 1), t(2 * R * sy + 1), kAxis);
    const double yc = yB - 2 * R * sy / 2, xc = 10 + 4 * sx * 2 * R / 8;
    line(g, 10, t(yc), t(10 + 2 * R * sx), t(yc), kAxis);
    line(g, t(xc), yB, t(xc), 10, kAxis);
    for (int l = 1; l <= 5; ++l) line(g, gx(l), gy(3), gx(l), gy(3) + 3, kAxis);
    for (int m = 1; m <= 5; ++m) line(g, gx(3) - 3, gy(m), gx(3), gy(m), kAxis);
    g.setFont(graphFont(8));
    const int yl = t(yB - 2 * R * sy / 2 + 13);
    std::vector<AxisNumber> aNumbers, bNumbers;
    for (int i = 0; i <= 6; ++i) {
        const QString n = i == 3 ? QStringLiteral("0") : masked(i * R / 3 - R, "-#");
        const int ax = i < 3 ? t(10 + i * sx * 2 * R / 6 - 7) : i == 3 ? t(10 + 2 * R * sx / 2 - 1)
                                                                     : t(10 + i * sx * 2 * R / 6 - 4);
        aNumbers.push_back({n, {ax, yl}});
        const int bx = i < 3 ? t(10 + 2 * R * sx / 2 - 16) : i == 3 ? t(10 + 2 * R * sx / 2 - 8)
                                                                    : t(10 + 2 * R * sx / 2 - 13);
        bNumbers.push_back({n, {bx, t(yB + 3 - i * sy * 2 * R / 6)}});
    }
    axisNumbers(g, aNumbers, bNumbers, QRect(10, 10, t(2 * R * sx + 1), t(2 * R * sy + 1)), t(yc));
    const int xa = t(10 + 2 * R * sx - 15), ya = t(yB + 3 - 2 * R * sy / 2 - 6), xb = t(10 + 2 * R * sx / 2 + 4);
    g.setFont(graphFont(11, false, true));
    text(g, xa, ya, QStringLiteral("a'"), kBlack);
    text(g, xb, yB - 3, QStringLiteral("b'"), kBlack);
    g.setFont(graphFont(8, false, true));
    text(g, xa + 5, ya + 2, QStringLiteral("M"), kBlack);
    text(g, xb + 5, yB - 1, QStringLiteral("M"), kBlack);
    g.setFont(graphFont(9));
    text(g, 13, 23, QStringLiteral("CAM02UCS"), kBlack);
    if (B != 30) return;
    const auto centred = [&](int size, const QString& s, int y) {
        g.setFont(graphFont(size));
        text(g, t((W - g.fontMetrics().horizontalAdvance(s)) / 2.0), y, s, kBlack);
    };
    centred(11, QStringLiteral("Avg. Chromaticity - 16 bins"), H - 16);
    centred(9, QStringLiteral("(gamut area)"), H - 5);
}

void drawJab(QImage& picture, const QImage& back, const View& v) {
    QPainter g(&picture);
    begin(g);
    g.fillRect(picture.rect(), kGround);
    if (!back.isNull()) g.drawImage(0, 0, back);
    const CRIPlot::PlotMapping m = TM30Plot::tm30JabMapping(picture.width(), picture.height());
    const auto& bins = v.results.ChromaBin;
    for (int k = 0; k < 2; ++k) {
        const QColor c = k == 0 ? kBlue : kRed;
        std::array<std::optional<Point>, 16> p;
        for (int b = 0; b < 16; ++b) p[b] = m.map(bins[k][0][b], bins[k][1][b]);
        for (int b = 0; b < 16; ++b) {
            const auto& a = p[b];
            const auto& e = p[(b + 1) % 16];
            if (a && e) line(g, a->x, a->y, e->x, e->y, c);
        }
        for (const auto& q : p)
            if (q) dot(g, q->x - 2, q->y - 2, 5, c);
    }
}

void drawPatches(QImage& picture, const View& v, bool showTypes) {
    using Grid = TM30Plot::PatchGrid;
    QPainter g(&picture);
    begin(g);
    g.fillRect(picture.rect(), kGround);
    g.setFont(markFont());
    const auto& Y = v.results.XYZdisplay[0][1];
    const auto markColour = [&](int s) { return TM30Plot::whiteMarks(Y[s]) ? kWhite : kBlack; };
    for (int s = 0; s < Grid::kSamples; ++s) {
        const Point o = Grid::origin(s);
        for (int k = 0; k < 2; ++k) {
            const auto& c = v.rgb.RGB[k];
            fill(g, o.x, o.y + k * Grid::kHalf, Grid::kWidth, Grid::kHalf,
                 QColor(DisplayColour::channel(c[0][s]), DisplayColour::channel(c[1][s]), DisplayColour::channel(c[2][s])));
        }
        text(g, o.x + 3, o.y + 30, QString::fromStdString(v.rgb.Clip[0][s]), markColour(s));
        text(g, o.x + 3, o.y + 63, QString::fromStdString(v.rgb.Clip[1][s]), markColour(s));
    }
    for (int s = 0; s < Grid::kSamples; ++s) {
        const Point o = Grid::origin(s);
        line(g, o.x, o.y + 33, o.x + 8, o.y + 33, kWhite);
        line(g, o.x + 37, o.y + 33, o.x + 29, o.y + 33, kWhite);
        outline(g, o.x, o.y, Grid::kWidth, Grid::kFrame, kBlack);
    }
    g.setFont(graphFont(9));
    for (int s = 0; s < Grid::kSamples; ++s) {
        const Point o = Grid::origin(s);
        text(g, o.x + 4, o.y - 3, QString::fromStdString(TM30Plot::sampleName(s)), kBlack);
    }
    g.setFont(graphFont(9, true));
    for (int r = 0; r < 5; ++r) {
        text(g, 5, 20 + 98 * r + 0.3 * 67, QStringLiteral("Ref."), kBlack);
        text(g, 5, 20 + 98 * r + 0.8 * 67, QStringLiteral("Test"), kBlack);
    }
    if (showTypes) {
        const auto& types = TM30Plot::TM3015_SampleTypes();
        for (int s = 0; s < Grid::kSamples; ++s) {
            const Point o = Grid::origin(s);
            text(g, o.x + 26, o.y + 11, QString(QChar(types[s])), markColour(s));
        }
    }
    QFont system = LayoutFonts::system();
    system.setPixelSize(10);
    system.setStyleStrategy(QFont::NoAntialias);
    g.setFont(system);
    for (int r = 0; r < 5; ++r) text(g, 2, 98 + 98 * r, QString(QChar(0x0394)), kBlack);
    g.setFont(graphFont(10));
    for (int r = 0; r < 5; ++r) text(g, 9, 98 + 98 * r, QStringLiteral("E'"), kBlack);
    for (int s = 0; s < Grid::kSamples; ++s) {
        const Point o = Grid::origin(s);
        text(g, o.x + 13, o.y + 78, masked(v.results.DeltaE[s], "#.0"), kBlack);
    }
}

}  // namespace TM30Graphs
