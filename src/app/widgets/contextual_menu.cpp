#include "app/widgets/contextual_menu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "app/widgets/window_history.h"

namespace {

ContextualMenu::Chooser& chooser() {
    static ContextualMenu::Chooser c;
    return c;
}

}  // namespace

namespace ContextualMenu {

// The menu makes its row active once it shows (before, it clears it), from
// its own loop's first pass: a row made active by Down where none is (so a
// first row that opens a submenu does not open it), `start` by itself.
void startOnRow(QMenu& menu, QAction* start) {
    const QPointer<QAction> row(start);
    QTimer::singleShot(0, &menu, [&menu, row] {
        if (!menu.isVisible() || menu.activeAction()) return;
        if (row && row->isEnabled() && row->isVisible() && !row->isSeparator() && !row->menu()) {
            menu.setActiveAction(row);
            return;
        }
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(&menu, &down);
    });
}

QAction* run(QMenu& menu, QPoint global, OpenedBy by, QAction* start) {
    if (chooser()) return chooser()(menu);
    if (by == OpenedBy::Keys) startOnRow(menu, start);
    QPointer<QAction> pressed;
    const QMetaObject::Connection press = closeOnPress(menu, [&pressed](QAction* row) { pressed = row; });
    QAction* chosen = menu.exec(global);
    QObject::disconnect(press);
    return chosen ? chosen : pressed.data();
}

namespace {

// The menu closed with every menu still open over or under it, as a click on
// its row closes them, but the menus it stands in: those hear the row right
// after it and close then.
void closeWithItsOwn(QMenu& menu) {
    const auto standsIn = [&menu](const QWidget* other) {
        for (const QWidget* w = menu.parentWidget(); w; w = w->parentWidget())
            if (w == other) return true;
        return false;
    };
    menu.close();
    while (auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        if (standsIn(open)) return;
        open->close();
        if (open == QApplication::activePopupWidget()) return;  // it would not close
    }
}

}  // namespace

// The menu's own choice (a click, Return) closes it before the row's action
// runs; a row whose action is triggered while the menu still shows was
// pressed from outside it.
QMetaObject::Connection closeOnPress(QMenu& menu, std::function<void(QAction*)> pressed) {
    return QObject::connect(&menu, &QMenu::triggered, &menu, [&menu, pressed = std::move(pressed)](QAction* row) {
        if (!menu.isVisible()) return;
        if (pressed) pressed(row);
        closeWithItsOwn(menu);
    });
}

void setChooser(Chooser c) { chooser() = std::move(c); }

bool isMenuKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Menu && mods == Qt::NoModifier) ||
           (event.key() == Qt::Key_F10 && mods == Qt::ShiftModifier);
}

QPoint keyPoint(const QRect& area) { return {area.left() + std::min(area.width() / 2, 12), area.center().y()}; }

bool KeyPress::opens(const QKeyEvent& event) {
    const bool menu = isMenuKey(event);
    menuKey_ = menu && event.key() == Qt::Key_Menu;
    return menu;
}

bool KeyPress::answered(const QContextMenuEvent& event) {
    return event.reason() != QContextMenuEvent::Mouse && std::exchange(menuKey_, false);
}

}  // namespace ContextualMenu

bool ContextualMenuEvents::raise(QWidget& control, QPoint local, ContextualMenu::OpenedBy by) const {
    if (!ConstructContextualMenu) return false;
    QMenu menu(&control);
    if (!ConstructContextualMenu(menu, local.x(), local.y()) || menu.isEmpty()) return false;
    // A row that writes the window's boxes or choices is one step of its history.
    if (QAction* chosen = ContextualMenu::run(menu, control.mapToGlobal(local), by); chosen && ContextualMenuAction)
        WindowHistory::of(&control).step(&control, [&] { ContextualMenuAction(chosen); });
    return true;
}

void MenuKeyControl::followMenu() {
    const bool hasMenu = static_cast<bool>(menu_.ConstructContextualMenu);
    const int policy = control_.focusPolicy();
    if (hasMenu && !(policy & Qt::TabFocus)) {
        control_.setFocusPolicy(static_cast<Qt::FocusPolicy>(policy | Qt::TabFocus));
        tabStop_ = true;
    } else if (!hasMenu && tabStop_) {
        control_.setFocusPolicy(static_cast<Qt::FocusPolicy>(policy & ~Qt::TabFocus));
        tabStop_ = false;
    }
}

bool MenuKeyControl::keyPressed(const QKeyEvent& event) {
    if (!key_.opens(event) || !menu_.ConstructContextualMenu) return false;
    menu_.raise(control_, ContextualMenu::keyPoint(control_.rect()), ContextualMenu::OpenedBy::Keys);
    return true;
}

void MenuKeyControl::keyboardEvent(const QContextMenuEvent& event) {
    if (key_.answered(event)) return;
    menu_.raise(control_, ContextualMenu::keyPoint(control_.rect()), ContextualMenu::OpenedBy::Keys);
}

void MenuKeyControl::paintFocusFrame() const {
    // The control itself: one whose keys go to another (its focus proxy) draws none.
    if (QApplication::focusWidget() != &control_) return;
    QPainter g(&control_);
    g.setPen(QPen(control_.palette().color(QPalette::Highlight), 2));
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRectF(control_.rect()).adjusted(1, 1, -1, -1));
}
