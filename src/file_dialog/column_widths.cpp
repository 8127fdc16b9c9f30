#include "file_dialog/column_widths.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTimer>
#include <algorithm>

#include "file_dialog/view_cells.h"

namespace FileDialog {

namespace {

// The least width of Name: a few average characters and its icon.
int leastNameWidth(const QTableView& view) {
    return view.fontMetrics().averageCharWidth() * 12 + view.iconSize().width();
}

}  // namespace

ColumnWidths::ColumnWidths(QTableView& view, ViewCells& cells) : QObject(&view), view_(view), cells_(cells) {
    cells.onDrawn([this](const QStyleOptionViewItem& cell, int column) { drawn(cell, column); });
    QHeaderView* header = view.horizontalHeader();
    header->viewport()->installEventFilter(this);
    // Only a resize of a column by its own edge, held by the person, is
    // theirs: the view sizes the columns too.
    connect(header, &QHeaderView::sectionResized, this, [this](int section) {
        if (section >= 0 && section < kColumns && section == dragged_) personSized_[size_t(section)] = true;
    });
    connect(header, &QHeaderView::sectionHandleDoubleClicked, this, [this](int section) {
        if (section >= 0 && section < kColumns) personSized_[size_t(section)] = true;
    });
}

bool ColumnWidths::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) dragged_ = edgeAt(int(press->position().x()));
    } else if (event->type() == QEvent::MouseButtonRelease) {
        dragged_ = -1;
    }
    return false;
}

int ColumnWidths::edgeAt(int x) const {
    const QHeaderView* header = view_.horizontalHeader();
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

int ColumnWidths::headingWidth(int column) const {
    // The heading's text in the heading's font with the sort indicator and
    // the margins around both, as the heading itself measures it.
    return view_.horizontalHeader()->sectionSizeHint(column);
}

void ColumnWidths::drawn(const QStyleOptionViewItem& cell, int column) {
    measure(cell, column);
    // A column out of view is never drawn: its texts of the row drawn are
    // measured with the row's first cell shown, so that it has their width
    // (and the dialog grows for it) before it is scrolled to.
    const QHeaderView* header = view_.horizontalHeader();
    if (!cell.index.isValid() || column != header->logicalIndexAt(0)) return;
    const int across = header->viewport()->width();
    for (int other = int(Column::Name); other < kColumns; ++other) {
        if (other == column || header->isSectionHidden(other) || personSized(other)) continue;
        const int at = header->sectionViewportPosition(other);
        if (at < across && at + header->sectionSize(other) > 0) continue;  // drawn itself
        measure(cells_.cellOf(cell, cell.index.siblingAtColumn(other)), other);
    }
}

void ColumnWidths::measure(const QStyleOptionViewItem& cell, int column) {
    if (column < 0 || column >= kColumns) return;
    if (cell.font != font_) {
        font_ = cell.font;
        for (auto& kept : widths_) kept.clear();
        widest_.fill(0);
    }
    QHash<QString, int>& kept = widths_[size_t(column)];
    auto known = kept.constFind(cell.text);
    if (known == kept.constEnd()) {
        if (kept.size() >= kMostKept) kept.clear();
        const QWidget* widget = cell.widget;
        const QStyle* style = widget ? widget->style() : view_.style();
        ++measured_;
        // A name by its advance (each one is new); the other texts by the style.
        known = kept.insert(cell.text, column == int(Column::Name)
                                           ? nameWidth_.of(cell, cell.text)
                                           : style->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), widget).width());
    }
    int& widest = widest_[size_t(column)];
    if (*known <= widest) return;
    widest = *known;
    if (personSized(column) || fitting_ || needed(column) <= view_.horizontalHeader()->sectionSize(column)) return;
    // Widened once the paint is done: a resize within it would lay the view
    // out under it.
    fitting_ = true;
    QTimer::singleShot(0, this, [this] { fit(); });
}

int ColumnWidths::needed(int column) const {
    if (column < 0 || column >= kColumns) return 0;
    const int heading = headingWidth(column);
    const int widest = widest_[size_t(column)];
    // Name as wide as its names drawn, but no wider than the view shows: a
    // longer name is cut in its middle.
    if (column == int(Column::Name))
        return std::max({heading, leastNameWidth(view_), std::min(widest, view_.viewport()->width())});
    return std::max(heading, widest);
}

void ColumnWidths::fit() {
    fitting_ = true;
    QHeaderView* header = view_.horizontalHeader();
    int others = 0;
    bool widened = false;
    for (int column = int(Column::Size); column < kColumns; ++column) {
        // A hidden column takes no room (its width kept for its showing).
        if (header->isSectionHidden(column)) continue;
        if (!personSized(column) && header->sectionSize(column) < needed(column)) {
            header->resizeSection(column, needed(column));
            widened = true;
        }
        others += header->sectionSize(column);
    }
    // Name keeps the room its names need, the others standing to its right
    // (scrolled to) where the view is narrower than all; else it takes the
    // room they leave.
    const int name = int(Column::Name);
    if (!personSized(name)) {
        // Only names drawn wider grow the dialog, not a view made wider (by
        // the person, maybe) that lets Name grow to them.
        const int across = view_.viewport()->width();
        if (header->sectionSize(name) < needed(name) && across == fittedWidth_) widened = true;
        fittedWidth_ = across;
        const int room = across - others;
        header->resizeSection(name, std::max(needed(name), room));
    }
    fitting_ = false;
    if (widened && wider_) wider_();
}

void ColumnWidths::refit() {
    font_ = QFont();
    for (auto& kept : widths_) kept.clear();
    widest_.fill(0);
    QHeaderView* header = view_.horizontalHeader();
    for (int column = int(Column::Size); column < kColumns; ++column)
        if (!personSized(column)) header->resizeSection(column, needed(column));
    fit();
}

}  // namespace FileDialog
