// The argument types of a call, checked against those its method declares
// (bus_table) before the framework's bridge sees it: a call of a method the
// table holds, or a D-Bus Properties call, whose arguments are not of the
// declared types is answered org.freedesktop.DBus.Error.InvalidArgs, as the
// toolkits' own bridges answer it, and so is a property's Set whose value is
// not of the property's type. The bridge would convert what it gets (a
// string where an index belongs reads as 0) and carry the call out as
// another.
#pragma once
#include <QDBusMessage>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

#include "platform/accessibility_bus/bus_request.h"

namespace AccessibilityBus {

// The D-Bus signature of a call's arguments ("iiu"), read from the
// arguments themselves (a call made in the program carries none).
QString signatureOf(const QList<QVariant>& arguments);

// The InvalidArgs answer to a call whose arguments are not of its method's
// types (for Properties.Set, the value's type too, where the property is
// one the table holds); nothing for a call of its types, or one the table
// does not know (bus_declared answers it). Every answerer after it reads a
// call's arguments as its method's types, as many as it declares.
std::optional<QDBusMessage> signatureAnswer(const Request& request);

}  // namespace AccessibilityBus
