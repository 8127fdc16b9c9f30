#include "app/widgets/refusal_note.h"

#include "app/desktop.h"

RefusalNote::RefusalNote(const QString& text, QWidget* parent) : QLabel(text, parent) { hide(); }

// The description is emptied first: a reader hears a description only as
// it changes, and each refusal is said.
void RefusalNote::refuse(QWidget* box) {
    show();
    Desktop::beep();
    if (box != box_) giveBack();
    if (!box) return;
    if (!box_) {
        box_ = box;
        before_ = box->accessibleDescription();
    }
    box->setAccessibleDescription(QString());
    box->setAccessibleDescription(text());
}

void RefusalNote::setVisible(bool visible) {
    if (!visible) giveBack();
    QLabel::setVisible(visible);
}

void RefusalNote::giveBack() {
    if (box_) box_->setAccessibleDescription(before_);
    box_ = nullptr;
    before_.clear();
}
