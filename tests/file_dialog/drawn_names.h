// What a view of a file dialog draws of each name: the cell its delegate is
// given (the view's options, the item's place, the delegate's own texts)
// and, of the cell's text, what the style's drawing keeps within the text's
// room (the whole text, or the text cut with "…" where the cell's elide
// mode cuts it). The same reading serves the program's views and the
// toolkit's dialog's, which the tests drive beside them.
#pragma once
#include <QAbstractItemView>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QWidget>

namespace FolderTest {

// The text the style draws of a cell: within its text's room less the
// margins the style keeps on both sides, whole where it fits.
inline QString shownText(const QStyleOptionViewItem& cell) {
    const QWidget* widget = cell.widget;
    const QStyle* style = widget ? widget->style() : nullptr;
    if (!style) return cell.text;
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget).width() - 2 * margin;
    if (QFontMetricsF(cell.font).horizontalAdvance(cell.text) <= room) return cell.text;
    return QFontMetrics(cell.font).elidedText(cell.text, cell.textElideMode, room);
}

// Whether shown is name cut in its middle: its start and its end kept
// round one "…".
inline bool cutInItsMiddle(const QString& shown, const QString& name) {
    const qsizetype at = shown.indexOf(QChar(0x2026));
    return at > 0 && at < shown.size() - 1 && name.startsWith(shown.left(at)) && name.endsWith(shown.mid(at + 1));
}

namespace Reach {
// The view's and the delegate's own ways of making a cell, reached as a
// view's subclass and a delegate's reach them.
struct View : QAbstractItemView {
    using QAbstractItemView::initViewItemOption;
};
struct Delegate : QStyledItemDelegate {
    using QStyledItemDelegate::initStyleOption;
};
}  // namespace Reach

// The cell that the view gives its delegate for index, placed where the
// view draws it.
inline QStyleOptionViewItem cellAsDrawn(const QAbstractItemView& view, const QModelIndex& index) {
    QStyleOptionViewItem cell;
    (view.*(&Reach::View::initViewItemOption))(&cell);
    cell.rect = view.visualRect(index);
    if (const auto* delegate = qobject_cast<const QStyledItemDelegate*>(view.itemDelegateForIndex(index)))
        (delegate->*(&Reach::Delegate::initStyleOption))(&cell, index);
    return cell;
}

// What the view draws of the name at index: "" where it is not in view.
inline QString drawnName(const QAbstractItemView& view, const QModelIndex& index) {
    const QStyleOptionViewItem cell = cellAsDrawn(view, index);
    if (!cell.rect.isValid() || !cell.rect.intersects(view.viewport()->rect())) return {};
    return shownText(cell);
}

}  // namespace FolderTest
