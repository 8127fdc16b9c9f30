// A call of the accessibility bus as the layer's answerers take it, read
// from its message once, as it arrives: what kind of call it is (a method
// of an interface, or a property's Get or Set or every property's GetAll
// through D-Bus's Properties), the interface and the name it is about,
// their entry in the table (bus_table), its arguments and the object it
// calls. The answerers read the request alone; the message is kept only to
// be answered.
#pragma once
#include <QAccessible>
#include <QDBusMessage>
#include <QList>
#include <QString>
#include <QStringView>
#include <QVariant>

#include "platform/accessibility_bus/bus_table.h"

namespace AccessibilityBus {

enum class CallKind {
    Method,  // a method of its interface (AT-SPI's, or another's: D-Bus's own Introspect)
    Get,     // Properties.Get (interface, name)
    Set,     // Properties.Set (interface, name, value)
    GetAll,  // Properties.GetAll (interface)
    Unknown, // a method Properties does not have
};

struct Request {
    // Reads the call; `service` is the program's name on the bus.
    Request(const QDBusMessage& call, const QString& service);
    Request(const Request&) = delete;  // `leaf` points into `interface`
    Request& operator=(const Request&) = delete;

    const QDBusMessage& call;  // to be answered
    QString service;
    QString path;  // the object's path as the call names it
    // The object at the path, found by the layer (nullptr: none there);
    // every answerer is given one that is there.
    QAccessibleInterface* object = nullptr;
    CallKind kind = CallKind::Method;
    // What the call is about: a method's interface; a Properties call's
    // first argument (the interface whose properties it asks), or
    // Properties itself for a method it does not have.
    QString interface;
    QStringView leaf;  // the interface's name after org.a11y.atspi.; empty for another interface
    // A method's name, the property's of a Get or Set (its second
    // argument); empty for a GetAll.
    QString name;
    const Method* method = nullptr;      // a method's entry in the table; nullptr: none
    const Property* property = nullptr;  // a Get's or Set's property's entry; nullptr: none
    QList<QVariant> arguments;

    // The call as D-Bus names it: its interface and its method
    // ("org.freedesktop.DBus.Properties", "Get").
    QString busInterface() const;
    QString busMember() const;
};

}  // namespace AccessibilityBus
