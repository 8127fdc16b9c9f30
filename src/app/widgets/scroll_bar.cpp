#include "app/widgets/scroll_bar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {
    setTracking(true);
    connect(this, &QScrollBar::valueChanged, this, [this] { emit ValueChanged(); });
}

int ScrollBar::wheelSteps(int angleDelta) { return -int(std::lround(angleDelta / 30.0)); }

void ScrollBar::setValue(int v) {
    QScrollBar::setValue(v);
}

void ScrollBar::setShownScale(double offset, double factor) {
    if (factor == 0) return;
    offset_ = offset;
    factor_ = factor;
}

// Rounded so that tenths read as tenths (0.3, not 0.30000000000000004).
double ScrollBar::shownFigure(int position) const { return std::round((offset_ + factor_ * position) * 1e9) / 1e9; }

int ScrollBar::positionOf(double figure) const {
    const double p = std::round((figure - offset_) / factor_);
    return int(std::clamp(p, double(minimum()), double(maximum())));
}

void ScrollBar::putHistoryState(const QVariant& state) {
    const QVariantList s = state.toList();
    if (s.size() != 3) return;
    const QSignalBlocker quiet(this);
    setRange(s[0].toInt(), s[1].toInt());
    QScrollBar::setValue(s[2].toInt());
}

void ScrollBar::mousePressEvent(QMouseEvent* event) {
    WindowHistory::of(this).step(this, [&] { QScrollBar::mousePressEvent(event); }, WindowHistory::Join::Starts);
}

void ScrollBar::mouseMoveEvent(QMouseEvent* event) {
    WindowHistory::of(this).step(this, [&] { QScrollBar::mouseMoveEvent(event); }, WindowHistory::Join::Run);
}

void ScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    WindowHistory::of(this).step(this, [&] { QScrollBar::mouseReleaseEvent(event); }, WindowHistory::Join::Run);
}

void ScrollBar::timerEvent(QTimerEvent* event) {
    WindowHistory::of(this).step(this, [&] { QScrollBar::timerEvent(event); }, WindowHistory::Join::Run);
}

// The framework's scroll bar takes its arrow keys the other way round when
// it lies across (Right lowers it): across, the keys move it as they point,
// Right and Up (and Page Up) toward its larger end, as a slider does.
void ScrollBar::keyPressEvent(QKeyEvent* event) {
    if (orientation() == Qt::Horizontal && !(event->modifiers() & ~Qt::KeypadModifier)) {
        const bool mirrored = isRightToLeft();
        SliderAction action = SliderNoAction;
        switch (event->key()) {
            case Qt::Key_Right: action = mirrored ? SliderSingleStepSub : SliderSingleStepAdd; break;
            case Qt::Key_Left: action = mirrored ? SliderSingleStepAdd : SliderSingleStepSub; break;
            case Qt::Key_Up: action = SliderSingleStepAdd; break;
            case Qt::Key_Down: action = SliderSingleStepSub; break;
            case Qt::Key_PageUp: action = SliderPageStepAdd; break;
            case Qt::Key_PageDown: action = SliderPageStepSub; break;
            default: break;
        }
        if (action != SliderNoAction) {
            WindowHistory::of(this).step(this, [&] { triggerAction(action); });
            event->accept();
            return;
        }
    }
    WindowHistory::of(this).step(this, [&] { QScrollBar::keyPressEvent(event); });
}

void ScrollBar::wheelEvent(QWheelEvent* event) {
    WindowHistory::of(this).step(this, [&] { wheel(event); });
}

void ScrollBar::wheel(QWheelEvent* event) {
    if (MouseWheel) {
        const QPoint at = event->position().toPoint();
        if (MouseWheel(at.x(), at.y(), wheelSteps(event->angleDelta().x()), wheelSteps(event->angleDelta().y()))) {
            event->accept();
            return;
        }
    }
    QScrollBar::wheelEvent(event);
}
