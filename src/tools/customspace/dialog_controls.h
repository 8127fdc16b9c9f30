// The numeric and name fields of the custom-space editor: the kit's text
// field, with the field's index and every key the editor's filter needs
// (copy, paste and cut as control characters, Backspace, Delete, the arrows,
// Return, Escape, Home, End and Tab) handed to KeyDown first. A paste from
// the Edit menu takes the filter's paste too.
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
    void pasteWhole();  // the clipboard's text inserted as one, for the filter's own paste

public slots:
    void paste();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int index_;
};

// Selects a row from code; the popup's Change runs only when the row changes.
void selectRow(PopupMenu* popup, int row);

}  // namespace CustomSpace
