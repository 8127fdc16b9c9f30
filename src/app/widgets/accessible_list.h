// What the accessibility bus says of the kit's list box (ListBox): a table
// of its rows and columns under its column headings, its children laid out
// as the framework's own table lays them out (a corner and the row headings
// before each row, the heading row first), so that the list's own focus and
// selection events name the same cells. A cell is named by its text; a tick
// cell by its row's texts and its column's heading, checkable, checked as
// it is drawn, and its action is "toggle" (the name a screen reader looks
// for to say a cell's tick), a press of the tick as Space presses it. The
// framework's own cells are never checkable on the bus, and their one
// action, "Toggle", selects.
#pragma once
#include <QString>

class QAccessibleInterface;
class QObject;

namespace AccessibleList {

// The interface for a kit list box (nullptr for any other object); the
// factory of accessible_interfaces asks it.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object);

// The action name of a tick cell.
inline QString toggleName() { return QStringLiteral("toggle"); }

}  // namespace AccessibleList
