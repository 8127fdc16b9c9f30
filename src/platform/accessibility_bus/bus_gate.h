// The one gate of the requests from the accessibility bus that act: every
// call whose method the table (bus_table) does not mark as one that only
// reads (a press, a focus taken, an edit, a copy to the clipboard, a caret
// or selection change, a scroll; any method added to the table unmarked),
// and every Set of a property a person sets (the Value's CurrentValue),
// passes it before the framework's bridge sees it, and a press passes it
// again as it is carried out. It lets through only what a click or a key
// could do at that moment:
//  - the control (a menu's row: its action, and the menu that holds it, or
//    what opens that menu) is enabled and shown, itself and every parent;
//  - no modal dialog blocks its window, as the toolkit judges a click;
//  - while long work runs (BusyWork: a load, an import, a save, an
//    import's data waiting in its dialog), only the controls of the modal
//    dialog in front (the work's own: its Cancel, its choices).
// A value is set only where it is a finite number within the control's
// range, as its keys would take it.
//
// A refused request changes nothing, sounds the refusal a person's refused
// request gets (the program's beep, BusyWork::refuse) and is answered with
// the D-Bus error org.freedesktop.DBus.Error.AccessDenied, which says why
// (a client that reads a press's true or false learns it was not done, and
// one that waits on a Set gets its answer); a value no key could set is
// answered InvalidArgs. A value let through is set by bus_value_set, which
// refuses, in the same way, one the control does not take.
#pragma once
#include <QAccessible>
#include <QDBusMessage>
#include <optional>

#include "platform/accessibility_bus/bus_request.h"

namespace AccessibilityBus {

// Whether a person could act on the object now, by a click or a key.
bool personCouldAct(QAccessibleInterface& object);

// The refusal of a call that acts, where the gate holds it back (the
// refusal sounded); nothing for a call it lets through, or one that reads.
std::optional<QDBusMessage> gateAnswer(const Request& request);

// Sounds the refusal of a request the gate holds back (a press refused as
// it comes to be done, too).
void soundRefusal();

}  // namespace AccessibilityBus
