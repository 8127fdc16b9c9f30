#include "platform/accessibility_bus/visible_change.h"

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

std::optional<QDBusMessage> visibleChange(QAccessibleEvent* event, const QString& service) {
    const bool show = event->type() == QAccessible::ObjectShow;
    if (!show && event->type() != QAccessible::ObjectHide) return std::nullopt;
    QAccessibleInterface* object = event->accessibleInterface();
    if (!object || !object->isValid()) return std::nullopt;
    qDBusRegisterMetaType<Reference>();
    QDBusMessage signal = QDBusMessage::createSignal(pathOf(object), QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("StateChanged"));
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    signal << QStringLiteral("visible") << int(show) << 0 << QVariant::fromValue(QDBusVariant(0))
           << QVariant::fromValue(Reference{service, QDBusObjectPath(pathOf(application))});
    return signal;
}

bool sendVisibleChange(QAccessibleEvent* event) {
    if (event->type() != QAccessible::ObjectShow && event->type() != QAccessible::ObjectHide) return false;
    QDBusConnection bus(QLatin1String(Bridge::kConnection));
    if (!bus.isConnected()) return false;
    const std::optional<QDBusMessage> signal = visibleChange(event, bus.baseService());
    return signal && bus.send(*signal);
}

}  // namespace AccessibilityBus
