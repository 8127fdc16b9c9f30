#include "app/widgets/button_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "app/widgets/bevel_button.h"
#include "app/widgets/radio_button.h"

namespace ButtonAccessible {

namespace {

class Interface : public QAccessibleWidget {
public:
    explicit Interface(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    // Asked each time: a bevel button's menu may come or go.
    QAccessible::Role role() const override {
        if (qobject_cast<const RadioButton*>(button())) return QAccessible::RadioButton;
        const auto* b = qobject_cast<const BevelButton*>(button());
        return b && b->menuStyle() != BevelButton::NoMenu ? QAccessible::ButtonMenu : QAccessible::Button;
    }

    QString text(QAccessible::Text t) const override {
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

QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String("RadioButton") || className == QLatin1String("BevelButton"))
        if (auto* b = qobject_cast<QAbstractButton*>(object)) return new Interface(b);
    return nullptr;
}

}  // namespace

void install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(factory);
}

}  // namespace ButtonAccessible
