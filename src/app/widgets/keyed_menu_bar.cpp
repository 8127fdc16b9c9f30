#include "app/widgets/keyed_menu_bar.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStyleOptionMenuItem>

namespace {

// Every press of the mouse in the program, seen before its widget takes it,
// while the bar has the keys: it gives them back as Escape does. An object
// of its own, since the framework's bar takes the program's events for its
// Alt key and lets them go as Alt is released.
class PressWatch : public QObject {
public:
    explicit PressWatch(KeyedMenuBar* bar) : QObject(bar), bar_(bar) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress && bar_->keysOnTitle()) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(bar_, &escape);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    KeyedMenuBar* bar_;
};

}  // namespace

KeyedMenuBar::KeyedMenuBar(QWidget* parent) : QMenuBar(parent) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now != this && now->window() == window()) keysBefore_ = now;
    });
    qApp->installEventFilter(new PressWatch(this));
}


bool KeyedMenuBar::keysOnTitle() const {
    const QAction* active = activeAction();
    if (!active || !hasFocus()) return false;
    const QMenu* menu = active->menu();
    return !menu || !menu->isVisible();
}

void KeyedMenuBar::focusInEvent(QFocusEvent* event) {
    QMenuBar::focusInEvent(event);
    // The bar took the keys with a title already active (Alt alone makes
    // the first one active just before): the framework told the title
    // while the bar did not have the keys yet. With the title's menu open
    // its row has the keys, told by the menu.
    if (!QAccessible::isActive() || !keysOnTitle()) return;
    QAccessibleEvent told(this, QAccessible::Focus);
    told.setChild(int(actions().indexOf(activeAction())));
    QAccessible::updateAccessibility(&told);
}

void KeyedMenuBar::focusOutEvent(QFocusEvent* event) {
    const QAction* active = activeAction();
    const bool hadKeys = active && !(active->menu() && active->menu()->isVisible());
    QMenuBar::focusOutEvent(event);
    // Qt gives the keys back to their control only while the bar still has
    // them; with the window gone from the keys the bar stays its focus.
    if (!hadKeys || event->reason() != Qt::ActiveWindowFocusReason) return;
    if (keysBefore_) keysBefore_->setFocus(Qt::OtherFocusReason);
}

void KeyedMenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenuBar::initStyleOption(option, action);
    // Selected and sunken is the title of an open menu to every style; a
    // title only selected some styles do not draw.
    if (action == activeAction() && keysOnTitle()) option->state |= QStyle::State_Selected | QStyle::State_Sunken;
}
