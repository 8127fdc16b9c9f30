#include "platform/refused_drops.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <xcb/xcb.h>
#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "platform/busy_work.h"
#include "platform/held_input.h"
#include "platform/x11_filter.h"

namespace RefusedDrops {

namespace {

// The XDND messages the filter reads and sends.
struct Atoms {
    xcb_atom_t position = XCB_NONE, drop = XCB_NONE, leave = XCB_NONE, status = XCB_NONE, finished = XCB_NONE,
               copy = XCB_NONE;
};

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : XCB_NONE;
    free(reply);
    return a;
}

// The program's window of the X window a message is for; nullptr: none.
QWindow* windowOf(xcb_window_t id) {
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->handle() && w->winId() == id) return w;
    return nullptr;
}

// Whether the toolkit, were the window not held, would hand a drag at the
// place (on the screen, in the display's pixels) to a widget that takes
// drops: the widget there, or the nearest parent within its window that
// takes them.
bool takesDropsAt(QWindow& window, const QPoint& nativePlace) {
    QWidget* top = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == &window) top = w;
    if (!top) return false;
    const QPoint place = top->mapFromGlobal(QHighDpi::fromNativeGlobalPosition(nativePlace, &window));
    QWidget* at = top->childAt(place);
    if (!at) at = top;
    while (!at->isWindow() && !at->acceptDrops()) at = at->parentWidget();
    return at->acceptDrops();
}

class Filter : public QAbstractNativeEventFilter {
public:
    explicit Filter(xcb_connection_t* connection) : connection_(connection) {
        atoms_.position = atom(connection, "XdndPosition");
        atoms_.drop = atom(connection, "XdndDrop");
        atoms_.leave = atom(connection, "XdndLeave");
        atoms_.status = atom(connection, "XdndStatus");
        atoms_.finished = atom(connection, "XdndFinished");
        atoms_.copy = atom(connection, "XdndActionCopy");
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_CLIENT_MESSAGE) return false;
        auto* m = reinterpret_cast<xcb_client_message_event_t*>(event);
        if (m->format != 32) return false;
        if (m->type == atoms_.position) return position(*m);
        if (m->type == atoms_.drop && m->window == taken_) {
            taken_ = XCB_NONE;
            BusyWork::refuse();
            // Nothing taken (XDND 5: the target, not accepted, no action).
            tell(m->data.data32[0], atoms_.finished, {m->window, 0, XCB_NONE, 0, 0});
            return true;
        }
        if (m->type == atoms_.leave && m->window == taken_) taken_ = XCB_NONE;
        return false;
    }

private:
    // A drag's place over a window: the filter's where the window is held
    // (by a modal dialog, or by long work that holds the person's input)
    // and the place takes drops (the drop taken, every place asked for);
    // else the toolkit's.
    bool position(const xcb_client_message_event_t& m) {
        QWindow* window = windowOf(m.window);
        QGuiApplicationPrivate* gui = QGuiApplicationPrivate::instance();
        const uint32_t at = m.data.data32[2];
        if (!window || !gui || !(gui->isWindowBlocked(window) || HeldInput::holding()) ||
            !takesDropsAt(*window, QPoint(int(at >> 16), int(at & 0xffff)))) {
            if (m.window == taken_) taken_ = XCB_NONE;
            return false;
        }
        taken_ = m.window;
        tell(m.data.data32[0], atoms_.status, {m.window, 0x3, 0, 0, atoms_.copy});
        return true;
    }

    void tell(xcb_window_t source, xcb_atom_t type, std::initializer_list<uint32_t> data) {
        xcb_client_message_event_t reply{};
        reply.response_type = XCB_CLIENT_MESSAGE;
        reply.format = 32;
        reply.window = source;
        reply.type = type;
        std::copy(data.begin(), data.end(), reply.data.data32);
        xcb_send_event(connection_, 0, source, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&reply));
        xcb_flush(connection_);
    }

    xcb_connection_t* connection_;
    Atoms atoms_;
    xcb_window_t taken_ = XCB_NONE;  // the window whose drag the filter holds
};

}  // namespace

void install() { X11Filter::installOnce<Filter>(); }

}  // namespace RefusedDrops
