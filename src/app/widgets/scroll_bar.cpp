#include "app/widgets/scroll_bar.h"

#include <QWheelEvent>
#include <cmath>

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {
    setTracking(true);
    connect(this, &QScrollBar::valueChanged, this, [this] { emit ValueChanged(); });
}

int ScrollBar::wheelSteps(int angleDelta) { return -int(std::lround(angleDelta / 30.0)); }

void ScrollBar::wheelEvent(QWheelEvent* event) {
    if (MouseWheel) {
        const QPoint at = event->position().toPoint();
        if (MouseWheel(at.x(), at.y(), wheelSteps(event->angleDelta().x()), wheelSteps(event->angleDelta().y()))) {
            event->accept();
            return;
        }
    }
    QScrollBar::wheelEvent(event);
}
