#include "platform/accessibility_bus/bus_press.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QtGui/private/qaccessiblebridgeutils_p.h>

#include "platform/accessibility_bus/bus_gate.h"

namespace AccessibilityBus {

std::optional<QDBusMessage> pressAnswer(const Request& r) {
    // Of its types (bus_signatures): the action's index.
    if (r.kind != CallKind::Method || r.leaf != QLatin1String("Action") || r.name != QLatin1String("DoAction"))
        return std::nullopt;
    QAccessibleInterface& object = *r.object;
    // The actions as the bridge names them (a value's increase and decrease
    // among them).
    const QStringList names = QAccessibleBridgeUtils::effectiveActionNames(&object);
    const int index = r.arguments[0].toInt();
    if (index < 0 || index >= names.size()) return std::nullopt;
    // The object is found again by its id when the action comes: it may have
    // gone meanwhile, or a dialog or a load may have come above it.
    const QAccessible::Id id = QAccessible::uniqueId(&object);
    const QString action = names[index];
    QTimer::singleShot(0, QCoreApplication::instance(), [id, action] {
        QAccessibleInterface* pressed = QAccessible::accessibleInterface(id);
        if (!pressed || !pressed->isValid()) return;
        if (!personCouldAct(*pressed)) {
            soundRefusal();
            return;
        }
        // The framework's press of a plain push button is an animated click,
        // whose click comes a tenth of a second later from the button's own
        // timer, past this check (a load begun meanwhile would have it in
        // a window its dialog blocks): the button is clicked now. Its toggle
        // of a check box or radio button flips the state alone, which is no
        // click (no step of the window's history, no handler of the click):
        // a toggle is the click a person gives it.
        auto* button = qobject_cast<QAbstractButton*>(pressed->object());
        const auto* push = qobject_cast<QPushButton*>(button);
        const bool click = action == QAccessibleActionInterface::pressAction() ||
                           action == QAccessibleActionInterface::toggleAction();
        if (button && click && !(push && push->menu()))
            button->click();
        else
            QAccessibleBridgeUtils::performEffectiveAction(pressed, action);
    });
    return r.call.createReply(true);
}

}  // namespace AccessibilityBus
