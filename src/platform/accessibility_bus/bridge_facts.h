// The facts of the framework's AT-SPI bridge that the bus layer rests on,
// written here once and read from Qt 6.4's sources (checked against 6.4.2,
// Debian 12's); a Qt of another version may change any of them:
//  1. The bridge's D-Bus connection to the accessibility bus is named "a11y"
//     (QDBusConnection's name), and it is up before accessibility turns on.
//  2. The bridge is one QDBusVirtualObject registered at
//     /org/a11y/atspi/accessible with its sub-paths, within the same call
//     that turns accessibility on (so a zero-time timer after the
//     activation finds it); each object's path is that path and its
//     QAccessible::Id, the application's ".../root", none's
//     /org/a11y/atspi/null.
//  3. Its interface list of an object (GetInterfaces) follows the rule
//     copied in Bridge::interfaces: the layer's list of an object's
//     interfaces is that rule's (with its own Selection where it offers
//     one), and a call of an interface not on it is refused before the
//     bridge (bus_declared). It offers no Selection or TableCell of
//     its own; the layer's safety does not rest on that: a call of a later
//     bridge's Selection or TableCell is gated as one that acts unless the
//     table marks it as one that only reads (bus_table, bus_gate).
//  4. It hands every accessibility event to the platform's
//     notifyAccessibilityUpdate, which the installed update handler
//     replaces (the layer calls it after the kit's rule).
//  5. It reads a call's arguments by place and converts each to the type
//     it wants, unchecked (a string where an index belongs becomes 0); it
//     takes a Properties Get or Set as the method of the property's
//     interface named "Get" or "Set" joined to the property's name, any
//     name, and reads that method's arguments from the Properties call (a
//     Get of Text's "OffsetAtPoint" is GetOffsetAtPoint, reading three
//     arguments where the Get carries two: past their end), and answers
//     those forms as methods too (Accessible.GetName, Value.SetCurrentValue);
//     it answers an interface's requests on an object that does not offer
//     it (EditableText on the kit's boxes: CopyText writes the clipboard,
//     an edit answers true and changes nothing); it dereferences the cells
//     a table gives, walks a text range place by place, performs a press
//     inside the call and cannot send its GetBoundedRanges reply:
//     bus_signatures, bus_declared, bus_guard and bus_press answer those
//     first. It serves no interface but AT-SPI's and the Properties calls
//     (D-Bus's own, Introspect among them, it leaves to QtDBus).
//  6. It acts on a widget directly, whatever stands above it: a press, a
//     value set, an edit or a selection through it reaches a control under
//     a modal dialog, a hidden one or one disabled by its parent (only the
//     widget's own enabled state is asked, by some of its interfaces); the
//     toolkit's rule of which windows a modal dialog blocks, which refuses
//     a click, is QGuiApplicationPrivate::isWindowBlocked. bus_gate asks it.
//  7. A Properties.Set of Application.Id on the root is taken and never
//     answered: the layer answers it once the bridge has taken it.
//  8. It tells a name or description change with the object's reference
//     where AT-SPI carries the new text: the layer sends those changes
//     itself (property_change), on the connection of 1.
//  9. It tells an object's show or hide as its "showing" state alone: the
//     layer tells its "visible" with it (visible_change).
// Where 1 or 2 do not hold as accessibility turns on, a warning says so
// once (the layer is not placed); the bus tests fail where 3 or 5 no longer
// hold (tests/platform/accessibility_bus_test.cpp: the interface lists
// against the bridge's own over the real bus, the requests that ended it;
// tests/platform/accessibility_bus/: the argument types, the properties
// and methods no interface declares, over the real bus),
// and where the layer's own name changes no longer reach a reader as text
// (tests/tools/rgb/heard_on_bus_test.cpp). Where 6 or 7 no longer hold the
// layer does only what the bridge would then do too: the gate refuses
// first, and a second answer to the id's Set is one the bus drops.
#pragma once
#include <QAccessible>
#include <QStringList>

namespace AccessibilityBus::Bridge {

// Fact 1: the bridge's connection.
inline constexpr const char* kConnection = "a11y";
// Fact 2: where its objects are.
inline constexpr const char* kTree = "/org/a11y/atspi/accessible";
inline constexpr const char* kRoot = "/org/a11y/atspi/accessible/root";
inline constexpr const char* kNull = "/org/a11y/atspi/null";

// Fact 3: the interfaces it lists for an object (the layer's copy of its
// rule, which the layer's own list for an object that offers a Selection
// starts from).
QStringList interfaces(QAccessibleInterface& object);

}  // namespace AccessibilityBus::Bridge
