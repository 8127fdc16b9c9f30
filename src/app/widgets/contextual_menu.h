// The contextual menu of a control, built on request: the control's handler
// fills the menu and answers whether it is shown; a chosen item goes to the
// control's action handler. In the program the menu pops up at the pointer
// for a click, and at the control for the Menu key or Shift+F10; tests
// install a chooser that picks an item without blocking.
// Opened by the keys, a menu starts on its first enabled row, made active
// and told to a screen reader as it shows, as a menu bar's menu opened by
// the keys does (a menu with no active row says nothing, and the reader
// goes on naming the control behind it); opened by the pointer, no row is
// active until the pointer or a key moves onto one, as on the desktop.
#pragma once
#include <QAction>
#include <QMenu>
#include <QPoint>
#include <QRect>
#include <functional>

class QContextMenuEvent;
class QKeyEvent;
class QWidget;

namespace ContextualMenu {
// How a menu is asked for: a click, or the keys (Menu, Shift+F10, a
// button's own keys).
enum class OpenedBy { Pointer, Keys };
}  // namespace ContextualMenu

struct ContextualMenuEvents {
    // Fills the menu for a click at x, y (control coordinates); false: no menu.
    std::function<bool(QMenu& menu, int x, int y)> ConstructContextualMenu;
    // The chosen item; true when handled.
    std::function<bool(QAction* item)> ContextualMenuAction;

    // Builds, shows and answers the menu of a contextual click (or the
    // menu keys) at `local`; returns true when a menu was shown.
    bool raise(QWidget& control, QPoint local,
               ContextualMenu::OpenedBy by = ContextualMenu::OpenedBy::Pointer) const;
};

namespace ContextualMenu {

using Chooser = std::function<QAction*(QMenu& menu)>;
// Pops the menu up at a global position; returns the chosen item or null.
// Opened by the keys, `start` (else the first enabled row) is active as
// it shows.
QAction* run(QMenu& menu, QPoint global, OpenedBy by, QAction* start = nullptr);
// A menu that the keys open (about to show, or showing): `start` (else its
// first enabled row) becomes active once it shows, from its own loop's
// first pass, where no row is active by then.
void startOnRow(QMenu& menu, QAction* start = nullptr);
// A row pressed while the menu shows, from outside it (a screen reader's or
// a voice control's press through the accessibility bus triggers the row's
// action and no more), closes the menu as a click on the row does, with the
// menus open over it and under it (a menu bar's menu under its submenu);
// `pressed` hears that row first. `run` does this for its menu, the menu
// bar for each of its menus.
QMetaObject::Connection closeOnPress(QMenu& menu, std::function<void(QAction*)> pressed = {});
// Installs a chooser in place of the popup (empty restores the popup).
void setChooser(Chooser chooser);

// The keys that open the contextual menu of the control that has them: the
// Menu key alone and Shift+F10.
bool isMenuKey(const QKeyEvent& event);
// Where a menu that a key opens comes up over an area of its control (a
// cell, a caret, the whole control): near its left edge, at its middle.
QPoint keyPoint(const QRect& area);

// The Menu key of a control that opens its menu on the key press: the
// window system's contextual event that comes with that key (on X11) is the
// same request, already answered.
class KeyPress {
public:
    // Whether the key is a menu key (a press of another key forgets the last one).
    bool opens(const QKeyEvent& event);
    // Whether a contextual event from the keyboard is the one of the Menu key
    // just answered (it is taken once).
    bool answered(const QContextMenuEvent& event);

private:
    bool menuKey_ = false;
};

}  // namespace ContextualMenu

// A canvas or label with a contextual menu (its handler set when it shows)
// takes the keys by Tab, as every control of its window does, draws a focus
// frame while it has them and opens its menu at itself on the Menu key and
// Shift+F10; one without a menu takes no keys for it.
class MenuKeyControl {
public:
    MenuKeyControl(QWidget& control, const ContextualMenuEvents& menu) : control_(control), menu_(menu) {}
    // At every show: the Tab stop follows whether the control has a menu.
    void followMenu();
    // A key press: true when it opened (or asked for) the menu.
    bool keyPressed(const QKeyEvent& event);
    // A contextual event from the keyboard: the menu at the control, once per key.
    void keyboardEvent(const QContextMenuEvent& event);
    // The focus frame, drawn over the control while it has the keys (from its
    // paint event, once its own painting ended).
    void paintFocusFrame() const;

private:
    QWidget& control_;
    const ContextualMenuEvents& menu_;
    ContextualMenu::KeyPress key_;
    bool tabStop_ = false;  // the Tab stop is the menu's, added here
};
