#include "tools/customspace/dialog_controls.h"

#include <QKeyEvent>
#include <algorithm>
#include <utility>

#include "app/widgets/control_array.h"
#include "platform/key_codes.h"
#include "tools/customspace/entry_rules.h"

namespace CustomSpace {

namespace {

// The key as the editor's filter takes it: copy, paste and cut as the
// control characters of their shortcuts, both Return keys as Return, every
// other key as the shared key texts give it.
QString keyText(const QKeyEvent* e) {
    if (e->matches(QKeySequence::Copy)) return QString(QChar(Key::Copy));
    if (e->matches(QKeySequence::Paste)) return QString(QChar(Key::Paste));
    if (e->matches(QKeySequence::Cut)) return QString(QChar(Key::Cut));
    const QString k = Keys::text(*e);
    return k == QChar(Keys::Enter) ? QString(QChar(Keys::Return)) : k;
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

bool EntryField::takeRestored() { return std::exchange(restored_, false); }

// An edit command as one edit, through the filter when the field has one;
// a key the filter leaves to the platform runs as in any box.
void EntryField::throughFilter(QChar key, void (TextField::*command)()) {
    if (!KeyDown) {
        (this->*command)();
        return;
    }
    runAsEdit(false, [this, key, command] {
        if (!KeyDown(QString(key))) (this->*command)();
    });
}

// The filter's paste types the clipboard key by key.
void EntryField::paste() { throughFilter(QChar(Key::Paste), &TextField::paste); }
void EntryField::cut() { throughFilter(QChar(Key::Cut), &TextField::cut); }
// Edit > Clear is the Delete key, through the filter: its result is checked
// as a typed one (a primary of 10 or more is refused, not written back past
// the length limit).
void EntryField::del() {
    if (isReadOnly()) return;
    throughFilter(QChar(Key::Delete), &TextField::del);
}

void EntryField::restoreStep(bool forth) {
    restored_ = true;
    if (forth) TextField::redo();
    else TextField::undo();
    restored_ = false;
}

void EntryField::undo() { restoreStep(false); }
void EntryField::redo() { restoreStep(true); }

void EntryField::setReadOnlyLook(bool readOnly, const QColor& background) {
    setReadOnly(readOnly);
    setBackgroundColor(background);
}

void EntryField::setSkippedByTab(bool skipped) { setFocusPolicy(skipped ? Qt::ClickFocus : Qt::StrongFocus); }

bool EntryField::event(QEvent* e) {
    // Tab moves the focus before keyPressEvent sees it; KeyDown hears it
    // first, and its rewrite in the group's pattern keeps the history.
    if (e->type() == QEvent::KeyPress && KeyDown) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab && k->modifiers() == Qt::NoModifier) {
            bool consumed = false;
            runKeepingHistory([&] { consumed = KeyDown(QString(QChar(9))); });
            if (consumed) return true;
        }
    }
    return TextField::event(e);
}

void EntryField::focusOutEvent(QFocusEvent* event) {
    // The rewrite of a field that is left is the field's own: its history stays.
    runKeepingHistory([&] { TextField::focusOutEvent(event); });
}

void EntryField::keyPressEvent(QKeyEvent* event) {
    if (!KeyDown) {
        TextField::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        TextField::keyPressEvent(event);  // this field's undo and redo
        return;
    }
    const QString key = keyText(event);
    if (key == QChar(Key::Paste)) {
        paste();
        return;
    }
    runAsEdit(Keys::kind(*event) == Keys::Kind::Character, [&] {
        if (!key.isEmpty() && KeyDown(key)) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);  // the field's own handling, without asking KeyDown again
    });
}

void selectRow(PopupMenu* popup, int row) {
    if (popup->ListIndex() != row) popup->setListIndex(row);
}

}  // namespace CustomSpace
