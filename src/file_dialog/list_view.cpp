#include "file_dialog/list_view.h"

#include "file_dialog/view_cells.h"

namespace FileDialog {

ListView::ListView(QWidget* parent) : QListView(parent), cells_(new ViewCells(this)) {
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
    setEditTriggers(QAbstractItemView::NoEditTriggers);  // a rename is the dialog's
}

}  // namespace FileDialog
