// The numeric and name fields of the custom-space editor: the kit's text
// field, with the field's index and every key the editor's filter needs
// (copy, paste and cut as control characters, Backspace, Delete, the arrows,
// Return, Escape, Home, End and Tab) handed to KeyDown first. Every key, a
// paste, a cut and the Edit menu's commands are edits of the field's
// history, so that undo and redo step through them; a paste is typed key by
// key through the filter, as typing the same text would.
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
    // True once for the text change that an undo or a redo writes: the text
    // is the person's own as it stood, to be checked as typed, not rewritten.
    bool takeRestored();

public slots:
    void paste();
    void cut();
    void del();
    void undo() override;
    void redo() override;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void throughFilter(QChar key, void (TextField::*command)());
    void restoreStep(bool forth);
    int index_;
    bool restored_ = false;
};

// Selects a row from code; the popup's Change runs only when the row changes.
void selectRow(PopupMenu* popup, int row);

}  // namespace CustomSpace
