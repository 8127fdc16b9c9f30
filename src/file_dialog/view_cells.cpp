#include "file_dialog/view_cells.h"

#include <QStyle>
#include <QWidget>

#include "file_dialog/column_orders.h"
#include "file_dialog/one_line_name.h"

namespace FileDialog {

void ViewCells::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() == int(Column::Name)) option->text = oneLineName(option->text);
}

void ViewCells::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The cell's text read once for the drawing and the measure alike (a
    // date is worked out anew at each reading).
    ++work_.drawn;
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    const QStyle* style = widget ? widget->style() : nullptr;
    if (!style) return QStyledItemDelegate::paint(painter, option, index);
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    if (drawn_) drawn_(cell, index.column());
}

QStyleOptionViewItem ViewCells::cellOf(const QStyleOptionViewItem& base, const QModelIndex& index) const {
    QStyleOptionViewItem cell = base;
    cell.index = QModelIndex();
    cell.text.clear();
    cell.icon = QIcon();
    cell.features = QStyleOptionViewItem::None;
    initStyleOption(&cell, index);
    return cell;
}

QSize ViewCells::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    ++work_.measured;
    return QStyledItemDelegate::sizeHint(option, index);
}

}  // namespace FileDialog
