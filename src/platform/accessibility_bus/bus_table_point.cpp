#include "platform/accessibility_bus/bus_table_point.h"

#include <QAbstractItemView>
#include <QDBusObjectPath>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <limits>

#include "platform/accessibility_bus/accessibility_bus.h"
#include "platform/accessibility_bus/bus_row_selection.h"

namespace AccessibilityBus {

namespace {

QRect onScreen(const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); }

// The table's heading row where it shows one.
const QHeaderView* headingOf(const QAbstractItemView& view) {
    const auto* table = qobject_cast<const QTableView*>(&view);
    const QHeaderView* h = table ? table->horizontalHeader() : nullptr;
    return h && h->isVisible() ? h : nullptr;
}

// The table's headings and cells on the screen: its viewport, and the
// heading row above it where it shows one.
QRect contentOf(const QAbstractItemView& view) {
    QRect content = onScreen(*view.viewport());
    if (const QHeaderView* h = headingOf(view)) content |= onScreen(*h);
    return content;
}

// The heading of a column of a table that shows its heading row: a child
// of that row, which the table lays out first, a corner before its
// headings (the framework's table, and the kit's list as it does), so that
// a list of no rows names it as one of many does (a cell's own heading
// needs a cell).
QAccessibleInterface* headingOfColumn(QAccessibleInterface& table, int column) { return table.child(column + 1); }

// What is drawn at a point of the headings and cells: the cell the view
// draws there (its grid line too), the heading; nothing below the last row
// or past the last column.
QAccessibleInterface* drawnAt(QAccessibleInterface& table, const QAbstractItemView& view, QPoint at) {
    const QWidget& port = *view.viewport();
    if (const QPoint inPort = port.mapFromGlobal(at); port.rect().contains(inPort)) {
        const QModelIndex i = view.indexAt(inPort);
        return i.isValid() ? table.tableInterface()->cellAt(i.row(), cellColumn(view, i.column())) : nullptr;
    }
    if (const QHeaderView* h = headingOf(view))
        if (const QPoint inHeading = h->mapFromGlobal(at); h->rect().contains(inHeading))
            if (const int c = cellColumn(view, h->logicalIndexAt(inHeading)); c >= 0) return headingOfColumn(table, c);
    return nullptr;
}

// What a point on the frame below the rows stands for: the row the view
// shows next below its bottom row, in the column above the point; where no
// row follows (or the table names none there), a scroll bar where one
// shows, the vertical first.
QAccessibleInterface* belowTheRows(QAccessibleInterface& table, const QAbstractItemView& view, int x) {
    const auto [first, last] = rowsInView(view);
    const int rows = view.model()->rowCount(view.rootIndex());
    if (first >= 0 && last + 1 < rows) {
        int column = 0;
        if (const auto* t = qobject_cast<const QTableView*>(&view))
            column = std::max(0, cellColumn(view, t->columnAt(view.viewport()->mapFromGlobal(QPoint(x, 0)).x())));
        if (QAccessibleInterface* next = table.tableInterface()->cellAt(last + 1, column)) return next;
    }
    for (QScrollBar* bar : {view.verticalScrollBar(), view.horizontalScrollBar()})
        if (bar && bar->isVisible()) return QAccessible::queryAccessibleInterface(bar);
    return nullptr;
}

// The view's own empty part, where it draws no cell or heading: its
// viewport, a child of the view that is none of the table's cells, and
// holds nothing a reader would say.
QAccessibleInterface* emptyPart(const QAbstractItemView& view) {
    return QAccessible::queryAccessibleInterface(view.viewport());
}

// What is at a point within the table's rectangle.
QAccessibleInterface* drawnOrScrollAt(QAccessibleInterface& table, const QAbstractItemView& view, QPoint at) {
    const QRect content = contentOf(view);
    if (content.isEmpty()) return nullptr;
    const QRect inner(view.mapToGlobal(view.contentsRect().topLeft()), view.contentsRect().size());
    if (!inner.contains(at)) {  // the frame
        if (at.y() > inner.bottom())
            return belowTheRows(table, view, std::clamp(at.x(), content.left(), content.right()));
        at = QPoint(std::clamp(at.x(), inner.left(), inner.right()), std::clamp(at.y(), inner.top(), inner.bottom()));
    }
    for (QScrollBar* bar : {view.verticalScrollBar(), view.horizontalScrollBar()})
        if (bar && bar->isVisible() && onScreen(*bar).contains(at)) return QAccessible::queryAccessibleInterface(bar);
    return content.contains(at) ? drawnAt(table, view, at) : nullptr;  // nothing between or beside the scroll bars
}

// What is at a point within the table's rectangle: where nothing is drawn,
// the view's empty part. A reader answered no object there (or the table
// itself) asks each child of the table in turn whether it holds the point:
// at every point of a long list's empty part (Orca's mouse review), a
// request for each of its rows.
QAccessibleInterface* atPoint(QAccessibleInterface& table, const QAbstractItemView& view, QPoint at) {
    if (QAccessibleInterface* drawn = drawnOrScrollAt(table, view, at)) return drawn;
    return emptyPart(view);
}

}  // namespace

QAccessibleInterface* shownHeading(QAccessibleInterface& table, int column) {
    const auto* view = qobject_cast<const QAbstractItemView*>(table.object());
    if (!view || !view->model() || !headingOf(*view) || column < 0 || column >= cellColumns(*view))
        return nullptr;
    return headingOfColumn(table, column);
}

std::optional<QDBusMessage> tablePointAnswer(const Request& r) {
    if (r.kind != CallKind::Method || r.leaf != QLatin1String("Component") ||
        r.name != QLatin1String("GetAccessibleAtPoint") || !offersRowSelection(*r.object))
        return std::nullopt;
    QAccessibleInterface& object = *r.object;
    const QList<QVariant>& args = r.arguments;  // (x, y, coordinate type): the signatures were checked first
    // A point the client gives may lie anywhere a 32-bit number reaches:
    // taken to the screen in 64 bits, and one the screen's numbers cannot
    // hold is no point on the table.
    QPoint offset;
    if (args[2].toUInt() == kWindowCoordinates)
        if (QAccessibleInterface* window = windowOf(&object)) offset = window->rect().topLeft();
    const qint64 x = qint64(args[0].toInt()) + offset.x(), y = qint64(args[1].toInt()) + offset.y();
    constexpr qint64 kLow = std::numeric_limits<int>::min(), kHigh = std::numeric_limits<int>::max();
    if (x < kLow || x > kHigh || y < kLow || y > kHigh) return std::nullopt;
    const QPoint at{int(x), int(y)};
    const auto* view = qobject_cast<const QAbstractItemView*>(object.object());
    if (!view || !view->model() || !object.rect().contains(at)) return std::nullopt;
    QAccessibleInterface* child = atPoint(object, *view, at);
    return r.call.createReply(QVariant::fromValue(Reference{r.service, QDBusObjectPath(pathOf(child))}));
}

}  // namespace AccessibilityBus
