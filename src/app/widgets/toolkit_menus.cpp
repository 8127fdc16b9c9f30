#include "app/widgets/toolkit_menus.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QItemSelectionModel>
#include <QAccessible>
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
#include <QTimer>
#include <algorithm>
#include <vector>

#include "app/desktop.h"
#include "app/widgets/contextual_menu.h"
#include "app/widgets/number_box_menu.h"
#include "app/widgets/scroll_bar.h"
#include "app/widgets/text_area.h"
#include "app/widgets/text_field.h"

namespace ToolkitMenus {

namespace {

// The framework's text or number box that an event to `watched` is for (a
// click comes to an area's viewport, and to a number box's text), or null:
// the kit's boxes open the kit's menus themselves.
QWidget* frameworkBox(QObject* watched) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return nullptr;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w->parentWidget()); area && area->viewport() == w) w = area;
    if (auto* number = qobject_cast<QAbstractSpinBox*>(w->parentWidget()); number && NumberBoxMenu::textOf(*number) == w)
        w = number;
    if (qobject_cast<TextField*>(w) || qobject_cast<TextArea*>(w)) return nullptr;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
        qobject_cast<QAbstractSpinBox*>(w))
        return w;
    return nullptr;
}

// The box's standard menu, for a point of the box (a number box's: its
// text's with its steps).
QMenu* standardMenu(QWidget& box, QPoint local) {
    if (auto* number = qobject_cast<QAbstractSpinBox*>(&box)) return NumberBoxMenu::make(*number);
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

// A row a person can choose.
bool choosable(const QAction* a) { return a->isEnabled() && a->isVisible() && !a->isSeparator(); }

// The standard rows act as they are triggered (a click, Return, a press
// from outside the menu); a row chosen otherwise (a test's chooser) is
// triggered here. A menu with no row to choose (an empty box's: every row
// disabled) does not open: the bell says so, where a screen reader would
// hear nothing. The menu is the box's child: it goes with the box.
void openMenu(QWidget& box, QPoint local, ContextualMenu::OpenedBy by) {
    const QPointer<QMenu> menu = standardMenu(box, local);
    const QList<QAction*> rows = menu ? menu->actions() : QList<QAction*>();
    if (menu && std::none_of(rows.begin(), rows.end(), choosable)) {
        Desktop::beep();
    } else if (menu) {
        bool triggered = false;
        QObject::connect(menu, &QMenu::triggered, menu, [&triggered] { triggered = true; });
        const QPointer<QAction> chosen = ContextualMenu::run(*menu, box.mapToGlobal(local), by);
        if (chosen && !triggered) chosen->trigger();
    }
    delete menu.data();
}

// A widget whose menu the framework builds from a policy (a file dialog's
// list of files, its side bar of places): its owner's menu, or its actions.
bool menuByPolicy(const QWidget& w) {
    return w.contextMenuPolicy() == Qt::CustomContextMenu || w.contextMenuPolicy() == Qt::ActionsContextMenu;
}

// Where the keys open the menu of a list whose menu comes from its policy:
// at the place that has the keys, its current item, or where it has none
// (a file dialog's side bar, whose place is selected as the dialog goes
// there, with no current item), its first selected item, else its first
// item; in its viewport's coordinates, as its owner reads the point
// (indexAt) to choose the menu's rows.
QPoint placePoint(const QAbstractItemView& view) {
    QModelIndex place = view.currentIndex();
    if (!place.isValid() && view.selectionModel()) {
        const QModelIndexList selected = view.selectionModel()->selectedIndexes();
        if (!selected.isEmpty()) place = *std::min_element(selected.begin(), selected.end());
    }
    if (!place.isValid() && view.model()) place = view.model()->index(0, 0, view.rootIndex());
    const QRect shown = view.visualRect(place) & view.viewport()->rect();
    return ContextualMenu::keyPoint(shown.isValid() ? shown : view.viewport()->rect());
}

// A menu made anew each time over rows that outlive it (a file dialog's
// Rename, Delete, ...): the framework keeps a row's accessible interface
// by the row, with the menu it first stood in, so that in the next menu the
// row is an invalid object that a screen reader never hears take the
// focus. Each row's interface goes with its menu.
void forgetRowsWith(QMenu& menu) {
    static constexpr const char* kWatched = "velquorRowsForgotten";
    if (menu.property(kWatched).toBool()) return;
    menu.setProperty(kWatched, true);
    std::vector<QPointer<QAction>> rows;
    for (QAction* a : menu.actions()) rows.emplace_back(a);
    QObject::connect(&menu, &QObject::destroyed, [rows] {
        for (const QPointer<QAction>& row : rows)
            if (row)
                if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(row.data()))
                    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    });
}

