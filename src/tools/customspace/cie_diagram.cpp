// The "CIE 1931" tab: the spectrum locus, the template's and the current
// space's triangles and whites, the overlay of the xy diagrams and the
// legend, drawn into CIEpict with the dialog's own mapping (origin 32, 280;
// 270 pixels per unit). Only displays: nothing is converted or adapted.
#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <optional>

#include "app/output_fonts.h"
#include "app/pictures.h"
#include "platform/number_format.h"
#include "state/GlobalVariables.h"
#include "tools/customspace/space_define.h"
#include "tools/rgb/chromaticity_plot.h"

namespace GV = GlobalVariables;

namespace CustomSpace {
namespace {

const QColor kAxis(0x00, 0x00, 0xFD);
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kTemplate(0xC0, 0xC0, 0xC0);
const QColor kCurrent(0xFA, 0x91, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);

void pen(QPainter& g, const QColor& c) {
    QPen p(c, 1);
    p.setCapStyle(Qt::SquareCap);
    g.setPen(p);
    g.setBrush(Qt::NoBrush);
}

void setGraphFont(QPainter& g, const std::string& name, long long size, bool bold) {
    QFont f = OutputFonts::captions(QString::fromStdString(name), int(std::max<long long>(1, size)), bold);
    f.setStyleStrategy(QFont::NoAntialias);
    g.setFont(f);
}

void text(QPainter& g, double x, double y, const std::string& t) { g.drawText(QPointF(x, y), QString::fromStdString(t)); }

// A marker w x h centred on c; the border (when any) stays inside its size.
void marker(QPainter& g, bool oval, QPointF c, double w, double h, const QColor& fill, std::optional<QColor> border) {
    QRectF r(c.x() - w / 2, c.y() - h / 2, w, h);
    g.setBrush(fill);
    if (border) {
        g.setPen(QPen(*border, 1));
        r.adjust(0, 0, -1, -1);
    } else {
        g.setPen(Qt::NoPen);
    }
    if (oval) g.drawEllipse(r);
    else g.drawRect(r);
    g.setBrush(Qt::NoBrush);
}

void templateMarker(QPainter& g, QPointF c) { marker(g, true, c, 10, 10, kTemplate, kBlack); }
void currentMarker(QPainter& g, QPointF c) { marker(g, true, c, 6, 6, kCurrent, kBlack); }
void overlayDot(QPainter& g, QPointF c) { marker(g, true, c, 4, 4, kRed, std::nullopt); }

}  // namespace

ChromaticityPlot::Scale SpaceDefine::cieScale() const {
    ChromaticityPlot::Scale s;
    s.Dox = float(Dox), s.Doy = float(Doy), s.sb = float(sb);
    s.xmin = xmin, s.ymin = ymin, s.xrange = xrange, s.yrange = yrange;
    s.xpix = float(xpix), s.ypix = float(ypix), s.xint = xint, s.yint = yint;
    s.pixpx = pixpx, s.pixpy = pixpy;
    s.width = CIE->width(), s.height = CIE->height();
    return s;
}

QPointF SpaceDefine::ciePoint(double x, double y) const {
    const auto s = cieScale();
    return {ChromaticityPlot::pxD(s, x), ChromaticityPlot::pyD(s, y)};
}

void SpaceDefine::drawCIEaxes() {
    CIEpict = QImage(CIE->size(), QImage::Format_RGB32);
    CIEpict.fill(Qt::white);
    QPainter g(&CIEpict);
    const double X0 = double(Dox + sb), Y0 = double(Doy + ypix);
    pen(g, kAxis);
    g.drawLine(QLineF(X0, Y0, X0 + double(xpix), Y0));
    g.drawLine(QLineF(X0, Y0, X0, double(Doy)));
    for (int i = 1; i <= 10; ++i) {
        const double x = X0 + i * double(xint) - double(xint) / 2, y = Y0 - i * double(yint) + double(yint) / 2;
        g.drawLine(QLineF(x, Y0, x, Y0 + 5));
        g.drawLine(QLineF(X0, y, X0 - 5, y));
    }
    for (int j = 1; j <= 10; ++j) {
        const double x = X0 + j * double(xint), y = Y0 - j * double(yint);
        g.drawLine(QLineF(x, Y0, x, Y0 + 8));
        g.drawLine(QLineF(X0, y, X0 - 8, y));
    }
    setGraphFont(g, GV::fontGrScale, GV::FS_GrScale, GV::FW_GrScale);
    for (int j = 0; j <= 10; ++j)
        text(g, X0 + j * double(xint) - 7, Y0 + 21, Text::formatMask(double(xmin) + j * double(xrange) / 10, "#.0"));
    for (int k = 0; k <= 10; ++k)
        text(g, X0 - 27, Y0 - k * double(yint) + 4, Text::formatMask(double(ymin) + k * double(yrange) / 10, "#.0"));
    setGraphFont(g, GV::fontGrAxis, GV::FS_GrAxis, GV::FW_GrAxis);
    text(g, X0 + 9.5 * double(xint) - 2, Y0 + 18, "x");
    text(g, X0 - 17, Y0 - 9.5 * double(yint) + 2, "y");
}

void SpaceDefine::drawCIElegend() {
    QPainter g(&CIEpict);
    const double X0 = double(Dox + sb), D = double(Doy);
    pen(g, kAxis);
    setGraphFont(g, GV::fontGrSmText, GV::FS_GrSmText, GV::FW_GrSmText);
    text(g, X0 + 0.72 * double(xpix), D + 0.6 * double(ypix), "CIE 1931, 2 deg.");
    if (const Pictures::Picture icon = Pictures::Orvanel_icon_ClearBack())
        g.drawImage(QPointF(X0 + 212, D + 0.45 * double(ypix)), *icon);
    text(g, X0, D + 1.17 * double(ypix), "Make sure that the Illuminant is WITHIN the primaries' triangle!");

    setGraphFont(g, GV::fontGrLegend, GV::FS_GrLegend, false);
    const double markX = X0 + 0.5 * double(xpix) - 13, textX = X0 + 0.5 * double(xpix);
    if (templateRow() >= 0) {
        templateMarker(g, {markX, D + 7});
        pen(g, kAxis);
        text(g, textX, D + 12, "Template");
    }
    currentMarker(g, {markX, D + 32});
    pen(g, kAxis);
    text(g, textX, D + 37, "Current space");

    const long long overlay = GV::graphicData;
    if (overlay < 1 || overlay > 12) return;
    if (overlay == 12) g.fillRect(QRectF(markX - 3, D + 57, 6, 1), kRed);  // the 6 x 1 mark of the locus
    else overlayDot(g, {markX, D + 57});
    std::string name;
    if (overlay == 1) name = "ColorChecker (C)";
    else if (overlay == 2) name = "ColorChecker (D50)";
    else if (overlay == 3) name = "ColorChecker (D65)";
    else if (overlay == 12) name = "Planckian locus";
    else name = GV::CMYKdataName[std::size_t(overlay - 4)];
    pen(g, kAxis);
    text(g, textX, D + 62, name);
}

void SpaceDefine::drawHorseshoe() {
    QPainter g(&CIEpict);
    ChromaticityPlot::drawHorseshoe(g, cieScale());
}

void SpaceDefine::drawCIE() {
    drawHorseshoe();
    QPainter g(&CIEpict);
    const auto s = cieScale();
    const auto single = [&](float x, float y) { return QPointF(ChromaticityPlot::px(s, x), ChromaticityPlot::py(s, y)); };
    const long long overlay = GV::graphicData;

    if (overlay == 12) {
        // The locus one pen half (one pixel) up and left of its mapped points.
        const std::size_t n = std::min(GV::PlanckX.size(), GV::PlanckY.size());
        pen(g, kRed);
        for (std::size_t k = 1; k < n; ++k)
            g.drawLine(ciePoint(GV::PlanckX[k - 1], GV::PlanckY[k - 1]) - QPointF(1, 1),
                       ciePoint(GV::PlanckX[k], GV::PlanckY[k]) - QPointF(1, 1));
    }

    if (const int t = templateRow(); t >= 0) {
        const auto& p = tables.primary[std::size_t(tables.spacePrimary[std::size_t(t)])];
        const auto& w = tables.illumin[std::size_t(tables.space_illum[std::size_t(t)])];
        QPolygonF triangle;
        for (int k = 0; k < 3; ++k) triangle << ciePoint(p[k][0], p[k][1]);
        pen(g, kTemplate);
        g.drawPolygon(triangle);
        for (const QPointF& c : triangle) templateMarker(g, c);
        templateMarker(g, ciePoint(w[0], w[1]));
    }

    QPolygonF triangle;
    for (int k = 0; k < 3; ++k)
        triangle << ciePoint(numbers_.read(primaryInfo[3 * k]->text().toStdString()),
                             numbers_.read(primaryInfo[3 * k + 1]->text().toStdString()));
    pen(g, kBlack);
    g.drawPolygon(triangle);
    for (const QPointF& c : triangle) currentMarker(g, c);
    currentMarker(g, ciePoint(numbers_.read(illuminInfo[0]->text().toStdString()),
                              numbers_.read(illuminInfo[1]->text().toStdString())));

    if (overlay >= 4 && overlay <= 11) {
        const std::size_t c = std::size_t(overlay - 4);
        QPolygonF hexagon;
        for (std::size_t j = 0; j < 6; ++j) hexagon << single(GV::CMYKdata[0][j][c], GV::CMYKdata[1][j][c]);
        pen(g, kBlack);
        g.drawPolygon(hexagon);
        for (const QPointF& corner : hexagon) overlayDot(g, corner);
    } else if (overlay >= 1 && overlay <= 3) {
        const auto& chart = GV::Macbeth[std::size_t(overlay - 1)];
        for (std::size_t p = 0; p < 18; ++p) overlayDot(g, single(chart[0][p], chart[1][p]));
        const QPointF n = single(chart[0][18], chart[1][18]);
        pen(g, kRed);
        g.drawLine(QLineF(n.x() - 4, n.y(), n.x() + 4, n.y()));
        g.drawLine(QLineF(n.x(), n.y() + 4, n.x(), n.y() - 4));
    }
}

int SpaceDefine::templateRow() const {
    const int t = TemplateSel->ListIndex();
    return t >= 0 && t < kSpaceRows ? t : -1;
}

}  // namespace CustomSpace
