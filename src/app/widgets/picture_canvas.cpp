#include "app/widgets/picture_canvas.h"

#include <QPaintEvent>
#include <QPainter>

#include "app/widgets/readable_text.h"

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
            // A see-through picture's dark drawing was made for the standard
            // light window: on a palette's background that would hide it, it
            // goes on that light one.
            if (!area.isEmpty() && picture_.hasAlphaChannel())
                if (const std::optional<QColor> own = ReadableText::backgroundFor(*this, Qt::black)) g.fillRect(area, *own);
            if (!area.isEmpty()) g.drawImage(area.topLeft(), picture_, area);
        }
        if (Paint) Paint(g, event->region());
    }
    paintFocusFrame();
}
