// Accessibility switched on for a test, as a screen reader switches it on
// over the bus: until then Qt sends no accessibility event at all, not even
// to an update handler, and the offscreen platform's accessibility is off
// with no public call that turns it on. While one is alive, every event that
// the program's rule lets the bus hear goes to `seen` instead of the bus.
#pragma once
#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <vector>

#include "platform/accessibility_bus/accessibility_bus.h"

namespace TestSupport {

class AccessibilityOn {
public:
    explicit AccessibilityOn(QAccessible::UpdateHandler seen) {
        AccessibilityBus::listen(seen);
        if (QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility()) a->setActive(true);
    }
    ~AccessibilityOn() {
        if (QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility()) a->setActive(false);
        AccessibilityBus::listen(nullptr);
    }
    AccessibilityOn(const AccessibilityOn&) = delete;
    AccessibilityOn& operator=(const AccessibilityOn&) = delete;
};

// The figures that value changes told, in order, while spyValues is the
// handler of an AccessibilityOn.
inline std::vector<double>& valuesTold() {
    static std::vector<double> told;
    return told;
}
inline void spyValues(QAccessibleEvent* event) {
    if (event->type() == QAccessible::ValueChanged)
        valuesTold().push_back(static_cast<QAccessibleValueChangeEvent*>(event)->value().toDouble());
}

}  // namespace TestSupport
