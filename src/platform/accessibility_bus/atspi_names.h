// The D-Bus names of AT-SPI that the bus layer's pieces read calls by.
#pragma once
#include <QString>
#include <QStringView>

namespace AccessibilityBus {

inline constexpr const char* kAtspiPrefix = "org.a11y.atspi.";
inline constexpr const char* kProperties = "org.freedesktop.DBus.Properties";

// An AT-SPI interface's name after its prefix ("Action"); empty for any
// other interface.
inline QStringView atspiLeaf(const QString& interface) {
    if (!interface.startsWith(QLatin1String(kAtspiPrefix))) return {};
    return QStringView(interface).mid(qsizetype(qstrlen(kAtspiPrefix)));
}

}  // namespace AccessibilityBus
