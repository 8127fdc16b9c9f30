#include "tools/rgb/chromaticity_plot.h"

#include <QFont>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/output_fonts.h"
#include "platform/number_format.h"
#include "state/GlobalVariables.h"

namespace GV = GlobalVariables;

namespace ChromaticityPlot {

namespace {

const QColor kAxis(0x00, 0x00, 0xFD);
const QColor kSide1(0x67, 0xFF, 0x47);
const QColor kSide2(0xFA, 0x91, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlack(0x00, 0x00, 0x00);

void pen(QPainter& g, const QColor& c, double width = 1) {
    QPen p(c, width);
    p.setCapStyle(Qt::SquareCap);
    p.setJoinStyle(Qt::MiterJoin);
    g.setPen(p);
    g.setBrush(Qt::NoBrush);
}

// A text size: the screen size as given, the page size rounded down.
int textSize(const Scale& s, long long screenSize, long long pageSize) {
    const long long size = s.print ? static_cast<long long>(std::floor(double(pageSize) * double(s.grScale))) : screenSize;
    return int(std::max<long long>(1, size));
}

// Sets the font and returns the size as read back from the painter.
int font(QPainter& g, const std::string& name, int size, bool bold) {
    QFont f = OutputFonts::captions(QString::fromStdString(name), size, bold);
    f.setStyleStrategy(QFont::NoAntialias);
    g.setFont(f);
    return g.font().pixelSize();
}

void text(QPainter& g, double x, double y, const std::string& t) { g.drawText(QPointF(x, y), QString::fromStdString(t)); }

// A shape centred on c: w x h, filled, with an optional border whose outline
// stays inside the shape's w x h.
void shape(QPainter& g, bool oval, QPointF c, double w, double h, const QColor& fill, std::optional<QColor> border,
           double borderWidth = 1) {
    QRectF r(c.x() - w / 2, c.y() - h / 2, w, h);
    g.setBrush(fill);
    if (border) {
        QPen p(*border, borderWidth);
        p.setJoinStyle(Qt::MiterJoin);
        g.setPen(p);
        r.adjust(0, 0, -borderWidth, -borderWidth);
    } else {
        g.setPen(Qt::NoPen);
    }
    if (oval) g.drawEllipse(r);
    else g.drawRect(r);
    g.setBrush(Qt::NoBrush);
}

void line(QPainter& g, double x1, double y1, double x2, double y2) { g.drawLine(QLineF(x1, y1, x2, y2)); }

QPointF at(const Scale& s, float x, float y) { return {px(s, x), py(s, y)}; }
QPointF atD(const Scale& s, double x, double y) { return {pxD(s, x), pyD(s, y)}; }
QPointF truncated(QPointF p) { return {std::trunc(p.x()), std::trunc(p.y())}; }

bool validSpace(long long i) { return i >= 0 && i < GV::kSpaceRows; }
bool validWhite(long long i) { return i >= 0 && i < GV::kIlluminantRows; }

// Edge arrow of a colour off the screen canvas: the first case that applies.
void edgeIndicator(QPainter& g, const Scale& s, double P, double Q, const QColor& fill) {
    const double W = s.width, H = s.height;
    struct Seg {
        double x1, y1, x2, y2;
    };
    double ax = 0, ay = 0;
    Seg segs[3];
    QPointF circle;
    if (Q < 0 && P < 0) {
        ax = 0, ay = 0;
        segs[0] = {ax + 7, ay + 7, ax + 2, ay + 2}, segs[1] = {ax + 6, ay + 2, ax + 2, ay + 2},
        segs[2] = {ax + 2, ay + 6, ax + 2, ay + 2}, circle = {ax + 11, ay + 11};
    } else if (Q > H - 2 && P < 0) {
        ax = 0, ay = H - 1;
        segs[0] = {ax + 7, ay - 7, ax + 2, ay - 2}, segs[1] = {ax + 6, ay - 2, ax + 2, ay - 2},
        segs[2] = {ax + 2, ay - 6, ax + 2, ay - 2}, circle = {ax + 11, ay - 10};
    } else if (Q < 0 && P > W - 2) {
        ax = W - 1, ay = 0;
        segs[0] = {ax - 7, ay + 7, ax - 2, ay + 2}, segs[1] = {ax - 6, ay + 2, ax - 2, ay + 2},
        segs[2] = {ax - 2, ay + 6, ax - 2, ay + 2}, circle = {ax - 10, ay + 11};
    } else if (Q > H - 2 && P > W - 2) {
        ax = W - 1, ay = H - 1;
        segs[0] = {ax - 7, ay - 7, ax - 2, ay - 2}, segs[1] = {ax - 6, ay - 2, ax - 2, ay - 2},
        segs[2] = {ax - 2, ay - 6, ax - 2, ay - 2}, circle = {ax - 10, ay - 10};
    } else if (P > W) {
        ax = W - 1, ay = Q;
        segs[0] = {ax - 11, ay, ax - 2, ay}, segs[1] = {ax - 6, ay + 3, ax - 2, ay},
        segs[2] = {ax - 6, ay - 3, ax - 2, ay}, circle = {ax - 15, ay};
    } else if (P < -2) {
        ax = 0, ay = Q;
        segs[0] = {ax + 2, ay, ax + 11, ay}, segs[1] = {ax + 2, ay, ax + 6, ay + 3},
        segs[2] = {ax + 2, ay, ax + 6, ay - 3}, circle = {ax + 16, ay};
    } else if (Q < -2) {
        ax = P, ay = 0;
        segs[0] = {ax, ay + 11, ax, ay + 2}, segs[1] = {ax, ay + 2, ax + 3, ay + 6},
        segs[2] = {ax, ay + 2, ax - 3, ay + 6}, circle = {ax, ay + 16};
    } else if (Q > H) {
        ax = P, ay = H - 1;
        segs[0] = {ax, ay - 2, ax, ay - 11}, segs[1] = {ax + 3, ay - 6, ax, ay - 2},
        segs[2] = {ax - 3, ay - 6, ax, ay - 2}, circle = {ax, ay - 15};
    } else {
        return;
    }
    pen(g, kRed);
    for (const Seg& l : segs) line(g, l.x1, l.y1, l.x2, l.y2);
    shape(g, true, circle, 7, 7, fill, kBlack);
}

// One side's gamut triangle with its primaries and white, or its deck white.
void drawSide(QPainter& g, const Scale& s, int k) {
    const double gr = s.grScale;
    const double size = (k == 1 ? 10 : 6) * gr;
    const QColor fill = k == 1 ? kSide1 : kSide2;
    // The page marks with borders in the side's colour, the screen in black.
    const QColor border = s.print ? fill : kBlack;
    const long long mode = k == 1 ? GV::space1mode : GV::space2mode;
    if (mode != 0) {
        const long long white = k == 1 ? GV::Deck1illuminant : GV::Deck2illuminant;
        if (validWhite(white))
            shape(g, true, atD(s, GV::illuminant[white][0], GV::illuminant[white][1]), size, size, fill, border);
        return;
    }
    const long long space = static_cast<long long>(std::trunc(GV::drawdata[k][0]));
    const long long white = static_cast<long long>(std::trunc(GV::drawdata[k][1]));
    if (validSpace(space)) {
        GV::spaceID = space;
        const auto& p = GV::primaries[space];
        QPolygonF triangle;
        for (int j = 0; j < 3; ++j) triangle << truncated(at(s, p[j][0], p[j][1]));
        pen(g, kBlack);
        g.drawPolygon(triangle);
        for (int j = 0; j < 3; ++j) shape(g, true, at(s, p[j][0], p[j][1]), size, size, fill, border);
    }
    if (validWhite(white)) {
        GV::illuminantID = white;
        shape(g, true, atD(s, GV::illuminant[white][0], GV::illuminant[white][1]), size, size, fill, border);
    }
}

}  // namespace

Scale screenScale() {
    Scale s;
    s.Dox = 16, s.Doy = 18, s.sb = 16;
    s.xmin = 0, s.ymin = 0, s.xrange = 0.75f, s.yrange = 0.85f;
    s.xpix = 270, s.ypix = 306, s.xint = 36, s.yint = 36, s.pixpx = 360, s.pixpy = 360;
    s.width = 316, s.height = 355;
    return s;
}

Scale printScale(double W, double H, long long printMode, long long DW) {
    // A landscape page would cut the full-width block: its height is the base.
    const float base = float(printMode == 0 && 0.95 * W > H ? H : W);
    Scale s;
    s.print = true;
    float S = 0;
    if (printMode == 0) {
        s.Dox = s.Doy = 0.05f * base;
        S = 0.9f * base;
    } else {
        s.Dox = 0.5f * base;
        s.Doy = 0.3f * base;
        S = 0.45f * base;
    }
    s.sb = 12 * S / float(DW);
    s.xmin = s.ymin = 0;
    s.xrange = s.yrange = 1;
    s.xpix = s.ypix = S - s.sb;
    s.xint = s.xpix / 10;
    s.yint = s.ypix / 10;
    s.pixpx = s.xpix / s.xrange;
    s.pixpy = s.ypix / s.yrange;
    s.grScale = s.xint / 36;
    s.width = int(W);
    s.height = int(H);
    return s;
}

double px(const Scale& s, float x) {
    const float d = x - s.xmin;
    const float p = d * s.pixpx;
    return double(s.X0()) + std::round(double(p));
}
double py(const Scale& s, float y) {
    const float d = y - s.ymin;
    const float p = d * s.pixpy;
    return double(s.Y0()) - std::round(double(p));
}
double pxD(const Scale& s, double x) { return double(s.X0()) + std::round((x - double(s.xmin)) * double(s.pixpx)); }
double pyD(const Scale& s, double y) { return double(s.Y0()) - std::round((y - double(s.ymin)) * double(s.pixpy)); }

double xAt(const Scale& s, int X) {
    const long long c = static_cast<long long>(X) - static_cast<long long>(s.Dox) - static_cast<long long>(s.sb);
    return double(c) / double(s.pixpx) + double(s.xmin);
}
double yAt(const Scale& s, int Y) {
    const long long r = static_cast<long long>(Y) - static_cast<long long>(s.Doy) - static_cast<long long>(s.ypix);
    return double(s.ymin) - double(r) / double(s.pixpy);
}

void drawAxes(QPainter& g, const Scale& s) {
    const double gr = s.grScale;
    const float X0 = s.X0(), Y0 = s.Y0();
    pen(g, kAxis);
    line(g, X0, Y0, float(X0 + s.xpix), Y0);
    line(g, X0, Y0, X0, s.Doy);

    const int minorX = s.print ? 10 : 8, minorY = s.print ? 10 : 9;
    const int majorX = s.print ? 10 : 7, majorY = s.print ? 10 : 8;
    const double minor = 5 * gr, major = 8 * gr;
    for (int i = 1; i <= minorX; ++i) {
        const double x = X0 + i * double(s.xint) - double(s.xint) / 2;
        line(g, x, Y0, x, Y0 + minor);
    }
    for (int j = 1; j <= minorY; ++j) {
        const double y = Y0 - j * double(s.yint) + double(s.yint) / 2;
        line(g, X0, y, X0 - minor, y);
    }
    for (int k = 1; k <= majorX; ++k) {
        const double x = X0 + k * double(s.xint);
        line(g, x, Y0, x, Y0 + major);
    }
    for (int l = 1; l <= majorY; ++l) {
        const double y = Y0 - l * double(s.yint);
        line(g, X0, y, X0 - major, y);
    }

    const int T = font(g, GV::fontGrScale, textSize(s, GV::FS_GrScale, GV::FS_GrScale), GV::FW_GrScale);
    const int lastX = s.print ? 10 : 7, lastY = s.print ? 10 : 8;
    const double xStep = s.print ? 10 : 7.5, yStep = s.print ? 10 : 8.5;
    for (int m = 0; m <= lastX; ++m) {
        const std::string label = Text::formatMask(double(s.xmin) + m * double(s.xrange) / xStep, "#.0");
        if (s.print) text(g, X0 + m * double(s.xint) - 0.65 * T, Y0 + 1.9 * T, label);
        else text(g, X0 + m * double(s.xint) - 7, Y0 + 21, label);
    }
    for (int n = 0; n <= lastY; ++n) {
        const std::string label = Text::formatMask(double(s.ymin) + n * double(s.yrange) / yStep, "#.0");
        if (s.print) text(g, X0 - 2.45 * T, Y0 - n * double(s.yint) + 0.3 * T, label);
        else text(g, X0 - 27, Y0 - n * double(s.yint) + 4, label);
    }

    const int A = font(g, GV::fontGrAxis, textSize(s, GV::FS_GrAxis, GV::FS_GrAxis), GV::FW_GrAxis);
    if (s.print) {
        text(g, X0 + 9.5 * double(s.xint) - 0.25 * A, Y0 + 1.5 * A, "x");
        text(g, X0 - 1.5 * A, Y0 - 9.5 * double(s.yint) + 0.18 * A, "y");
    } else {
        text(g, X0 + 7.5 * double(s.xint) - 2, Y0 + 18, "x");
        text(g, X0 - 17, Y0 - 8.5 * double(s.yint) + 2, "y");
    }
}

void drawHorseshoe(QPainter& g, const Scale& s) {
    QPolygonF locus;
    for (int i = 0; i <= 44; ++i) {
        const float dx = (GV::CIEdata[0][i] - s.xmin) * s.pixpx;
        const float dy = (GV::CIEdata[1][i] - s.ymin) * s.pixpy;
        if (s.print) locus << QPointF(std::trunc(s.X0() + dx), std::trunc(s.Y0() - dy));
        else locus << QPointF(std::trunc(double(s.X0()) + double(dx)), std::trunc(double(s.Y0()) - double(dy)));
    }
    pen(g, kBlack);
    g.drawPolygon(locus);
}

void drawLegend(QPainter& g, const Scale& s, const QImage* icon) {
    const double gr = s.grScale;
    const double X0 = s.X0(), Doy = s.Doy;
    const double XL = X0 + (s.print ? 0.5 : 0.53) * double(s.xpix);
    pen(g, kAxis);
    font(g, GV::fontGrSmText, textSize(s, 10, GV::FS_GrSmText), GV::FW_GrSmText);
    if (s.print) text(g, X0 + 0.8 * double(s.xpix), Doy + 0.95 * double(s.ypix), "CIE 1931, 2 deg.");
    else text(g, X0 + 0.685 * double(s.xpix), Doy + 0.955 * double(s.ypix), "CIE 1931, 2 deg.");
    if (!s.print) {
        if (icon && !icon->isNull()) g.drawImage(QPointF(X0 + 207, Doy + 0.815 * double(s.ypix)), *icon);
        pen(g, kAxis);
        line(g, X0, Doy + s.ypix, X0 + s.xpix, Doy + s.ypix);
        line(g, X0, Doy + s.ypix, X0, Doy);
    }

    const double mx = XL - 13 * gr;
    const double row1 = s.print ? Doy + 10 * gr : Doy, row2 = s.print ? Doy + 35 * gr : Doy + 25;
    const double row3 = s.print ? Doy + 60 * gr : Doy + 50;
    const double side = 6 * gr;
    shape(g, false, {mx, row1}, side, side, kSide1, kBlack);
    shape(g, false, {mx, row2}, side, side, kSide2, kBlack);

    pen(g, kAxis);
    font(g, GV::fontGrLegend, textSize(s, GV::FS_GrLegend, GV::FS_GrLegend), false);
    const auto label = [](long long mode, long long space, long long deckWhite, const char* deck) -> std::string {
        if (mode == 0) return validSpace(space) ? GV::spaceIDStr[space] : std::string();
        return std::string(deck) + (validWhite(deckWhite) ? GV::illuminantIDStr[deckWhite][0] : std::string()) + ")";
    };
    text(g, XL, s.print ? Doy + 15 * gr : Doy + 5, label(GV::space1mode, GV::space1ID, GV::Deck1illuminant, "Deck #1 ("));
    text(g, XL, s.print ? Doy + 40 * gr : Doy + 30, label(GV::space2mode, GV::space2ID, GV::Deck2illuminant, "Deck #2 ("));

    const long long overlay = GV::graphicData;
    if (overlay < 1 || overlay > 12) return;
    if (overlay == 12) shape(g, false, {mx, row3}, 6 * gr, 1 * gr, kRed, kRed, s.print ? gr : 1);
    else shape(g, true, {mx, row3}, 4 * gr, 4 * gr, kRed, std::nullopt);
    std::string name;
    if (overlay == 1) name = "ColorChecker (C)";
    else if (overlay == 2) name = "ColorChecker (D50)";
    else if (overlay == 3) name = "ColorChecker (D65)";
    else if (overlay == 12) name = "Planckian locus";
    else name = GV::CMYKdataName[overlay - 4];
    pen(g, kAxis);
    text(g, XL, s.print ? Doy + 65 * gr : Doy + 55, name);
}

void drawSpace(QPainter& g, const Scale& s) {
    const double gr = s.grScale;
    if (s.print || GV::DIMmode == 1) drawHorseshoe(g, s);

    const long long overlay = GV::graphicData;
    if (overlay == 12) {
        const std::size_t n = std::min(GV::PlanckX.size(), GV::PlanckY.size());
        QPolygonF planck;
        for (std::size_t i = 0; i < n; ++i)
            planck << QPointF(std::trunc(pxD(s, GV::PlanckX[i]) - 1), std::trunc(pyD(s, GV::PlanckY[i]) - 1));
        pen(g, kRed);
        if (planck.size() > 1) g.drawPolyline(planck);
    }

    drawSide(g, s, 1);
    drawSide(g, s, 2);

    if (overlay >= 4 && overlay <= 11) {
        const long long set = overlay - 4;
        QPolygonF hexagon;
        for (int c = 0; c < 6; ++c) hexagon << truncated(at(s, GV::CMYKdata[0][c][set], GV::CMYKdata[1][c][set]));
        pen(g, kBlack);
        g.drawPolygon(hexagon);
        for (int c = 0; c < 6; ++c)
            shape(g, true, at(s, GV::CMYKdata[0][c][set], GV::CMYKdata[1][c][set]), 4 * gr, 4 * gr, kRed, std::nullopt);
    }

    for (int k = 1; k <= 2; ++k) {
        const QColor fill = k == 1 ? kSide1 : kSide2;
        const double P = px(s, GV::drawdata[k][3]), Q = py(s, GV::drawdata[k][4]);
        if (!s.print) {
            GV::drawdata[k][5] = float(P);
            GV::drawdata[k][6] = float(Q);
        }
        shape(g, false, {P, Q}, 6 * gr, 6 * gr, fill, kBlack);
        if (!s.print) edgeIndicator(g, s, P, Q, fill);
    }

    if (overlay >= 1 && overlay <= 3) {
        const auto& chart = GV::Macbeth[overlay - 1];
        for (int p = 0; p < 18; ++p) shape(g, true, at(s, chart[0][p], chart[1][p]), 4 * gr, 4 * gr, kRed, std::nullopt);
        const QPointF c = at(s, chart[0][18], chart[1][18]);
        const double a = s.print ? std::round(4 * gr) : 4;
        pen(g, kRed);
        line(g, c.x() - a, c.y(), c.x() + a, c.y());
        line(g, c.x(), c.y() + a, c.x(), c.y() - a);
    }
}

}  // namespace ChromaticityPlot
