// An object's coming onto the accessibility bus or leaving it, told as every
// state a screen reader keeps of it. The framework's bridge (Qt 6.4) tells
// a show or hide as the object's "showing" state alone, while a reader keeps
// "visible" beside it from what it last read (Orca reads an object in its
// flat review only where both are set): a control a reader read while it
// was gone (a dark mark) stayed "not visible" to it once it came, and was
// never read again. The bus layer tells the "visible" change with it: the
// signal StateChanged of org.a11y.atspi.Event.Object on the object's path,
// "visible", 1 or 0, as the bridge sends its "showing".
#pragma once
#include <QDBusMessage>
#include <QString>
#include <optional>

class QAccessibleEvent;

namespace AccessibilityBus {

// The signal of the "visible" change that comes with a show or hide, sent by
// the program's bus name `service`; nothing for any other event or an
// object that is gone.
std::optional<QDBusMessage> visibleChange(QAccessibleEvent* event, const QString& service);

// Sends it on the accessibility bus where the event is a show or hide: true
// when sent (the bridge still tells its "showing").
bool sendVisibleChange(QAccessibleEvent* event);

}  // namespace AccessibilityBus
