#include "app/widgets/list_box.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <limits>
#include <utility>

#include "app/widgets/canvas.h"
#include "app/widgets/focus_reasons.h"
#include "app/widgets/text_field.h"
#include "platform/key_codes.h"

// A cell. A tick cell has no text of its own: a screen reader hears it
// named by its row's texts and its column's heading.
class ListBoxCell : public QTableWidgetItem {
public:
    QVariant data(int role) const override {
        if (role == Qt::AccessibleTextRole && (flags() & Qt::ItemIsUserCheckable))
            if (const auto* list = qobject_cast<const ListBox*>(tableWidget())) return list->tickName(row(), column());
        return QTableWidgetItem::data(role);
    }
    QTableWidgetItem* clone() const override { return new ListBoxCell(*this); }
};

// Paints owner backgrounds and reports the cell editor's life to the list.
class ListBoxDelegate : public QStyledItemDelegate {
public:
    explicit ListBoxDelegate(ListBox* list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (list_->CellBackgroundPaint) {
            painter->save();
            painter->translate(option.rect.topLeft());
            painter->setClipRect(QRect(QPoint(0, 0), option.rect.size()));
            const bool own = list_->CellBackgroundPaint(*painter, index.row(), index.column());
            painter->restore();
            if (own) {
                // The owner's background stays: no fill and no selection highlight.
                QStyleOptionViewItem plain = option;
                initStyleOption(&plain, index);
                plain.backgroundBrush = Qt::NoBrush;
                plain.state &= ~QStyle::State_Selected;
                const QWidget* w = option.widget;
                (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &plain, painter, w);
                return;
            }
        }
        QStyledItemDelegate::paint(painter, option, index);
    }

    // The kit's text field, so that a cell edits as every box does (its
    // paste, its undo history).
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        auto* edit = new TextField(parent);
        edit->setFrame(edit->style()->styleHint(QStyle::SH_ItemView_DrawDelegateFrame, nullptr, edit));
        list_->editorOpened(edit, index.row(), index.column());
        return edit;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        list_->writeEditor(*static_cast<TextField*>(editor), index.data(Qt::EditRole).toString());
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        list_->editorClosed();
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    // The list toggles its tick cells itself (after CellClick); Qt's own
    // toggling of a checkable cell stays off.
    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex&) override {
        return false;
    }

protected:
    // The keys that Qt's own handling takes from the editor reach the list
    // first: it would commit a Return later (after the list closed the
    // editor) and keep the typed text on Escape. The editor's other keys go
    // to CellKeyDown through its KeyDown. The focus that goes to a menu (the
    // menu bar's, by the mouse or Alt), a popup or another window comes back
    // to the editor: it stays open, as a box keeps its caret, so that the
    // Edit commands act in it.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object == list_->editor_ && event->type() == QEvent::KeyPress &&
            list_->editorKey(*static_cast<QKeyEvent*>(event)))
            return true;
        if (object == list_->editor_ && event->type() == QEvent::FocusOut) {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
            if (FocusReasons::awayAndBack(r)) return false;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    ListBox* list_;
};

ListBox::ListBox(int columns, QWidget* parent) : QTableWidget(0, columns, parent) {
    setItemDelegate(new ListBoxDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Tab and Shift+Tab leave the list for the window's next and previous
    // control (Qt's tables keep them to step through the cells); the arrows
    // move within it.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setSectionsClickable(false);
    setSortingEnabled(false);
    setDragEnabled(false);
    setDefaultRowHeight(15);
    setWordWrap(false);
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
        if (!quietSelection_) emit Change();
    });
    // Every change of the rows or of an editable cell's text counts, by
    // whatever road it comes.
    QAbstractItemModel* m = model();
    connect(m, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                // Rows being rewritten are compared whole once they are read.
                if (writingCell_ || shownBefore_) return;
                // A text written names its role; a cell's flags or a new item name none.
                if (!roles.contains(Qt::DisplayRole) && !roles.contains(Qt::EditRole)) return;
                for (int r = from.row(); r <= to.row(); ++r)
                    for (int c = from.column(); c <= to.column(); ++c)
                        if (cellType(r, c) == TypeEditable) return changedOtherwise();
            });
    // The rows as they stood before the first change of them: rows written
    // again as they were (a list refreshed by a timer) are no change.
    const auto rows = [this] {
        if (!shownBefore_) shownBefore_ = shownCells();
    };
    connect(m, &QAbstractItemModel::rowsAboutToBeInserted, this, rows);
    connect(m, &QAbstractItemModel::rowsAboutToBeRemoved, this, rows);
    connect(m, &QAbstractItemModel::rowsAboutToBeMoved, this, rows);
    connect(m, &QAbstractItemModel::columnsAboutToBeInserted, this, rows);
    connect(m, &QAbstractItemModel::columnsAboutToBeRemoved, this, rows);
    connect(m, &QAbstractItemModel::modelAboutToBeReset, this, rows);
    connect(m, &QAbstractItemModel::layoutAboutToBeChanged, this, rows);
}

