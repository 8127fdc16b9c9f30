#include "app/widgets/popup_menu.h"

#include "app/widgets/cut_text.h"

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent) {
    setFocusPolicy(Qt::StrongFocus);
    CutText::watch(*this);  // a row wider than the box ends in "…"
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) emit Change();
    });
}

void PopupMenu::AddRow(const QString& text) {
    filling_ = true;
    const int selected = currentIndex();
    addItem(text);
    setCurrentIndex(selected);  // adding the first row selects nothing
    filling_ = false;
}

void PopupMenu::DeleteAllRows() {
    filling_ = true;
    clear();
    filling_ = false;
}

void PopupMenu::setListIndex(int row) {
    if (row < -1 || row >= count()) return;
    filling_ = true;
    setCurrentIndex(row);
    filling_ = false;
    emit Change();
}
