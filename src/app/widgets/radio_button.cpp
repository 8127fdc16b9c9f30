#include "app/widgets/radio_button.h"

RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent) {
    setAutoExclusive(false);
    setFocusPolicy(Qt::StrongFocus);
}

void RadioButton::setValue(bool on) {
    if (on == isChecked()) return;
    setChecked(on);
    if (on) {
        turnOthersOff();
        emit Action();
    }
}

// A click turns the button on (never off) and the others of its set off.
void RadioButton::nextCheckState() {
    if (isChecked()) return;
    WindowHistory::of(this).step(this, [this] {
        setChecked(true);
        turnOthersOff();
        emit Action();
    });
}

void RadioButton::putHistoryState(const QVariant& state) {
    const QSignalBlocker quiet(this);
    setChecked(state.toBool());
}

bool RadioButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void RadioButton::turnOthersOff() {
    if (!parentWidget()) return;
    for (RadioButton* other : parentWidget()->findChildren<RadioButton*>(Qt::FindDirectChildrenOnly))
        if (other != this && other->isChecked()) other->setChecked(false);
}
