#include "app/widgets/accessible_events.h"

#include <QAccessible>
#include <QApplication>
#include <QProgressBar>
#include <QWidget>
#include <map>

#include "app/widgets/accessible_choices.h"
#include "platform/accessibility_bus.h"

namespace AccessibleEvents {

namespace {

// A control's own showing is being told (tellShowing).
bool ownShowing = false;

// The focus widget, or a control in the open menu or pop-up list.
bool focusIsOn(const QWidget& control) {
    if (const QWidget* popup = QApplication::activePopupWidget(); popup && control.window() == popup) return true;
    return QApplication::focusWidget() == &control;
}

// A window's activation, told as it changes: a popup (a menu, a pop-up's
// list) never takes its window's activation, and its window, active
// throughout, is not told active again as it opens or closes.
bool activationTold(const QWidget& window, QAccessibleInterface* face) {
    if (window.windowType() == Qt::Popup || !face) return false;
    static std::map<QAccessible::Id, bool> told;
    const bool active = face->state().active;
    const auto [at, fresh] = told.try_emplace(QAccessible::uniqueId(face), active);
    if (!fresh && at->second == active) return false;
    at->second = active;
    return window.isVisible() || AccessibilityBus::heardOf(face);
}

}  // namespace

bool hasKeys(const QWidget& control) {
    if (focusIsOn(control)) return true;
    // A pop-up's list stands in a popup window of the pop-up's own.
    for (const QWidget* at = QApplication::focusWidget(); at; at = at->parentWidget())
        if (at == &control) return true;
    return false;
}

void tellShowing(QWidget& control, bool showing) {
    if (!control.isVisible()) return;
    QAccessibleEvent told(&control, showing ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    ownShowing = true;
    QAccessible::updateAccessibility(&told);
    ownShowing = false;
}

bool passes(QAccessibleEvent* event) {
    if (!AccessibleChoices::follow(event)) return false;
    const auto* w = qobject_cast<const QWidget*>(event->object());
    if (!w) return true;  // the application, an action
    const bool shown = w->isVisible();
    if (event->type() == QAccessible::StateChanged && w->isWindow() &&
        static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().active)
        return activationTold(*w, event->accessibleInterface());
    switch (event->type()) {
        case QAccessible::Focus: return shown && focusIsOn(*w);

        case QAccessible::ValueChanged:
            if (shown && qobject_cast<const QProgressBar*>(w)) return true;
            [[fallthrough]];
        case QAccessible::TextCaretMoved:
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::TextSelectionChanged:
        case QAccessible::TextAttributeChanged:
        case QAccessible::TextColumnChanged:
        case QAccessible::SelectionWithin:
        case QAccessible::ActiveDescendantChanged:
        case QAccessible::VisibleDataChanged:
        case QAccessible::DocumentContentChanged: return shown && hasKeys(*w);

        case QAccessible::ObjectShow:
        case QAccessible::ObjectHide:
            if (ownShowing) return shown;
            if (event->type() == QAccessible::ObjectShow)
                if (QAccessibleInterface* face = event->accessibleInterface(); face && face->state().invisible)
                    return false;  // not showing on the bus
            [[fallthrough]];
        case QAccessible::NameChanged:
        case QAccessible::DescriptionChanged:
        case QAccessible::StateChanged:
        case QAccessible::Selection:
        case QAccessible::SelectionAdd:
        case QAccessible::SelectionRemove:
        case QAccessible::TableModelChanged:
        case QAccessible::LocationChanged:
        case QAccessible::ParentChanged:
        case QAccessible::HelpChanged:
        case QAccessible::DefaultActionChanged:
        case QAccessible::AcceleratorChanged:
        case QAccessible::ObjectReorder:
        case QAccessible::ObjectDestroyed:
            if (w->isWindow() && (shown || event->type() == QAccessible::ObjectHide)) return true;
            return (shown && hasKeys(*w)) || AccessibilityBus::heardOf(event->accessibleInterface());

        default: return true;
    }
}

}  // namespace AccessibleEvents
