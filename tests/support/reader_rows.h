// The rows of a table that a screen reader's flat review reads, found as
// Orca 43 finds them (its script_utilities.py, visibleRows and
// getVisibleTableCells, for a table that offers a Selection): the child at
// the table's left edge just below its top, the first row where it is a
// cell (a heading counts as the first row of all); the child the height of
// that answer further down, the first row where it lies further; the child
// just above the table's bottom, the end of the rows, read up to and not
// including it (every row to the last where it is no cell); the first row
// always among them; of those, the rows with a cell whose state says it is
// showing. A point answered with no child at all sends the reader through
// every child of the table (minutes for a long list): counted as a walk.
// Asked in-process (readerRows on an interface) or on the bus (Asks).
#pragma once
#include <QAccessible>
#include <QRect>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace TestSupport {

struct ReaderRows {
    std::vector<int> rows;  // read, from the top
    int walks = 0;          // points that named no child
};

// What the reader asks of the table, for its objects of type Object: the
// child at a point on the screen (nothing for none), a child's row (-1
// for one that is no cell: a heading, a scroll bar) and height, and
// whether a row has a cell showing.
template <class Object>
struct ReaderAsks {
    QRect box;  // the table's extents
    int rowCount = 0;
    std::function<std::optional<Object>(QPoint)> at;
    std::function<int(const Object&)> rowOf;
    std::function<int(const Object&)> height;
    std::function<bool(int)> showing;
};

template <class Object>
ReaderRows readerRows(const ReaderAsks<Object>& ask) {
    ReaderRows out;
    const auto at = [&](QPoint p) {
        std::optional<Object> child = ask.at(p);
        if (!child) ++out.walks;
        return child;
    };
    const QRect& box = ask.box;
    const std::optional<Object> first = at(QPoint(box.x(), box.y() + 1));
    const int startIndex = std::max(0, first ? ask.rowOf(*first) : -1);
    int nextIndex = startIndex;
    if (first)
        if (const std::optional<Object> next = at(QPoint(box.x(), box.y() + ask.height(*first) + 1)))
            nextIndex = std::max(startIndex, ask.rowOf(*next));
    const std::optional<Object> last = at(QPoint(box.x(), box.y() + box.height() - 1));
    const int lastRow = last ? ask.rowOf(*last) : -1;
    const int endIndex = lastRow == -1 ? ask.rowCount : lastRow;
    std::vector<int> rows;
    for (int r = nextIndex; r < endIndex; ++r) rows.push_back(r);
    if (std::find(rows.begin(), rows.end(), startIndex) == rows.end()) rows.insert(rows.begin(), startIndex);
    for (int r : rows)
        if (ask.showing(r)) out.rows.push_back(r);
    return out;
}

// The same asked of an interface of this process.
inline ReaderRows readerRows(QAccessibleInterface& table,
                             const std::function<QAccessibleInterface*(QPoint)>& childAtPoint) {
    QAccessibleTableInterface& t = *table.tableInterface();
    ReaderAsks<QAccessibleInterface*> ask;
    ask.box = table.rect();
    ask.rowCount = t.rowCount();
    ask.at = [&](QPoint p) -> std::optional<QAccessibleInterface*> {
        QAccessibleInterface* child = childAtPoint(p);
        return child ? std::optional(child) : std::nullopt;
    };
    ask.rowOf = [](QAccessibleInterface* const& child) {
        const bool isCell = child->role() == QAccessible::Cell;
        QAccessibleTableCellInterface* cell = isCell ? child->tableCellInterface() : nullptr;
        return cell ? cell->rowIndex() : -1;
    };
    ask.height = [](QAccessibleInterface* const& child) { return child->rect().height(); };
    ask.showing = [&](int r) {
        for (int c = 0; c < t.columnCount(); ++c)
            if (QAccessibleInterface* cell = t.cellAt(r, c); cell && !cell->state().invisible) return true;
        return false;
    };
    return readerRows(ask);
}

}  // namespace TestSupport
