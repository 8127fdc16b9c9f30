#include "file_dialog/list_view.h"

#include <QKeyEvent>

#include "file_dialog/column_orders.h"
#include "file_dialog/name_editor.h"
#include "file_dialog/view_cells.h"

namespace FileDialog {

ListView::ListView(QWidget* parent)
    : QListView(parent),
      cells_(new ViewCells(this)),
      names_(new NameEditor(*this, [this](const QString& path, const QString& name) { emit nameEdited(path, name); })) {
    setObjectName(QStringLiteral("listView"));
    setAccessibleName(QStringLiteral("Files"));
    setItemDelegate(cells_);
    setViewMode(QListView::ListMode);
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionRectVisible(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);  // a rename is the view's own (NameEditor)
    // The names run down and wrap into further columns: the list scrolls
    // across, never down.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

bool ListView::editName(int row) {
    if (!namesEditable_ || !model()) return false;
    const QModelIndex at = model()->index(row, modelColumn(), rootIndex());
    if (!at.isValid()) return false;
    scrollTo(at);
    return names_->edit(at);
}

void ListView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier && namesEditable_ &&
        currentIndex().isValid()) {
        if (editName(currentIndex().row())) return event->accept();
    }
    QListView::keyPressEvent(event);
}

}  // namespace FileDialog
