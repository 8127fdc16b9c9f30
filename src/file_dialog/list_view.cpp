#include "file_dialog/list_view.h"

#include <QEvent>
#include <QHoverEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <climits>

#include "file_dialog/one_line_name.h"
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
    // The kit's layout places rows of one size; each column's width is this
    // view's own (visualRect), the places across its own scroll.
    setUniformItemSizes(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    // A name wider than the view is cut in its middle, as the Detail View
    // cuts it, so that names that begin alike are told apart (the kit's
    // list cut such a name at its end).
    setTextElideMode(Qt::ElideMiddle);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionRectVisible(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);  // a rename is the dialog's
    columns_.reset(guessedWidth());
}

int ListView::rowCount() const { return model() ? model()->rowCount(rootIndex()) : 0; }

int ListView::guessedWidth() const {
    const int icon = iconSize().isValid() ? iconSize().width()
                                          : style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return fontMetrics().averageCharWidth() * 16 + icon + 3 * margin;
}

const ListView::Shape& ListView::shape() const {
    const int rows = rowCount();
    if (rows <= 0) {
        shape_ = {};
        shapeRows_ = rows;
        columns_.setCount(0);
        return shape_;
    }
    // A layout put off is done first (each layout counted).
    const_cast<ListView*>(this)->executeDelayedItemsLayout();
    if (shapeLayout_ == layouts_ && shapeRows_ == rows) return shape_;
    shapeLayout_ = layouts_;
    shapeRows_ = rows;
    const QModelIndex root = rootIndex();
    const auto item = [&](int row) { return model()->index(row, modelColumn(), root); };
    const QRect first = rectForIndex(item(0));
    Shape s;
    if (first.isValid()) {
        // The rows of the first column, by halves: every column holds as many.
        int low = 0, high = rows - 1;
        while (low < high) {
            const int middle = low + (high - low + 1) / 2;
            if (rectForIndex(item(middle)).x() == first.x()) low = middle;
            else high = middle - 1;
        }
        s.perColumn = low + 1;
        s.top = first.y();
        s.height = first.height();
        s.step = s.perColumn > 1 ? std::max(1, rectForIndex(item(1)).y() - first.y()) : first.height() + spacing();
    }
    // Other columns hold other names once their rows per column change.
    if (s.perColumn != shape_.perColumn) columns_.reset(guessedWidth());
    columns_.setCount(s.perColumn ? (rows + s.perColumn - 1) / s.perColumn : 0);
    shape_ = s;
    return shape_;
}

void ListView::doItemsLayout() {
    ++layouts_;
    QListView::doItemsLayout();
    ++layouts_;
}

void ListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
    ++changes_;
    QListView::dataChanged(topLeft, bottomRight, roles);
}

void ListView::reset() {
    QListView::reset();
    columns_.reset(guessedWidth());
    hover_ = QPersistentModelIndex();
    ++layouts_;
}

bool ListView::measure(int column, const QStyleOptionViewItem& base) {
    const Shape& s = shape();
    if (!s.perColumn || column < 0 || column >= columns_.count()) return false;
    // A column measured since the rows (or the view's width, which no name's
    // column passes) last changed keeps its width.
    if (viewport()->width() != measuredAcross_) {
        measuredAcross_ = viewport()->width();
        ++changes_;
    }
    const quint64 stamp = layouts_ + changes_;
    if (base.font == measuredFont_ && base.decorationSize == measuredIcon_ && size_t(column) < stamps_.size() &&
        stamps_[size_t(column)] == stamp)
        return false;
    if (stamps_.size() <= size_t(column)) stamps_.resize(std::max<size_t>(size_t(column) + 1, stamps_.size() * 2), 0);
    stamps_[size_t(column)] = stamp;
    if (base.font != measuredFont_ || base.decorationSize != measuredIcon_) {
        measuredFont_ = base.font;
        measuredIcon_ = base.decorationSize;
        nameWidths_.clear();
    }
    const QModelIndex root = rootIndex();
    const int end = std::min(rowCount(), (column + 1) * s.perColumn);
    int widest = 1;
    for (int row = column * s.perColumn; row < end; ++row) {
        const QString text = oneLineName(model()->index(row, modelColumn(), root).data(Qt::DisplayRole).toString());
        auto known = nameWidths_.constFind(text);
        if (known == nameWidths_.constEnd()) {
            if (nameWidths_.size() >= kMostKept) nameWidths_.clear();
            ++namesMeasured_;
            known = nameWidths_.insert(text, nameWidth_.of(base, text));
        }
        widest = std::max(widest, *known);
    }
    // No wider than the view shows: a longer name is cut in its middle.
    return columns_.setWidth(column, std::clamp(widest, 1, std::max(1, viewport()->width())));
}

