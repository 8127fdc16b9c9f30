#include "app/widgets/toolbar_item.h"

#include <QWidget>

#include "app/widgets/contextual_menu.h"

namespace {
constexpr int kFixedSpaceWidth = 10;
}

ToolbarItem::ToolbarItem(QToolBar* toolbar, const QString& name, const QString& caption, Style style, bool enabled,
                         const QIcon& icon)
    : QObject(toolbar), toolbar_(toolbar), name_(name), caption_(caption), style_(style), icon_(icon) {
    action_ = makeAction(nullptr);
    action_->setEnabled(enabled);
}

ToolbarItem::~ToolbarItem() {
    if (menu_) menu_->deleteLater();
}

QAction* ToolbarItem::makeAction(QAction* before) {
    QAction* a = nullptr;
    switch (style_) {
        case Style::Separator:
            a = toolbar_->insertSeparator(before);
            break;
        case Style::FixedSpace:
        case Style::FlexibleSpace: {
            auto* gap = new QWidget(toolbar_);
            if (style_ == Style::FixedSpace) gap->setFixedWidth(kFixedSpaceWidth);
            else gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            a = toolbar_->insertWidget(before, gap);
            break;
        }
        case Style::PushButton:
        case Style::ToggleButton:
        case Style::DropDownButton: {
            a = new QAction(icon_, caption_, toolbar_);
            a->setCheckable(style_ == Style::ToggleButton);
            a->setToolTip(QString());
            toolbar_->insertAction(before, a);
            connect(a, &QAction::triggered, this, [this] { emit pressed(this); });
            if (style_ == Style::DropDownButton) {
                if (QToolButton* b = qobject_cast<QToolButton*>(toolbar_->widgetForAction(a)))
                    b->setPopupMode(QToolButton::InstantPopup);
            }
            break;
        }
    }
    a->setObjectName(name_);
    return a;
}

void ToolbarItem::setStyle(Style style) {
    if (style == style_) return;
    const bool on = enabled();
    QAction* old = action_;
    style_ = style;
    action_ = makeAction(old);
    action_->setEnabled(on);
    toolbar_->removeAction(old);
    if (old && old->parent() == toolbar_) old->deleteLater();
    if (menu_ && style_ == Style::DropDownButton) action_->setMenu(menu_.data());
}

bool ToolbarItem::enabled() const { return action_ && action_->isEnabled(); }
void ToolbarItem::setEnabled(bool on) {
    if (action_) action_->setEnabled(on);
}

bool ToolbarItem::pushed() const { return action_ && action_->isCheckable() && action_->isChecked(); }
void ToolbarItem::setPushed(bool on) {
    if (action_ && action_->isCheckable()) action_->setChecked(on);
}

void ToolbarItem::setDropDownMenu(QMenu* menu) {
    QMenu* old = menu_;
    menu_ = menu;
    if (menu_) {
        // Closed first, as a click closes it, where a row is pressed from outside it.
        ContextualMenu::closeOnPress(*menu_);
        connect(menu_, &QMenu::triggered, this, [this](QAction* entry) { emit menuChosen(this, entry); });
    }
    if (action_) action_->setMenu(menu);
    if (QToolButton* b = button(); b && style_ == Style::DropDownButton) b->setPopupMode(QToolButton::InstantPopup);
    if (old && old != menu) {
        disconnect(old, nullptr, this, nullptr);
        old->deleteLater();
    }
}

QToolButton* ToolbarItem::button() const {
    return action_ ? qobject_cast<QToolButton*>(toolbar_->widgetForAction(action_)) : nullptr;
}
