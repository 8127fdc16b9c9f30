#include "app/accessibility/accessible_controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLocale>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>

#include "app/accessibility/accessible_interfaces.h"
#include "app/widgets/bevel_button.h"
#include "app/widgets/canvas.h"
#include "app/widgets/mark.h"
#include "app/widgets/radio_button.h"
#include "app/widgets/scroll_bar.h"
#include "app/widgets/up_down_arrows.h"
#include "app/widgets/window_history.h"

namespace AccessibleControls {

namespace {

class ButtonInterface : public QAccessibleWidget {
public:
    explicit ButtonInterface(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    // Asked each time: a bevel button's menu may come or go.
    QAccessible::Role role() const override {
        if (qobject_cast<const RadioButton*>(button())) return QAccessible::RadioButton;
        // A toolbar's toggle is told as the framework tells a checkable tool
        // button (its "»"): a check box, whose state a reader says with its
        // name (the framework's bridge has no toggle button role to give).
        if (const auto* t = qobject_cast<const QToolButton*>(button()))
            return t->menu() ? QAccessible::ButtonMenu : t->isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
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
            else if (auto* t = qobject_cast<QToolButton*>(button())) t->showMenu();
        } else if (action == pressAction() || action == toggleAction()) {
            button()->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    // The key that presses the button (a file dialog's Back: "Alt+Left"),
    // as the toolkit's buttons tell it; none where it has none.
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action != pressAction() || button()->shortcut().isEmpty()) return {};
        return {button()->shortcut().toString(QKeySequence::PortableText)};
    }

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
    // A figure of a position, as a drag of the thumb gives it; one between
    // two positions (which no key or drag gives) is left as it is, and one
    // beyond the scale is held at its end.
    void setCurrentValue(const QVariant& value) override {
        const double figure = value.toDouble();
        const int to = bar()->positionOf(figure);
        const bool beyond = figure < minimumValue().toDouble() || figure > maximumValue().toDouble();
        if (!beyond && std::abs(bar()->shownFigure(to) - figure) > 1e-9 * std::max(1.0, std::abs(figure))) return;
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

// A canvas that acts when pressed: a button to a screen reader.
class PressInterface : public QAccessibleWidget {
public:
    explicit PressInterface(Canvas* c) : QAccessibleWidget(c, QAccessible::Button) {}
    QStringList actionNames() const override {
        return widget()->isEnabled() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& action) override {
        auto* c = static_cast<Canvas*>(widget());
        if (action == pressAction() && c->isEnabled() && c->Press) c->Press();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// The arrows as a spin box: increase and decrease, and their figure.
class ArrowsInterface : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ArrowsInterface(UpDownArrows* arrows) : QAccessibleWidget(arrows, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface && arrows()->value) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QVariant currentValue() const override { return figure().value; }
    // A figure the arrows' steps reach, where their owner takes one; any
    // other is left as it is (the bus layer reads it back and refuses it).
    void setCurrentValue(const QVariant& value) override { arrows()->setFigure(value.toDouble()); }
    QVariant maximumValue() const override { return figure().maximum; }
    QVariant minimumValue() const override { return figure().minimum; }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override {
        if (!arrows()->isEnabled()) return {};
        return {increaseAction(), decreaseAction()};
    }
    void doAction(const QString& action) override {
        if (!arrows()->isEnabled()) return;
        if (action == increaseAction()) arrows()->stepBy(true);
        else if (action == decreaseAction()) arrows()->stepBy(false);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    UpDownArrows* arrows() const { return static_cast<UpDownArrows*>(widget()); }
    UpDownArrows::Figure figure() const { return arrows()->value ? arrows()->value() : UpDownArrows::Figure{}; }
};

}  // namespace

QAccessibleInterface* buttonInterface(QObject* object) {
    return AccessibleInterfaces::makeFor<QAbstractButton, ButtonInterface>(object);
}

QAccessibleInterface* toolbarButtonInterface(QObject* object) {
    const auto* button = qobject_cast<QToolButton*>(object);
    if (!button || !button->defaultAction() || !qobject_cast<QToolBar*>(button->parentWidget())) return nullptr;
    return AccessibleInterfaces::makeFor<QAbstractButton, ButtonInterface>(object);
}

QAccessibleInterface* sliderInterface(QObject* object) {
    return AccessibleInterfaces::makeFor<ScrollBar, SliderInterface>(object);
}

QAccessibleInterface* markInterface(QObject* object) {
    return AccessibleInterfaces::makeFor<Mark, MarkInterface>(object);
}

QAccessibleInterface* canvasInterface(QObject* object) {
    auto* c = qobject_cast<Canvas*>(object);
    return c && c->Press ? new PressInterface(c) : nullptr;
}

QAccessibleInterface* arrowsInterface(QObject* object) {
    return AccessibleInterfaces::makeFor<UpDownArrows, ArrowsInterface>(object);
}

}  // namespace AccessibleControls
