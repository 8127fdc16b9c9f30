// Keystrokes as the X11 desktop delivers them: with a control key held the
// event's text is the control character (Ctrl+C gives code 3, the
// framework's Enter; Ctrl+V code 22), Return and keypad Enter both give code
// 13, and Tab code 9. QTest's own key clicks give the letter instead, which
// hides a handler that mistakes a shortcut for another key. The click goes
// through the shortcut override as a real key does.
#pragma once
#include <QString>
#include <QTest>

namespace TestSupport {

struct Keystroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    const char* name;
};

inline const Keystroke kSelectAll{Qt::Key_A, Qt::ControlModifier, QString(QChar(1)), "Ctrl+A"};
inline const Keystroke kCopy{Qt::Key_C, Qt::ControlModifier, QString(QChar(3)), "Ctrl+C"};
inline const Keystroke kPaste{Qt::Key_V, Qt::ControlModifier, QString(QChar(22)), "Ctrl+V"};
inline const Keystroke kReturn{Qt::Key_Return, Qt::NoModifier, QString(QChar(13)), "Return"};
inline const Keystroke kEnter{Qt::Key_Enter, Qt::KeypadModifier, QString(QChar(13)), "keypad Enter"};
inline const Keystroke kTab{Qt::Key_Tab, Qt::NoModifier, QString(QChar(9)), "Tab"};

inline void press(QWidget& target, const Keystroke& k) {
    QTest::sendKeyEvent(QTest::Click, &target, k.key, k.text, k.modifiers);
}

// Ctrl with a letter, with the letter's control character as its text.
inline void ctrlKey(QWidget* w, Qt::Key letter) {
    press(*w, {letter, Qt::ControlModifier, QString(QChar(letter - Qt::Key_A + 1)), "Ctrl"});
}

}  // namespace TestSupport
