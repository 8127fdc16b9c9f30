#include "app/widgets/rectangle_box.h"

#include <QPainter>

RectangleBox::RectangleBox(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void RectangleBox::setFillColor(const QColor& fill) {
    fill_ = fill;
    update();
}

void RectangleBox::setTopLeftColor(const QColor& colour) {
    topLeft_ = colour;
    update();
}

void RectangleBox::setBottomRightColor(const QColor& colour) {
    bottomRight_ = colour;
    update();
}

void RectangleBox::setBorderWidth(int width) {
    border_ = std::max(0, width);
    update();
}

void RectangleBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, fill_);
    for (int i = 0; i < border_; ++i) {
        p.setPen(topLeft_);
        p.drawLine(r.left() + i, r.top() + i, r.right() - i, r.top() + i);
        p.drawLine(r.left() + i, r.top() + i, r.left() + i, r.bottom() - i);
        p.setPen(bottomRight_);
        p.drawLine(r.left() + i, r.bottom() - i, r.right() - i, r.bottom() - i);
        p.drawLine(r.right() - i, r.top() + i, r.right() - i, r.bottom() - i);
    }
}
