#include "app/accessibility/accessible_events.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QProgressBar>
#include <QVariant>
#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>
#include <utility>

#include "app/accessibility/accessible_choices.h"
#include "app/accessibility/accessible_list.h"
#include "platform/accessibility_bus/accessibility_bus.h"

namespace AccessibleEvents {

namespace {

// A control's own showing is being told (tellShowing).
bool ownShowing = false;

// The focus widget, or a control in the open menu or pop-up list.
bool focusIsOn(const QWidget& control) {
    if (const QWidget* popup = QApplication::activePopupWidget(); popup && control.window() == popup) return true;
    if (QApplication::focusWidget() == &control) return true;
    // A table's heading row with the keys: the table tells its heading at the focus.
    if (const auto* heading = qobject_cast<const QHeaderView*>(QApplication::focusWidget());
        heading && heading->parentWidget() == &control)
        return true;
    // A list whose focus proxy has the keys (a box's completions): its
    // current row is where the keys act.
    return control.focusProxy() && control.hasFocus();
}

// A progress bar's figure, told wherever the keys are in its window once
// that is active (a progress dialog is said before its first figure), at
// a pace a reader can speak: at most one every kProgressToldEveryMs, and
// its end. A long load moves its bar many times a second, and each figure
// told is one a reader queues and asks the program about: a queue that
// overflows leaves the reader silent, the load's dialog unsaid.
constexpr qint64 kProgressToldEveryMs = 500;

std::function<qint64()>& paceClock() {
    static std::function<qint64()> clock;
    return clock;
}

qint64 paceNow() {
    if (paceClock()) return paceClock()();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool progressTold(QProgressBar& bar, const QAccessibleValueChangeEvent& change) {
    static const char* const kToldAt = "velquorFigureToldAt";
    const qint64 now = paceNow();
    if (!bar.isActiveWindow()) return false;
    const QVariant at = bar.property(kToldAt);
    const bool end = change.value().toInt() >= bar.maximum();
    if (!end && at.isValid() && now - at.toLongLong() < kProgressToldEveryMs) return false;
    bar.setProperty(kToldAt, now);
    return true;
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

std::function<qint64()> setPaceClock(std::function<qint64()> clock) {
    return std::exchange(paceClock(), std::move(clock));
}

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

void tellShowing(QWidget& control, bool showing) {
    if (!control.isVisible()) return;
    QAccessibleEvent told(&control, showing ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    ownShowing = true;
    QAccessible::updateAccessibility(&told);
    ownShowing = false;
}

bool passes(QAccessibleEvent* event) {
    if (heldBack(event)) return false;
    if (AccessibleList::retold(event)) return false;
    if (!AccessibleChoices::follow(event)) return false;
    const auto* w = qobject_cast<const QWidget*>(event->object());
    if (!w) return true;  // the application, an action
    const bool shown = w->isVisible();
    // A window's activation is the framework's bridge's to tell: it tells each
    // activation and deactivation of a window once, from the window's own
    // activation events (never a popup's, which takes no activation). The
    // kit's report of it comes as the platform moves the focus in or out of a
    // window, before the application's active window follows: told, it would
    // say a window being activated was deactivated, and each activation twice.
    if (event->type() == QAccessible::StateChanged && w->isWindow() &&
        static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().active)
        return false;
    switch (event->type()) {
        case QAccessible::Focus: return shown && focusIsOn(*w);

        case QAccessible::ValueChanged:
            if (auto* bar = qobject_cast<QProgressBar*>(event->object()); bar && shown)
                return progressTold(*bar, *static_cast<QAccessibleValueChangeEvent*>(event));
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
