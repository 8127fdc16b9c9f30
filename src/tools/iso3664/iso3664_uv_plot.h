// The u'v' target plot of the ISO 3664 window (153 x 153 px): a green goal
// disc inside a red disc of twice the goal radius, the axes, three markers
// pointing from the target centre towards red, green and blue, and the
// reading of the position on display, pinned to the edge when it falls
// outside the plot.
#pragma once
#include <QColor>
#include <QPainter>
#include <QPointF>
#include <array>
#include <optional>

namespace ISOPlot {

inline constexpr double kCentre = 76;

struct Point {
    QPointF centre;
    double diameter = 10;
    QColor fill;
    QColor outline;
    int outlineWidth = 1;
};
// The reading's point for offsets du, dv, distance d at scale S (pixels per
// unit) and goal radius L.
Point readingPoint(double du, double dv, double d, double S, double L);

// Centres of the red, green and blue markers for a target centre.
std::array<QPointF, 3> markerCentres(const std::array<double, 2>& centre);

// Draws the whole plot; reading is the point of a measured position on display.
void paint(QPainter& g, const std::array<double, 2>& centre, bool lowRow, const std::optional<Point>& reading);

}  // namespace ISOPlot
