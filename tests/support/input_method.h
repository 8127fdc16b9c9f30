// Text as an input method gives it to the widget with the keys: a dead key,
// a compose sequence or a Japanese or Chinese input method shows what is
// being composed (the preedit) and then commits the character or word, as
// the desktop's compose input context does after `dead_acute e`.
#pragma once
#include <QApplication>
#include <QInputMethodEvent>
#include <QString>
#include <QWidget>

namespace TestSupport {

// The text being composed, shown at the caret and not yet committed.
inline void preedit(QWidget* target, const QString& composing) {
    QInputMethodEvent e(composing, {});
    QApplication::sendEvent(target, &e);
}

// The input method commits text (its preedit, if any, ends).
inline void commit(QWidget* target, const QString& text) {
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(target, &e);
}

// A composed character as a dead key gives it: its accent shown, then the character committed.
inline void composed(QWidget* target, const QString& accent, const QString& character) {
    preedit(target, accent);
    commit(target, character);
}

}  // namespace TestSupport