long long ListView::contentWidth() const { return std::max<long long>(viewport()->width(), columns_.total()); }

int ListView::horizontalOffset() const {
    const QScrollBar* bar = horizontalScrollBar();
    return isRightToLeft() ? bar->maximum() - bar->value() : bar->value();
}

int ListView::toViewport(long long x, int width) const {
    const long long at = isRightToLeft() ? contentWidth() - x - width : x;
    return int(std::clamp<long long>(at - horizontalOffset(), INT_MIN / 2, INT_MAX / 2));
}

long long ListView::toContent(int x) const {
    const long long at = (long long)x + horizontalOffset();
    return isRightToLeft() ? contentWidth() - 1 - at : at;
}

QRect ListView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || !model() || index.parent() != rootIndex() || index.column() != modelColumn()) return {};
    const Shape& s = shape();
    if (!s.perColumn || index.row() >= rowCount()) return {};
    const int column = index.row() / s.perColumn;
    const int width = columns_.width(column);
    const int y = s.top + (index.row() % s.perColumn) * s.step - verticalOffset();
    return {toViewport(columns_.left(column), width), y, width, s.height};
}

QModelIndex ListView::indexAt(const QPoint& point) const {
    const Shape& s = shape();
    if (!s.perColumn) return {};
    const int column = columns_.at(toContent(point.x()));
    const int down = point.y() + verticalOffset() - s.top;
    if (column < 0 || down < 0) return {};
    const int place = down / s.step;
    if (place >= s.perColumn || down - place * s.step >= s.height) return {};
    const int row = column * s.perColumn + place;
    return row < rowCount() ? model()->index(row, modelColumn(), rootIndex()) : QModelIndex();
}

void ListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid() || !model() || index.parent() != rootIndex() || index.column() != modelColumn()) return;
    const Shape& s = shape();
    if (!s.perColumn) return;
    // The item's column and those that will stand before it in view
    // measured first, so that it stays where it is scrolled to once they
    // are drawn.
    QStyleOptionViewItem base;
    initViewItemOption(&base);
    const int column = index.row() / s.perColumn;
    bool changed = measure(column, base);
    for (int before = column - 1, room = viewport()->width() - columns_.width(column); before >= 0 && room > 0; --before) {
        changed |= measure(before, base);
        room -= columns_.width(before);
    }
    if (changed) {
        updateGeometries();
        viewport()->update();
    }
    const QRect item = visualRect(index), area = viewport()->rect();
    int dx = 0;
    switch (hint) {
    case PositionAtCenter: dx = item.center().x() - area.center().x(); break;
    case PositionAtTop: dx = item.left() - area.left(); break;
    case PositionAtBottom: dx = item.right() - area.right(); break;
    case EnsureVisible:
        if (item.left() < area.left()) dx = item.left() - area.left();
        else if (item.right() > area.right()) dx = std::min(item.left() - area.left(), item.right() - area.right());
        break;
    }
    if (!dx) return;
    QScrollBar* bar = horizontalScrollBar();
    bar->setValue(bar->value() + (isRightToLeft() ? -dx : dx));
}

void ListView::updateGeometries() {
    QScrollBar* bar = horizontalScrollBar();
    const int value = bar->value();
    // The kit's list sets the scroll to its own items' widths; the columns'
    // own widths set it here, the place scrolled to kept.
    QListView::updateGeometries();
    if (!shape().perColumn) return;
    const long long most = std::max(0LL, columns_.total() - viewport()->width());
    bar->setRange(0, int(std::min<long long>(most, INT_MAX)));
    bar->setPageStep(viewport()->width());
    bar->setValue(value);
}

void ListView::refitLater(const QRegion& drawn) {
    // What the paint drew stands where the widths put it; only the rest of
    // the view is drawn again.
    unrefreshed_ += QRegion(viewport()->rect()) - drawn;
    if (refitPosted_) return;
    refitPosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            refitPosted_ = false;
            updateGeometries();
            if (!unrefreshed_.isEmpty()) viewport()->update(unrefreshed_);
            unrefreshed_ = QRegion();
        },
        Qt::QueuedConnection);
}

