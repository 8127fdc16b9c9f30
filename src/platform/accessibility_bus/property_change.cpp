#include "platform/accessibility_bus/property_change.h"

#include <QAccessible>

#include "platform/accessibility_bus/object_event.h"

namespace AccessibilityBus {

std::optional<QDBusMessage> propertyChange(QAccessibleEvent* event, const QString& service) {
    const bool name = event->type() == QAccessible::NameChanged;
    if (!name && event->type() != QAccessible::DescriptionChanged) return std::nullopt;
    QAccessibleInterface* object = event->accessibleInterface();
    if (!object || !object->isValid()) return std::nullopt;
    const QString text = object->text(name ? QAccessible::Name : QAccessible::Description);
    return objectEvent(object, QStringLiteral("PropertyChange"),
                       name ? QStringLiteral("accessible-name") : QStringLiteral("accessible-description"), 0, 0, text,
                       service);
}

bool sendPropertyChange(QAccessibleEvent* event) {
    if (event->type() != QAccessible::NameChanged && event->type() != QAccessible::DescriptionChanged) return false;
    return sendOnBridge([event](const QString& service) { return propertyChange(event, service); });
}

}  // namespace AccessibilityBus
