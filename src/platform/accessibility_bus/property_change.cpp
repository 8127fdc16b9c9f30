#include "platform/accessibility_bus/property_change.h"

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

std::optional<QDBusMessage> propertyChange(QAccessibleEvent* event, const QString& service) {
    const bool name = event->type() == QAccessible::NameChanged;
    if (!name && event->type() != QAccessible::DescriptionChanged) return std::nullopt;
    QAccessibleInterface* object = event->accessibleInterface();
    if (!object || !object->isValid()) return std::nullopt;
    qDBusRegisterMetaType<Reference>();
    QDBusMessage signal = QDBusMessage::createSignal(pathOf(object), QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("PropertyChange"));
    const QString text = object->text(name ? QAccessible::Name : QAccessible::Description);
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    signal << QString(name ? QStringLiteral("accessible-name") : QStringLiteral("accessible-description")) << 0 << 0
           << QVariant::fromValue(QDBusVariant(text))
           << QVariant::fromValue(Reference{service, QDBusObjectPath(pathOf(application))});
    return signal;
}

bool sendPropertyChange(QAccessibleEvent* event) {
    if (event->type() != QAccessible::NameChanged && event->type() != QAccessible::DescriptionChanged) return false;
    QDBusConnection bus(QLatin1String(Bridge::kConnection));
    if (!bus.isConnected()) return false;
    const std::optional<QDBusMessage> signal = propertyChange(event, bus.baseService());
    return signal && bus.send(*signal);
}

}  // namespace AccessibilityBus
