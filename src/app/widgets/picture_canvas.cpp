#include "app/widgets/picture_canvas.h"

#include <QPaintEvent>
#include <QPainter>

PictureCanvas::PictureCanvas(QWidget* parent) : Canvas(parent) {}

void PictureCanvas::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void PictureCanvas::paintEvent(QPaintEvent* event) {
    {
        QPainter g(this);
        g.setClipRegion(event->region() & rect());
        if (!picture_.isNull()) {
            // Only the part of the picture under the repainted area is drawn.
            const QRect area = event->region().boundingRect() & rect() & QRect(QPoint(0, 0), picture_.size());
            if (!area.isEmpty()) g.drawImage(area.topLeft(), picture_, area);
        }
        if (Paint) Paint(g, event->region());
    }
    paintFocusFrame();
}
