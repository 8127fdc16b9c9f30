#include "app/widgets/contextual_menu.h"

#include <QWidget>

#include "app/widgets/window_history.h"

namespace {

ContextualMenu::Chooser& chooser() {
    static ContextualMenu::Chooser c;
    return c;
}

}  // namespace

namespace ContextualMenu {

QAction* run(QMenu& menu, QPoint global) {
    if (chooser()) return chooser()(menu);
    return menu.exec(global);
}

void setChooser(Chooser c) { chooser() = std::move(c); }

}  // namespace ContextualMenu

bool ContextualMenuEvents::raise(QWidget& control, QPoint local) const {
    if (!ConstructContextualMenu) return false;
    QMenu menu(&control);
    if (!ConstructContextualMenu(menu, local.x(), local.y()) || menu.isEmpty()) return false;
    // A row that writes the window's boxes or choices is one step of its history.
    if (QAction* chosen = ContextualMenu::run(menu, control.mapToGlobal(local)); chosen && ContextualMenuAction)
        WindowHistory::of(&control).step(&control, [&] { ContextualMenuAction(chosen); });
    return true;
}
