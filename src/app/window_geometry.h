// Client-area geometry of a window, read and written the same way everywhere
// (geometry/setGeometry, never move/pos), and bringing a window to the front.
#pragma once
#include <QRect>
#include <algorithm>
#include <QWidget>

namespace WindowGeometry {

inline void setLeft(QWidget& w, int left) {
    QRect g = w.geometry();
    g.moveLeft(left);
    w.setGeometry(g);
}

inline void setTop(QWidget& w, int top) {
    QRect g = w.geometry();
    g.moveTop(top);
    w.setGeometry(g);
}

inline void setWidth(QWidget& w, int width) {
    QRect g = w.geometry();
    g.setWidth(width);
    w.setGeometry(g);
}

inline void setHeight(QWidget& w, int height) {
    QRect g = w.geometry();
    g.setHeight(height);
    w.setGeometry(g);
}

// Where a window's frame goes so that it lies inside the area: moved up or
// left only as far as it needs to end inside it, and never left past the
// area's top or left edge (a frame that starts before the area moves onto it).
inline QPoint fittedTopLeft(const QRect& frame, const QRect& area) {
    auto start = [](int at, int length, int areaStart, int areaLength) {
        return std::max(areaStart, std::min(at, areaStart + areaLength - length));
    };
    return QPoint(start(frame.left(), frame.width(), area.left(), area.width()),
                  start(frame.top(), frame.height(), area.top(), area.height()));
}

// Shows the window (restoring it when minimised), raises and activates it.
inline void showInFront(QWidget& w) {
    if (w.isMinimized()) w.showNormal();
    else w.show();
    w.raise();
    w.activateWindow();
}

}  // namespace WindowGeometry
