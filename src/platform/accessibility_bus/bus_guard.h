// Requests of their methods' types (bus_signatures) that the framework's
// AT-SPI bridge (Qt 6.4) would answer by reading what is not there: a
// property call without the property's name (the bridge reads a GetAll's
// second argument too), a cell a table holds no object for (or a child
// of it that is neither a cell nor a heading: its corner; a column's
// heading where the first row has no cell to name it), a table of
// no columns, a window a hidden text has none of, or a text far past its
// end (a walk of billions of places, or a string of billions of
// characters), or a reply it cannot send (GetBoundedRanges). Each would
// end the program, stall it or leave the client waiting; the bus layer
// answers them itself, before the bridge, as the bridge answers the like
// request that finds nothing: an error for a GetAll,
// false, an extent of 1, a reference to no object, -1 for no place.
#pragma once
#include <QAccessible>
#include <QDBusMessage>
#include <QString>
#include <optional>

#include "platform/accessibility_bus/bus_request.h"

namespace AccessibilityBus {

// The layer's own answer to a client's call on the object; nothing where the
// bridge answers it soundly.
std::optional<QDBusMessage> guardedAnswer(const Request& request);

}  // namespace AccessibilityBus