// An editor still open goes while the list is whole: its last events pass
// the delegate, which reads the list.
ListBox::~ListBox() {
    // The table clears its model after this list is gone: nothing more is counted.
    model()->disconnect(this);
    if (!editor_) return;
    TextField* editor = editor_;
    editor_ = nullptr;
    editor->removeEventFilter(itemDelegate());
    delete editor;
}

void ListBox::setHeading(int column, const QString& text) {
    auto* h = horizontalHeaderItem(column);
    if (!h) setHorizontalHeaderItem(column, h = new QTableWidgetItem);
    h->setText(text);
}

void ListBox::setHasHeading(bool on) { horizontalHeader()->setVisible(on); }
void ListBox::setColumnWidthPx(int column, int width) { setColumnWidth(column, width); }
void ListBox::setLastColumnMinimumWidth(int width) {
    // The header keeps the last column's size when it starts to stretch as
    // the least it stretches to.
    QHeaderView* h = horizontalHeader();
    h->setStretchLastSection(false);
    h->resizeSection(columnCount() - 1, width);
    h->setStretchLastSection(true);
}

int ListBox::numberWidth(int largest) const {
    const QFontMetrics metrics(font());
    QChar widest = u'0';
    for (char16_t d = u'1'; d <= u'9'; ++d)
        if (metrics.horizontalAdvance(QChar(d)) > metrics.horizontalAdvance(widest)) widest = QChar(d);
    const int digits = static_cast<int>(QString::number(std::max(largest, 1)).size());
    // The item's text keeps this margin on either side (else it is cut with "…").
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return metrics.horizontalAdvance(QString(digits, widest)) + 2 * margin + (showGrid() ? 1 : 0);
}

void ListBox::setDefaultRowHeight(int pixels) {
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(pixels);
}

void ListBox::setColumnAlignment(int column, Qt::Alignment alignment) {
    columnAlignments_[column] = alignment;
    for (int r = 0; r < rowCount(); ++r) itemAt(r, column)->setTextAlignment(alignment | Qt::AlignVCenter);
}

void ListBox::setColumnType(int column, CellType type) {
    columnTypes_[column] = type;
    for (int r = 0; r < rowCount(); ++r) setCellType(r, column, cellTypes_.count({r, column}) ? cellTypes_[{r, column}] : TypeDefault);
}

QTableWidgetItem* ListBox::itemAt(int row, int column) {
    QTableWidgetItem* it = item(row, column);
    if (!it) {
        it = new ListBoxCell;
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (auto a = columnAlignments_.find(column); a != columnAlignments_.end())
            it->setTextAlignment(a->second | Qt::AlignVCenter);
        setItem(row, column, it);
    }
    return it;
}

void ListBox::AddRow(const QStringList& cells) { InsertRow(rowCount(), cells); }

