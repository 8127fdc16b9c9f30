#include "tools/customspace/dialog_controls.h"

#include <QKeyEvent>
#include <algorithm>

#include "app/widgets/control_array.h"

namespace CustomSpace {

namespace {

// The framework's one-character key of a key event, or an empty text.
QString keyText(const QKeyEvent* e) {
    if (e->matches(QKeySequence::Copy)) return QString(QChar(3));
    if (e->matches(QKeySequence::Paste)) return QString(QChar(22));
    if (e->matches(QKeySequence::Cut)) return QString(QChar(24));
    switch (e->key()) {
        case Qt::Key_Backspace: return QString(QChar(8));
        case Qt::Key_Delete: return QString(QChar(127));
        case Qt::Key_Left: return QString(QChar(28));
        case Qt::Key_Right: return QString(QChar(29));
        case Qt::Key_Up: return QString(QChar(30));
        case Qt::Key_Down: return QString(QChar(31));
        case Qt::Key_Return:
        case Qt::Key_Enter: return QString(QChar(13));
        case Qt::Key_Escape: return QString(QChar(27));
        case Qt::Key_Home: return QString(QChar(1));
        case Qt::Key_End: return QString(QChar(4));
        default: break;
    }
    const QString t = e->text();
    return (t.size() == 1 && t[0].isPrint()) ? t : QString();
}

}  // namespace

EntryField::EntryField(QWidget* parent, int index) : TextField(parent), index_(index) {
    ControlIndex::set(this, index);
    setAlignment(Qt::AlignCenter);
    // A text longer than the field shows its beginning, not the end where a write leaves the caret.
    connect(this, &TextField::TextChange, this, [this] {
        if (!hasFocus()) setCursorPosition(0);
    });
}

void EntryField::setSelStart(int position) {
    deselect();
    setCursorPosition(std::clamp(position, 0, static_cast<int>(text().size())));
}

void EntryField::setReadOnlyLook(bool readOnly, const QColor& background) {
    setReadOnly(readOnly);
    setBackgroundColor(background);
}

void EntryField::setSkippedByTab(bool skipped) { setFocusPolicy(skipped ? Qt::ClickFocus : Qt::StrongFocus); }

bool EntryField::event(QEvent* e) {
    // Tab moves the focus before keyPressEvent sees it; KeyDown hears it first.
    if (e->type() == QEvent::KeyPress && KeyDown) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab && k->modifiers() == Qt::NoModifier && KeyDown(QString(QChar(9)))) return true;
    }
    return TextField::event(e);
}

void EntryField::keyPressEvent(QKeyEvent* event) {
    if (!KeyDown) {
        TextField::keyPressEvent(event);
        return;
    }
    const QString key = keyText(event);
    if (!key.isEmpty() && KeyDown(key)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);  // the field's own handling, without asking KeyDown again
}

void selectRow(PopupMenu* popup, int row) {
    if (popup->ListIndex() != row) popup->setListIndex(row);
}

}  // namespace CustomSpace
