// A change of an object's name or description as the accessibility bus
// (AT-SPI) carries it to a screen reader: the signal PropertyChange of
// org.a11y.atspi.Event.Object on the object's path, the property
// ("accessible-name", "accessible-description") and the new text as its
// value, the application's root last. A reader speaks that text where the
// object has the keys (Orca: a push button's new name, a label's new
// description). The framework's bridge (Qt 6.4) puts the object's own
// reference where the text belongs, which a reader cannot speak (Orca drops
// the change), so the bus layer sends these changes itself.
#pragma once
#include <QDBusMessage>
#include <QString>
#include <optional>

class QAccessibleEvent;

namespace AccessibilityBus {

// The signal for a name or description change, sent by the program's bus
// name `service`; nothing for any other event or an object that is gone.
std::optional<QDBusMessage> propertyChange(QAccessibleEvent* event, const QString& service);

// Sends the event's signal on the accessibility bus where it is one: true
// when sent, false where the framework's bridge tells the event (another
// kind, or no bus yet).
bool sendPropertyChange(QAccessibleEvent* event);

}  // namespace AccessibilityBus