void ListBox::InsertRow(int row, const QStringList& cells) {
    insertRow(row);
    // Cell types and the stored per-cell types below this row move down
    // (none when the row is appended: the map is ordered by row).
    if (!cellTypes_.empty() && cellTypes_.rbegin()->first.first >= row) {
        std::map<std::pair<int, int>, CellType> moved;
        for (const auto& [rc, t] : cellTypes_) moved[{rc.first >= row ? rc.first + 1 : rc.first, rc.second}] = t;
        cellTypes_ = std::move(moved);
    }
    for (int c = 0; c < columnCount(); ++c) {
        QTableWidgetItem* it = itemAt(row, c);
        it->setText(c < cells.size() ? cells.at(c) : QString());
        setCellType(row, c, TypeDefault);
    }
}

void ListBox::RemoveRow(int row) { RemoveRows({row}); }

// Qt's own row removal moves every later item in its store and leaves the
// items' remembered places stale, so that each later write to such a cell
// searches the whole store: a removal near the top of a long list, then
// the renumbering of the rows below, took seconds. Here the kept items move
// up in one pass (taken and put back, which gives each its place afresh)
// and only the emptied rows at the end are removed.
void ListBox::RemoveRows(std::vector<int> rows) {
    const int n = rowCount(), columns = columnCount();
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(), [n](int r) { return r < 0 || r >= n; }), rows.end());
    if (rows.empty()) return;
    const int first = rows.front();
    const auto removedBefore = [&rows](int r) {
        return static_cast<int>(std::lower_bound(rows.begin(), rows.end(), r) - rows.begin());
    };
    const auto removed = [&rows](int r) { return std::binary_search(rows.begin(), rows.end(), r); };
    if (isEditing() && editRow_ >= first) {
        if (removed(editRow_)) CancelEditCell();
        else EndEditCell();
    }
    const int current = currentRow();
    const std::vector<int> selected = selectedRows();
    bool selectionLost = false;
    std::vector<int> keptSelected;
    for (int r : selected) {
        if (removed(r)) selectionLost = true;
        else keptSelected.push_back(r - removedBefore(r));
    }
    // The list stays scrolled where it was, also when the current row goes.
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    quietSelection_ = true;
    clearSelection();
    {
        // Each item taken and put back would raise a cell change; the
        // rows' removal below redraws the list once instead.
        const QSignalBlocker quiet(model());
        std::size_t next = 0;  // the next removed row in `rows`
        for (int from = first, to = first; from < n; ++from) {
            const bool gone = next < rows.size() && rows[next] == from;
            for (int c = 0; c < columns; ++c) {
                QTableWidgetItem* it = takeItem(from, c);
                if (gone) delete it;
                else if (it) setItem(to, c, it);
            }
            if (gone) ++next;
            else ++to;
        }
    }
    setRowCount(n - static_cast<int>(rows.size()));
    std::map<std::pair<int, int>, CellType> moved;
    for (const auto& [rc, t] : cellTypes_)
        if (!removed(rc.first)) moved.emplace_hint(moved.end(), std::pair{rc.first - removedBefore(rc.first), rc.second}, t);
    cellTypes_ = std::move(moved);
    QItemSelection kept;
    for (std::size_t k = 0; k < keptSelected.size();) {
        std::size_t end = k + 1;
        while (end < keptSelected.size() && keptSelected[end] == keptSelected[end - 1] + 1) ++end;
        kept.select(model()->index(keptSelected[k], 0), model()->index(keptSelected[end - 1], columns - 1));
        k = end;
    }
    selectionModel()->select(kept, QItemSelectionModel::ClearAndSelect);
    quietSelection_ = false;
    // The current row stays with its row, or goes to the next row kept.
    if (current >= 0 && rowCount() > 0) setCurrentRow(std::min(current - removedBefore(current), rowCount() - 1));
    setAutoScroll(scrolls);
    viewport()->update();
    if (selectionLost) emit Change();
}

void ListBox::KeepRows(int count) {
    if (count < 0 || count >= rowCount()) return;
    if (isEditing() && editRow_ >= count) CancelEditCell();
    setRowCount(count);
    cellTypes_.erase(cellTypes_.lower_bound({count, std::numeric_limits<int>::min()}), cellTypes_.end());
}

void ListBox::DeleteAllRows() {
    setRowCount(0);
    cellTypes_.clear();
}

