#include "app/widgets/accessible_events.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QProgressBar>
#include <QWidget>
#include <map>
#include <optional>
#include <utility>

#include "app/widgets/accessible_choices.h"
#include "platform/accessibility_bus.h"

namespace AccessibleEvents {

namespace {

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

// What a box holds back while it takes or leaves the keys: the events its
// hold picks are not told; a hold for one event ends with it, the others
// as the box says. One at a time.
struct Hold {
    std::function<bool(QAccessibleEvent*)> picks;
    bool untilOne = false;
};
std::optional<Hold>& hold() {
    static std::optional<Hold> h;
    return h;
}

bool heldBack(QAccessibleEvent* event) {
    if (!hold() || !hold()->picks(event)) return false;
    if (hold()->untilOne) hold().reset();
    return true;
}

bool isOf(QAccessibleEvent* event, const QPointer<QWidget>& box) {
    return box && event->object() == box.data() && event->child() < 0;
}

}  // namespace

// The framework's own telling follows the focus-in at once (QWidget::setFocus),
// and is held back as it comes: a screen reader that hears a focus twice
// keeps the later one, after the caret's move. A focus-in that none follows
// ends the hold as the events of the moment have run.
void tellFocus(QWidget& box) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent focus(&box, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    const QPointer<QWidget> at(&box);
    hold() = Hold{[at](QAccessibleEvent* e) { return e->type() == QAccessible::Focus && isOf(e, at); }, true};
    QMetaObject::invokeMethod(qApp, [] { hold().reset(); }, Qt::QueuedConnection);
}

void leaveUntold(QWidget& box, const std::function<void()>& leave) {
    if (!QAccessible::isActive()) {
        leave();
        return;
    }
    const QPointer<QWidget> at(&box);
    hold() = Hold{[at](QAccessibleEvent* e) {
                      return (e->type() == QAccessible::TextSelectionChanged || e->type() == QAccessible::TextCaretMoved) &&
                             isOf(e, at);
                  },
                  false};
    leave();
    hold().reset();
}

bool hasKeys(const QWidget& control) {
    if (focusIsOn(control)) return true;
    // A pop-up's list stands in a popup window of the pop-up's own.
    for (const QWidget* at = QApplication::focusWidget(); at; at = at->parentWidget())
        if (at == &control) return true;
    return false;
}

bool passes(QAccessibleEvent* event) {
    if (heldBack(event)) return false;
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

        case QAccessible::NameChanged:
        case QAccessible::DescriptionChanged:
        case QAccessible::StateChanged:
        case QAccessible::ObjectShow:
        case QAccessible::ObjectHide:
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
