// A filter of the X11 display's events, read before the toolkit reads them:
// made once for each kind with the display's connection and kept to the
// end; none on a display other than X11's.
#pragma once
#include <QGuiApplication>

struct xcb_connection_t;

namespace X11Filter {

template <typename Filter>
void installOnce() {
    static bool installed = false;
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (installed || !x11 || !x11->connection()) return;
    installed = true;
    qApp->installNativeEventFilter(new Filter(x11->connection()));  // kept to the end
}

}  // namespace X11Filter
