#include "app/widgets/option_key_clear.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QTimer>

namespace OptionKeyClear {

namespace {

void caption(QAbstractButton* button, const QString& text) {
    if (button->text() != text) button->setText(text);
}

}  // namespace

bool optionKeyDown() { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier); }

void tick(QTimer& timer, bool& stopRequested, const std::function<bool()>& keyDown, std::initializer_list<Input> inputs) {
    if (stopRequested) {
        timer.stop();
        for (const Input& in : inputs)
            if (in.button->text() == kClear) caption(in.button, in.caption);
        stopRequested = false;
    } else if (keyDown && keyDown()) {
        for (const Input& in : inputs)
            if (in.hasData) caption(in.button, kClear);
    } else {
        for (const Input& in : inputs) caption(in.button, in.caption);
    }
}

}  // namespace OptionKeyClear
