#include "app/widgets/up_down_arrows.h"

#include <QMouseEvent>
#include <QPainter>

UpDownArrows::UpDownArrows(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    repeat_.setInterval(150);
    connect(&repeat_, &QTimer::timeout, this, &UpDownArrows::fire);
}

void UpDownArrows::fire() {
    // Each step of the arrows is a step of the window's history.
    WindowHistory::of(this).step(this, [this] {
        if (pressed_ > 0) emit Up();
        else if (pressed_ < 0) emit Down();
    });
}

void UpDownArrows::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = event->position().y() < height() / 2.0 ? 1 : -1;
    update();
    fire();
    repeat_.start(400);
}

void UpDownArrows::mouseReleaseEvent(QMouseEvent*) {
    pressed_ = 0;
    repeat_.stop();
    update();
}

void UpDownArrows::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const int h = height() / 2;
    const QRectF halves[2] = {QRectF(0.5, 0.5, width() - 1, h - 1), QRectF(0.5, h + 0.5, width() - 1, height() - h - 1)};
    for (int i = 0; i < 2; ++i) {
        const bool down = (i == 0 && pressed_ > 0) || (i == 1 && pressed_ < 0);
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.setBrush(down ? QColor(0xB0, 0xB0, 0xB0) : QColor(0xF4, 0xF4, 0xF4));
        p.drawRoundedRect(halves[i], 2, 2);
        const QPointF c = halves[i].center();
        const qreal s = std::min(width(), h) / 4.0;
        p.setPen(Qt::NoPen);
        p.setBrush(isEnabled() ? Qt::black : QColor(0x90, 0x90, 0x90));
        if (i == 0)
            p.drawPolygon(QPolygonF({QPointF(c.x() - s, c.y() + s / 2), QPointF(c.x() + s, c.y() + s / 2), QPointF(c.x(), c.y() - s / 2)}));
        else
            p.drawPolygon(QPolygonF({QPointF(c.x() - s, c.y() - s / 2), QPointF(c.x() + s, c.y() - s / 2), QPointF(c.x(), c.y() + s / 2)}));
    }
}
