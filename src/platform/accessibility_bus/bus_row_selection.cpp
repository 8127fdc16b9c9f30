#include "platform/accessibility_bus/bus_row_selection.h"

#include <QAbstractItemView>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListView>
#include <QTableView>
#include <QVariantMap>
#include <algorithm>
#include <limits>
#include <vector>

#include "platform/accessibility_bus/accessibility_bus.h"
#include "platform/accessibility_bus/atspi_names.h"

namespace AccessibilityBus {

namespace {

// The view of a table whose rows a person selects; nullptr for any other
// object. A tree's table counts its rows as they show, not as its
// selection holds them, and is left to the bridge.
QAbstractItemView* selectingView(QAccessibleInterface& object) {
    if (!object.isValid() || !object.tableInterface() || object.role() == QAccessible::Tree) return nullptr;
    auto* view = qobject_cast<QAbstractItemView*>(object.object());
    if (!view || !view->model() || !view->selectionModel() || view->selectionMode() == QAbstractItemView::NoSelection)
        return nullptr;
    return view;
}

// A table's heading row, whose sections a person hides and moves;
// nullptr for a list's view.
const QHeaderView* columnHeading(const QAbstractItemView& view) {
    const auto* table = qobject_cast<const QTableView*>(&view);
    return table ? table->horizontalHeader() : nullptr;
}

// Whether the heading shows the model's columns as they are: none hidden,
// none moved.
bool asInTheModel(const QHeaderView* h) { return !h || (h->hiddenSectionCount() == 0 && !h->sectionsMoved()); }

// The view's selected cells in the rows and columns it shows (those under
// its root, as the table shows them), as blocks from the top, each block's
// cells row by row. A reader takes every selected child in turn as the list takes the
// keys (Orca's focus and selection changes), so a Selection of every
// selected cell of a long list held it for minutes; a sighted person sees
// those in view selected.
class Blocks {
public:
    explicit Blocks(const QAbstractItemView& view) {
        const auto [first, last] = rowsInView(view);
        if (first < 0) return;
        const QModelIndex root = view.rootIndex();
        for (const QItemSelectionRange& range : view.selectionModel()->selection()) {
            if (!range.isValid() || range.parent() != root) continue;
            const int top = std::max(range.top(), first), bottom = std::min(range.bottom(), last);
            if (top > bottom) continue;
            // The block's columns as the table shows them: a stretch of
            // the model's columns may show as several (one hidden between,
            // or moved apart), or as none.
            std::vector<int> columns;
            for (int c = range.left(); c <= range.right(); ++c)
                if (const int shown = cellColumn(view, c); shown >= 0) columns.push_back(shown);
            std::sort(columns.begin(), columns.end());
            for (std::size_t i = 0; i < columns.size();) {
                std::size_t end = i + 1;
                while (end < columns.size() && columns[end] == columns[end - 1] + 1) ++end;
                blocks_.push_back(Block{top, bottom, columns[i], columns[end - 1]});
                i = end;
            }
        }
        std::sort(blocks_.begin(), blocks_.end(),
                  [](const Block& a, const Block& b) { return a.top != b.top ? a.top < b.top : a.left < b.left; });
    }

    // The count of the cells (the selection's blocks do not overlap: the
    // selection model splits what a new block covers out of the old ones).
    qint64 count() const {
        qint64 n = 0;
        for (const Block& b : blocks_) n += b.size();
        return n;
    }

    // The place in the order of the cell at the row and column; nothing
    // where it is none of them.
    std::optional<qint64> placeOf(int row, int column) const {
        qint64 before = 0;
        for (const Block& b : blocks_) {
            if (row >= b.top && row <= b.bottom && column >= b.left && column <= b.right)
                return before + qint64(row - b.top) * b.width() + (column - b.left);
            before += b.size();
        }
        return std::nullopt;
    }

    // The row and column of the cell at `at` in the order; nothing past the last.
    std::optional<std::pair<int, int>> cell(qint64 at) const {
        if (at < 0) return std::nullopt;
        for (const Block& b : blocks_) {
            if (at < b.size()) return std::pair{b.top + int(at / b.width()), b.left + int(at % b.width())};
            at -= b.size();
        }
        return std::nullopt;
    }

private:
    struct Block {
        int top, bottom, left, right;
        int width() const { return right - left + 1; }
        qint64 size() const { return qint64(bottom - top + 1) * width(); }
    };
    std::vector<Block> blocks_;
};

QDBusMessage referenceReply(const QDBusMessage& call, const QString& service, QAccessibleInterface* item) {
    return call.createReply(QVariant::fromValue(Reference{service, QDBusObjectPath(pathOf(item))}));
}

// A list view lays its rows out in order along its flow (down, or across),
// wrapping into more columns (or lines) where it wraps, so the rows in view
// are one stretch of them (several columns of the file dialogs' List View),
// found by halves over the rows' places: those that end before the view's
// start along the way the list scrolls its rows, and those that begin past
// its end.
std::pair<int, int> listRowsInView(const QListView& list) {
    const QAbstractItemModel& model = *list.model();
    const int rows = model.rowCount(list.rootIndex());
    const QRect area = list.viewport()->rect();
    const bool across = (list.flow() == QListView::TopToBottom) == list.isWrapping();
    const auto placeOf = [&](int row) { return list.visualRect(model.index(row, list.modelColumn(), list.rootIndex())); };
    const auto before = [&](int row) {
        const QRect r = placeOf(row);
        return across ? r.right() < area.left() : r.bottom() < area.top();
    };
    const auto past = [&](int row) {
        const QRect r = placeOf(row);
        return across ? r.left() > area.right() : r.top() > area.bottom();
    };
    int low = 0, high = rows;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (before(middle)) low = middle + 1;
        else high = middle;
    }
    const int first = low;
    if (first >= rows || past(first)) return {-1, -1};
    high = rows;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (past(middle)) high = middle;
        else low = middle + 1;
    }
    return {first, low - 1};
}

}  // namespace

