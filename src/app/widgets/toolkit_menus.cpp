#include "app/widgets/toolkit_menus.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextEdit>

#include "app/widgets/contextual_menu.h"
#include "app/widgets/scroll_bar.h"
#include "app/widgets/text_area.h"
#include "app/widgets/text_field.h"

namespace ToolkitMenus {

namespace {

// The framework's text box that an event to `watched` is for (a click
// comes to an area's viewport), or null: the kit's boxes open the kit's
// menus themselves.
QWidget* frameworkBox(QObject* watched) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return nullptr;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w->parentWidget()); area && area->viewport() == w) w = area;
    if (qobject_cast<TextField*>(w) || qobject_cast<TextArea*>(w)) return nullptr;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) return w;
    return nullptr;
}

// The box's standard menu, for a point of the box.
QMenu* standardMenu(QWidget& box, QPoint local) {
    if (auto* line = qobject_cast<QLineEdit*>(&box)) return line->createStandardContextMenu();
    if (auto* text = qobject_cast<QTextEdit*>(&box)) return text->createStandardContextMenu(text->viewport()->mapFrom(&box, local));
    if (auto* plain = qobject_cast<QPlainTextEdit*>(&box))
        return plain->createStandardContextMenu(plain->viewport()->mapFrom(&box, local));
    return nullptr;
}

// Where the keys open a box's menu: at its caret.
QPoint caretPoint(const QWidget& box) {
    const QRect caret = box.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return ContextualMenu::keyPoint(caret.isValid() && box.rect().intersects(caret) ? caret : box.rect());
}

// The standard rows act as they are triggered (a click, Return, a press
// from outside the menu); a row chosen otherwise (a test's chooser) is
// triggered here. The menu is the box's child: it goes with the box.
void openMenu(QWidget& box, QPoint local, ContextualMenu::OpenedBy by) {
    const QPointer<QMenu> menu = standardMenu(box, local);
    if (menu && !menu->isEmpty()) {
        bool triggered = false;
        QObject::connect(menu, &QMenu::triggered, menu, [&triggered] { triggered = true; });
        const QPointer<QAction> chosen = ContextualMenu::run(*menu, box.mapToGlobal(local), by);
        if (chosen && !triggered) chosen->trigger();
    }
    delete menu.data();
}

class Rule : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) return keyPress(watched, *static_cast<QKeyEvent*>(event));
        if (event->type() != QEvent::ContextMenu) return false;
        auto& contextual = *static_cast<QContextMenuEvent*>(event);
        if (auto* bar = qobject_cast<QScrollBar*>(watched); bar && !qobject_cast<ScrollBar*>(bar)) return taken(contextual);
        if (QWidget* box = frameworkBox(watched)) {
            if (contextual.reason() == QContextMenuEvent::Mouse)
                openMenu(*box, box->mapFromGlobal(contextual.globalPos()), ContextualMenu::OpenedBy::Pointer);
            else if (!menuKey_.answered(contextual))
                openMenu(*box, caretPoint(*box), ContextualMenu::OpenedBy::Keys);
            return taken(contextual);
        }
        if (qobject_cast<QMainWindow*>(watched)) return taken(contextual);
        return false;
    }

private:
    static bool taken(QContextMenuEvent& event) {
        event.accept();
        return true;
    }

    // The menu keys on a framework's box that has the keys open its menu
    // (the Menu key's contextual event that follows is then answered).
    bool keyPress(QObject* watched, const QKeyEvent& event) {
        QWidget* box = frameworkBox(watched);
        if (!box || box != watched || box != QApplication::focusWidget()) return false;
        if (!menuKey_.opens(event)) return false;
        openMenu(*box, caretPoint(*box), ContextualMenu::OpenedBy::Keys);
        return true;
    }

    ContextualMenu::KeyPress menuKey_;
};

}  // namespace

void install() {
    static Rule* rule = nullptr;  // lives until the program ends
    if (rule || !qApp) return;
    rule = new Rule;
    qApp->installEventFilter(rule);
}

}  // namespace ToolkitMenus
