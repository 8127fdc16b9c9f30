#include "file_dialog/list_view.h"

namespace FileDialog {

ListView::ListView(QWidget* parent) : QListView(parent) {
    setObjectName(QStringLiteral("listView"));
    setViewMode(QListView::ListMode);
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

}  // namespace FileDialog
