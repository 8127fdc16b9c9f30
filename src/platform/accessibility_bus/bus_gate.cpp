#include "platform/accessibility_bus/bus_gate.h"

#include <QAction>
#include <QApplication>
#include <QDBusError>
#include <QDBusVariant>
#include <QMenu>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <cmath>

#include "platform/accessibility_bus/bus_table.h"
#include "platform/busy_work.h"

namespace AccessibilityBus {

namespace {

// Whether a call acts: a Set of a property a person sets, or a method
// the table does not mark as one that only reads (the bridge serves no
// other interfaces' calls: D-Bus's own, Introspect among them, read).
bool acts(const Request& r) {
    if (r.kind == CallKind::Set) return !r.property || r.property->setter != Setter::Registry;
    if (r.kind != CallKind::Method || r.leaf.isEmpty()) return false;
    return !r.method || r.method->use != Use::Reads;
}

// The widget within the modal dialog in front, or that dialog (a pop-up
// opened from it counts by its opener).
bool withinFrontDialog(const QWidget& widget) {
    const QWidget* front = QApplication::activeModalWidget();
    for (const QWidget* w = &widget; w && front; w = w->parentWidget())
        if (w == front) return true;
    return false;
}

// A widget a person could reach now: shown and enabled (itself and every
// parent), its window not blocked by a modal dialog; while long work runs,
// only within the dialog in front.
bool widgetReachable(const QWidget& widget) {
    if (!widget.isVisible() || !widget.isEnabled()) return false;
    if (BusyWork::running()) return withinFrontDialog(widget);
    QWindow* window = widget.window()->windowHandle();
    if (!window) return false;
    QGuiApplicationPrivate* gui = QGuiApplicationPrivate::instance();
    return gui && !gui->isWindowBlocked(window);
}

bool menuReachable(const QMenu& menu, int depth);

// What a menu's action stands in: an open menu, a menu bar or button it is
// on, or a closed menu that opens from one.
bool actionReachable(const QAction& action, const QWidget* owner, int depth) {
    if (!action.isEnabled() || !action.isVisible() || depth > 16) return false;
    const auto through = [depth](const QWidget& w) {
        const auto* menu = qobject_cast<const QMenu*>(&w);
        return menu && !menu->isVisible() ? menuReachable(*menu, depth + 1) : widgetReachable(w);
    };
    if (owner) return through(*owner);
    for (QObject* o : action.associatedObjects())
        if (o->isWidgetType() && through(*static_cast<QWidget*>(o))) return true;
    return false;
}

// A closed menu: reached where what opens it is.
bool menuReachable(const QMenu& menu, int depth) {
    if (!menu.isEnabled()) return false;
    return actionReachable(*menu.menuAction(), nullptr, depth);
}

QDBusMessage refusal(const QDBusMessage& call) {
    soundRefusal();
    return call.createErrorReply(QDBusError::AccessDenied,
                                 QStringLiteral("the control cannot be used now: it is hidden or disabled, or a "
                                                "dialog or a running load, import or save is above it"));
}

// A value set (the Value's CurrentValue, the one property a person sets):
// a finite number within its range.
std::optional<QDBusMessage> valueAnswer(const Request& r) {
    if (!personCouldAct(*r.object)) return refusal(r.call);
    QAccessibleValueInterface* value = r.object->valueInterface();
    if (!value) return std::nullopt;  // bus_declared's to answer
    const double to = r.arguments[2].value<QDBusVariant>().variant().toDouble();
    bool low = false, high = false;
    const double least = value->minimumValue().toDouble(&low);
    const double most = value->maximumValue().toDouble(&high);
    if (!std::isfinite(to) || (low && to < least) || (high && to > most))
        return r.call.createErrorReply(QDBusError::InvalidArgs,
                                       QStringLiteral("%1 is not within %2 to %3").arg(to).arg(least).arg(most));
    return std::nullopt;
}

}  // namespace

bool personCouldAct(QAccessibleInterface& object) {
    if (!object.isValid() || object.state().disabled) return false;
    // The nearest widget or action that stands for the object (a cell, a
    // row: its list's).
    QAccessibleInterface* o = &object;
    for (int depth = 0; o && depth < 64; ++depth) {
        QObject* own = o->object();
        if (auto* action = qobject_cast<QAction*>(own)) {
            QAccessibleInterface* holder = o->parent();
            QObject* owner = holder ? holder->object() : nullptr;
            return actionReachable(*action, owner && owner->isWidgetType() ? static_cast<QWidget*>(owner) : nullptr, 0);
        }
        if (own && own->isWidgetType()) return widgetReachable(*static_cast<QWidget*>(own));
        o = o->parent();
    }
    return false;  // nothing a person could click
}

std::optional<QDBusMessage> gateAnswer(const Request& r) {
    if (!acts(r)) return std::nullopt;
    if (r.kind == CallKind::Set) return valueAnswer(r);  // of its types (bus_signatures): three arguments
    if (personCouldAct(*r.object)) return std::nullopt;
    return refusal(r.call);
}

void soundRefusal() { BusyWork::refuse(); }

}  // namespace AccessibilityBus
