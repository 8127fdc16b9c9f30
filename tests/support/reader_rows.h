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
// `at` is the table's answer to GetAccessibleAtPoint on the screen.
#pragma once
#include <QAccessible>
#include <QRect>
#include <algorithm>
#include <functional>
#include <vector>

namespace TestSupport {

struct ReaderRows {
    std::vector<int> rows;  // read, from the top
    int walks = 0;          // points that named no child
};

inline ReaderRows readerRows(QAccessibleInterface& table, const std::function<QAccessibleInterface*(QPoint)>& at) {
    ReaderRows out;
    const QRect box = table.rect();
    const int nRows = table.tableInterface()->rowCount();
    const auto rowOf = [](QAccessibleInterface* child) {
        const bool isCell = child && child->role() == QAccessible::Cell;
        QAccessibleTableCellInterface* cell = isCell ? child->tableCellInterface() : nullptr;
        return cell ? cell->rowIndex() : -1;  // a heading, a scroll bar: no row
    };
    const auto ask = [&](QPoint p) {
        QAccessibleInterface* child = at(p);
        if (!child) ++out.walks;
        return child;
    };
    QAccessibleInterface* first = ask(QPoint(box.x(), box.y() + 1));
    const int startIndex = std::max(0, rowOf(first));
    int nextIndex = startIndex;
    if (first) nextIndex = std::max(startIndex, rowOf(ask(QPoint(box.x(), box.y() + first->rect().height() + 1))));
    const int last = rowOf(ask(QPoint(box.x(), box.y() + box.height() - 1)));
    const int endIndex = last == -1 ? nRows : last;
    std::vector<int> rows;
    for (int r = nextIndex; r < endIndex; ++r) rows.push_back(r);
    if (std::find(rows.begin(), rows.end(), startIndex) == rows.end()) rows.insert(rows.begin(), startIndex);
    for (int r : rows) {
        bool showing = false;
        for (int c = 0; c < table.tableInterface()->columnCount(); ++c)
            if (QAccessibleInterface* cell = table.tableInterface()->cellAt(r, c)) showing |= !cell->state().invisible;
        if (showing) out.rows.push_back(r);
    }
    return out;
}

}  // namespace TestSupport
