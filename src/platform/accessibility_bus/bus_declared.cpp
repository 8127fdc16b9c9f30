#include "platform/accessibility_bus/bus_declared.h"

#include <QDBusError>

#include "platform/accessibility_bus/accessibility_bus.h"
#include "platform/accessibility_bus/atspi_names.h"
#include "platform/accessibility_bus/bus_table.h"

namespace AccessibilityBus {

namespace {

bool isProperties(const QDBusMessage& call) { return call.interface() == QLatin1String(kProperties); }

// A Properties call the table knows (Get, Set, GetAll: its first argument
// names the interface).
bool propertiesCall(const QDBusMessage& call) {
    const QString member = call.member();
    return isProperties(call) && !call.arguments().isEmpty() &&
           (member == QLatin1String("Get") || member == QLatin1String("Set") || member == QLatin1String("GetAll"));
}

}  // namespace

std::optional<QDBusMessage> offeredAnswer(const QDBusMessage& call, QAccessibleInterface& object) {
    QString interface;
    if (propertiesCall(call)) interface = call.arguments().first().toString();
    else if (!atspiLeaf(call.interface()).isEmpty()) interface = call.interface();
    else return std::nullopt;  // D-Bus's own interfaces, and another Properties method (declaredAnswer's)
    if (interfacesOf(object).contains(interface)) return std::nullopt;
    return call.createErrorReply(QDBusError::UnknownInterface,
                                 QStringLiteral("the object offers no interface \"%1\"").arg(interface));
}

std::optional<QDBusMessage> declaredAnswer(const QDBusMessage& call) {
    if (isProperties(call)) {
        if (!propertiesCall(call))
            return call.createErrorReply(QDBusError::UnknownMethod,
                                         QStringLiteral("%1 has no method %2").arg(call.interface(), call.member()));
        if (call.member() == QLatin1String("GetAll") || call.arguments().size() < 2) return std::nullopt;
        const QString interface = call.arguments()[0].toString();
        const QString name = call.arguments()[1].toString();
        const Property* property = declaredProperty(atspiLeaf(interface), name);
        if (!property)
            return call.createErrorReply(QDBusError::UnknownProperty,
                                         QStringLiteral("%1 declares no property \"%2\"").arg(interface, name));
        if (call.member() == QLatin1String("Set") && property->setter == Setter::None)
            return call.createErrorReply(QDBusError::PropertyReadOnly,
                                         QStringLiteral("%1 of %2 is read-only").arg(name, interface));
        return std::nullopt;
    }
    const QStringView leaf = atspiLeaf(call.interface());
    if (leaf.isEmpty() || declaredMethod(leaf, call.member())) return std::nullopt;
    // A property's read or set asked as a method of its interface
    // (GetName, SetCurrentValue), as the bridge would take it.
    const QString member = call.member();
    const bool propertyForm = (member.startsWith(QLatin1String("Get")) || member.startsWith(QLatin1String("Set"))) &&
                              declaredProperty(leaf, member.mid(3));
    return call.createErrorReply(QDBusError::UnknownMethod,
                                 QStringLiteral("%1 declares no method %2%3")
                                     .arg(call.interface(), member,
                                          propertyForm ? QStringLiteral(": its properties are read and set through %1")
                                                             .arg(QLatin1String(kProperties))
                                                       : QString()));
}

}  // namespace AccessibilityBus
