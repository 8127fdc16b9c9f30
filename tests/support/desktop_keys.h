// Keystrokes as the X11 desktop delivers them: with a control key held the
// event's text is the control character (Ctrl+C gives code 3, the
// framework's Enter; Ctrl+V code 22), Return and keypad Enter both give code
// 13, and Tab code 9. QTest's own key clicks give the letter instead, which
// hides a handler that mistakes a shortcut for another key. The click goes
// through the shortcut override as a real key does. Text is typed as a
// keyboard sends it: each character a key event carrying it, whatever the
// character (QTest's own typing knows only ASCII and aborts on the rest, as
// on a path under /home/jürgen).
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

// One character typed as its key sends it: the key the X11 desktop names
// for it (the upper-case letter's code, as Qt::Key_Udiaeresis for "ü"),
// Shift held for an upper-case letter, the character as the event's text.
// Tab and Return as their keys.
inline void typeCharacter(QWidget& target, const QString& character) {
    if (character == QLatin1String("\t")) return press(target, kTab);
    if (character == QLatin1String("\n") || character == QLatin1String("\r")) return press(target, kReturn);
    const char32_t c = character.toUcs4().value(0);
    const Qt::KeyboardModifiers modifiers = QChar::toLower(c) != c ? Qt::ShiftModifier : Qt::NoModifier;
    QTest::sendKeyEvent(QTest::Click, &target, Qt::Key(QChar::toUpper(c)), character, modifiers);
}

// The text typed character by character (a pair of surrogates as one).
inline void typeText(QWidget& target, const QString& text) {
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        typeCharacter(target, text.mid(i, n));
        i += n;
    }
}

// Ctrl with a letter, with the letter's control character as its text.
inline void ctrlKey(QWidget* w, Qt::Key letter) {
    press(*w, {letter, Qt::ControlModifier, QString(QChar(letter - Qt::Key_A + 1)), "Ctrl"});
}

}  // namespace TestSupport
