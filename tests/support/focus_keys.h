// Keys as a person presses them, into the widget that has the keys: the
// widget meant once it has them, or the focus widget of the window meant
// once that window is the active one (on a loaded machine another window
// may have the keys a while, where a key can open a dialog that nothing
// answers); pressInFocus into whatever has them. Shift+Tab as the X11
// desktop gives it (Backtab with Shift held); and a widget given the keys
// as Tab gives them, its window made active first.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <string>

#include "support/desktop_keys.h"

namespace TestSupport {

inline constexpr int kFocusWaitMs = 10000;

namespace detail {
inline std::string widgetName(const QWidget* w) {
    if (!w) return "nothing";
    std::string n = w->metaObject()->className();
    if (!w->objectName().isEmpty()) n += " " + w->objectName().toStdString();
    if (w->isWindow() && !w->windowTitle().isEmpty()) n += " \"" + w->windowTitle().toStdString() + "\"";
    if (!w->isWindow()) n += " in " + widgetName(w->window());
    return n;
}
}  // namespace detail

// Spins events until the window holding the widget is the active one
// (where a loaded machine may take a while); false, the test failed naming
// it and the window that is active, when it does not become so in time.
inline bool waitForActiveWindow(QWidget& widget, int timeoutMs = kFocusWaitMs) {
    const QPointer<QWidget> w = widget.window();
    const auto active = [&w] { return w && QApplication::activeWindow() == w; };
    if (!active()) (void)QTest::qWaitFor(active, timeoutMs);
    if (active()) return true;
    ADD_FAILURE() << (w ? detail::widgetName(w) : std::string("a window gone")) << " never became the active window; "
                  << detail::widgetName(QApplication::activeWindow()) << " is";
    return false;
}

// Spins events until the widget has the keys (its window the active one, it
// the focus widget there); false, the test failed naming it and what has
// the keys, when it does not come to have them in time.
inline bool waitForFocus(QWidget& meant, int timeoutMs = kFocusWaitMs) {
    const QPointer<QWidget> w = &meant;
    const auto has = [&w] { return w && QApplication::focusWidget() == w; };
    if (has()) return true;
    if (!waitForActiveWindow(meant, timeoutMs)) return false;
    if (!has()) (void)QTest::qWaitFor(has, 1000);  // the window's own focus follows at once
    if (has()) return true;
    ADD_FAILURE() << (w ? detail::widgetName(w) : std::string("a widget gone")) << " does not have the keys; "
                  << detail::widgetName(QApplication::focusWidget()) << " has them";
    return false;
}

// After a popup (a menu, a pop-up's list) has closed: the window that was
// active under it is the active one again, as on a desktop, where a popup
// never takes its window's activation. The offscreen platform hands the
// activation to a popup as it shows; where that is delivered only after the
// popup has closed (a key or a click closed it before the event loop ran,
// which a busy machine makes likely), the closed popup is left the active
// window, or none is. Then the window is given it back; a window that took
// it meanwhile (a dialog the choice opened) keeps it. False when the popup
// does not close in time.
inline bool activeAgainAfterPopup(QWidget& window, int timeoutMs = kFocusWaitMs) {
    const QPointer<QWidget> top = window.window();
    if (!QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, timeoutMs)) return false;
    QCoreApplication::processEvents();  // the popup's late activation, already queued, is delivered
    const QWidget* active = QApplication::activeWindow();
    if (top && top->isVisible() && (!active || !active->isVisible())) {
        top->activateWindow();
        (void)QTest::qWaitFor([&top] { return !top || QApplication::activeWindow() == top; }, timeoutMs);
    }
    return true;
}

// The key pressed in the widget meant, once it has the keys.
inline bool pressIn(QWidget& meant, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    if (!waitForFocus(meant)) return false;
    QTest::keyClick(&meant, key, modifiers);
    QCoreApplication::processEvents();
    return true;
}

// The text typed key by key in the widget meant, once it has the keys.
inline bool typeIn(QWidget& meant, const QString& text) {
    if (!waitForFocus(meant)) return false;
    typeText(meant, text);
    return true;
}

// The widget that has the keys in the window, once the window is the
// active one (null when none has them there, or the window never became
// active: then the test failed).
inline QWidget* keysInWindow(QWidget& window) {
    return waitForActiveWindow(window) ? QApplication::focusWidget() : nullptr;
}

// The key pressed in the window's focus widget once the window has the keys:
// Tab or Shift+Tab in a round whose next stop the test does not know.
inline bool pressInWindow(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* f = keysInWindow(window);
    if (!f) return false;
    QTest::keyClick(f, key, modifiers);
    QCoreApplication::processEvents();
    return true;
}

// Presses the key in the widget that has the keys; false when none has them.
inline bool pressInFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* target = QApplication::focusWidget();
    if (!target) return false;
    QTest::keyClick(target, key, modifiers);
    QCoreApplication::processEvents();
    return true;
}

inline bool pressTab() { return pressInFocus(Qt::Key_Tab); }
inline bool pressBacktab() { return pressInFocus(Qt::Key_Backtab, Qt::ShiftModifier); }

// The window shown, raised and made the active one as a desktop's window
// manager makes the window a person clicks (or the one under a closed
// dialog) active, then waited for until the application has it active.
// The offscreen platform has no manager, and a request to activate is not
// always carried out there (after a load's dialog closed in front of a
// window on a loaded machine, no window was active and requests for ten
// seconds changed nothing): the application is told too.
inline bool activateAsManagerDoes(QWidget& window, int timeoutMs = kFocusWaitMs) {
    QWidget* w = window.window();
    w->show();
    w->raise();
    // Active for both: the application and its platform (whose keys a test's press goes through).
    const auto active = [w] {
        return QApplication::activeWindow() == w && w->windowHandle() && w->windowHandle()->isActive();
    };
    if (active()) return true;
    w->activateWindow();
    if (QApplication::activeWindow() != w) QApplication::setActiveWindow(w);
    return active() || QTest::qWaitFor(active, timeoutMs);
}

// The window shown and active, then the widget given the keys as Tab gives them.
inline bool giveKeys(QWidget& widget, Qt::FocusReason reason = Qt::TabFocusReason) {
    QWidget* w = widget.window();
    if (!activateAsManagerDoes(*w)) return false;
    widget.setFocus(reason);
    QCoreApplication::processEvents();
    return QApplication::focusWidget() == &widget;
}

// The widget or one inside it (a cell's editor inside its list) has the keys.
inline bool keysIn(const QWidget& area) {
    const QWidget* f = QApplication::focusWidget();
    return f && (f == &area || area.isAncestorOf(f));
}

}  // namespace TestSupport
