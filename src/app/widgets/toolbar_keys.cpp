#include "app/widgets/toolbar_keys.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "app/widgets/contextual_menu.h"
#include "app/widgets/kept_menu_row.h"

namespace {

bool usable(const QToolButton* b) { return b && b->isVisible() && b->isEnabled() && (b->focusPolicy() & Qt::TabFocus); }

QMenu* menuOf(const QToolButton& b) {
    if (QMenu* m = b.menu()) return m;
    return b.defaultAction() ? b.defaultAction()->menu() : nullptr;
}

}  // namespace

ToolbarKeys::ToolbarKeys(QToolBar& toolbar) : QObject(&toolbar), toolbar_(toolbar) {
    setObjectName(QStringLiteral("toolbarKeys"));
    toolbar_.installEventFilter(this);
    for (QObject* child : toolbar_.children()) adopt(child);
    connect(qApp, &QApplication::focusChanged, this, &ToolbarKeys::focusChanged);
}

// A button of the toolbar takes the keys by Tab and by code, not by a
// click. Set again as the framework polishes it: its layout makes each
// button without keys.
void ToolbarKeys::adopt(QObject* child) {
    auto* b = qobject_cast<QToolButton*>(child);
    if (!b || b->parent() != &toolbar_) return;
    if (b->focusPolicy() != Qt::TabFocus) b->setFocusPolicy(Qt::TabFocus);
    b->removeEventFilter(this);
    b->installEventFilter(this);
}

QToolButton* ToolbarKeys::more() const {
    return toolbar_.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly);
}

// The toolbar unfolded by "»" (which then stays pushed), not listing its
// buttons in a menu.
bool ToolbarKeys::unfolded() const {
    const QToolButton* m = more();
    return m && m->isVisible() && !m->menu() && m->isCheckable() && m->isChecked();
}

bool ToolbarKeys::inside(const QWidget* w) const { return w && (w == &toolbar_ || toolbar_.isAncestorOf(w)); }

std::vector<QToolButton*> ToolbarKeys::reachable() const {
    std::vector<QToolButton*> out;
    for (QAction* a : toolbar_.actions())
        if (auto* b = qobject_cast<QToolButton*>(toolbar_.widgetForAction(a)); usable(b)) out.push_back(b);
    if (QToolButton* m = more(); usable(m)) out.push_back(m);
    return out;
}

QToolButton* ToolbarKeys::tabStop() const {
    if (usable(current_)) return current_;
    const std::vector<QToolButton*> all = reachable();
    return all.empty() ? nullptr : all.front();
}

bool ToolbarKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &toolbar_) {
        if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished)
            adopt(static_cast<QChildEvent*>(event)->child());
        return false;
    }
    auto* b = qobject_cast<QToolButton*>(watched);
    if (!b) return false;
    switch (event->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // A Tab from outside, and the window's first keys, come to the
            // toolbar's own stop, which the framework's order of its buttons
            // (where "»" stands first) does not know.
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                reason == Qt::ActiveWindowFocusReason) {
                QToolButton* stop = tabStop();
                if (stop && stop != b) {
                    current_ = stop;
                    stop->setFocus(reason);
                    return false;
                }
            }
            current_ = b;
            return false;
        }
        case QEvent::KeyPress:
            if (passing_) return false;
            return keyPressed(*b, *static_cast<QKeyEvent*>(event));
        case QEvent::ShortcutOverride: {
            // Escape is the toolbar's own while a button has the keys (no
            // window shortcut takes it first).
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && !(key->modifiers() & ~Qt::KeypadModifier)) key->accept();
            return false;
        }
        default:
            return false;
    }
}

