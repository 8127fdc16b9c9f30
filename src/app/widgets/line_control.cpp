#include "app/widgets/line_control.h"

#include <QPainter>
#include <algorithm>

LineControl::LineControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    place();
}

void LineControl::setPoints(int x1, int y1, int x2, int y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    place();
}

void LineControl::setBorderWidth(int width) {
    width_ = std::max(1, width);
    place();
}

void LineControl::setBorderColor(const QColor& colour) {
    colour_ = colour;
    update();
}

// The widget covers the pixels of the line: from the smaller to the larger
// end point, widened by the thickness.
void LineControl::place() {
    const int left = std::min(x1_, x2_), top = std::min(y1_, y2_);
    setGeometry(left, top, std::abs(x2_ - x1_) + width_, std::abs(y2_ - y1_) + width_);
    update();
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPoint o = geometry().topLeft();
    const QRect a(QPoint(x1_, y1_) - o, QSize(width_, width_));
    const QRect b(QPoint(x2_, y2_) - o, QSize(width_, width_));
    if (x1_ == x2_ || y1_ == y2_) {
        p.fillRect(a.united(b), colour_);
        return;
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(colour_, width_));
    p.drawLine(QPointF(a.center()) + QPointF(0.5, 0.5), QPointF(b.center()) + QPointF(0.5, 0.5));
}
