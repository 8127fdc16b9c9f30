#include "app/accessibility/accessible_interfaces.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "app/accessibility/accessible_list.h"
#include "app/accessibility/accessible_choices.h"
#include "app/accessibility/accessible_events.h"
#include "app/accessibility/accessible_text.h"
#include "app/widgets/bevel_button.h"
#include "app/widgets/mark.h"
#include "app/widgets/radio_button.h"
#include "app/widgets/scroll_bar.h"
#include "app/widgets/window_history.h"
#include "platform/accessibility_bus.h"

namespace AccessibleInterfaces {

namespace {

class ButtonInterface : public QAccessibleWidget {
public:
    explicit ButtonInterface(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    // Asked each time: a bevel button's menu may come or go.
    QAccessible::Role role() const override {
        if (qobject_cast<const RadioButton*>(button())) return QAccessible::RadioButton;
        const auto* b = qobject_cast<const BevelButton*>(button());
        return b && b->menuStyle() != BevelButton::NoMenu ? QAccessible::ButtonMenu : QAccessible::Button;
    }

    // A menu button's value is its choice, the caption it shows.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return role() == QAccessible::ButtonMenu ? caption() : QString();
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty()) s = caption();
        return s;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        if (button()->isCheckable()) {
            s.checkable = true;
            s.checked = button()->isChecked();
        }
        if (role() == QAccessible::ButtonMenu) s.hasPopup = true;
        return s;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (button()->isEnabled()) {
            if (role() == QAccessible::ButtonMenu) names << showMenuAction();
            else names << pressAction();
            if (button()->isCheckable()) names << toggleAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (!button()->isEnabled()) return;
        if (action == showMenuAction()) {
            if (auto* b = qobject_cast<BevelButton*>(button())) b->openMenu();
        } else if (action == pressAction() || action == toggleAction()) {
            button()->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
    QString caption() const {
        QString text = button()->text();
        text.replace(QLatin1String("&&"), QString(QChar(0x1)));
        text.remove(QLatin1Char('&'));
        text.replace(QChar(0x1), QLatin1Char('&'));
        return text.simplified();
    }
};

// The kit's slider: its figures are those its window shows (ScrollBar's
// shown scale); a reader's change is the person's step in the window.
class SliderInterface : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SliderInterface(ScrollBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return QLocale().toString(bar()->shownFigure(bar()->value()));
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return bar()->shownFigure(bar()->value()); }
    void setCurrentValue(const QVariant& value) override {
        const int to = bar()->positionOf(value.toDouble());
        move([this, to] { bar()->setValue(to); });
    }
    QVariant minimumValue() const override {
        return std::min(bar()->shownFigure(bar()->minimum()), bar()->shownFigure(bar()->maximum()));
    }
    QVariant maximumValue() const override {
        return std::max(bar()->shownFigure(bar()->minimum()), bar()->shownFigure(bar()->maximum()));
    }
    QVariant minimumStepSize() const override { return std::abs(bar()->shownFactor()) * bar()->singleStep(); }

    QStringList actionNames() const override {
        QStringList names;
        if (bar()->isEnabled()) names << increaseAction() << decreaseAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action != increaseAction() && action != decreaseAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        const bool up = (action == increaseAction()) == (bar()->shownFactor() > 0);
        move([this, up] { bar()->triggerAction(up ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub); });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    ScrollBar* bar() const { return static_cast<ScrollBar*>(widget()); }
    void move(const std::function<void()>& change) {
        if (bar()->isEnabled()) WindowHistory::of(bar()).step(bar(), change);
    }
};

// A mark that a state lights: showing only while lit, named by what it marks.
class MarkInterface : public QAccessibleWidget {
public:
    explicit MarkInterface(Mark* mark) : QAccessibleWidget(mark, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return mark()->text();
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty()) s = mark()->text();
        return s;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (!mark()->lit()) s.invisible = true;
        return s;
    }

private:
    Mark* mark() const { return static_cast<Mark*>(widget()); }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (QAccessibleInterface* text = AccessibleText::interfaceFor(className, object)) return text;
    if (QAccessibleInterface* list = AccessibleList::interfaceFor(className, object)) return list;
    if (className == QLatin1String("ScrollBar"))
        if (auto* bar = qobject_cast<ScrollBar*>(object)) return new SliderInterface(bar);
    if (QAccessibleInterface* choice = AccessibleChoices::interfaceFor(className, object)) return choice;
    if (className == QLatin1String("Mark"))
        if (auto* mark = qobject_cast<Mark*>(object)) return new MarkInterface(mark);
    if (className == QLatin1String("RadioButton") || className == QLatin1String("BevelButton"))
        if (auto* b = qobject_cast<QAbstractButton*>(object)) return new ButtonInterface(b);
    return nullptr;
}

}  // namespace

void install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(factory);
    AccessibilityBus::setRule(AccessibleEvents::passes);
    AccessibilityBus::offerSelection(AccessibleChoices::selectionOf);
    AccessibilityBus::offerTextExtent(AccessibleText::rangeExtents);
    AccessibilityBus::offerTextWithin(AccessibleText::textWithin);
}

}  // namespace AccessibleInterfaces
