// What is at a point of a table whose rows a person selects
// (bus_row_selection): a cell only where the view draws it (not a row
// scrolled under the heading, nor a column past the edge, nor the space
// below the last row), a heading on the heading row, the scroll bar on a
// scroll bar, and where none of them is drawn (below the last row, right of
// a list's last column, beside the last heading) the view's own empty
// part, its viewport: a point answered with no object, or with the table
// itself, sends a reader through every child of the table, asking each
// whether it holds the point (Orca's mouse review over a list of 250,000
// files: minutes, at each move of the pointer there). The framework's
// bridge asks the view for the item at a point that lies on its frame or
// heading as if it lay in its rows, and names a row hidden under the
// heading or beside the frame, and no object where no item is.
//
// The frame is where a screen reader looks for the rows in view. Orca 43's
// flat review asks three points at the table's left edge (on its frame):
// just below its top (the first row, or the heading, whose row it counts
// as the first), the height of that answer further down (the first row),
// and just above its bottom (the end of the rows, which it reads up to and
// not including); where it is answered no child it asks each child of the
// table in turn whether it holds the point (minutes for a list of 50,000
// rows), and where the end names no row it reads every row from the first
// to the last. So a point on the frame is answered for what lies across
// it: on the left and right edge and the top, what is at the frame's inner
// edge beside it (a heading, a cell, a scroll bar, or the empty part below
// the last row); on the bottom edge, the row that the view shows next below
// its bottom row (drawn nowhere: its state says it is not showing), or
// where no row follows, a scroll bar of the view, the vertical first
// (the empty part where it shows none: no row). A reader then reads the
// rows in view from the top row (cut or whole) to the bottom row, and asks
// only of those.
#pragma once
#include <QAccessible>
#include <QDBusMessage>
#include <QString>
#include <optional>

#include "platform/accessibility_bus/bus_request.h"

namespace AccessibilityBus {

// The heading of a column of a table that shows its heading row; nullptr
// for a column the table has not, or a table that shows no heading.
QAccessibleInterface* shownHeading(QAccessibleInterface& table, int column);

// The answer to Component.GetAccessibleAtPoint (x, y, coordinate type) on
// such a table for a point within it; nothing for any other call, object
// or point (the framework's bridge answers those).
std::optional<QDBusMessage> tablePointAnswer(const Request& request);

}  // namespace AccessibilityBus
