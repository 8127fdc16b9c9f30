// A label of the kit: a caption or a read-out. One with a contextual menu
// (its handler set when it shows) opens it on a right-click at the pointer
// and, as every control of its window does, takes the keys by Tab, shows a
// focus frame while it has them and opens the menu at itself on the Menu
// key and Shift+F10. A label without a menu takes no keys.
// A read-out's text is its value to a screen reader and ends its name (the
// naming rule's); a change of it is told (its name, its value and its text),
// and a label that is part of a read-out (its focus goes there) names it
// again as its text changes.
#pragma once
#include <QLabel>

#include "app/widgets/contextual_menu.h"

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(const QString& text = QString(), QWidget* parent = nullptr);

    ContextualMenuEvents menu;

    // QLabel's, telling the change (setText is not virtual: the kit's
    // read-outs are written as Labels).
    void setText(const QString& text);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    MenuKeyControl menuKeys_{*this, menu};
};
