// One wheel turn at a widget's centre, as the mouse gives it: marked as
// coming from the window system, so that a notch the widget leaves goes on
// to its parents (angle in eighths of a degree: -120 is one notch towards
// the user).
#pragma once
#include <QApplication>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWidget>

namespace TestSupport {

inline void wheelAt(QWidget* w, int angleDelta = -120) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, angleDelta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::sendEvent(w, &e);
}

}  // namespace TestSupport
