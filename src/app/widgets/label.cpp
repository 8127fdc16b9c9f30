#include "app/widgets/label.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>

#include "app/accessibility/accessible_names.h"

Label::Label(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void Label::setText(const QString& text) {
    const QString before = QLabel::text();
    if (text == before) return;
    QLabel::setText(text);  // an unnamed label tells its new name itself
    if (QWidget* readOut = focusProxy()) {
        AccessibleNames::rename(*readOut);
        return;
    }
    if (!AccessibleNames::takesTab(*this)) return;
    AccessibleNames::rename(*this);
    QAccessibleValueChangeEvent value(this, text);
    QAccessible::updateAccessibility(&value);
    QAccessibleTextUpdateEvent replaced(this, 0, before, text);
    QAccessible::updateAccessibility(&replaced);
}

void Label::contextMenuEvent(QContextMenuEvent* event) {
    if (!menu.ConstructContextualMenu) {
        event->ignore();
        return;
    }
    if (event->reason() == QContextMenuEvent::Mouse) menu.raise(*this, event->pos());
    else menuKeys_.keyboardEvent(*event);
}

void Label::keyPressEvent(QKeyEvent* event) {
    if (!menuKeys_.keyPressed(*event)) QLabel::keyPressEvent(event);
}

void Label::showEvent(QShowEvent* event) {
    menuKeys_.followMenu();
    QLabel::showEvent(event);
}

void Label::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    menuKeys_.paintFocusFrame();
}
