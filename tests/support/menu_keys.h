// Keys pressed as a person presses them into a menu that a key opens: the
// menu runs its own loop until it closes, so the keys inside it are pressed
// from that loop. Keys go to the window as the window system gives them
// (to the open menu while one is open).
#pragma once
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "support/focus_keys.h"

namespace TestSupport {

// Where the widget stands on the screen, to hold against where its menu opened.
inline QRect screenRect(const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); }

struct MenuKeys {
    bool opened = false;  // a menu opened on the key
    QString active;       // its active row as it opened ("" none)
    QRect geometry;       // where it opened, on the screen
    std::vector<QString> rows;  // its rows ("-" a separator)
    QString firstEnabled;       // its first row that can be chosen ("" none)
    QString activeAfterKeys;    // its active row as Escape or Return came ("" none)
};

// Opens a menu by `open` (a key or a click in the window that holds `w`),
// then presses `inMenu` one by one in it; returns once no menu is open and
// the window is active again (activeAgainAfterPopup). The menu is looked
// for from a timer, since the key's modifiers and the menu's own loop run
// timers before and while it shows. `readActive`: wait for the menu's
// active row.
inline MenuKeys keysInMenuOpenedBy(QWidget& w, const std::function<void()>& open, const std::vector<Qt::Key>& inMenu,
                                   bool readActive = true) {
    MenuKeys seen;
    QWindow* window = w.window()->windowHandle();
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible()) return;
        look.stop();
        seen.opened = true;
        seen.geometry = menu->geometry();
        for (QAction* a : menu->actions()) {
            seen.rows.push_back(a->isSeparator() ? QStringLiteral("-") : a->text());
            if (seen.firstEnabled.isEmpty() && !a->isSeparator() && a->isEnabled() && a->isVisible())
                seen.firstEnabled = a->text();
        }
        if (readActive) (void)QTest::qWaitFor([&] { return menu->activeAction() != nullptr; }, 2000);
        if (menu->activeAction()) seen.active = menu->activeAction()->text();
        for (Qt::Key k : inMenu) {
            if (k == Qt::Key_Escape || k == Qt::Key_Return)
                seen.activeAfterKeys = menu->activeAction() ? menu->activeAction()->text() : QString();
            QTest::keyClick(window, k);
        }
    });
    look.start();
    open();
    (void)QTest::qWaitFor([&] { return seen.opened && !QApplication::activePopupWidget(); }, 2000);
    look.stop();
    if (seen.opened) (void)activeAgainAfterPopup(w);
    return seen;
}

// Presses `key` in the window that holds `w`, then `inMenu` in the menu it opens.
inline MenuKeys keysInMenu(QWidget& w, Qt::Key key, Qt::KeyboardModifiers modifiers, const std::vector<Qt::Key>& inMenu,
                           bool readActive = true) {
    QWindow* window = w.window()->windowHandle();
    return keysInMenuOpenedBy(w, [&] { QTest::keyClick(window, key, modifiers); }, inMenu, readActive);
}

// The menu that `key` opens in the window that holds `w`, closed by Escape;
// the window's keys stay where they were.
inline MenuKeys menuOfKey(QWidget& w, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    return keysInMenu(w, key, modifiers, {Qt::Key_Escape}, false);
}

}  // namespace TestSupport
