#include "file_dialog/kept_current.h"

#include <utility>

#include "file_dialog/folder_model.h"
#include "file_dialog/selected_rows.h"

namespace FileDialog {

KeptCurrent::KeptCurrent(FolderModel& model, QItemSelectionModel& selection, std::function<bool()> personsSelection,
                         QObject* parent)
    : QObject(parent), model_(model), selection_(selection), personsSelection_(std::move(personsSelection)) {
    connect(&model, &QAbstractItemModel::layoutAboutToBeChanged, this, &KeptCurrent::before);
    connect(&model, &QAbstractItemModel::layoutChanged, this, &KeptCurrent::after);
}

void KeptCurrent::before() {
    const QModelIndex current = selection_.currentIndex();
    row_ = current.isValid() ? current.row() : -1;
    column_ = current.isValid() ? current.column() : 0;
    selected_ = current.isValid() && isRowSelected(selection_, current.row()) && (!personsSelection_ || personsSelection_());
}

void KeptCurrent::after() {
    const int was = std::exchange(row_, -1);
    if (was < 0) return;
    // Only a row whose file left has a row after it; one still on its file
    // was carried there by the model.
    const int next = model_.rowAfterGone(was);
    if (next < 0) return;
    selection_.setCurrentIndex(model_.index(next, column_),
                               selected_ ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                                         : QItemSelectionModel::NoUpdate);
}

}  // namespace FileDialog
