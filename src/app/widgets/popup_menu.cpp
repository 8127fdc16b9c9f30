#include "app/widgets/popup_menu.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>

#include "app/widgets/cut_text.h"
#include "app/widgets/focus_reasons.h"
#include "app/widgets/text_field.h"

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent) {
    setFocusPolicy(Qt::StrongFocus);
    CutText::watch(*this);  // a row wider than the box ends in "…"
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        const int before = std::exchange(shown_, currentIndex());
        if (filling_) return;
        // Only the person's choice (the list, a key, the wheel) changes the row unfilled.
        QVariant was = QVariantList{before, rows()};
        // A choice by the keys or the wheel comes from a pop-up that has
        // them; one by a click in its list (a pop-up that a click does not
        // give the keys) takes them now, after its handler. The box that
        // had them is left as by a click into any other control: its edit
        // ends before the choice, so that no undo of the choice shows a
        // text that the end of the editing would not leave.
        const bool keys = window()->focusWidget() == this;
        const QPointer<QWidget> left(keys ? nullptr : window()->focusWidget());
        if (auto* box = qobject_cast<TextField*>(left.data()); box && !WindowHistory::of(this).running()) {
            // Not a row that another control's step chose. The box is left
            // with the pop-up still on its former row; what its leaving
            // wrote here (a value that no longer matches a template's row)
            // is the row the choice then starts from.
            const int chosen = currentIndex();
            const auto quietly = [this](int row) {
                const QSignalBlocker quiet(this);
                setCurrentIndex(row);
                shown_ = currentIndex();
            };
            quietly(before);
            box->leaveForPopup();
            was = QVariantList{currentIndex(), rows()};
            quietly(chosen);
        }
        WindowHistory::of(this).step(this, [this, left] {
            const QPointer<QWidget> holder(this);
            const bool entered = entered_;
            emit Change();
            keepKeys(holder, entered, left);
        }, WindowHistory::Join::New, &was);
    });
}

void PopupMenu::raiseRestored() {
    const QPointer<QWidget> holder(window()->focusWidget());
    const auto* popup = qobject_cast<PopupMenu*>(holder.data());
    const bool entered = popup && popup->entered_;
    emit Change();
    keepKeys(holder, entered);
}

// The person's choice, and its undo or redo, leave the keys where the person
// is, whatever the pop-up's handler did to the window (took the keys off a
// box to end its edit, disabled, hid or rebuilt controls): on the control
// that had them, so that Ctrl+Z from it undoes the choice, or, when that
// control can no longer take them, on the next one that can, as Tab would
// move them. entered: the holder, a pop-up, was the person's before the
// handler ran (a focus moved by the handler does not end that). left: the
// control the person left by a click into the holder's list, which keeps
// the keys no more.
void PopupMenu::keepKeys(const QPointer<QWidget>& holder, bool entered, const QPointer<QWidget>& left) {
    if (!holder) return;
    QWidget* w = holder->window();
    if (!w->isVisible()) return;
    const auto takes = [w](QWidget* c) {
        return c && c->window() == w && c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus);
    };
    if (takes(holder)) {
        if (w->focusWidget() == holder) return;
        auto* popup = qobject_cast<PopupMenu*>(holder.data());
        holder->setFocus(Qt::OtherFocusReason);
        if (popup) popup->entered_ = entered;  // still the person's pop-up: the wheel goes on choosing in it
        return;
    }
    if (QWidget* f = w->focusWidget(); takes(f) && f != left) return;
    for (QWidget* c = holder->nextInFocusChain(); c && c != holder; c = c->nextInFocusChain())
        if (takes(c)) {
            c->setFocus(Qt::TabFocusReason);
            return;
        }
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
    else if (!FocusReasons::awayAndBack(r)) entered_ = false;
    QComboBox::focusInEvent(event);
}

void PopupMenu::focusOutEvent(QFocusEvent* event) {
    // The person leaves it for another control; its own list opening (which
    // takes the focus by code too) and other windows leave it entered.
    if (FocusReasons::byPerson(event->reason())) entered_ = false;
    QComboBox::focusOutEvent(event);
}
