// Placing a control at the window coordinates of a control table: the
// position is given in the content area of the window, whatever the
// control's parent (a group box or a canvas inside the content area).
#pragma once
#include <QWidget>

namespace ContentPlacement {

inline void place(const QWidget& content, QWidget& control, int left, int top, int width, int height) {
    const QWidget* parent = control.parentWidget();
    const QPoint origin = parent == &content ? QPoint() : parent->mapTo(&content, QPoint(0, 0));
    control.setGeometry(left - origin.x(), top - origin.y(), width, height);
}

}  // namespace ContentPlacement
