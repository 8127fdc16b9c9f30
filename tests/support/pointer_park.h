// Puts the pointer far off every window after a test that moved it (a menu
// chosen by the mouse), so that a window the next test opens does not find
// it inside and start what the pointer's entry starts.
#pragma once
#include <QCursor>
#include <QPoint>

namespace TestSupport {

inline void parkPointer() { QCursor::setPos(QPoint(10000, 10000)); }

}  // namespace TestSupport
