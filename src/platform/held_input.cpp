#include "platform/held_input.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QInputMethod>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <memory>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

#include "platform/busy_work.h"
#include "platform/x11_filter.h"

namespace HeldInput {

namespace {

// The pass that runs, by the depth of the event loops it runs in: a loop
// run within it (a message's, a dialog's) takes the person's input as ever.
int depth = 0;
int passLoopLevel = -1;

// An input method's event held for its box.
struct Held {
    QPointer<QObject> box;
    std::unique_ptr<QEvent> event;
};

std::vector<Held>& held() {
    static std::vector<Held> h;
    return h;
}

// The refusals in scope; whether one refused anything; whether the input
// method's reset at the last one's end runs (all it sends then is refused).
int refusals = 0;
bool refusedAny = false;
bool resetting = false;

// The window is one a modal window up now blocks, as the toolkit refuses
// its keys (not while a pop-up has them).
bool blocked(QWindow* window) {
    QGuiApplicationPrivate* gui = QGuiApplicationPrivate::instance();
    return window && gui && gui->isWindowBlocked(window) && !QApplication::activePopupWidget();
}

// The box is in such a window.
bool blockedByModal(QObject* box) {
    auto* w = qobject_cast<QWidget*>(box);
    return w && blocked(w->window()->windowHandle());
}

// While a refusal is in scope, an X key for a window a modal window blocks
// is refused before the toolkit reads it, so that the input method never
// has it: the method answers a key in its own time, and what it answered
// for a refused key (the key handed back, a commit) would reach the box
// once the work had ended.
class KeyFilter : public QAbstractNativeEventFilter {
public:
    explicit KeyFilter(xcb_connection_t*) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (refusals == 0 || eventType != "xcb_generic_event_t") return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        const uint8_t type = event->response_type & ~0x80;
        if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) return false;
        // Presses and releases share their layout.
        const xcb_window_t id = reinterpret_cast<const xcb_key_press_event_t*>(event)->event;
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w->handle() && w->winId() == id) return blocked(w);
        return false;
    }
};

// On the application: an input method's event (sent to its box at once,
// not through the window system's queue) is kept for later while a pass
// runs, and refused where a refusal has it.
class Filter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::InputMethod) return false;
        if (holding()) {
            held().push_back({watched, std::unique_ptr<QEvent>(event->clone())});
            return true;
        }
        if (resetting || (refusals > 0 && blockedByModal(watched))) {
            refusedAny = true;
            return true;
        }
        return false;
    }
};

void installFilter() {
    static Filter* filter = nullptr;
    if (filter || !qApp) return;
    filter = new Filter;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace

void letInOthers() {
    if (!QCoreApplication::instance()) return;
    installFilter();
    const BusyWork::LetIn in;
    const int outer = std::exchange(passLoopLevel, QThread::currentThread()->loopLevel());
    ++depth;
    struct Out {
        int outer;
        ~Out() {
            --depth;
            passLoopLevel = outer;
        }
    } out{outer};
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool holding() { return depth > 0 && QThread::currentThread()->loopLevel() == passLoopLevel; }

Refusal::Refusal() {
    installFilter();
    X11Filter::installOnce<KeyFilter>();
    held().clear();
    if (refusals++ == 0) refusedAny = false;
}

Refusal::~Refusal() {
    if (refusals == 1 && refusedAny && qGuiApp) {
        resetting = true;
        QGuiApplication::inputMethod()->reset();
        resetting = false;
    }
    --refusals;
}

void release() {
    std::vector<Held> events = std::exchange(held(), {});
    for (Held& h : events)
        if (h.box) QCoreApplication::postEvent(h.box, h.event.release());
}

}  // namespace HeldInput
