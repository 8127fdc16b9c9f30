// The Selection of a list or table whose rows a person selects: every view
// the framework's bridge offers as a Table (the kit's list boxes, the file
// dialogs' lists) that lets a person select, and is not a tree. The bridge
// offers such a table no Selection, and a screen reader then takes it for
// one whose cells in view it cannot find: Orca asks each of its children in
// turn whether it is showing (one request per cell: minutes for a list of
// 50,000 rows), where with a Selection it reads the rows in view alone.
// The Selection is the view's selected cells, in the order of its
// selection's blocks from the top (a block's cells row by row), answered
// from the selection's blocks, never by going through the rows: its count
// (NSelectedChildren), each cell (GetSelectedChild) and whether a child is
// among them (IsChildSelected) cost the blocks the selection holds, however
// many rows the view has. It only reads, as the layer's other Selection
// does: a request to select or deselect changes nothing and answers false
// (a person selects by a click or the keys; the gate, bus_gate, has already
// refused it where no person could act).
#pragma once
#include <QAccessible>
#include <QDBusMessage>
#include <QString>
#include <optional>

namespace AccessibilityBus {

// Whether the object is such a table, and offers this Selection.
bool offersRowSelection(QAccessibleInterface& object);

// The answer to a call of the Selection of such a table (its methods, and
// its NSelectedChildren through Properties), and to its interface list
// (GetInterfaces, with the Selection); nothing for any other call or
// object. `service` names the program in the references it gives.
std::optional<QDBusMessage> rowSelectionAnswer(const QDBusMessage& call, QAccessibleInterface& object,
                                               const QString& service);

}  // namespace AccessibilityBus
