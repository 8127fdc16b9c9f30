// The cell at a point on the edge of a table whose rows a person selects
// (bus_row_selection). A screen reader finds the rows a table shows by the
// cells at its left edge, just below its top and just above its bottom
// (Orca's flat review asks GetAccessibleAtPoint there); those points lie on
// the table's frame, beside its headings and cells, where the table names
// no child, and the reader then asks each of its children in turn whether
// it holds the point: minutes for a list of 50,000 rows. A point within the
// table's own rectangle that no child holds is taken to the nearest point
// of its headings and cells, and the child there is the answer (none where
// the rows end above it); every other point is the framework's bridge's.
#pragma once
#include <QAccessible>
#include <QDBusMessage>
#include <QString>
#include <optional>

#include "platform/accessibility_bus/bus_request.h"

namespace AccessibilityBus {

// The answer to Component.GetAccessibleAtPoint (x, y, coordinate type) on
// such a table for a point on its edge; nothing for any other call, object
// or point.
std::optional<QDBusMessage> tablePointAnswer(const Request& request);

}  // namespace AccessibilityBus
