// The program's accessibility, as a screen reader meets it on the
// accessibility bus: this folder is the kit's part of it, and this file
// its entrance. One factory answers the framework for every class of the
// program whose interface the kit gives: it looks the class up in one
// table of (class name, maker), so that the framework's walk up an object's
// classes meets the kit's interface at the most derived class the table
// names, and where a maker gives nothing (a canvas with no press) goes on
// to the framework's own. The makers:
// - accessible_controls.h: the kit's buttons, sliders, marks, canvases and
//   arrows;
// - accessible_choices.h: a pop-up and its list;
// - accessible_list.h: the kit's list box;
// - accessible_text.h: text boxes, text areas and the kit's labels
//   (accessible_text_boundaries.h: the pieces of a text a reader asks for;
//   accessible_text_places.h: where its characters stand).
// Beside them: accessible_names.h, the rule that names every control Tab
// reaches; accessible_events.h, the one gate every event passes before the
// bus hears it.
// The bus layer under all of this, which stands before the framework's
// bridge on D-Bus (AT-SPI), is a platform service: src/platform/
// accessibility_bus.h (with bus_guard, bus_press and
// accessible_property_change); the facts of the framework's bridge it
// rests on, and for which Qt versions, are listed at the top of
// accessibility_bus.cpp. install() hands it the kit's event gate and the
// answers the bridge lacks (a Selection, a text's extents and stretches).
#pragma once
#include <QObject>

class QAccessibleInterface;
class QString;

namespace AccessibleInterfaces {

// A maker of the table: the interface `Interface` of an object that is a
// `Widget`, nullptr for any other object.
template <class Widget, class Interface>
QAccessibleInterface* makeFor(QObject* object) {
    auto* widget = qobject_cast<Widget*>(object);
    return widget ? new Interface(widget) : nullptr;
}

// The kit's interface for an object the framework asks about under one of
// its class names; nullptr where the table names no such class or its
// maker gives nothing, so that the framework goes on up the classes.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object);

// Installs the factory, the Selection the pop-ups offer on the bus and the
// rule of the events; once, as the program starts.
void install();

}  // namespace AccessibleInterfaces
