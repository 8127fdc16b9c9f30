// The Option-key "Clear" of the tools with measure buttons per input: while
// the pointer is over the window a 10 ms timer watches the Option key (Alt
// here); held, the button of each input that holds data reads "Clear",
// released, every button gets its caption back. The pointer leaving the
// window asks the timer to restore the captions and stop at its next tick.
// A caption is written only when it changes.
#pragma once
#include <QString>
#include <functional>
#include <initializer_list>

class QAbstractButton;
class QTimer;

namespace OptionKeyClear {

inline const QString kClear = QStringLiteral("Clear");

struct Input {
    QAbstractButton* button;
    QString caption;  // the button's own caption
    bool hasData;     // the input holds data: Option turns it into "Clear"
};

// The Option key as the keyboard holds it now (Alt stands for Option).
bool optionKeyDown();

// One tick of the timer. With `stopRequested` set: the timer stops, "Clear"
// captions are restored and the request is withdrawn; the key is not read.
void tick(QTimer& timer, bool& stopRequested, const std::function<bool()>& keyDown, std::initializer_list<Input> inputs);

}  // namespace OptionKeyClear
