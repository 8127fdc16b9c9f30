// What a screen reader asks of an object over the accessibility bus, asked
// as it asks it: calls on the object's path answered by the program's bus
// layer (platform/accessibility_bus), which answers the Selection and an
// object's interface list before the framework's bridge. An object the
// reader asks about is one it has heard of from then on.
#pragma once
#include <QAccessible>
#include <QDBusMessage>
#include <QDBusVariant>
#include <optional>
#include <vector>

#include "platform/accessibility_bus/accessibility_bus.h"

namespace TestSupport {

inline QDBusMessage busCall(QAccessibleInterface* object, const char* interface, const char* member,
                            const QList<QVariant>& args = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral(":1.7"), AccessibilityBus::pathOf(object),
                                                       QLatin1String(interface), QLatin1String(member));
    call.setArguments(args);
    return call;
}

inline std::optional<QDBusMessage> busAnswer(const QDBusMessage& call) {
    return AccessibilityBus::answer(call, QStringLiteral(":1.42"));
}

// The object's interfaces where the layer lists them (it offers a
// Selection); empty where the framework's bridge answers alone.
inline QStringList busInterfaces(QAccessibleInterface* object) {
    const std::optional<QDBusMessage> reply = busAnswer(busCall(object, "org.a11y.atspi.Accessible", "GetInterfaces"));
    return reply && !reply->arguments().isEmpty() ? reply->arguments().first().toStringList() : QStringList();
}

inline bool offersSelection(QAccessibleInterface* object) {
    return busInterfaces(object).contains(QLatin1String(AccessibilityBus::kSelectionInterface));
}

// The selected items as a reader gets them: their count (NSelectedChildren),
// then each by GetSelectedChild, found by the path it names; nothing where
// no Selection is offered.
inline std::optional<std::vector<QAccessibleInterface*>> busSelection(QAccessibleInterface* object) {
    const std::optional<QDBusMessage> count =
        busAnswer(busCall(object, "org.freedesktop.DBus.Properties", "Get",
                          {QLatin1String(AccessibilityBus::kSelectionInterface), QStringLiteral("NSelectedChildren")}));
    if (!count || count->arguments().isEmpty()) return std::nullopt;
    const int n = count->arguments().first().value<QDBusVariant>().variant().toInt();
    std::vector<QAccessibleInterface*> items;
    for (int i = 0; i < n; ++i) {
        const std::optional<QDBusMessage> child =
            busAnswer(busCall(object, AccessibilityBus::kSelectionInterface, "GetSelectedChild", {i}));
        if (!child || child->arguments().isEmpty()) return std::nullopt;
        const auto ref = child->arguments().first().value<AccessibilityBus::Reference>();
        items.push_back(AccessibilityBus::objectAt(ref.path.path()));
    }
    return items;
}

// A boolean request of the Selection (IsChildSelected, SelectChild, ...).
inline std::optional<bool> busSelectionAsk(QAccessibleInterface* object, const char* member, int index) {
    const std::optional<QDBusMessage> reply =
        busAnswer(busCall(object, AccessibilityBus::kSelectionInterface, member, {index}));
    if (!reply || reply->arguments().isEmpty()) return std::nullopt;
    return reply->arguments().first().toBool();
}

// Everything a screen reader reads of a pop-up as it comes to it, and of
// its list and items (their names, states, places), and its Selection and
// the list's.
inline void readAsAReaderReads(QAccessibleInterface* popup) {
    if (!popup) return;
    (void)popup->text(QAccessible::Name);
    (void)popup->text(QAccessible::Description);
    (void)popup->text(QAccessible::Value);
    (void)popup->state();
    (void)busInterfaces(popup);
    (void)busSelection(popup);
    for (int c = 0; c < popup->childCount(); ++c) {
        QAccessibleInterface* child = popup->child(c);
        if (!child) continue;
        (void)busInterfaces(child);
        (void)busSelection(child);
        (void)child->state();
        if (QAccessibleInterface* focused = child->focusChild()) (void)focused->state();
        for (int i = 0; i < child->childCount(); ++i)
            if (QAccessibleInterface* item = child->child(i)) {
                (void)item->text(QAccessible::Name);
                (void)item->state();
                (void)item->rect();
                (void)item->parent();
            }
    }
}

}  // namespace TestSupport
