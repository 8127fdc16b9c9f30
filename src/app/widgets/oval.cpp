#include "app/widgets/oval.h"

#include <QMouseEvent>

Oval::Oval(QWidget* parent, QColor fill, QColor border, int borderWidth) : OvalLight(parent, fill, border, borderWidth) {
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void Oval::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    tracking_ = MouseDown && MouseDown(at.x(), at.y());
}

void Oval::mouseReleaseEvent(QMouseEvent* event) {
    if (!tracking_) return;
    tracking_ = false;
    const QPoint at = event->position().toPoint();
    if (MouseUp) MouseUp(at.x(), at.y());
}

void Oval::enterEvent(QEnterEvent*) {
    if (MouseEnter) MouseEnter();
}

void Oval::leaveEvent(QEvent*) {
    if (MouseExit) MouseExit();
}
