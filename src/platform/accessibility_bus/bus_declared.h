// What the bus layer does not know, refused before the framework's bridge
// sees it (the bridge guesses: it takes a property's Get as the method
// "Get" joined to the property's name, reads that method's arguments from a
// call that does not carry them, and reads an interface the object has
// not): a call of an interface the object does not offer is answered
// org.freedesktop.DBus.Error.UnknownInterface; a method the table
// (bus_table) does not hold, UnknownMethod; a property it does not hold,
// UnknownProperty; a Set of a property no client sets, PropertyReadOnly.
#pragma once
#include <QAccessible>
#include <QDBusMessage>
#include <optional>

#include "platform/accessibility_bus/bus_request.h"

namespace AccessibilityBus {

// The refusal of a call (a method or a Properties call) of an AT-SPI
// interface the object does not offer, or of a Properties call of any
// interface it does not offer; nothing for one it offers.
std::optional<QDBusMessage> offeredAnswer(const Request& request);

// The refusal of a method or a property the table does not declare, and of
// a Set of a read-only property; nothing for a call the table declares.
std::optional<QDBusMessage> declaredAnswer(const Request& request);

}  // namespace AccessibilityBus