void ListView::paintEvent(QPaintEvent* event) {
    if (!model()) return;
    QStyleOptionViewItem base;
    initViewItemOption(&base);
    const Shape& s = shape();
    if (!s.perColumn) return;
    const QRect area = event->rect();
    long long from = toContent(area.left()), to = toContent(area.right());
    if (from > to) std::swap(from, to);
    int column = columns_.at(std::max(0LL, from));
    if (column < 0) return;
    QPainter painter(viewport());
    const QModelIndex root = rootIndex(), current = currentIndex();
    const QItemSelectionModel* selection = selectionModel();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const bool enabled = base.state & QStyle::State_Enabled;
    const QStyle::State state = base.state;
    const int rows = rowCount();
    bool changed = false;
    // Left to right, each column measured before it is drawn: those after
    // it then stand where its width puts them.
    for (; column < columns_.count() && columns_.left(column) <= to; ++column) {
        changed |= measure(column, base);
        for (int row = column * s.perColumn, end = std::min(rows, row + s.perColumn); row < end; ++row) {
            const QModelIndex index = model()->index(row, modelColumn(), root);
            QStyleOptionViewItem option = base;
            option.rect = visualRect(index);
            if (!option.rect.intersects(area)) continue;
            option.state = state;
            if (selection && selection->isSelected(index)) option.state |= QStyle::State_Selected;
            if (enabled) {
                const bool on = model()->flags(index) & Qt::ItemIsEnabled;
                if (!on) option.state &= ~QStyle::State_Enabled;
                option.palette.setCurrentColorGroup(on ? QPalette::Normal : QPalette::Disabled);
            }
            if (focus && index == current) {
                option.state |= QStyle::State_HasFocus;
                if (this->state() == EditingState) option.state |= QStyle::State_Editing;
            }
            option.state.setFlag(QStyle::State_MouseOver, index == hover_);
            itemDelegateForIndex(index)->paint(&painter, option, index);
        }
    }
    if (changed) refitLater(event->region());
}

void ListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    QItemSelectionModel* selection = selectionModel();
    if (!selection || !model()) return;
    QItemSelection chosen;
    const Shape& s = shape();
    const QModelIndex root = rootIndex();
    const auto item = [&](int row) { return model()->index(row, modelColumn(), root); };
    const int rows = rowCount();
    if (s.perColumn && state() == DragSelectingState) {
        // A band: the rows it crosses in each column it crosses.
        const QRect band = rect.normalized();
        long long from = toContent(band.left()), to = toContent(band.right());
        if (from > to) std::swap(from, to);
        const int top = band.top() + verticalOffset() - s.top, bottom = band.bottom() + verticalOffset() - s.top;
        const int first = std::max(0, top < 0 ? 0 : (top - s.height + s.step) / s.step);
        const int last = std::min(s.perColumn - 1, bottom < 0 ? -1 : bottom / s.step);
        for (int column = columns_.at(std::max(0LL, from)); column >= 0 && column < columns_.count() && columns_.left(column) <= to;
             ++column) {
            const int a = column * s.perColumn + first, b = std::min(rows - 1, column * s.perColumn + last);
            if (first <= last && a <= b) chosen.select(item(a), item(b));
        }
    } else if (s.perColumn) {
        // A click, Shift+click or Shift+arrow: from the item where the
        // selection started (the rectangle's first corner) to the one
        // reached (its second), in the rows' order.
        const QModelIndex start = indexAt(rect.topLeft()), reached = indexAt(rect.bottomRight());
        if (start.isValid() && reached.isValid())
            chosen.select(item(std::min(start.row(), reached.row())), item(std::max(start.row(), reached.row())));
    }
    selection->select(chosen, command);
}

bool ListView::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove: hover_ = indexAt(static_cast<QHoverEvent*>(event)->position().toPoint()); break;
    case QEvent::HoverLeave:
    case QEvent::Leave: hover_ = QPersistentModelIndex(); break;
    default: break;
    }
    return QListView::viewportEvent(event);
}

void ListView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        nameWidths_.clear();
        measuredFont_ = QFont();
        columns_.reset(guessedWidth());
        ++layouts_;
    }
    QListView::changeEvent(event);
}

}  // namespace FileDialog
