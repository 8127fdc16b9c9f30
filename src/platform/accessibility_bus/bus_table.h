// What the bus layer knows of the AT-SPI interfaces, in one table, as
// at-spi2-core's interface descriptions declare them (2.46, Debian 12's):
// every method with its arguments' types and whether it only reads, and
// every property with its type and who may set it. The layer answers from
// the table and refuses what it does not hold: a method or a property the
// table does not name never reaches the framework's bridge (which takes a
// property's name for a method and reads arguments the call does not
// carry), and a method acts, and is gated (bus_gate), unless the table
// marks it as one that only reads: a method added here unmarked is refused
// wherever a person could not act.
#pragma once
#include <QString>
#include <QStringView>

namespace AccessibilityBus {

// What a method does: acts on the program (a press, a focus, an edit, a
// selection, the clipboard, a scroll: what a person's click or key does),
// or only reads it.
enum class Use { Acts, Reads };

struct Method {
    const char* interface;  // after org.a11y.atspi.
    const char* member;
    const char* signature;  // the arguments' D-Bus types
    Use use = Use::Acts;
};

// Who sets a property through the bus: no one (read-only), the person's
// client (gated as an act), or the registry (the application's id).
enum class Setter { None, Person, Registry };

struct Property {
    const char* interface;  // after org.a11y.atspi.
    const char* name;
    const char* type;  // the value's D-Bus type
    Setter setter = Setter::None;
};

// The method of the interface (its name after org.a11y.atspi.), the
// property of the interface; nullptr where the table holds none.
const Method* declaredMethod(QStringView interface, const QString& member);
const Property* declaredProperty(QStringView interface, const QString& name);

}  // namespace AccessibilityBus