QString ListBox::Cell(int row, int column) const {
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

QVariant ListBox::historyState() const {
    const_cast<ListBox*>(this)->settleRows();
    return QVariant::fromValue(changes_);
}

void ListBox::changedOtherwise() {
    ++changes_;
    if (journalling_) journalLost_ = true;
}

ListBox::Shown ListBox::shownCells() const {
    Shown s{columnCount(), {}};
    s.cells.reserve(qsizetype(rowCount()) * columnCount());
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) s.cells.append(Cell(r, c));
    return s;
}

void ListBox::settleRows() {
    if (!shownBefore_) return;
    const bool same = shownBefore_->columns == columnCount() &&
                      shownBefore_->cells.size() == qsizetype(rowCount()) * columnCount() && *shownBefore_ == shownCells();
    shownBefore_.reset();
    if (!same) changedOtherwise();
}

void ListBox::writeCell(int row, int column, const QString& text) {
    QTableWidgetItem* it = itemAt(row, column);
    const QString before = it->text();
    if (before == text) return;
    writingCell_ = true;
    it->setText(text);
    writingCell_ = false;
    // A cell written among rows being rewritten counts as such a write does
    // alone: the rows are as they stood when they read so with it.
    if (shownBefore_ && shownBefore_->columns == columnCount() &&
        qsizetype(row) * columnCount() + column < shownBefore_->cells.size())
        shownBefore_->cells[qsizetype(row) * columnCount() + column] = text;
    if (cellType(row, column) != TypeEditable) return;
    ++changes_;
    if (journalling_) journal_ << QVariant(QVariantList{row, column, QVariant::fromValue(TextEdits::between(before, text))});
}

void ListBox::startHistoryJournal() {
    journalling_ = true;
    journalLost_ = false;
    journal_.clear();
}

QVariant ListBox::takeHistoryJournal() {
    settleRows();
    journalling_ = false;
    const QVariant taken = journalLost_ ? QVariant() : QVariant(journal_);
    journal_.clear();
    return taken;
}

// Each cell's edits taken back (undoing) or made again, from its text now.
std::map<std::pair<int, int>, QString> ListBox::journalTargets(const QVariant& journal, bool undoing) const {
    std::map<std::pair<int, int>, QString> targets;
    const QVariantList entries = journal.toList();
    for (qsizetype k = 0; k < entries.size(); ++k) {
        const QVariantList e = entries[undoing ? entries.size() - 1 - k : k].toList();
        if (e.size() != 3 || e[2].metaType() != QMetaType::fromType<TextEdits>()) continue;
        const std::pair<int, int> cell{e[0].toInt(), e[1].toInt()};
        auto at = targets.find(cell);
        if (at == targets.end()) at = targets.emplace(cell, Cell(cell.first, cell.second)).first;
        if (const std::optional<QString> put = e[2].value<TextEdits>().apply(at->second, undoing)) at->second = *put;
    }
    return targets;
}

bool ListBox::historyJournalChanges(const QVariant& journal, bool undoing) const {
    for (const auto& [cell, text] : journalTargets(journal, undoing))
        if (cell.first < rowCount() && cell.second < columnCount() && Cell(cell.first, cell.second) != text) return true;
    return false;
}

bool ListBox::putHistoryJournal(const QVariant& journal, bool undoing) {
    bool changed = false;
    for (const auto& [cell, text] : journalTargets(journal, undoing)) {
        const auto [r, c] = cell;
        if (r >= rowCount() || c >= columnCount() || Cell(r, c) == text) continue;
        writeCell(r, c, text);
        if (editor_ && r == editRow_ && c == editColumn_) writeEditor(*editor_, text);
        changed = true;
    }
    return changed;
}

void ListBox::setCell(int row, int column, const QString& text) {
    if (row < 0 || row >= rowCount()) return;
    writeCell(row, column, text);
    if (editor_ && row == editRow_ && column == editColumn_) writeEditor(*editor_, text);
}

void ListBox::writeEditor(TextField& editor, const QString& text) {
    if (editor.text() == text) return;
    const bool was = writingEditor_;
    writingEditor_ = true;
    editor.setText(text);
    writingEditor_ = was;
}

