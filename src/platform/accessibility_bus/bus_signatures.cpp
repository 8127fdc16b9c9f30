#include "platform/accessibility_bus/bus_signatures.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMetaType>
#include <QDBusVariant>

#include "platform/accessibility_bus/bus_table.h"

namespace AccessibilityBus {

namespace {

QString signatureOfOne(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<QDBusArgument>()) return v.value<QDBusArgument>().currentSignature();
    if (v.metaType() == QMetaType::fromType<QDBusVariant>()) return QStringLiteral("v");
    const char* s = QDBusMetaType::typeToSignature(v.metaType());
    return s ? QString::fromLatin1(s) : QStringLiteral("?");
}

QDBusMessage invalid(const Request& r, QLatin1String wanted, const QString& given) {
    return r.call.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("%1.%2 takes (%3), not (%4)")
                                                                .arg(r.busInterface(), r.busMember(), wanted, given));
}

// The declared argument types of the call's method (Properties' own too);
// nullptr where the table does not know it.
const char* declaredSignature(const Request& r) {
    switch (r.kind) {
    case CallKind::Get: return "ss";
    case CallKind::GetAll: return "s";
    case CallKind::Set: return "ssv";
    case CallKind::Unknown: return nullptr;
    case CallKind::Method: break;
    }
    return r.method ? r.method->signature : nullptr;
}

}  // namespace

QString signatureOf(const QList<QVariant>& arguments) {
    QString s;
    for (const QVariant& v : arguments) s += signatureOfOne(v);
    return s;
}

std::optional<QDBusMessage> signatureAnswer(const Request& r) {
    const char* declared = declaredSignature(r);
    if (!declared) return std::nullopt;
    const QString given = signatureOf(r.arguments);
    if (given != QLatin1String(declared)) return invalid(r, QLatin1String(declared), given);
    // The value set: of the property's own type.
    if (r.kind != CallKind::Set || !r.property) return std::nullopt;
    const QString value = signatureOfOne(r.arguments[2].value<QDBusVariant>().variant());
    if (value == QLatin1String(r.property->type)) return std::nullopt;
    return r.call.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("%1 takes a value of type %2, not %3")
                                                                .arg(r.name, QLatin1String(r.property->type), value));
}

}  // namespace AccessibilityBus
