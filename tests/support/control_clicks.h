// A person's mouse on the kit's stepping controls: one wheel notch over a
// control, as the window system gives it (so that a notch the control
// leaves goes on to its parents), and a click on one half of up-down arrows.
#pragma once
#include <QApplication>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>

#include "app/app_fixture.h"

namespace TestSupport {

// One notch at the control's centre; angle in eighths of a degree, -120 a
// notch towards the person.
inline void wheelNotch(QWidget& w, int angle) {
    const QPointF at(w.width() / 2.0, w.height() / 2.0);
    QWheelEvent e(at, w.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::sendEvent(&w, &e);
    AppTestSupport::processEvents();
}

// A click on the upper (up) or the lower half of up-down arrows.
inline void clickArrow(QWidget& arrows, bool up) {
    QTest::mouseClick(&arrows, Qt::LeftButton, {},
                      QPoint(arrows.width() / 2, up ? arrows.height() / 4 : arrows.height() * 3 / 4));
    AppTestSupport::processEvents();
}

}  // namespace TestSupport
