#include "file_dialog/name_editor.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTimer>
#include <algorithm>

#include "app/widgets/text_field.h"

namespace FileDialog {

NameEditor::NameEditor(QAbstractItemView& view, const QRect& cell, const QString& name,
                       std::function<bool(const QString&)> done)
    : QObject(&view), view_(view), name_(name), done_(std::move(done)) {
    field_ = new TextField(view.viewport());
    field_->setObjectName(QStringLiteral("nameEditor"));
    field_->setAccessibleName(QStringLiteral("Name"));
    field_->setText(name);
    field_->setGeometry(QRect(cell.topLeft(), QSize(std::max(cell.width(), 80), std::max(cell.height(), field_->sizeHint().height()))));
    // A name with an extension opens with its stem selected, as the desktop's file views do.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) field_->setSelection(0, int(dot));
    else field_->selectAll();
    field_->installEventFilter(this);
    connect(field_, &TextField::LostFocus, this, [this] {
        if (!handing_) handOn();
    });
    field_->show();
    field_->setFocus(Qt::OtherFocusReason);
}

NameEditor::~NameEditor() {
    if (field_) field_->deleteLater();
}

void NameEditor::cancel() {
    if (!field_) return;
    // The field is let go before it hides: hiding a field that has the focus
    // loses it, and a name handed on from there would be handed on twice (a
    // rename run again on a name that is no longer there).
    TextField* field = field_;
    field_.clear();
    const bool had = field->hasFocus();
    field->hide();
    field->deleteLater();
    if (had) view_.setFocus(Qt::OtherFocusReason);
    emit closed();
}

void NameEditor::handOn() {
    if (!field_ || handing_) return;
    const QString typed = field_->text();
    if (typed == name_) {
        cancel();
        return;
    }
    bool taken = false;
    {
        const QScopedValueRollback handing(handing_, true);
        taken = done_(typed);
    }
    if (!field_) return;
    if (taken) {
        cancel();
        return;
    }
    field_->setFocus(Qt::OtherFocusReason);
}

bool NameEditor::eventFilter(QObject* watched, QEvent* event) {
    // The event's type first: the field's own destruction sends its last
    // events once it is no longer a text field, and reading the guarded
    // pointer then casts a bare widget to one.
    if (event->type() != QEvent::KeyPress || watched != field_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: handOn(); return true;
    case Qt::Key_Escape: cancel(); return true;
    default: return false;
    }
}

}  // namespace FileDialog
