// Client-area geometry of a window, read and written the same way everywhere
// (geometry/setGeometry, never move/pos), and bringing a window to the front.
#pragma once
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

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

// Raises and activates a window restored from minimised once more, when it
// and the windows that came back with it (the launcher's restore shows the
// tool windows it hid) are on the screen. The window manager puts them back
// some time after the calls that show them, and a raise sent before then is
// lost: the window would come back under the others. Given up after a
// while, so that a window the manager keeps hidden does not jump up later.
class RaiseWhenShown : public QObject {
public:
    explicit RaiseWhenShown(QWidget& w) : QObject(&w), widget_(&w) {
        qApp->installEventFilter(this);
        QTimer::singleShot(3000, this, [this] { deleteLater(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Expose || !widget_ || !allShown()) return false;
        QWidget* w = widget_;
        widget_ = nullptr;
        w->raise();
        w->activateWindow();
        deleteLater();
        return false;
    }

private:
    static bool allShown() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && !top->isMinimized() && top->windowHandle() && !top->windowHandle()->isExposed())
                return false;
        return true;
    }

    QPointer<QWidget> widget_;
};

// Shows the window (restoring it when minimised), raises and activates it.
inline void showInFront(QWidget& w) {
    if (w.isMinimized()) {
        w.showNormal();
        new RaiseWhenShown(w);
    } else {
        w.show();
    }
    w.raise();
    w.activateWindow();
}

}  // namespace WindowGeometry