ListBox::CellType ListBox::cellType(int row, int column) const {
    if (auto c = cellTypes_.find({row, column}); c != cellTypes_.end() && c->second != TypeDefault) return c->second;
    if (auto c = columnTypes_.find(column); c != columnTypes_.end()) return c->second;
    return TypeNormal;
}

void ListBox::setCellType(int row, int column, CellType type) {
    if (row < 0 || row >= rowCount()) return;
    if (type == TypeDefault) cellTypes_.erase({row, column});
    else cellTypes_[{row, column}] = type;
    QTableWidgetItem* it = itemAt(row, column);
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const CellType t = cellType(row, column);
    if (t == TypeEditable) f |= Qt::ItemIsEditable;
    // The check box is drawn from the check state; the list toggles it
    // itself (after CellClick), so Qt's own toggling stays off (the
    // delegate's), but the cell is checkable to a screen reader.
    if (t == TypeCheckbox) {
        f |= Qt::ItemIsUserCheckable;
        if (it->data(Qt::CheckStateRole).isNull()) it->setCheckState(Qt::Unchecked);
    } else {
        it->setData(Qt::CheckStateRole, QVariant());
    }
    it->setFlags(f);
}

bool ListBox::CellCheck(int row, int column) const {
    const QTableWidgetItem* it = item(row, column);
    return it && it->checkState() == Qt::Checked;
}

void ListBox::setCellCheck(int row, int column, bool on) {
    if (row < 0 || row >= rowCount()) return;
    QTableWidgetItem* it = itemAt(row, column);
    const bool was = it->checkState() == Qt::Checked;
    it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    if (was != on) tellCheck(row, column);
}

// Qt's list tells no change of one cell; only a screen reader asks (a long
// list filled with ticks builds no cell interfaces).
void ListBox::tellCheck(int row, int column) {
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
    QAccessibleInterface* cell = table ? table->cellAt(row, column) : nullptr;
    if (!cell) return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent told(cell, changed);
    QAccessible::updateAccessibility(&told);
}

QString ListBox::tickName(int row, int column) const {
    QStringList parts;
    for (int c = 0; c < columnCount(); ++c)
        if (cellType(row, c) != TypeCheckbox)
            if (const QString t = Cell(row, c).simplified(); !t.isEmpty()) parts << t;
    if (parts.isEmpty()) parts << QStringLiteral("Row %1").arg(row + 1);
    if (const QTableWidgetItem* h = horizontalHeaderItem(column); h && !h->text().isEmpty()) parts << h->text().simplified();
    return parts.join(QLatin1Char(' '));
}

void ListBox::setCellTextColor(int row, int column, const QColor& colour) { itemAt(row, column)->setForeground(colour); }
void ListBox::setCellBackgroundColor(int row, int column, const QColor& colour) { itemAt(row, column)->setBackground(colour); }

void ListBox::setCellBold(int row, int column, bool bold) {
    QTableWidgetItem* it = itemAt(row, column);
    QFont f = it->font();
    f.setBold(bold);
    it->setFont(f);
}

bool ListBox::Selected(int row) const {
    return row >= 0 && row < rowCount() && selectionModel()->isRowSelected(row, QModelIndex());
}

void ListBox::setSelected(int row, bool on) {
    if (row < 0 || row >= rowCount()) return;
    const QItemSelection s(model()->index(row, 0), model()->index(row, columnCount() - 1));
    selectionModel()->select(s, on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

void ListBox::selectRows(int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, rowCount() - 1);
    if (first > last) return;
    const QItemSelection s(model()->index(first, 0), model()->index(last, columnCount() - 1));
    selectionModel()->select(s, QItemSelectionModel::Select);
}

int ListBox::SelCount() const { return static_cast<int>(selectedRows().size()); }

std::vector<int> ListBox::selectedRows() const {
    const int n = rowCount(), last = columnCount() - 1;
    std::vector<char> on(static_cast<std::size_t>(std::max(n, 0)), 0);
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        // A range across every column selects its rows; one across some of
        // them selects a row only with the other ranges that hold it.
        const bool whole = range.left() <= 0 && range.right() >= last;
        for (int r = std::max(range.top(), 0); r <= std::min(range.bottom(), n - 1); ++r)
            if (!on[r] && (whole || Selected(r))) on[r] = 1;
    }
    std::vector<int> rows;
    for (int r = 0; r < n; ++r)
        if (on[r]) rows.push_back(r);
    return rows;
}

