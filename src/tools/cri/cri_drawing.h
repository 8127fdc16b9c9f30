// Drawing into the CRI window's graph pictures with the pixel rules of the
// original drawing layer: no antialiasing; a rectangle (l, t, w, h), filled
// or outlined, covers columns l … l + w − 1 and rows t … t + h − 1 (a
// negative height covers the rows above t); lines include both end points;
// dots are filled circles in a d × d square; texts stand on their baseline,
// rotated texts on the middle of theirs. Graph texts use "Tahoma" or the
// nearest face, sized in pixels (one point is one pixel).
#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <vector>

#include "app/pictures.h"
#include "app/widgets/layout_fonts.h"

namespace CRIDraw {

// A background: transparent ARGB (premultiplied), drawn once and copied.
QImage newBackground(QSize size);

// The axes of a plot: value (a, b) at x = x0 + a·sx, y = y0 − b·sy, unrounded.
struct PlotAxes {
    double x0, y0, sx, sy;
};
// Draws a colour-plane picture under a plot, clipped to the plot's frame:
// each of the plane's pixels lands on the pixel where the axes place the
// value it shows (scaled smoothly where the scales differ).
void drawPlane(QPainter& g, const QImage& plane, const Pictures::PlaneWindow& window, const PlotAxes& axes, QRect frame);

// A painter over a picture with antialiasing off.
void prepare(QPainter& g);

// Without Tahoma a bold text takes DejaVu Sans, whose bold keeps its
// glyphs apart at these small unantialiased sizes (Liberation Sans Bold
// runs them into one another).
QFont graphFont(int pixelSize, bool bold = false, bool italic = false);
// The small system font of the patches' gamut marks, unantialiased.
QFont markFont();

// Runs a builder's drawing: a failure ends it quietly, and the picture
// keeps what was drawn.
template <class F>
void silently(F&& f) {
    try {
        f();
    } catch (...) {
    }
}

void fill(QPainter& g, int l, int t, int w, int h, QColor c);
void outline(QPainter& g, int l, int t, int w, int h, QColor c);
void line(QPainter& g, int x1, int y1, int x2, int y2, QColor c);
// A filled circle in the d × d square whose top-left corner is (l, t).
void dot(QPainter& g, int l, int t, int d, QColor c);
// Text with the left end of its baseline at (x, y), in the painter's font.
void text(QPainter& g, double x, double y, const QString& s, QColor c);
// Text turned a quarter counter-clockwise (reading upwards) with the middle
// of its baseline at the anchor.
void rotatedText(QPainter& g, int x, int y, const QString& s, QColor c);

// A number on one of the two axes of a plot whose axes cross inside its
// frame, with its baseline's left end.
struct AxisNumber {
    QString text;
    QPoint at;
};
// Draws the numbers of the horizontal axis (at row axisY) and of the
// vertical axis in black, in the painter's font. An end number that would
// touch the frame, outlined as outline() draws it, moves inward until one
// blank pixel stands between its ink and the frame's line; an end number of
// the horizontal axis that would then run into its neighbour stands above
// the axis instead of below it.
void axisNumbers(QPainter& g, std::vector<AxisNumber> horizontal, std::vector<AxisNumber> vertical, QRect frame,
                 int axisY);

// A display colour component as a channel: truncated toward zero (or
// rounded), held to 0-255, 0 for a value that is not a number.
int truncatedChannel(double v);
QColor truncatedColour(double r, double g, double b);

}  // namespace CRIDraw
