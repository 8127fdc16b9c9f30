// The numeric and name fields of the custom-space editor: the kit's text
// field with the field's index. Its keys, paste, cut and the Edit menu's
// commands are judged by the field's entry rules as in any box of the kit.
#pragma once
#include "app/widgets/popup_menu.h"
#include "app/widgets/text_field.h"

namespace CustomSpace {

class EntryField : public TextField {
    Q_OBJECT
public:
    EntryField(QWidget* parent, int index);

    int index() const { return index_; }
    QString SelText() const { return selectedText(); }
    void setSelStart(int position);  // clamped to the text; clears the selection
    void setReadOnlyLook(bool readOnly, const QColor& background);
    void setSkippedByTab(bool skipped);

private:
    int index_;
};

// Selects a row from code; the popup's Change runs only when the row changes.
void selectRow(PopupMenu* popup, int row);

}  // namespace CustomSpace
