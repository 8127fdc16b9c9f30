#include "platform/accessibility_bus/bus_declared.h"

#include <QDBusError>

#include "platform/accessibility_bus/accessibility_bus.h"
#include "platform/accessibility_bus/atspi_names.h"
#include "platform/accessibility_bus/bus_table.h"

namespace AccessibilityBus {

std::optional<QDBusMessage> offeredAnswer(const Request& r) {
    // D-Bus's own interfaces, and a method Properties has not (declaredAnswer's).
    if (r.kind == CallKind::Unknown || (r.kind == CallKind::Method && r.leaf.isEmpty())) return std::nullopt;
    // A Properties call names any interface in its first argument.
    if (interfacesOf(*r.object).contains(r.interface)) return std::nullopt;
    return r.call.createErrorReply(QDBusError::UnknownInterface,
                                   QStringLiteral("the object offers no interface \"%1\"").arg(r.interface));
}

std::optional<QDBusMessage> declaredAnswer(const Request& r) {
    switch (r.kind) {
    case CallKind::Unknown:
        return r.call.createErrorReply(QDBusError::UnknownMethod,
                                       QStringLiteral("%1 has no method %2").arg(r.busInterface(), r.name));
    case CallKind::GetAll: return std::nullopt;
    case CallKind::Get:
    case CallKind::Set:
        if (!r.property)
            return r.call.createErrorReply(QDBusError::UnknownProperty,
                                           QStringLiteral("%1 declares no property \"%2\"").arg(r.interface, r.name));
        if (r.kind == CallKind::Set && r.property->setter == Setter::None)
            return r.call.createErrorReply(QDBusError::PropertyReadOnly,
                                           QStringLiteral("%1 of %2 is read-only").arg(r.name, r.interface));
        return std::nullopt;
    case CallKind::Method: break;
    }
    if (r.leaf.isEmpty() || r.method) return std::nullopt;
    // A property's read or set asked as a method of its interface
    // (GetName, SetCurrentValue), as the bridge would take it.
    const bool propertyForm = (r.name.startsWith(QLatin1String("Get")) || r.name.startsWith(QLatin1String("Set"))) &&
                              declaredProperty(r.leaf, r.name.mid(3));
    return r.call.createErrorReply(QDBusError::UnknownMethod,
                                   QStringLiteral("%1 declares no method %2%3")
                                       .arg(r.interface, r.name,
                                            propertyForm ? QStringLiteral(": its properties are read and set through %1")
                                                               .arg(QLatin1String(kProperties))
                                                         : QString()));
}

}  // namespace AccessibilityBus
