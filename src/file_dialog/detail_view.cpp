#include "file_dialog/detail_view.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyle>

#include "file_dialog/column_orders.h"
#include "file_dialog/column_widths.h"
#include "file_dialog/detail_heading.h"
#include "file_dialog/view_cells.h"

namespace FileDialog {

DetailView::DetailView(QWidget* parent) : QTableView(parent), cells_(new ViewCells(this)) {
    // The heading with its own menu and movable columns, before the widths
    // that watch it.
    auto* heading = new DetailHeading(this);
    setHorizontalHeader(heading);
    widths_ = new ColumnWidths(*this, *cells_);
    connect(heading, &DetailHeading::columnsChanged, widths_, [this] { widths_->fit(); });
    setObjectName(QStringLiteral("treeView"));
    setAccessibleName(QStringLiteral("Files"));
    setItemDelegate(cells_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);  // a rename is the dialog's
    setShowGrid(false);
    setWordWrap(false);
    // A name cut where it does not fit loses its middle, so that names that
    // begin alike are told apart, as in the kit's file dialog.
    setTextElideMode(Qt::ElideMiddle);
    setTabKeyNavigation(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setCornerButtonEnabled(false);
    QHeaderView* rows = verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(1);
    heading->setObjectName(QStringLiteral("detailHeading"));
    heading->setSectionResizeMode(QHeaderView::Interactive);
    heading->setStretchLastSection(false);
    heading->setHighlightSections(false);
    heading->setDefaultAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    heading->setSortIndicatorShown(true);
    heading->setSectionsClickable(true);
    // The model's sort is a merge over the orders it keeps: a click on a
    // heading costs no sort of the folder here.
    setSortingEnabled(true);
    heading->setSortIndicator(int(Column::Name), Qt::AscendingOrder);
    fitRows();
}

void DetailView::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    if (!model) return;
    // The heading shows the model's own sort where it has one.
    const QHeaderView* heading = horizontalHeader();
    sortByColumn(heading->sortIndicatorSection(), heading->sortIndicatorOrder());
    widths_->refit();
}

DetailHeading& DetailView::heading() const { return *static_cast<DetailHeading*>(horizontalHeader()); }

int DetailView::rowHeightShown() const {
    const int text = fontMetrics().height();
    const int icon = iconSize().isValid() ? iconSize().height()
                                          : style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, this) + 1);
    return std::max(text, icon) + margin;
}

void DetailView::fitRows() {
    QHeaderView* rows = verticalHeader();
    rows->setDefaultSectionSize(rowHeightShown());
}

QModelIndex DetailView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if ((action != MoveHome && action != MoveEnd) || !model()) return QTableView::moveCursor(action, modifiers);
    const QModelIndex root = rootIndex();
    const int rows = model()->rowCount(root);
    const int column = currentIndex().isValid() ? currentIndex().column() : int(Column::Name);
    const bool first = action == MoveHome;
    for (int row = first ? 0 : rows - 1; row >= 0 && row < rows; row += first ? 1 : -1)
        if (!isRowHidden(row)) return model()->index(row, column, root);
    return {};
}

void DetailView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fitRows();
        widths_->refit();
    }
}

void DetailView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    widths_->fit();
}

void DetailView::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    widths_->fit();
}

}  // namespace FileDialog