bool ToolbarKeys::keyPressed(QToolButton& b, QKeyEvent& key) {
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    const bool rtl = toolbar_.layoutDirection() == Qt::RightToLeft;
    if (ContextualMenu::isMenuKey(key)) {
        if (menuOf(b)) openMenu(b);
        return true;  // a button without a menu has none to open: the keys stay
    }
    switch (key.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (mods & (Qt::ControlModifier | Qt::AltModifier)) return false;
            tabOut(b, key);
            return true;
        default:
            break;
    }
    if (mods == Qt::AltModifier && key.key() == Qt::Key_Down) return openMenu(b);
    if (mods != Qt::NoModifier) return false;
    switch (key.key()) {
        case Qt::Key_Left:
            move(b, rtl ? 1 : -1);
            return true;
        case Qt::Key_Right:
            move(b, rtl ? -1 : 1);
            return true;
        case Qt::Key_Home:
        case Qt::Key_End: {
            const std::vector<QToolButton*> all = reachable();
            if (!all.empty()) moveTo(key.key() == Qt::Key_Home ? all.front() : all.back());
            return true;
        }
        case Qt::Key_Down:
            return openMenu(b);
        case Qt::Key_Space:
            // A press and its release click a plain button, as the framework's
            // own keys do; a menu opens on the press.
            return menuOf(b) || (&b == more() && !b.menu()) ? (press(b), true) : false;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!key.isAutoRepeat()) press(b);
            return true;
        case Qt::Key_Escape:
            escape(b);
            return true;
        default:
            return false;
    }
}

// Tab from a button goes past the toolbar, where the framework takes it
// from: the toolbar's other buttons are no Tab stops while it moves on.
void ToolbarKeys::tabOut(QToolButton& b, QKeyEvent& key) {
    std::vector<std::pair<QToolButton*, Qt::FocusPolicy>> held;
    for (QToolButton* other : toolbar_.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (other != &b && other->focusPolicy() != Qt::NoFocus) {
            held.emplace_back(other, other->focusPolicy());
            other->setFocusPolicy(Qt::NoFocus);
        }
    const QPointer<QToolButton> guard(&b);
    passing_ = true;
    QKeyEvent again(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(), key.count());
    QCoreApplication::sendEvent(&b, &again);
    passing_ = false;
    for (auto& [other, policy] : held) other->setFocusPolicy(policy);
}

void ToolbarKeys::move(QToolButton& from, int step) {
    const std::vector<QToolButton*> all = reachable();
    if (all.empty()) return;
    const auto at = std::find(all.begin(), all.end(), &from);
    const int n = int(all.size());
    const int index = at == all.end() ? 0 : (int(at - all.begin()) + step + n) % n;
    moveTo(all[std::size_t(index)]);
}

void ToolbarKeys::moveTo(QToolButton* to) {
    if (!to) return;
    current_ = to;
    to->setFocus(Qt::TabFocusReason);
}

void ToolbarKeys::press(QToolButton& b) {
    if (openMenu(b)) return;
    if (&b == more() && !b.menu()) {
        // "»" unfolding the toolbar: the keys to the first button it shows.
        std::vector<QToolButton*> hidden;
        for (QAction* a : toolbar_.actions())
            if (auto* t = qobject_cast<QToolButton*>(toolbar_.widgetForAction(a)); t && !t->isVisible() && t->isEnabled())
                hidden.push_back(t);
        const bool unfolding = !unfolded();
        b.click();
        if (unfolding)
            for (QToolButton* t : hidden)
                if (usable(t)) {
                    moveTo(t);
                    break;
                }
        return;
    }
    b.click();
}

// A drop-down button's menu, or "»"'s where it lists the buttons in one,
// opened as the keys open it: on its first row.
bool ToolbarKeys::openMenu(QToolButton& b) {
    QMenu* menu = menuOf(b);
    if (!menu || !b.isEnabled()) return false;
    ContextualMenu::startOnRow(*menu);
    const KeptMenuRow kept(*menu);  // "»"'s refilled as it shows
    b.showMenu();
    return true;
}

void ToolbarKeys::escape(QToolButton& b) {
    if (unfolded()) {
        QToolButton* m = more();
        m->click();
        moveTo(m);
        return;
    }
    if (before_ && before_->isVisible() && before_->isEnabled() && before_->window() == b.window())
        before_->setFocus(Qt::ShortcutFocusReason);
}

// The control the keys came from into the toolbar is where Escape gives
// them back; the keys leaving the toolbar for another control fold it.
void ToolbarKeys::focusChanged(QWidget* old, QWidget* now) {
    if (!now || now->window() != toolbar_.window()) return;
    if (inside(now)) {
        if (old && !inside(old) && old->window() == now->window()) before_ = old;
        return;
    }
    if (old && inside(old) && unfolded()) {
        if (QToolButton* m = more()) m->click();
    }
}
