#include "tools/iso3664/iso3664_uv_plot.h"

#include <cmath>

#include "app/widgets/layout_fonts.h"
#include "state/app_state.h"

namespace ISOPlot {
namespace {

constexpr double kMarkerRadius = 72;
constexpr double kPlotLimit = 71;

void circle(QPainter& g, QPointF c, double diameter, const QColor& fill, const QPen& pen) {
    g.setPen(pen);
    g.setBrush(fill);
    g.drawEllipse(c, diameter / 2, diameter / 2);
}

void diamond(QPainter& g, QPointF c, const QColor& fill) {
    const QPointF pts[4] = {c + QPointF(-5, 0), c + QPointF(0, 5), c + QPointF(5, 0), c + QPointF(0, -5)};
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(fill);
    g.drawPolygon(pts, 4);
}

double nearest(double x) { return std::round(x); }

}  // namespace

Point readingPoint(double du, double dv, double d, double S, double L) {
    Point p;
    if (d > L && nearest(d * S) >= kPlotLimit) {
        p.centre = QPointF(kCentre + nearest(du / d * kPlotLimit), kCentre - nearest(dv / d * kPlotLimit));
        p.diameter = 8;
        p.fill = QColor(0xFF, 0xFF, 0x00);
        p.outline = QColor(0xFF, 0x00, 0x00);
        p.outlineWidth = 2;
        return p;
    }
    p.centre = QPointF(kCentre + nearest(du * S), kCentre - nearest(dv * S));
    p.fill = d <= L ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xFF, 0xFF, 0x00);
    p.outline = Qt::black;
    return p;
}

std::array<QPointF, 3> markerCentres(const std::array<double, 2>& c) {
    const double r = kMarkerRadius;
    const double red = std::atan((0.5126 - c[1]) / (0.5828 - c[0]));
    const double green = std::atan((0.582 - c[1]) / (c[0] - 0.0269));
    const double blue = std::atan((0.2535 - c[0]) / (c[1] - 0.0625));
    return {QPointF(kCentre + r * std::cos(red), kCentre - r * std::sin(red)),
            QPointF(kCentre - r * std::cos(green), kCentre - r * std::sin(green)),
            QPointF(kCentre + r * std::sin(blue), kCentre + r * std::cos(blue))};
}

void paint(QPainter& g, const std::array<double, 2>& centre, bool lowRow, const std::optional<Point>& reading) {
    g.setRenderHint(QPainter::Antialiasing, true);
    const QPointF mid(kCentre, kCentre);
    circle(g, mid, 132, QColor(0xFF, 0x00, 0x00), QPen(Qt::black, 1));
    circle(g, mid, 66, QColor(0x00, 0xFF, 0x00), Qt::NoPen);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(QPen(Qt::black, 1));
    g.drawLine(1, 76, 151, 76);
    g.drawLine(76, 1, 76, 151);
    g.setRenderHint(QPainter::Antialiasing, true);
    const auto m = markerCentres(centre);
    diamond(g, m[0], QColor(0xFF, 0x00, 0x00));
    diamond(g, m[1], QColor(0x00, 0xFF, 0x00));
    diamond(g, m[2], QColor(0x3C, 0x3C, 0xFF));
    QFont f = LayoutFonts::smallSystem();
    f.setBold(GlobalVariables::FW_GrScale);
    g.setFont(f);
    g.setPen(Qt::black);
    g.drawText(QPointF(80, 9), QStringLiteral("v'"));
    g.drawText(lowRow ? QPointF(143, 93) : QPointF(143, 87), QStringLiteral("u'"));
    if (reading) circle(g, reading->centre, reading->diameter, reading->fill, QPen(reading->outline, reading->outlineWidth));
}

}  // namespace ISOPlot
