#include "platform/accessibility_bus/bus_request.h"

#include "platform/accessibility_bus/atspi_names.h"

namespace AccessibilityBus {

namespace {

CallKind propertiesKind(const QString& member) {
    if (member == QLatin1String("Get")) return CallKind::Get;
    if (member == QLatin1String("Set")) return CallKind::Set;
    if (member == QLatin1String("GetAll")) return CallKind::GetAll;
    return CallKind::Unknown;
}

}  // namespace

Request::Request(const QDBusMessage& message, const QString& program)
    : call(message), service(program), path(message.path()), arguments(message.arguments()) {
    const QString member = message.member();
    const QString busInterface = message.interface();
    if (busInterface == QLatin1String(kProperties)) kind = propertiesKind(member);
    if (kind == CallKind::Method || kind == CallKind::Unknown) {
        interface = busInterface;
        name = member;
    } else {
        // Read as the strings they are declared; a call of other types
        // (bus_signatures refuses it first) names what they convert to.
        interface = arguments.value(0).toString();
        if (kind != CallKind::GetAll) name = arguments.value(1).toString();
    }
    leaf = atspiLeaf(interface);
    if (leaf.isEmpty()) return;
    if (kind == CallKind::Method) method = declaredMethod(leaf, name);
    else if (kind == CallKind::Get || kind == CallKind::Set) property = declaredProperty(leaf, name);
}

QString Request::busInterface() const {
    return kind == CallKind::Method ? interface : QString::fromLatin1(kProperties);
}

QString Request::busMember() const {
    switch (kind) {
    case CallKind::Get: return QStringLiteral("Get");
    case CallKind::Set: return QStringLiteral("Set");
    case CallKind::GetAll: return QStringLiteral("GetAll");
    case CallKind::Method:
    case CallKind::Unknown: break;
    }
    return name;
}

}  // namespace AccessibilityBus
