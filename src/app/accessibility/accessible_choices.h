// What a screen reader reads of a pop-up (any combo box of the program) and
// of its list. The pop-up is named as any control is, or by its choice
// where nothing names it (Qt's own interface names it by its choice, so
// that two pop-ups of a window read the same "D65"); its description is its
// own or its tooltip, never the choice. Its value is its choice, and so is
// its Selection: the one item of its list that shows the choice (none where
// nothing is chosen). Its actions open and close the list.
// The list is the pop-up's one child: an item per row, named by the row's
// text. While the list is closed, the item of the choice is the one
// selected, none is focused and none is showing; while it is open, the row
// the person has moved to is the one selected (and focused, as the list has
// the keys), as the screen shows. The list's Selection is its selected item.
// A row pressed (its Press action) while the list is open is taken as a
// click takes it: the list closes and the row is the pop-up's choice; while
// the list is closed, or on a disabled row, a press does nothing.
// Its items are new ones each time it opens or closes (and as its rows
// change), so that a client takes nothing it read of them closed for what
// they are open.
// Reading any of this changes nothing: no request of a client writes the
// choice or the list's row. A new choice while the list is closed is told
// as its items' selection, as the framework tells the rows the person moves
// through in the open list; the kit's event rule decides who hears it.
#pragma once
#include <QAccessible>
#include <optional>
#include <vector>

class QObject;

namespace AccessibleChoices {

// The interface of a pop-up, and of a pop-up's list (nullptr for any other
// object): makers of the factory table of accessible_interfaces.
QAccessibleInterface* popupInterface(QObject* object);
QAccessibleInterface* popupListInterface(QObject* object);

// The items a pop-up or a pop-up's list has selected; nothing for any
// other object.
std::optional<std::vector<QAccessibleInterface*>> selectionOf(QAccessibleInterface& object);

// Follows an event of the program before the bus hears it: a pop-up's new
// choice, told as its items' selection, and its list opening or closing.
// False for the
// pop-up's new choice that is the row the person took in its list, which
// the person heard as they moved to it (the pop-up is heard again as it
// takes the keys back, with that choice).
bool follow(QAccessibleEvent* event);

}  // namespace AccessibleChoices
