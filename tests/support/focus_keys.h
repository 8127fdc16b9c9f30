// Keys as a person presses them: to the widget that has the keys in the
// active window (not to a widget the test names), with Shift+Tab as the X11
// desktop gives it (Backtab with Shift held); and a widget given the keys
// as Tab gives them, its window made active first.
#pragma once
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace TestSupport {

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

// The window shown and active, then the widget given the keys as Tab gives them.
inline bool giveKeys(QWidget& widget, Qt::FocusReason reason = Qt::TabFocusReason) {
    QWidget* w = widget.window();
    w->show();
    w->raise();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w)) return false;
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
