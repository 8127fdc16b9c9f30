// An object's event as the accessibility bus (AT-SPI) carries it, for the
// events the bus layer sends itself rather than the framework's bridge: the
// signal of org.a11y.atspi.Event.Object on the object's path, its kind, two
// details, a value and the application's root, sent on the bridge's own
// connection.
#pragma once
#include <QDBusMessage>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class QAccessibleInterface;

namespace AccessibilityBus {

// The signal `member` ("PropertyChange", "StateChanged") of the object,
// sent by the program's bus name `service`.
QDBusMessage objectEvent(QAccessibleInterface* object, const QString& member, const QString& kind, int detail1,
                         int detail2, const QVariant& value, const QString& service);

// Sends on the bridge's connection the signal that `make` builds for its
// bus name: true when sent, false where there is none or no bus yet.
bool sendOnBridge(const std::function<std::optional<QDBusMessage>(const QString& service)>& make);

}  // namespace AccessibilityBus
