#include "platform/accessibility_bus/bus_signatures.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMetaType>
#include <QDBusVariant>

#include "platform/accessibility_bus/atspi_names.h"
#include "platform/accessibility_bus/bus_table.h"

namespace AccessibilityBus {

namespace {

QString signatureOfOne(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<QDBusArgument>()) return v.value<QDBusArgument>().currentSignature();
    if (v.metaType() == QMetaType::fromType<QDBusVariant>()) return QStringLiteral("v");
    const char* s = QDBusMetaType::typeToSignature(v.metaType());
    return s ? QString::fromLatin1(s) : QStringLiteral("?");
}

QDBusMessage invalid(const QDBusMessage& call, const QString& wanted, const QString& given) {
    return call.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("%1.%2 takes (%3), not (%4)")
                                                              .arg(call.interface(), call.member(), wanted, given));
}

}  // namespace

QString signatureOf(const QList<QVariant>& arguments) {
    QString s;
    for (const QVariant& v : arguments) s += signatureOfOne(v);
    return s;
}

std::optional<QString> declaredSignature(const QString& interface, const QString& member) {
    if (interface == QLatin1String(kProperties)) {
        if (member == QLatin1String("Get")) return QStringLiteral("ss");
        if (member == QLatin1String("GetAll")) return QStringLiteral("s");
        if (member == QLatin1String("Set")) return QStringLiteral("ssv");
        return std::nullopt;
    }
    const Method* method = declaredMethod(atspiLeaf(interface), member);
    if (!method) return std::nullopt;
    return QString::fromLatin1(method->signature);
}

std::optional<QDBusMessage> signatureAnswer(const QDBusMessage& call) {
    if (call.type() != QDBusMessage::MethodCallMessage) return std::nullopt;
    const std::optional<QString> declared = declaredSignature(call.interface(), call.member());
    if (!declared) return std::nullopt;
    const QList<QVariant> args = call.arguments();
    const QString given = signatureOf(args);
    if (given != *declared) return invalid(call, *declared, given);
    if (call.interface() != QLatin1String(kProperties) || call.member() != QLatin1String("Set")) return std::nullopt;
    // The value set: of the property's own type.
    const Property* property = declaredProperty(atspiLeaf(args[0].toString()), args[1].toString());
    if (!property) return std::nullopt;
    const QString value = signatureOfOne(args[2].value<QDBusVariant>().variant());
    if (value == QLatin1String(property->type)) return std::nullopt;
    return call.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("%1 takes a value of type %2, not %3")
                                                              .arg(args[1].toString(), QLatin1String(property->type), value));
}

}  // namespace AccessibilityBus