int ListBox::ListIndex() const {
    for (int r = 0; r < rowCount(); ++r)
        if (Selected(r)) return r;
    return -1;
}

void ListBox::setListIndex(int row) {
    clearSelection();
    if (row < 0 || row >= rowCount()) return;
    // The row becomes the current one too, so that the arrows go on from it.
    setCurrentIndex(model()->index(row, 0));
    setSelected(row, true);
}

namespace {

// The first cell of the selection that can be selected, in the order of its
// ranges, rows and columns: the one Qt's table names.
QModelIndex firstSelectable(const QItemSelection& selection) {
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid()) continue;
        for (int r = range.top(); r <= range.bottom(); ++r)
            for (int c = range.left(); c <= range.right(); ++c) {
                const QModelIndex at = range.model()->index(r, c, range.parent());
                const Qt::ItemFlags flags = at.flags();
                if ((flags & Qt::ItemIsSelectable) && (flags & Qt::ItemIsEnabled)) return at;
            }
    }
    return {};
}

}  // namespace

void ListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    if (QAccessible::isActive()) {
        // The child's number as the table's accessible children count it:
        // the heading row and the row headings before the cells.
        const auto told = [this](const QModelIndex& at, QAccessible::Event kind) {
            if (!at.isValid()) return;
            const int headingRow = horizontalHeader() ? 1 : 0, rowHeadings = verticalHeader() ? 1 : 0;
            QAccessibleEvent event(this, kind);
            event.setChild((at.row() + headingRow) * (model()->columnCount() + rowHeadings) + at.column() + rowHeadings);
            QAccessible::updateAccessibility(&event);
        };
        told(firstSelectable(selected), QAccessible::SelectionAdd);
        told(firstSelectable(deselected), QAccessible::SelectionRemove);
    }
    // The view's own repaint of what changed (the table's override adds only the telling).
    QAbstractItemView::selectionChanged(selected, deselected);
}

void ListBox::setCurrentRow(int row) {
    if (row < 0 || row >= rowCount()) return;
    const QItemSelection kept = selectionModel()->selection();
    quietSelection_ = true;
    // The view's own setter, since it also moves the start of a Shift+arrow
    // selection; it selects the row, so the selection is put back after it.
    setCurrentIndex(model()->index(row, std::max(currentColumn(), 0)));
    selectionModel()->select(kept, QItemSelectionModel::ClearAndSelect);
    quietSelection_ = false;
}

void ListBox::EditCell(int row, int column) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
    if (editor_ && editRow_ == row && editColumn_ == column) {  // already open: one editor only
        editor_->selectAll();
        return;
    }
    if (editor_) EndEditCell();
    if (cellType(row, column) != TypeEditable) setCellType(row, column, TypeEditable);
    QTableWidgetItem* it = itemAt(row, column);
    setCurrentItem(it, QItemSelectionModel::NoUpdate);
    editItem(it);
    if (editor_) editor_->selectAll();
}

void ListBox::EndEditCell() {
    if (!editor_) return;
    TextField* e = editor_;
    commitData(e);
    closeEditor(e, QAbstractItemDelegate::NoHint);
}

void ListBox::CancelEditCell() {
    if (!editor_) return;
    editCancelled_ = true;
    closeEditor(editor_, QAbstractItemDelegate::RevertModelCache);
}

