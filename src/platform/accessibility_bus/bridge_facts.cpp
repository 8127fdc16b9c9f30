#include "platform/accessibility_bus/bridge_facts.h"

namespace AccessibilityBus::Bridge {

QStringList interfaces(QAccessibleInterface& o) {
    QStringList out{QStringLiteral("org.a11y.atspi.Accessible")};
    const QAccessible::Role role = o.role();
    QObject* object = o.object();
    if (!o.rect().isEmpty() || (object && object->isWidgetType()) || role == QAccessible::ListItem ||
        role == QAccessible::Cell || role == QAccessible::TreeItem || role == QAccessible::Row ||
        (object && object->inherits("QSGItem")))
        out << QStringLiteral("org.a11y.atspi.Component");
    if (role == QAccessible::Application) out << QStringLiteral("org.a11y.atspi.Application");
    if (o.actionInterface() || o.valueInterface()) out << QStringLiteral("org.a11y.atspi.Action");
    if (o.textInterface()) out << QStringLiteral("org.a11y.atspi.Text");
    if (o.editableTextInterface()) out << QStringLiteral("org.a11y.atspi.EditableText");
    if (o.valueInterface()) out << QStringLiteral("org.a11y.atspi.Value");
    if (o.tableInterface()) out << QStringLiteral("org.a11y.atspi.Table");
    return out;
}

}  // namespace AccessibilityBus::Bridge
