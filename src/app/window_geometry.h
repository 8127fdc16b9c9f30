// Client-area geometry of a window, read and written the same way everywhere
// (geometry/setGeometry, never move/pos); bringing one to the front is
// app/window_front's.
#pragma once
#include <QEvent>
#include <QRect>
#include <QWidget>
#include <QVariant>
#include <algorithm>
#include <chrono>
#include <optional>

namespace WindowGeometry {

// The place last asked for a shown window, until the window system reports
// the window there. On X11 the window manager answers a move some time
// later, and may first report the place the window had at its show: a quit
// in between (a signal just after the start's layout) records the asked
// place, not that one. A move not answered within kPlaceAnswerMs was
// refused or changed by the window system, whose report then holds.
constexpr qint64 kPlaceAnswerMs = 2000;

namespace Asked {
inline const char* const kPlace = "velquorAskedPlace";
inline const char* const kAt = "velquorAskedAt";
inline qint64 nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace Asked

// Sets a window's client geometry, keeping the asked place of a shown one
// (set first: a platform that answers at once answers inside the call).
inline void setGeometry(QWidget& w, const QRect& g) {
    if (w.isWindow() && w.isVisible()) {
        w.setProperty(Asked::kPlace, g.topLeft());
        w.setProperty(Asked::kAt, Asked::nowMs());
    }
    w.setGeometry(g);
}

// Called on each move event: one that the window system reports (a
// spontaneous one; Qt's own comes at once with the ask) at the asked place
// ends the wait, and later moves are the person's.
inline void noteMove(QWidget& w, const QEvent& move) {
    if (!move.spontaneous()) return;
    const QVariant asked = w.property(Asked::kPlace);
    if (asked.isValid() && asked.toPoint() == w.geometry().topLeft()) w.setProperty(Asked::kPlace, QVariant());
}

// The window system reported the window at the asked place, however that
// was seen: later moves are the person's.
inline void answered(QWidget& w) { w.setProperty(Asked::kPlace, QVariant()); }

// The place asked for a shown window while its answer is not yet due.
inline std::optional<QPoint> awaitedPlace(const QWidget& w) {
    const QVariant asked = w.property(Asked::kPlace);
    if (asked.isValid() && Asked::nowMs() - w.property(Asked::kAt).toLongLong() < kPlaceAnswerMs)
        return asked.toPoint();
    return std::nullopt;
}

// Where a window is: its reported place, or the place asked for it while
// the window system has not yet answered.
inline QPoint place(const QWidget& w) { return awaitedPlace(w).value_or(w.geometry().topLeft()); }

inline void setLeft(QWidget& w, int left) {
    QRect g = w.geometry();
    g.moveLeft(left);
    setGeometry(w, g);
}

inline void setTop(QWidget& w, int top) {
    QRect g = w.geometry();
    g.moveTop(top);
    setGeometry(w, g);
}

inline void setWidth(QWidget& w, int width) {
    QRect g = w.geometry();
    g.setWidth(width);
    setGeometry(w, g);
}

inline void setHeight(QWidget& w, int height) {
    QRect g = w.geometry();
    g.setHeight(height);
    setGeometry(w, g);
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

}  // namespace WindowGeometry
