// A window closed as the window manager closes it (its close box, Alt+F4):
// the close event goes to the widget's native window, as the platform
// delivers the manager's request.
#pragma once
#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace TestSupport {

inline void closeByWindowManager(QWidget& widget) {
    QWindow* handle = widget.windowHandle();
    if (!handle) return;
    QCloseEvent close;
    QCoreApplication::sendEvent(handle, &close);
    QCoreApplication::processEvents();
}

}  // namespace TestSupport