void ListBox::editorOpened(TextField* editor, int row, int column) {
    editor_ = editor;
    editRow_ = row;
    editColumn_ = column;
    editOriginal_ = itemAt(row, column)->text();
    editCancelled_ = false;
    // The person's edits (keys, paste, cut, undo and redo) reach the cell;
    // the list's own writes into the editor raise nothing.
    connect(editor, &TextField::TextChange, this, [this, editor] {
        if (editor != editor_ || writingEditor_) return;
        const int r = editRow_, c = editColumn_;
        writeCell(r, c, editor->text());
        if (CellTextChange) CellTextChange(r, c);
    });
    editor->KeyDown = [this, editor](const QString& key) {
        if (editor != editor_) return true;  // a handler ended the editing: the rest is not typed
        if (CellKeyDown && CellKeyDown(editRow_, editColumn_, key)) return true;
        return editor != editor_;
    };
}

void ListBox::editorClosed() {
    if (!editor_) return;
    const int r = editRow_, c = editColumn_;
    TextField* editor = editor_;
    if (r < rowCount()) writeCell(r, c, editCancelled_ ? editOriginal_ : editor->text());
    editCancelled_ = false;
    editor_ = nullptr;
    editRow_ = editColumn_ = -1;
    // What the owner writes as the editing ends (a name trimmed, an emptied
    // name's default) completes the person's edit: part of its step, which
    // holds the whole edit from then on.
    if (r < rowCount()) WindowHistory::of(this).complete(editor, [&] {
        if (CellLostFocus) CellLostFocus(r, c);
    });
}

void ListBox::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);  // which may make the first row current
    keysCameTo_ = currentIndex();
}

QModelIndex ListBox::keysCameTo() const {
    return hasFocus() && keysCameTo_ == currentIndex() ? QModelIndex(keysCameTo_) : QModelIndex();
}

void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (current != keysCameTo_) keysCameTo_ = QPersistentModelIndex();  // once moved, not again until the keys come anew
    if (hasFocus()) QTableWidget::currentChanged(current, previous);
    else QAbstractItemView::currentChanged(current, previous);
}

bool ListBox::editorKey(QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab: break;
        default: return false;  // the editor's own keys
    }
    // Tab and Shift+Tab end the editing as a click elsewhere does and go on
    // to the window's next or previous control; no owner keeps them.
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) {
        const bool forward = event.key() == Qt::Key_Tab && !(event.modifiers() & Qt::ShiftModifier);
        EndEditCell();
        if (!hasFocus()) setFocus(Qt::OtherFocusReason);
        focusNextPrevChild(forward);
        return true;
    }
    const QString key = Keys::text(event);
    if (CellKeyDown && !key.isEmpty()) {
        bool handled = false;
        const auto handle = [&] { handled = CellKeyDown(editRow_, editColumn_, key); };
        // What the owner does as Return or Enter ends the edit (the name's
        // ending, the row shown afresh) completes the person's edit.
        if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) WindowHistory::of(this).complete(editor_, handle);
        else handle();
        if (handled) return true;
    }
    if (!editor_) return true;  // the handler ended the editing
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: EndEditCell(); return true;
        case Qt::Key_Escape: CancelEditCell(); return true;
        default: return false;
    }
}

int ListBox::RowFromXY(int x, int y) const {
    const QPoint v = viewport()->mapFrom(this, QPoint(x, y));
    return v.y() < 0 ? -1 : rowAt(v.y());
}

int ListBox::ColumnFromXY(int x, int y) const {
    const QPoint v = viewport()->mapFrom(this, QPoint(x, y));
    return columnAt(v.x());
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    const QPoint at = viewport()->mapTo(this, event->position().toPoint());
    contextualPress_ = Canvas::isContextualClick(*event);
    contextualKeys_ = false;
    if (MouseDown && MouseDown(at.x(), at.y())) return;
    if (contextualPress_) {
        menu.raise(*this, at);
        return;
    }
    const int row = RowFromXY(at.x(), at.y()), column = ColumnFromXY(at.x(), at.y());
    if (row >= 0 && column >= 0) {
        if (CellClick && CellClick(row, column, at.x(), at.y())) return;
        const CellType t = cellType(row, column);
        if (t == TypeCheckbox) {
            toggleCheck(row, column);
        } else if (t == TypeEditable && Selected(row)) {
            QTableWidget::mousePressEvent(event);
            EditCell(row, column);
            return;
        }
    }
    QTableWidget::mousePressEvent(event);
}

