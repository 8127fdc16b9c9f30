// The one gate of the requests from the accessibility bus that act: every
// press (Action.DoAction), focus taken (Component.GrabFocus), value set
// (the Value's CurrentValue through Properties.Set), text change
// (EditableText, the caret and the selections of a Text) and selection
// change of a table passes it before the framework's bridge
// sees it, and a press passes it again as it is carried out. It lets
// through only what a click or a key could do at that moment:
//  - the control (a menu's row: its action, and the menu that holds it, or
//    what opens that menu) is enabled and shown, itself and every parent;
//  - no modal dialog blocks its window, as the toolkit judges a click;
//  - while long work runs (BusyWork: a load, an import, a save, an
//    import's data waiting in its dialog), only the controls of the modal
//    dialog in front (the work's own: its Cancel, its choices).
// A value is set only where it is a finite number within the control's
// range, as its keys would take it. Only a Value's CurrentValue is set
// through the bus (Application.Id is the registry's, answered by the
// layer); any other property is read-only.
//
// A refused request changes nothing and is answered with the D-Bus error
// org.freedesktop.DBus.Error.AccessDenied, which says why (a client that
// reads a press's true or false learns it was not done, and one that waits
// on a Set gets its answer); a value no key could set is answered
// InvalidArgs.
#pragma once
#include <QAccessible>
#include <QDBusMessage>
#include <optional>

namespace AccessibilityBus {

// Whether a person could act on the object now, by a click or a key.
bool personCouldAct(QAccessibleInterface& object);

// The refusal of a call that acts, where the gate holds it back; nothing
// for a call it lets through, or one that does not act.
std::optional<QDBusMessage> gateAnswer(const QDBusMessage& call, QAccessibleInterface& object);

}  // namespace AccessibilityBus
