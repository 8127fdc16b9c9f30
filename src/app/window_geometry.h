// Client-area geometry of a window, read and written the same way everywhere
// (geometry/setGeometry, never move/pos), and bringing a window to the front.
#pragma once
#include <QRect>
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

// Shows the window (restoring it when minimised), raises and activates it.
inline void showInFront(QWidget& w) {
    if (w.isMinimized()) w.showNormal();
    else w.show();
    w.raise();
    w.activateWindow();
}

}  // namespace WindowGeometry
