// Key clicks as this desktop (X11) delivers them: Ctrl with a letter comes
// with the letter's control character as its text (Ctrl+C: code 3, the
// framework's Enter), which QTest::keyClick leaves out. The click goes
// through the shortcut override as a real key does.
#pragma once
#include <QTest>

namespace TestSupport {

inline void ctrlKey(QWidget* w, Qt::Key letter) {
    QTest::sendKeyEvent(QTest::Click, w, letter, QString(QChar(letter - Qt::Key_A + 1)), Qt::ControlModifier);
}

}  // namespace TestSupport
