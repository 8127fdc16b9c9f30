// The argument types of every method of the AT-SPI interfaces the
// framework's bridge serves, as the interfaces declare them (at-spi2-core's
// introspection), and of the D-Bus Properties calls on them. A call whose
// arguments are not of its method's types is answered
// org.freedesktop.DBus.Error.InvalidArgs before the bridge sees it, as the
// toolkits' own bridges answer it: the bridge would convert what it gets (a
// string where an index belongs reads as 0) and carry the call out as
// another. A property's Set called as a method of its own interface
// (Value.SetCurrentValue), which the bridge takes too, is refused as an
// unknown method. A method the table does not name goes on to the bridge.
#pragma once
#include <QDBusMessage>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace AccessibilityBus {

// The D-Bus signature of a call's arguments ("iiu"), read from the
// arguments themselves (a call made in the program carries none).
QString signatureOf(const QList<QVariant>& arguments);

// The declared argument types of the interface's method; nothing where the
// table does not know it.
std::optional<QString> declaredSignature(const QString& interface, const QString& member);

// The InvalidArgs answer to a call whose arguments are not of its
// method's types (for Properties.Set, the value's type too: a number
// where the property is one); nothing for a call of its types, or one the
// table does not know.
std::optional<QDBusMessage> signatureAnswer(const QDBusMessage& call);

}  // namespace AccessibilityBus
