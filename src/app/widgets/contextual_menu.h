// The contextual menu of a control, built on request: the control's handler
// fills the menu and answers whether it is shown; a chosen item goes to the
// control's action handler. In the program the menu pops up at the pointer;
// tests install a chooser that picks an item without blocking.
#pragma once
#include <QAction>
#include <QMenu>
#include <QPoint>
#include <functional>

class QWidget;

struct ContextualMenuEvents {
    // Fills the menu for a click at x, y (control coordinates); false: no menu.
    std::function<bool(QMenu& menu, int x, int y)> ConstructContextualMenu;
    // The chosen item; true when handled.
    std::function<bool(QAction* item)> ContextualMenuAction;

    // Builds, shows and answers the menu of a contextual click at `local`;
    // returns true when a menu was shown.
    bool raise(QWidget& control, QPoint local) const;
};

namespace ContextualMenu {

using Chooser = std::function<QAction*(QMenu& menu)>;
// Pops the menu up at a global position; returns the chosen item or null.
QAction* run(QMenu& menu, QPoint global);
// Installs a chooser in place of the popup (empty restores the popup).
void setChooser(Chooser chooser);

}  // namespace ContextualMenu
