#include "app/widgets/oval_light.h"

#include <QPainter>

OvalLight::OvalLight(QWidget* parent, QColor fill, QColor border, int borderWidth)
    : QWidget(parent), fill_(fill), border_(border), borderWidth_(borderWidth) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void OvalLight::setFill(const QColor& colour) {
    if (colour == fill_) return;
    fill_ = colour;
    update();
}

void OvalLight::setBorder(const QColor& colour) {
    if (colour == border_) return;
    border_ = colour;
    update();
}

void OvalLight::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal half = borderWidth_ / 2.0;
    p.setPen(QPen(border_, borderWidth_));
    p.setBrush(fill_);
    p.drawEllipse(QRectF(rect()).adjusted(half, half, -half, -half));
}
