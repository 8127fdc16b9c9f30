#include "platform/server_place.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>
#include <private/qwindow_p.h>

namespace ServerPlace {

namespace {

xcb_connection_t* connection = nullptr;

// The screen of the window's siblings that holds the centre of its place
// (in pixels), as the toolkit counts a window's screen; null on none.
QScreen* screenHolding(const QWindow& w, const QRect& place) {
    if (!w.screen()) return nullptr;
    for (QScreen* s : w.screen()->virtualSiblings())
        if (s->handle() && s->handle()->geometry().contains(place.center())) return s;
    return nullptr;
}

// The window's place read from the server, and given to the toolkit where it
// holds another.
void check(QWindow& w) {
    if (!connection || !w.isTopLevel() || !w.handle() || !w.isVisible()) return;
    // A change the program asked (a move, a resize) whose answer has not
    // come: the toolkit holds the asked geometry until the answer reports
    // where the window went.
    if (QWindowPrivate::get(&w)->geometry != w.geometry()) return;
    QPlatformWindow* platform = w.handle();
    const auto id = static_cast<xcb_window_t>(w.winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> at(
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr),
        &std::free);
    if (!at || !at->same_screen) return;
    const QRect held = platform->geometry();
    const QRect server(QPoint(at->dst_x, at->dst_y), held.size());
    if (server == held) return;
    // As the toolkit's own report of a ConfigureNotify: the platform
    // window's geometry first, which the report takes as the asked one.
    platform->QPlatformWindow::setGeometry(server);
    QWindowSystemInterface::handleGeometryChange(&w, server);
    // And its screen where that place lies on another, as the toolkit's
    // report does: a frame moved untold onto the other of two screens was
    // else held at the server's place on the screen it had left, and
    // judged by that screen's area.
    QScreen* now = screenHolding(w, server);
    if (now && now != w.screen()) QWindowSystemInterface::handleWindowScreenChanged(&w, now);
}

// The window's exposure, delivered after every report of the window system
// queued before it: the frame mapped at its place.
class ExposeWatch : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched->isWindowType()) check(*static_cast<QWindow*>(watched));
        return false;
    }
};

}  // namespace

void install() {
    if (connection || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    connection = x11->connection();
    auto* watch = new ExposeWatch;  // kept to the end
    watch->setParent(qApp);
    qApp->installEventFilter(watch);
}

}  // namespace ServerPlace
