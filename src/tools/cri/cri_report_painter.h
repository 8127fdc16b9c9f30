// Drawing of the TM-30-20 report pictures: an RGB picture painted with
// antialiasing and fractional geometry at a logical 72 dpi, so that a font
// of n points is n pixels high and sizes keep their fraction, then tagged
// with the report resolution before it is saved. Texts stand on the left
// end of their baseline; rotated texts read upwards with the middle of
// their baseline on the anchor. Pen widths and text sizes come from the
// report's per-resolution tables.
#pragma once
#include <QFont>
#include <QImage>
#include <QPainter>

#include "tools/cri/cri_report_geometry.h"

namespace TM30Report {

// A new white W × H picture ready for painting.
QImage newPicture(int W, int H);
// Tags a finished picture with r dots per inch.
void tagResolution(QImage& picture, int r);

class ReportPainter {
public:
    ReportPainter(QImage& picture, int r);
    QPainter& g() { return g_; }
    int r() const { return r_; }

    // The pen of the table (width and height together) for later lines.
    void setPen(const SizeTable& table = kPen);
    // "Tahoma" (or the nearest face) at the table's size for r.
    void setFont(const SizeTable& sizes, bool bold = false, bool italic = false);
    void setBold(bool bold);
    void setItalic(bool italic);
    double width(const QString& s) const;
    // The height of one line of the current font.
    double lineHeight() const;

    void fill(double x, double y, double w, double h, QColor c);
    // An outline inside the rectangle (x, y, w, h).
    void frame(double x, double y, double w, double h, QColor c);
    void line(double x1, double y1, double x2, double y2, QColor c);
    void text(double x, double y, const QString& s, QColor c = Qt::black);
    // A text typed or loaded by the user, on one line in a box `boxWidth`
    // wide from x (left, centred or right in it): drawn smaller where it does
    // not fit, never past the box.
    void fittedText(double x, double y, double boxWidth, const QString& s, Qt::Alignment align = Qt::AlignLeft,
                    QColor c = Qt::black);
    void rotatedText(double x, double y, const QString& s, QColor c = Qt::black);
    // Text wrapped at a width, line breaks kept, first baseline at y. With a
    // bottom (> 0) the block ends above it: drawn smaller where it would not,
    // and at the smallest size the lines past it are left out, the last one
    // drawn ending in "…".
    void wrappedText(double x, double y, double wrapWidth, const QString& s, QColor c = Qt::black, double bottom = 0);
    void picture(double x, double y, const QImage& p);

private:
    QPainter g_;
    int r_;
    double penWidth_ = 1;
};

}  // namespace TM30Report