class Rule : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) return keyPress(watched, *static_cast<QKeyEvent*>(event));
        // A menu that shows while a contextual event of the keys is handled
        // starts on its first row (the kit's own start there already).
        if (event->type() == QEvent::Show)
            if (auto* menu = qobject_cast<QMenu*>(watched); menu && menu->isWindow()) {
                if (keysOpening_) startOrRefuse(*menu);
                forgetRowsWith(*menu);
            }
        if (event->type() != QEvent::ContextMenu) return false;
        auto& contextual = *static_cast<QContextMenuEvent*>(event);
        if (contextual.reason() != QContextMenuEvent::Mouse) openingByKeys();
        if (auto* bar = qobject_cast<QScrollBar*>(watched); bar && !qobject_cast<ScrollBar*>(bar)) return taken(contextual);
        if (QWidget* box = frameworkBox(watched)) {
            if (contextual.reason() == QContextMenuEvent::Mouse)
                openMenu(*box, box->mapFromGlobal(contextual.globalPos()), ContextualMenu::OpenedBy::Pointer);
            else if (!menuKey_.answered(contextual))
                openMenu(*box, caretPoint(*box), ContextualMenu::OpenedBy::Keys);
            return taken(contextual);
        }
        if (qobject_cast<QMainWindow*>(watched)) return taken(contextual);
        // A widget whose menu comes from its policy: the window system's
        // contextual event of the Menu key it opened its menu on is taken.
        if (auto* w = qobject_cast<QWidget*>(watched); w && !aiming_ && menuByPolicy(*w) && menuKey_.answered(contextual))
            return taken(contextual);
        return false;
    }

private:
    static bool taken(QContextMenuEvent& event) {
        event.accept();
        return true;
    }

    // The menu keys on a framework's box that has the keys open its menu
    // (the Menu key's contextual event that follows is then answered); on
    // a widget whose menu comes from its policy, both are the contextual
    // event that the Menu key brings, a list's at the place that has the
    // keys (placePoint), where the framework's would come at a current
    // item the list may not have, and on an X11 desktop only.
    bool keyPress(QObject* watched, const QKeyEvent& event) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || w != QApplication::focusWidget()) return false;
        if (QWidget* box = frameworkBox(w); box == w) {
            if (!menuKey_.opens(event)) return false;
            openMenu(*box, caretPoint(*box), ContextualMenu::OpenedBy::Keys);
            return true;
        }
        if (!menuByPolicy(*w) || !menuKey_.opens(event)) return false;
        auto* view = qobject_cast<QAbstractItemView*>(w);
        const QPoint at = view ? placePoint(*view) : caretPoint(*w);
        QContextMenuEvent contextual(QContextMenuEvent::Keyboard, at, (view ? view->viewport() : w)->mapToGlobal(at));
        aiming_ = true;
        QCoreApplication::sendEvent(w, &contextual);
        aiming_ = false;
        return true;
    }

    // A menu the keys opened starts on its first row; one with no row to
    // choose (a side bar's "Computer", whose "Remove" is disabled) closes
    // as soon as its loop runs (closed before, the loop would wait for good)
    // and the bell says so, as a box's menu of disabled rows does not open
    // (a screen reader would say no row).
    static void startOrRefuse(QMenu& menu) {
        const QList<QAction*> rows = menu.actions();
        if (std::any_of(rows.begin(), rows.end(), choosable)) {
            ContextualMenu::startOnRow(menu);
            return;
        }
        Desktop::beep();
        QMetaObject::invokeMethod(&menu, &QMenu::close, Qt::QueuedConnection);
    }

    // The menus that show from now until the event loop's next pass were
    // asked for by the keys.
    void openingByKeys() {
        if (keysOpening_) return;
        keysOpening_ = true;
        QTimer::singleShot(0, this, [this] { keysOpening_ = false; });
    }

    ContextualMenu::KeyPress menuKey_;
    bool keysOpening_ = false;
    bool aiming_ = false;  // the menu keys' own contextual event goes on to the widget
};

}  // namespace

void install() {
    static Rule* rule = nullptr;  // lives until the program ends
    if (rule || !qApp) return;
    rule = new Rule;
    qApp->installEventFilter(rule);
}

}  // namespace ToolkitMenus
