// The keys the walks press, as the X11 desktop gives them (desktop_keys.h),
// one typed character as its key gives it, and the characters the walks
// type: those numbers are made of, some that no number has, and letters.
#pragma once
#include <QTest>

#include "support/desktop_keys.h"

namespace WalkSupport {

using TestSupport::Keystroke;

inline const Keystroke kBackSpace{Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)), "BackSpace"};
inline const Keystroke kDelete{Qt::Key_Delete, Qt::NoModifier, QString(QChar(127)), "Delete"};
inline const Keystroke kWordBackSpace{Qt::Key_Backspace, Qt::ControlModifier, QString(QChar(8)), "Ctrl+BackSpace"};
inline const Keystroke kWordDelete{Qt::Key_Delete, Qt::ControlModifier, QString(QChar(127)), "Ctrl+Delete"};
inline const Keystroke kHome{Qt::Key_Home, Qt::NoModifier, QString(), "Home"};
inline const Keystroke kEnd{Qt::Key_End, Qt::NoModifier, QString(), "End"};
inline const Keystroke kRight{Qt::Key_Right, Qt::NoModifier, QString(), "Right"};
inline const Keystroke kLeft{Qt::Key_Left, Qt::NoModifier, QString(), "Left"};
inline const Keystroke kUp{Qt::Key_Up, Qt::NoModifier, QString(), "Up"};
inline const Keystroke kDown{Qt::Key_Down, Qt::NoModifier, QString(), "Down"};
inline const Keystroke kShiftRight{Qt::Key_Right, Qt::ShiftModifier, QString(), "Shift+Right"};
inline const Keystroke kCut{Qt::Key_X, Qt::ControlModifier, QString(QChar(24)), "Ctrl+X"};
inline const Keystroke kUndo{Qt::Key_Z, Qt::ControlModifier, QString(QChar(26)), "Ctrl+Z"};
inline const Keystroke kRedo{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)), "Ctrl+Shift+Z"};

// One typed character as its key gives it.
inline void typeKey(QWidget& w, QChar c) { TestSupport::typeCharacter(w, QString(c)); }

// Characters that numbers are made of, and some that no number has.
inline const QString kNumberKeys = QStringLiteral("01234567890123456789-.,");
inline const QString kOtherKeys = QStringLiteral("eE+ ax/%") + QChar(0x0663) + QChar(0x00B5);
inline const QString kLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABC _-()");

}  // namespace WalkSupport
