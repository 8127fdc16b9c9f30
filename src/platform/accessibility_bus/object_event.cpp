#include "platform/accessibility_bus/object_event.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusVariant>

#include "platform/accessibility_bus/accessibility_bus.h"
#include "platform/accessibility_bus/bridge_facts.h"

namespace AccessibilityBus {

// A reference on the bus as (so) (accessibility_bus.cpp).
QDBusArgument& operator<<(QDBusArgument& a, const Reference& r);
const QDBusArgument& operator>>(const QDBusArgument& a, Reference& r);

QDBusMessage objectEvent(QAccessibleInterface* object, const QString& member, const QString& kind, int detail1,
                         int detail2, const QVariant& value, const QString& service) {
    qDBusRegisterMetaType<Reference>();
    QDBusMessage signal = QDBusMessage::createSignal(pathOf(object), QStringLiteral("org.a11y.atspi.Event.Object"), member);
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    signal << kind << detail1 << detail2 << QVariant::fromValue(QDBusVariant(value))
           << QVariant::fromValue(Reference{service, QDBusObjectPath(pathOf(application))});
    return signal;
}

bool sendOnBridge(const std::function<std::optional<QDBusMessage>(const QString& service)>& make) {
    QDBusConnection bus{QString::fromLatin1(Bridge::kConnection)};
    if (!bus.isConnected()) return false;
    const std::optional<QDBusMessage> signal = make(bus.baseService());
    return signal && bus.send(*signal);
}

}  // namespace AccessibilityBus
