#include "tools/customspace/dialog_controls.h"

#include <QKeyEvent>
#include <algorithm>
#include <utility>

#include "app/widgets/control_array.h"
#include "platform/key_codes.h"

namespace CustomSpace {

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
    // Tab moves the focus before keyPressEvent sees it; KeyDown hears it
    // first, and its rewrite in the group's pattern keeps the history.
    if (e->type() == QEvent::KeyPress && KeyDown) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab && k->modifiers() == Qt::NoModifier) {
            bool consumed = false;
            runKeepingHistory([&] { consumed = KeyDown(QString(QChar(Keys::Tab))); });
            if (consumed) return true;
        }
    }
    return TextField::event(e);
}

void selectRow(PopupMenu* popup, int row) {
    if (popup->ListIndex() != row) popup->setListIndex(row);
}

}  // namespace CustomSpace
