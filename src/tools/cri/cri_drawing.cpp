#include "tools/cri/cri_drawing.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/output_fonts.h"

namespace CRIDraw {

QImage newBackground(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void drawPlane(QPainter& g, const QImage& plane, const Pictures::PlaneWindow& w, const PlotAxes& axes, QRect frame) {
    // Pixel k of the plane shows value first + k·step; its middle goes on
    // the middle of the plot pixel of that value.
    const double stepX = (w.right - w.left) / (w.width - 1) * axes.sx;
    const double stepY = (w.top - w.bottom) / (w.height - 1) * axes.sy;
    const QRectF target(axes.x0 + w.left * axes.sx + 0.5 - 0.5 * stepX, axes.y0 - w.top * axes.sy + 0.5 - 0.5 * stepY,
                        w.width * stepX, w.height * stepY);
    g.save();
    g.setClipRect(frame);
    g.setRenderHint(QPainter::SmoothPixmapTransform, stepX != 1 || stepY != 1);
    g.drawImage(target, plane, QRectF(plane.rect()));
    g.restore();
}

void prepare(QPainter& g) {
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setRenderHint(QPainter::TextAntialiasing, false);
}

QFont graphFont(int pixelSize, bool bold, bool italic) {
    const QString second = bold ? QStringLiteral("DejaVu Sans") : QStringLiteral("Liberation Sans");
    QFont f = OutputFonts::captions({QStringLiteral("Tahoma"), second}, pixelSize, bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

QFont markFont() {
    QFont f = LayoutFonts::smallSystem();
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

void fill(QPainter& g, int l, int t, int w, int h, QColor c) {
    if (h < 0) {
        t += h;
        h = -h;
    }
    if (w <= 0 || h <= 0) return;
    g.fillRect(QRect(l, t, w, h), c);
}

void outline(QPainter& g, int l, int t, int w, int h, QColor c) {
    if (h < 0) {
        t += h;
        h = -h;
    }
    if (w <= 0 || h <= 0) return;
    g.setPen(QPen(c, 0));
    g.setBrush(Qt::NoBrush);
    if (w == 1 || h == 1) {
        g.fillRect(QRect(l, t, w, h), c);
        return;
    }
    g.drawRect(QRect(l, t, w - 1, h - 1));
}

void line(QPainter& g, int x1, int y1, int x2, int y2, QColor c) {
    g.setPen(QPen(c, 0));
    if (x1 == x2 && y1 == y2) {
        g.drawPoint(x1, y1);
        return;
    }
    g.drawLine(x1, y1, x2, y2);
    g.drawPoint(x2, y2);  // the end point is part of the line
}

void dot(QPainter& g, int l, int t, int d, QColor c) {
    const double r = (d - 1) / 2.0;
    for (int j = 0; j < d; ++j)
        for (int i = 0; i < d; ++i) {
            const double dx = i - r, dy = j - r;
            if (dx * dx + dy * dy <= r * r + 0.8 * r) g.fillRect(QRect(l + i, t + j, 1, 1), c);
        }
}

void text(QPainter& g, double x, double y, const QString& s, QColor c) {
    if (s.isEmpty()) return;
    g.setPen(c);
    g.drawText(QPointF(x, y), s);
}

void rotatedText(QPainter& g, int x, int y, const QString& s, QColor c) {
    const double w = g.fontMetrics().horizontalAdvance(s);
    g.save();
    g.translate(x, y);
    g.rotate(-90);
    g.setPen(c);
    g.drawText(QPointF(-w / 2, 0), s);
    g.restore();
}

namespace {

QRect inkOf(const QFontMetrics& fm, const AxisNumber& n) { return fm.tightBoundingRect(n.text).translated(n.at); }

// The move that keeps a number's ink one blank pixel inside the frame's
// lines; none for a number that does not reach them.
QPoint clearOfFrame(const QFontMetrics& fm, const AxisNumber& n, QRect frame) {
    const QRect ink = inkOf(fm, n), room = frame.adjusted(2, 2, -2, -2);
    QPoint move;
    if (ink.left() < room.left()) move.rx() = room.left() - ink.left();
    else if (ink.right() > room.right()) move.rx() = room.right() - ink.right();
    if (ink.top() < room.top()) move.ry() = room.top() - ink.top();
    else if (ink.bottom() > room.bottom()) move.ry() = room.bottom() - ink.bottom();
    return move;
}

}  // namespace

void axisNumbers(QPainter& g, std::vector<AxisNumber> horizontal, std::vector<AxisNumber> vertical, QRect frame,
                 int axisY) {
    const QFontMetrics fm = g.fontMetrics();
    for (auto* numbers : {&horizontal, &vertical})
        for (AxisNumber& n : *numbers) n.at += clearOfFrame(fm, n, frame);
    const std::size_t count = horizontal.size();
    if (count > 1) {
        for (const auto [end, next] : {std::pair<std::size_t, std::size_t>{0, 1}, {count - 1, count - 2}}) {
            AxisNumber& n = horizontal[end];
            if (inkOf(fm, n).adjusted(-2, 0, 2, 0).intersects(inkOf(fm, horizontal[next])))
                n.at.ry() = axisY - 2 - (inkOf(fm, n).bottom() - n.at.y());
        }
    }
    for (const auto* numbers : {&horizontal, &vertical})
        for (const AxisNumber& n : *numbers) text(g, n.at.x(), n.at.y(), n.text, Qt::black);
}

int truncatedChannel(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::trunc(std::clamp(v, 0.0, 255.0)));
}

QColor truncatedColour(double r, double g, double b) {
    return QColor(truncatedChannel(r), truncatedChannel(g), truncatedChannel(b));
}

}  // namespace CRIDraw
