#include "tools/customspace/dialog_controls.h"

#include <algorithm>

#include "app/widgets/control_array.h"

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

void selectRow(PopupMenu* popup, int row) {
    if (popup->ListIndex() != row) popup->setListIndex(row);
}

}  // namespace CustomSpace