int cellColumn(const QAbstractItemView& view, int modelColumn) {
    if (const auto* list = qobject_cast<const QListView*>(&view)) return modelColumn == list->modelColumn() ? 0 : -1;
    const QHeaderView* h = columnHeading(view);
    if (asInTheModel(h) || modelColumn < 0 || modelColumn >= h->count()) return modelColumn;
    if (h->isSectionHidden(modelColumn)) return -1;
    int column = 0;
    for (int place = h->visualIndex(modelColumn); place-- > 0;)
        if (!h->isSectionHidden(h->logicalIndex(place))) ++column;
    return column;
}

int modelColumnOf(const QAbstractItemView& view, int cellColumn) {
    if (const auto* list = qobject_cast<const QListView*>(&view)) return cellColumn == 0 ? list->modelColumn() : -1;
    const QHeaderView* h = columnHeading(view);
    if (cellColumn < 0) return -1;
    if (asInTheModel(h)) return view.model() && cellColumn < view.model()->columnCount(view.rootIndex()) ? cellColumn : -1;
    for (int place = 0; place < h->count(); ++place) {
        const int logical = h->logicalIndex(place);
        if (!h->isSectionHidden(logical) && cellColumn-- == 0) return logical;
    }
    return -1;
}

int cellColumns(const QAbstractItemView& view) {
    if (!view.model()) return 0;
    if (qobject_cast<const QListView*>(&view)) return 1;
    const int columns = view.model()->columnCount(view.rootIndex());
    const QHeaderView* h = columnHeading(view);
    return asInTheModel(h) ? columns : std::min(columns, h->count() - h->hiddenSectionCount());
}

std::pair<int, int> rowsInView(const QAbstractItemView& view) {
    if (const auto* list = qobject_cast<const QListView*>(&view)) return listRowsInView(*list);
    const QRect area = view.viewport()->rect();
    const QModelIndex first = view.indexAt(area.topLeft());
    if (!first.isValid()) return {-1, -1};
    const QModelIndex last = view.indexAt(area.bottomRight());
    const QModelIndex lastLeft = view.indexAt(area.bottomLeft());
    const int end = last.isValid() ? last.row() : lastLeft.isValid() ? lastLeft.row()
                                                                     : view.model()->rowCount(view.rootIndex()) - 1;
    return {first.row(), std::max(first.row(), end)};
}

bool offersRowSelection(QAccessibleInterface& object) { return selectingView(object) != nullptr; }

std::optional<QDBusMessage> rowSelectionAnswer(const Request& r) {
    const bool listing = r.kind == CallKind::Method && r.interface == QLatin1String("org.a11y.atspi.Accessible") &&
                         r.name == QLatin1String("GetInterfaces");
    const bool property = r.kind != CallKind::Method && r.interface == QLatin1String(kSelectionInterface);
    if (!listing && !property && !(r.kind == CallKind::Method && r.interface == QLatin1String(kSelectionInterface)))
        return std::nullopt;
    QAccessibleInterface& object = *r.object;
    const QDBusMessage& call = r.call;
    const QString& member = r.name;
    const QList<QVariant>& args = r.arguments;
    QAbstractItemView* view = selectingView(object);
    if (!view) return std::nullopt;
    if (listing) return call.createReply(interfacesOf(object));

    const Blocks blocks(*view);
    // The bus carries the count as a 32-bit number.
    const int count = int(std::min<qint64>(blocks.count(), std::numeric_limits<int>::max()));
    if (property) {
        if (r.kind == CallKind::Get && member == QLatin1String("NSelectedChildren"))
            return call.createReply(QVariant::fromValue(QDBusVariant(count)));
        if (r.kind == CallKind::GetAll)
            return call.createReply(QVariantMap{{QStringLiteral("NSelectedChildren"), count}});
        return std::nullopt;
    }
    const int index = args.isEmpty() ? -1 : args[0].toInt();
    if (member == QLatin1String("GetSelectedChild")) {
        // The current cell, where it is among them, comes first: a reader
        // takes the first as the one the list's focus is on.
        // A list's current item is its row's one cell, whichever column of the row it is.
        const QModelIndex current = view->currentIndex();
        const bool list = qobject_cast<const QListView*>(view) != nullptr;
        const std::optional<qint64> first =
            current.isValid() && current.parent() == view->rootIndex()
                ? blocks.placeOf(current.row(), list ? 0 : cellColumn(*view, current.column()))
                : std::nullopt;
        qint64 at = index;
        if (first && index >= 0) at = index == 0 ? *first : index - 1 < *first ? index - 1 : index;
        const std::optional<std::pair<int, int>> cell = blocks.cell(at);
        return referenceReply(call, r.service, cell ? object.tableInterface()->cellAt(cell->first, cell->second) : nullptr);
    }
    if (member == QLatin1String("IsChildSelected")) {
        QAccessibleInterface* child = index >= 0 && index < object.childCount() ? object.child(index) : nullptr;
        QAccessibleTableCellInterface* cell = child ? child->tableCellInterface() : nullptr;
        return call.createReply(cell != nullptr && cell->isSelected());
    }
    // Selecting and deselecting: the person selects by a click or the keys.
    for (const char* change : {"SelectChild", "DeselectSelectedChild", "DeselectChild", "SelectAll", "ClearSelection"})
        if (member == QLatin1String(change)) return call.createReply(false);
    return std::nullopt;
}

}  // namespace AccessibilityBus