void ListBox::toggleCheck(int row, int column) {
    setCellCheck(row, column, !CellCheck(row, column));
    if (CellAction) CellAction(row, column);
}

// Space on a check box cell acts as a click on the cell: the owner's
// CellClick first (at the cell's middle), else the box toggles.
bool ListBox::spaceOnCheckCell() {
    const QModelIndex at = currentIndex();
    if (!at.isValid() || cellType(at.row(), at.column()) != TypeCheckbox) return false;
    pressCheckCell(at.row(), at.column());
    return true;
}

void ListBox::pressCheckCell(int row, int column) {
    if (row < 0 || row >= rowCount() || cellType(row, column) != TypeCheckbox) return;
    const QPoint middle = viewport()->mapTo(this, visualRect(model()->index(row, column)).center());
    if (CellClick && CellClick(row, column, middle.x(), middle.y())) return;
    toggleCheck(row, column);
}

// The row the keys act on: the current one, else the first selected, else
// the first row (-1: an empty list).
int ListBox::keyRow() const {
    if (currentIndex().isValid()) return currentIndex().row();
    if (rowCount() == 0) return -1;
    const std::vector<int> selected = selectedRows();
    return selected.empty() ? 0 : selected.front();
}

// The point of a cell that the keys press, in view: near its left edge, at its middle.
QPoint ListBox::keyPointOf(const QModelIndex& at) {
    scrollTo(at);
    return viewport()->mapTo(this, ContextualMenu::keyPoint(visualRect(at)));
}

// The menu keys act as a right-click on the current cell, in view, so that
// the menu it builds from the selection opens over that row.
void ListBox::contextualPressAtCurrentCell() {
    QModelIndex at = currentIndex();
    if (!at.isValid() && rowCount() > 0) at = model()->index(keyRow(), 0);
    // An empty list: the top of its rows.
    const QPoint point = at.isValid() ? keyPointOf(at) : viewport()->mapTo(this, QPoint(0, 0));
    contextualPress_ = true;
    contextualKeys_ = true;
    if (MouseDown && MouseDown(point.x(), point.y())) return;
    menu.raise(*this, point, ContextualMenu::OpenedBy::Keys);
}

int ListBox::nameColumn() const {
    if (nameColumn_ >= 0) return nameColumn_ < columnCount() ? nameColumn_ : -1;
    for (int c = 0; c < columnCount(); ++c)
        if (const auto t = columnTypes_.find(c); t != columnTypes_.end() && t->second == TypeEditable) return c;
    return -1;
}

// F2 is a press on the name of the current row, as a click there is (its
// MouseDown and CellClick first: the owner may show the row, or open the
// name itself), and the name opens for editing unless the owner stopped the
// press or opened it.
bool ListBox::editNameByKey() {
    const int row = keyRow(), column = nameColumn();
    if (row < 0 || column < 0) return false;
    const QPoint point = keyPointOf(model()->index(row, column));
    contextualPress_ = false;
    if (MouseDown && MouseDown(point.x(), point.y())) return true;
    if (editor_) return true;
    if (CellClick && CellClick(row, column, point.x(), point.y())) return true;
    if (!editor_) EditCell(row, column);
    return true;
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    if (menuKey_.opens(*event)) {
        contextualPressAtCurrentCell();
        return;
    }
    if (event->key() == Qt::Key_F2 && !(event->modifiers() & ~Qt::KeypadModifier) && !editor_ && editNameByKey()) return;
    if (KeyDown) {
        const QString key = Keys::text(*event);
        if (!key.isEmpty() && KeyDown(key)) return;
    }
    if (event->key() == Qt::Key_Space && !(event->modifiers() & ~Qt::KeypadModifier) && spaceOnCheckCell()) return;
    QTableWidget::keyPressEvent(event);
}

// A contextual event from the keyboard that no key press here answered (a
// window system's own menu key): the same press. Mouse ones were handled at
// the press.
void ListBox::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Mouse) {
        event->ignore();
        return;
    }
    if (menuKey_.answered(*event)) return;
    contextualPressAtCurrentCell();
}
