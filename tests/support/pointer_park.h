// Puts the pointer far off every window after a test that moved it (a menu
// chosen by the mouse), so that a window the next test opens does not find
// it inside and start what the pointer's entry starts; and moves it onto a
// widget so that the move reaches the widget also when the pointer already
// stands there (left by an earlier test or an earlier repeat of this one).
#pragma once
#include <QApplication>
#include <QCursor>
#include <QPoint>
#include <QTest>
#include <QWidget>

namespace TestSupport {

inline void parkPointer() { QCursor::setPos(QPoint(10000, 10000)); }

// The pointer onto at of w by a real move: a pointer that already stands
// there is parked first, since a move to where it is reaches nothing.
inline void movePointerOnto(QWidget* w, QPoint at) {
    if (QCursor::pos() == w->mapToGlobal(at)) {
        parkPointer();
        QApplication::processEvents();
    }
    QTest::mouseMove(w, at);
}

}  // namespace TestSupport
