#include "file_dialog/name_editor.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QScrollBar>

#include "app/widgets/text_field.h"
#include "file_dialog/column_orders.h"
#include "file_dialog/folder_model.h"

namespace FileDialog {

NameEditor::NameEditor(QAbstractItemView& view, Edited edited) : QObject(&view), view_(view), edited_(std::move(edited)) {
    for (QScrollBar* bar : {view.verticalScrollBar(), view.horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { place(); });
}

bool NameEditor::edit(const QModelIndex& at) {
    const auto* model = qobject_cast<const FolderModel*>(view_.model());
    if (!model || !at.isValid() || at.model() != model) return false;
    const FolderEntry* entry = model->entryAt(at.row());
    if (!entry) return false;
    end(false);
    index_ = model->index(at.row(), int(Column::Name));
    path_ = model->pathAt(at.row());
    name_ = entry->name;
    field_ = new TextField(view_.viewport());
    field_->setObjectName(QStringLiteral("nameEditor"));
    field_->setAccessibleName(QStringLiteral("Name"));
    field_->setText(name_);
    field_->installEventFilter(this);
    connect(field_, &TextField::LostFocus, this, [this] { end(true); });
    place();
    field_->show();
    field_->setFocus(Qt::OtherFocusReason);
    // The name without its suffix selected, as a rename in a file manager
    // starts.
    const qsizetype dot = entry->isFolder() ? -1 : name_.lastIndexOf(QLatin1Char('.'));
    field_->setSelection(0, int(dot > 0 ? dot : name_.size()));
    return true;
}

void NameEditor::place() {
    if (!field_) return;
    if (!index_.isValid()) return end(false);
    QRect cell = view_.visualRect(index_);
    cell.setHeight(std::max(cell.height(), field_->sizeHint().height()));
    field_->setGeometry(cell);
}

void NameEditor::end(bool commit) {
    if (!field_) return;
    TextField* field = field_.data();
    field_.clear();
    field->removeEventFilter(this);
    const QString typed = field->text();
    const bool hadFocus = field->hasFocus();
    field->hide();
    field->deleteLater();
    if (hadFocus) view_.setFocus(Qt::OtherFocusReason);
    if (commit && index_.isValid() && !typed.isEmpty() && typed != name_ && edited_) edited_(path_, typed);
}

bool NameEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            end(true);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            end(false);
            return true;
        }
    }
    return false;
}

}  // namespace FileDialog
