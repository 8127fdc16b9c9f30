#include "app/widgets/check_box.h"

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QCheckBox::toggled, this, [this] { emit Action(); });
}

void CheckBox::setValue(bool on) {
    setChecked(on);
}

void CheckBox::nextCheckState() {
    WindowHistory::of(this).step(this, [this] { QCheckBox::nextCheckState(); });
}

void CheckBox::putHistoryState(const QVariant& state) {
    const QSignalBlocker quiet(this);
    setChecked(state.toBool());
}
