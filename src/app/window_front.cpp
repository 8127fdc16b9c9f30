#include "app/window_front.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace WindowFront {

namespace {

// Raises and activates a window restored from minimised once more, when it
// and the windows that came back with it (the launcher's restore shows the
// tool windows it hid) are on the screen. The window manager puts them back
// some time after the calls that show them, and a raise sent before then is
// lost: the window would come back under the others. Given up after a
// while, so that a window the manager keeps hidden does not jump up later.
class RaiseWhenShown : public QObject {
public:
    explicit RaiseWhenShown(QWidget& w) : QObject(&w), widget_(&w) {
        qApp->installEventFilter(this);
        QTimer::singleShot(3000, this, [this] { deleteLater(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Expose || !widget_ || !allShown()) return false;
        QWidget* w = widget_;
        widget_ = nullptr;
        w->raise();
        w->activateWindow();
        deleteLater();
        return false;
    }

private:
    static bool allShown() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && !top->isMinimized() && top->windowHandle() && !top->windowHandle()->isExposed())
                return false;
        return true;
    }

    QPointer<QWidget> widget_;
};

// The windows shown together now.
struct Shown {
    int depth = 0;             // the Together scopes open
    QPointer<QWidget> last;    // the window shown last
    bool restored = false;     // one of them came back from minimised
};
Shown& shown() {
    static Shown s;
    return s;
}

// Qt's X11 platform reads this property of the native window at each show
// (it is what Qt::WA_ShowWithoutActivating sets as the native window is
// made, once): true shows it with a user time of 0, which tells the window
// manager not to activate it as it maps (EWMH _NET_WM_USER_TIME). Set for
// the one show, so that a window made earlier (one that follows its
// screen) shows quietly too, and a later show alone is not quiet.
constexpr const char* kShowWithoutActivating = "_q_showWithoutActivating";

// Shows the window, restored when minimised; `quiet`: without taking the
// activation, which the last window of those shown together takes.
void showWindow(QWidget& w, bool quiet) {
    QWindow* window = nullptr;
    QVariant before;
    if (quiet) {
        w.createWinId();  // the show would make it now
        window = w.windowHandle();
        if (window) {
            before = window->property(kShowWithoutActivating);
            window->setProperty(kShowWithoutActivating, true);
        }
    }
    if (w.isMinimized()) {
        w.showNormal();
        shown().restored = true;
    } else {
        w.show();
    }
    if (window) window->setProperty(kShowWithoutActivating, before);
}

}  // namespace

Together::Together() { ++shown().depth; }

Together::~Together() {
    Shown& s = shown();
    if (--s.depth > 0) return;
    QPointer<QWidget> w = s.last;
    const bool restored = s.restored;
    s = Shown{};
    if (!w || !w->isVisible()) return;
    w->raise();
    w->activateWindow();
    if (restored) new RaiseWhenShown(*w);
}

void show(QWidget& w) {
    // A window that the show brings back with it (a launcher's restore
    // shows its tool windows) shows together with it.
    const bool alone = shown().depth == 0;
    const Together together;
    showWindow(w, !alone);
    w.raise();
    shown().last = &w;
}

}  // namespace WindowFront
