#include "file_dialog/detail_view.h"

#include <QHeaderView>

namespace FileDialog {

DetailView::DetailView(QWidget* parent) : QTableView(parent) {
    setObjectName(QStringLiteral("treeView"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setShowGrid(false);
    setSortingEnabled(true);
    verticalHeader()->hide();
}

}  // namespace FileDialog
