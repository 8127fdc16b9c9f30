#include "app/widgets/up_down_arrows.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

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
    tellValue();
}

void UpDownArrows::stepBy(bool up) {
    const int was = pressed_;
    pressed_ = up ? 1 : -1;
    fire();
    pressed_ = was;
}

bool UpDownArrows::setFigure(double figure) {
    if (!take || !isEnabled()) return false;
    bool taken = false;
    WindowHistory::of(this).step(this, [&] { taken = take(figure); });
    if (taken) tellValue();
    return taken;
}

void UpDownArrows::tellValue() {
    if (!value) return;
    QAccessibleValueChangeEvent event(this, value().value);
    QAccessible::updateAccessibility(&event);
}

// The figure is the owner's, which an undo or a redo puts back.
void UpDownArrows::tellRestored() {
    const std::optional<double> before = std::exchange(beforeRestore_, std::nullopt);
    if (value && before && value().value != *before && isVisible()) tellValue();
}

void UpDownArrows::showEvent(QShowEvent* event) {
    if (!hearsRestores_) {
        hearsRestores_ = true;
        WindowHistory& history = WindowHistory::of(this);
        connect(&history, &WindowHistory::aboutToRestore, this, [this] {
            if (value) beforeRestore_ = value().value;
        });
        connect(&history, &WindowHistory::restored, this, &UpDownArrows::tellRestored);
    }
    QWidget::showEvent(event);
}

void UpDownArrows::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void UpDownArrows::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

void UpDownArrows::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_PageUp: stepBy(true); break;
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_PageDown: stepBy(false); break;
        default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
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
    if (hasFocus()) {  // the focus frame, while the arrows have the keys
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}
