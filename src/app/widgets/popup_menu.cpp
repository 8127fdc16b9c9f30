#include "app/widgets/popup_menu.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "app/widgets/cut_text.h"
#include "app/widgets/focus_reasons.h"

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent) {
    setFocusPolicy(Qt::StrongFocus);
    CutText::watch(*this);  // a row wider than the box ends in "…"
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        const int before = std::exchange(shown_, currentIndex());
        if (filling_) return;
        // Only the person's choice (the list, a key, the wheel) changes the row unfilled.
        const QVariant was = QVariantList{before, rows()};
        WindowHistory::of(this).step(this, [this] { emit Change(); }, WindowHistory::Join::New, &was);
    });
}

QStringList PopupMenu::rows() const {
    QStringList r;
    for (int i = 0; i < count(); ++i) r << itemText(i);
    return r;
}

QVariant PopupMenu::historyState() const { return QVariantList{currentIndex(), rows()}; }

void PopupMenu::putHistoryState(const QVariant& state) {
    const QVariantList s = state.toList();
    if (s.size() != 2) return;
    const QSignalBlocker quiet(this);
    filling_ = true;
    const QStringList r = s[1].toStringList();
    if (r != rows()) {
        clear();
        addItems(r);
    }
    setCurrentIndex(s[0].toInt());
    shown_ = currentIndex();
    filling_ = false;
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

void PopupMenu::wheelEvent(QWheelEvent* event) {
    if (!entered_ || !hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void PopupMenu::mousePressEvent(QMouseEvent* event) {
    entered_ = true;
    QComboBox::mousePressEvent(event);
}

void PopupMenu::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason r = event->reason();
    if (FocusReasons::byPerson(r)) entered_ = true;
    // Back from its own list, a menu or another window it stays as it was;
    // a focus given by code is no entry.
    else if (r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason && r != Qt::MenuBarFocusReason)
        entered_ = false;
    QComboBox::focusInEvent(event);
}

void PopupMenu::focusOutEvent(QFocusEvent* event) {
    // The person leaves it for another control; its own list opening (which
    // takes the focus by code too) and other windows leave it entered.
    if (FocusReasons::byPerson(event->reason())) entered_ = false;
    QComboBox::focusOutEvent(event);
}
