// The Selection of a list or table whose rows a person selects: every view
// the framework's bridge offers as a Table (the kit's list boxes, the file
// dialogs' lists) that lets a person select, and is not a tree. The bridge
// offers such a table no Selection, and a screen reader then takes it for
// one whose cells in view it cannot find: Orca asks each of its children in
// turn whether it is showing (one request per cell: minutes for a list of
// 50,000 rows), where with a Selection it reads the rows in view alone.
// The Selection is the view's selected cells in the rows it shows, of
// the columns it shows, in their order on the screen (a list's one: a file dialog's List View shows the
// names of a model whose rows the dialog selects whole, four columns): its
// current cell first where it is among them (a reader takes the first as
// the one the focus is on), then the others in the order of the
// selection's blocks from the top (a block's cells row by row). A reader
// takes every selected child in turn as the list takes the keys or its
// selection changes (Orca does), which for a list of 250,000 selected
// lamps would be a million requests; the Table's NSelectedRows and
// GetSelectedRows tell the whole selection. It is answered from the
// selection's blocks, never by going through the rows: its count
// (NSelectedChildren) and each cell (GetSelectedChild) cost the blocks the
// selection holds, however many rows the view has; whether a child is
// selected (IsChildSelected) is its cell's own state, in view or not. It
// only reads, as the layer's other Selection does: a request to select or
// deselect changes nothing and answers false (a person selects by a click
// or the keys; the gate, bus_gate, has already refused it where no person
// could act).
#pragma once
#include <QAccessible>
#include <QDBusMessage>
#include <QString>
#include <optional>
#include <utility>

#include "platform/accessibility_bus/bus_request.h"

class QAbstractItemView;

namespace AccessibilityBus {

// The rows the view shows, first to last (-1, -1: none), a row cut at the
// top or bottom edge among them: from the item at its top left corner to
// the one at its bottom right, or its last row where the rows end above
// that corner; a list view's, the stretch of rows whose places lie in view
// along its flow (a wrapping list's columns in view, each row of them).
std::pair<int, int> rowsInView(const QAbstractItemView& view);

// The column of the view's table that shows a column of its model: a
// list's one (0) for the column it shows (-1 for any other); a table's
// place among the columns its heading row shows, from the left (-1 for a
// column it hides): a reader meets the columns the screen shows, in the
// order a person has dragged them to.
int cellColumn(const QAbstractItemView& view, int modelColumn);
// The column of the model that a column of the view's table shows (-1
// past the last): cellColumn's inverse.
int modelColumnOf(const QAbstractItemView& view, int cellColumn);
// The columns of the view's table: a list's one, a table's shown ones.
int cellColumns(const QAbstractItemView& view);

// Whether the object is such a table, and offers this Selection.
bool offersRowSelection(QAccessibleInterface& object);

// The answer to a call of the Selection of such a table (its methods, and
// its NSelectedChildren through Properties), and to its interface list
// (GetInterfaces, with the Selection); nothing for any other call or
// object.
std::optional<QDBusMessage> rowSelectionAnswer(const Request& request);

}  // namespace AccessibilityBus
