// What the accessibility bus says of the kit's list box (ListBox): a table
// of its rows and columns under its column headings, its children laid out
// as the framework's own table lays them out (a corner and the row headings
// before each row, the heading row first), so that the list's own focus and
// selection events name the same cells. A cell is named by its text; a tick
// cell by its row's texts and its column's heading, checkable, checked as
// it is drawn, and its action is "toggle" (the name Orca looks for before
// it says a cell's tick; the framework's own cell offers "Toggle", which
// selects, and its bridge carries no checkable state to the bus), a press
// of the tick as Space presses it. Any other cell's "Toggle" selects or
// unselects its row, as the framework's does.
//
// A list view (a file dialog's List View, a box's list of completions) is
// laid out the same way, as a table of one column: a child for each row of
// its model under its root, the item it shows, with no headings (where the
// framework's own counts the rows of the model's top level, each of its
// columns a child, and names one file's size, kind and date as its items).
// It is a table, not a list, as the kit's list box is: a reader counts a
// list's items by asking each child, and a table's rows of the table.
//
// A table view (a file dialog's Detail View) is laid out as the list box
// is: its model's rows, and the columns its heading row shows in their
// order from the left (a column a person hid is none of them; one dragged
// elsewhere stands where it is drawn), under its heading row, its headings
// named as they are drawn. Where its heading row takes the keys (for its
// menu), its first heading has the focus. Its children stand for places, made as a client
// asks for them and told shown or hidden as the view scrolls, so that a
// reader's look at the rows in view (the bus layer's rows in view, its
// selection and its points) costs those rows at any size of the model.
#pragma once
#include <QString>

class QAccessibleEvent;
class QAccessibleInterface;
class QObject;

namespace AccessibleList {

// The interface of a kit list box (nullptr for any other object): a maker
// of the factory table of accessible_interfaces.
QAccessibleInterface* listBoxInterface(QObject* object);

// The interface of a table view (nullptr for any other object).
QAccessibleInterface* tableViewInterface(QObject* object);

// The interface of a list view (nullptr for any other object).
QAccessibleInterface* listViewInterface(QObject* object);

// Where the event is one of a table view's own (its focus, its selection)
// naming a cell by the model's column, names it at its place among the
// columns shown; where it is the focus of a table view's heading row (a
// row the keys reach, for its menu), tells the table's heading at the
// focus instead, and is told no further (true).
bool retold(QAccessibleEvent* event);

// The children that the lists' changes and child look-ups have gone
// through (for the benchmarks and tests: the work a change costs, on any
// machine).
long long placesVisited();

// The action name of a tick cell.
inline QString toggleName() { return QStringLiteral("toggle"); }

}  // namespace AccessibleList
