// The accessibility events a screen reader hears (those the program's rule
// lets the bus hear, while a TestSupport::AccessibilityOn has `hearEvent` as
// its handler), each with what was true as it came: its object shown, at
// the keys (the focus widget or what holds it, or in the open popup), a
// window.
#pragma once
#include <QAccessible>
#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <string>
#include <vector>

namespace TestSupport {

struct HeardEvent {
    QAccessible::Event type;
    QObject* object;
    int child;
    bool shown, keys, window;
    std::string what;  // the object's class and name, the event's type, its row
};

inline std::vector<HeardEvent>& heardEvents() {
    static std::vector<HeardEvent> h;
    return h;
}

inline bool atTheKeys(const QWidget* w) {
    if (const QWidget* popup = QApplication::activePopupWidget(); popup && w->window() == popup) return true;
    for (const QWidget* f = QApplication::focusWidget(); f; f = f->parentWidget())
        if (f == w) return true;
    return false;
}

inline void hearEvent(QAccessibleEvent* event) {
    auto* w = qobject_cast<QWidget*>(event->object());
    std::string what = event->object() ? event->object()->metaObject()->className() : "?";
    if (w && !w->objectName().isEmpty()) what += " " + w->objectName().toStdString();
    char type[16];
    std::snprintf(type, sizeof type, " 0x%x", unsigned(event->type()));
    what += type;
    if (event->child() >= 0) what += " row " + std::to_string(event->child());
    heardEvents().push_back({event->type(), event->object(), event->child(), !w || w->isVisible(), !w || atTheKeys(w),
                             w && w->isWindow(), what});
}

// What a window's show may tell: the events of windows and of what has the
// keys, of shown objects, the focus only of what has the keys; one line a
// fault, from `from` on.
inline std::vector<std::string> toldBeyondTheKeys(std::size_t from = 0) {
    std::vector<std::string> faults;
    for (std::size_t i = from; i < heardEvents().size(); ++i) {
        const HeardEvent& h = heardEvents()[i];
        if (!h.shown) faults.push_back("told of a hidden object: " + h.what);
        else if (!h.window && !h.keys) faults.push_back("told of a control without the keys: " + h.what);
        else if (h.type == QAccessible::Focus && !h.keys) faults.push_back("focus told to " + h.what);
    }
    return faults;
}

}  // namespace TestSupport
