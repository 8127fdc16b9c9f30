// What a screen reader asks to find the object at a point of a window, as
// Orca 43's mouse review finds it (script_utilities.py, descendantAtPoint):
// from the window down, an object not showing is passed over; one that
// holds the point and has no children is the answer; a table is asked for
// its child at the point (Component.GetAccessibleAtPoint, here the bus
// layer's answer, else the object's own), and where that names no object,
// or the table itself, the reader asks each of the table's children in
// turn whether it holds the point, as it does of any other object with
// children. Every object asked is counted, so that a test sees the
// requests a point costs the program; the search stops once `most` are
// asked (a walk through a long list's rows would take minutes).
#pragma once
#include <QAccessible>
#include <QDBusMessage>
#include <QPoint>

#include "platform/accessibility_bus/accessibility_bus.h"
#include "support/bus_reader.h"

namespace TestSupport {

struct ReaderPoint {
    QAccessibleInterface* found = nullptr;
    long long asked = 0;  // objects asked about
    bool cut = false;     // stopped at `most`
};

class ReaderPointSearch {
public:
    explicit ReaderPointSearch(long long most) : most_(most) {}

    ReaderPoint at(QAccessibleInterface* root, QPoint p) {
        out_ = {};
        out_.found = descend(root, p);
        return out_;
    }

private:
    bool ask() {
        if (out_.asked >= most_) {
            out_.cut = true;
            return false;
        }
        ++out_.asked;
        return true;
    }
    static bool showing(QAccessibleInterface* o) { return o && o->isValid() && !o->state().invisible; }

    QAccessibleInterface* childAtPoint(QAccessibleInterface* table, QPoint p) {
        if (!ask()) return nullptr;
        const std::optional<QDBusMessage> reply =
            busAnswer(busCall(table, "org.a11y.atspi.Component", "GetAccessibleAtPoint", {p.x(), p.y(), 0u}));
        if (!reply) return table->childAt(p.x(), p.y());  // the framework's bridge asks the object
        if (reply->arguments().isEmpty()) return nullptr;
        return AccessibilityBus::objectAt(reply->arguments().first().value<AccessibilityBus::Reference>().path.path());
    }

    QAccessibleInterface* descend(QAccessibleInterface* root, QPoint p) {
        if (!root || !ask() || !showing(root)) return nullptr;
        const bool leaf = root->childCount() == 0;
        const bool holds = root->rect().contains(p);
        if (holds && leaf) return root;
        if (!holds) return nullptr;  // its bounds hold its children's
        if (root->tableInterface()) {
            QAccessibleInterface* child = childAtPoint(root, p);
            if (child && child != root) {
                QAccessibleInterface* inner = descend(child, p);
                return inner ? inner : child;
            }
        }
        for (int i = 0; i < root->childCount() && !out_.cut; ++i)
            if (QAccessibleInterface* found = descend(root->child(i), p)) return found;
        return nullptr;
    }

    long long most_;
    ReaderPoint out_;
};

}  // namespace TestSupport
