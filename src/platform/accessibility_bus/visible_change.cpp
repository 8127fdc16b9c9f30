#include "platform/accessibility_bus/visible_change.h"

#include <QAccessible>

#include "platform/accessibility_bus/object_event.h"

namespace AccessibilityBus {

std::optional<QDBusMessage> visibleChange(QAccessibleEvent* event, const QString& service) {
    const bool show = event->type() == QAccessible::ObjectShow;
    if (!show && event->type() != QAccessible::ObjectHide) return std::nullopt;
    QAccessibleInterface* object = event->accessibleInterface();
    if (!object || !object->isValid()) return std::nullopt;
    return objectEvent(object, QStringLiteral("StateChanged"), QStringLiteral("visible"), int(show), 0, 0, service);
}

bool sendVisibleChange(QAccessibleEvent* event) {
    if (event->type() != QAccessible::ObjectShow && event->type() != QAccessible::ObjectHide) return false;
    return sendOnBridge([event](const QString& service) { return visibleChange(event, service); });
}

}  // namespace AccessibilityBus
