#include "app/widgets/keyed_menu_bar.h"

#include <QMenu>
#include <QStyleOptionMenuItem>

KeyedMenuBar::KeyedMenuBar(QWidget* parent) : QMenuBar(parent) {}

bool KeyedMenuBar::keysOnTitle() const {
    const QAction* active = activeAction();
    if (!active || !hasFocus()) return false;
    const QMenu* menu = active->menu();
    return !menu || !menu->isVisible();
}

void KeyedMenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenuBar::initStyleOption(option, action);
    // Selected and sunken is the title of an open menu to every style; a
    // title only selected some styles do not draw.
    if (action == activeAction() && keysOnTitle()) option->state |= QStyle::State_Selected | QStyle::State_Sunken;
}
