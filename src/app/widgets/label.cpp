#include "app/widgets/label.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

Label::Label(const QString& text, QWidget* parent) : QLabel(text, parent) {}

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
