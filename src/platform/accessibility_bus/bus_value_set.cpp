#include "platform/accessibility_bus/bus_value_set.h"

#include <QAccessible>
#include <QDBusError>
#include <QDBusVariant>
#include <algorithm>
#include <cmath>

#include "platform/accessibility_bus/bus_gate.h"
#include "platform/accessibility_bus/bus_table.h"

namespace AccessibilityBus {

namespace {

// A figure a control keeps as a whole number (the framework's spin boxes
// and scroll bars).
bool whole(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return true;
    default: return false;
    }
}

// The figure read back is the one set, to the figures' own precision.
bool same(double read, double set) { return std::abs(read - set) <= 1e-9 * std::max(1.0, std::abs(set)); }

}  // namespace

std::optional<QDBusMessage> valueSetAnswer(const Request& r) {
    if (r.kind != CallKind::Set || !r.property || r.property->setter != Setter::Person) return std::nullopt;
    QAccessibleValueInterface* value = r.object->valueInterface();
    if (!value) return std::nullopt;
    // Of its types (bus_signatures): a double, finite and within range (bus_gate).
    const double to = r.arguments[2].value<QDBusVariant>().variant().toDouble();
    const QVariant before = value->currentValue();
    if (whole(before) && to != std::trunc(to))
        return r.call.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("%1 is not a whole number").arg(to));
    value->setCurrentValue(whole(before) ? QVariant(qlonglong(to)) : QVariant(to));
    if (same(value->currentValue().toDouble(), to)) return r.call.createReply();
    // A figure the control took in part (a box rounding it to its places)
    // is put back.
    if (value->currentValue() != before) value->setCurrentValue(before);
    soundRefusal();
    return r.call.createErrorReply(QDBusError::AccessDenied,
                                   QStringLiteral("the control does not take %1: its keys set other figures").arg(to));
}

}  // namespace AccessibilityBus
