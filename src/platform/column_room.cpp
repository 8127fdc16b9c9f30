#include "platform/column_room.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QMetaObject>
#include <QMouseEvent>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

#include "platform/dialog_room.h"

namespace Messages {

namespace {

// The Detail View's columns whose texts are kept whole.
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

}  // namespace

ColumnRoom::ColumnRoom(QTreeView& view, int column) : QStyledItemDelegate(&view), view_(view), column_(column) {
    QHeaderView* header = view.header();
    header->viewport()->installEventFilter(this);
    // Only a resize of the column by its own edge, held by the person, is
    // theirs: the last column stretches with the view, the dialog and the
    // toolkit size the columns too.
    QObject::connect(header, &QHeaderView::sectionResized, this, [this](int section) {
        if (section == column_ && dragged_ == column_) personSized_ = true;
    });
    QObject::connect(header, &QHeaderView::sectionHandleDoubleClicked, this, [this](int section) {
        if (section == column_) personSized_ = true;
    });
}

void ColumnRoom::keepFor(QTreeView* view) {
    if (!view) return;
    for (const int column : {kSizeColumn, kTypeColumn, kDateColumn})
        view->setItemDelegateForColumn(column, new ColumnRoom(*view, column));
}

bool ColumnRoom::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) dragged_ = edgeAt(int(press->position().x()));
    } else if (event->type() == QEvent::MouseButtonRelease) {
        dragged_ = -1;
    }
    return false;
}

int ColumnRoom::edgeAt(int x) const {
    const QHeaderView* header = view_.header();
    int visual = header->visualIndexAt(x);
    if (visual < 0) return -1;
    const int logical = header->logicalIndex(visual);
    const int start = header->sectionViewportPosition(logical);
    const int grip = header->style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, header);
    bool atStart = x < start + grip;
    bool atEnd = x > start + header->sectionSize(logical) - grip;
    if (header->isRightToLeft()) std::swap(atStart, atEnd);
    if (atEnd) return logical;
    if (!atStart) return -1;
    // The edge the section shares with the one shown before it.
    while (--visual >= 0)
        if (const int before = header->logicalIndex(visual); !header->isSectionHidden(before)) return before;
    return -1;
}

int ColumnRoom::needed(const QStyleOptionViewItem& cell) const {
    if (cell.font != font_) {
        font_ = cell.font;
        widths_.clear();
        widest_ = 0;
    }
    if (const auto known = widths_.constFind(cell.text); known != widths_.constEnd()) return *known;
    if (widths_.size() >= kMostKept) widths_.clear();
    const QWidget* widget = cell.widget;
    const QStyle* style = widget ? widget->style() : view_.style();
    return *widths_.insert(cell.text, style->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), widget).width());
}

void ColumnRoom::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The cell as the toolkit's delegate draws it, its text read once for
    // the drawing and the measure alike (a date is worked out anew at each
    // reading).
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    (widget ? widget->style() : view_.style())->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    if (personSized_) return;
    widest_ = std::max(widest_, needed(cell));
    if (asked_ || widest_ <= view_.header()->sectionSize(column_)) return;
    // Widened once the paint is done: a resize within it would lay the view
    // out under it.
    asked_ = true;
    QMetaObject::invokeMethod(const_cast<ColumnRoom*>(this), &ColumnRoom::widen, Qt::QueuedConnection);
}

void ColumnRoom::widen() {
    asked_ = false;
    QHeaderView* header = view_.header();
    if (personSized_ || header->isSectionHidden(column_) || widest_ <= header->sectionSize(column_)) return;
    header->resizeSection(column_, widest_);
    if (auto* dialog = qobject_cast<QFileDialog*>(view_.window())) DialogRoom::grow(*dialog);
}

}  // namespace Messages
