// Real key events for the dialog's fields, as X11 gives them (the shared
// desktop keys): typed characters, a line break as Return, the editing
// shortcuts with their control characters, a click and a popup row by name.
#pragma once
#include <QTest>
#include <string>

#include "app/widgets/popup_menu.h"
#include "support/desktop_keys.h"

namespace CustomSpaceTest {

inline const TestSupport::Keystroke kCut{Qt::Key_X, Qt::ControlModifier, QString(QChar(24)), "Ctrl+X"};
inline const TestSupport::Keystroke kUndo{Qt::Key_Z, Qt::ControlModifier, QString(QChar(26)), "Ctrl+Z"};
inline const TestSupport::Keystroke kRedo{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)),
                                          "Ctrl+Shift+Z"};

// Each character as its key, with the character as the event's text.
inline void typeKeys(QWidget* w, const QString& keys) {
    for (QChar c : keys) {
        if (c == QLatin1Char('\n')) {
            TestSupport::press(*w, TestSupport::kReturn);
            continue;
        }
        const Qt::Key k = c.unicode() < 128 ? QTest::asciiToKey(char(c.unicode())) : Qt::Key(c.unicode());
        QTest::sendKeyEvent(QTest::Click, w, k, QString(c), Qt::NoModifier);
    }
}

// A click in the field (the focus comes with it), then Ctrl+A.
inline void clickAndSelectAll(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
    TestSupport::press(*w, TestSupport::kSelectAll);
}

inline void selectByName(PopupMenu* p, const char* name) {
    for (int r = 0; r < p->ListCount(); ++r)
        if (p->List(r) == QLatin1String(name)) return p->setListIndex(r);
    ADD_FAILURE() << "no row " << name;
}

inline std::string str(const QLineEdit* f) { return f->text().toStdString(); }

}  // namespace CustomSpaceTest
