#include "app/accessibility/accessible_list.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListView>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTableView>
#include <QWindow>
#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "app/accessibility/accessible_interfaces.h"
#include "app/widgets/list_box.h"
#include "app/widgets/window_history.h"
#include "platform/accessibility_bus/bus_row_selection.h"

namespace AccessibleList {

namespace {

// The children gone through, for placesVisited.
long long visited = 0;

// The framework's table children: a corner, the row headings down the
// first column, the column headings along the first row, the cells after.
// A place of -1 is a heading's (the corner's: both).
struct Place {
    int row = -1, column = -1;
    auto operator<=>(const Place&) const = default;
};

QRect global(const QWidget& w, QRect r) { return r.isNull() ? r : QRect(w.mapToGlobal(r.topLeft()), r.size()); }

// How a view lays its items out as the table's places: its rows and
// columns, the model's item at a place and the place of an item, its
// heading row and column (the kit's list box lays them out as the
// framework's table does, a corner and row headings before its cells; a
// list of one column has none), and what a person does to a row.
class Shape {
public:
    virtual ~Shape() = default;
    virtual int rows(const QAbstractItemView& view) const = 0;
    virtual int columns(const QAbstractItemView& view) const = 0;
    virtual QModelIndex index(const QAbstractItemView& view, Place at) const = 0;
    // The place of an item the view shows (a row of -1 where it shows none).
    virtual Place placeOf(const QAbstractItemView& view, const QModelIndex& i) const = 0;
    // The heading row (Qt::Horizontal) or column; nullptr where the view
    // lays out none.
    virtual const QHeaderView* heading(const QAbstractItemView&, Qt::Orientation) const { return nullptr; }
    // The heading row's section (the model's column) that a column shows,
    // -1 for none; and the column that shows a section, -1 where none does.
    virtual int sectionOf(const QAbstractItemView&, int column) const { return column; }
    virtual int columnOf(const QAbstractItemView&, int section) const { return section; }
    bool headed() const { return headed_; }
    virtual bool isTick(const QAbstractItemView&, Place) const { return false; }
    virtual bool checked(const QAbstractItemView&, Place) const { return false; }
    virtual void pressTick(QAbstractItemView&, Place) const {}
    // The item whose description is the list's hint (ListBox::keysCameTo).
    virtual QModelIndex hintAt(const QAbstractItemView&) const { return {}; }
    virtual bool rowSelected(const QAbstractItemView& view, int row) const = 0;
    virtual void select(QAbstractItemView& view, int row, bool on) const = 0;
    virtual void selectOnly(QAbstractItemView& view, int row) const = 0;
    virtual std::vector<int> selectedRows(const QAbstractItemView& view) const = 0;

protected:
    explicit Shape(bool headed) : headed_(headed) {}

private:
    bool headed_;
};

// The kit's list box: its rows and columns under its heading row.
class BoxShape final : public Shape {
public:
    BoxShape() : Shape(true) {}
    static const ListBox& box(const QAbstractItemView& v) { return static_cast<const ListBox&>(v); }
    static ListBox& box(QAbstractItemView& v) { return static_cast<ListBox&>(v); }
    int rows(const QAbstractItemView& v) const override { return box(v).rowCount(); }
    int columns(const QAbstractItemView& v) const override { return box(v).columnCount(); }
    QModelIndex index(const QAbstractItemView& v, Place at) const override {
        return v.model()->index(at.row, at.column);
    }
    Place placeOf(const QAbstractItemView&, const QModelIndex& i) const override {
        return i.isValid() ? Place{i.row(), i.column()} : Place{};
    }
    const QHeaderView* heading(const QAbstractItemView& v, Qt::Orientation o) const override {
        return o == Qt::Horizontal ? box(v).horizontalHeader() : box(v).verticalHeader();
    }
    bool isTick(const QAbstractItemView& v, Place at) const override {
        return box(v).cellType(at.row, at.column) == ListBox::TypeCheckbox;
    }
    bool checked(const QAbstractItemView& v, Place at) const override { return box(v).CellCheck(at.row, at.column); }
    void pressTick(QAbstractItemView& v, Place at) const override {
        ListBox* list = &box(v);
        WindowHistory::of(list).step(list, [list, at] { list->pressCheckCell(at.row, at.column); });
    }
    QModelIndex hintAt(const QAbstractItemView& v) const override { return box(v).keysCameTo(); }
    bool rowSelected(const QAbstractItemView& v, int row) const override { return box(v).Selected(row); }
    void select(QAbstractItemView& v, int row, bool on) const override { box(v).setSelected(row, on); }
    void selectOnly(QAbstractItemView& v, int row) const override { box(v).setListIndex(row); }
    std::vector<int> selectedRows(const QAbstractItemView& v) const override { return box(v).selectedRows(); }
};

// A view over a model and its selection model (a list view, a table view):
// a row is selected where the selection holds its first cell,
// and a person selects as a click and Ctrl+click select, a whole row where
// the view selects rows.
class ViewShape : public Shape {
public:
    bool rowSelected(const QAbstractItemView& v, int row) const override {
        const QModelIndex i = index(v, Place{row, 0});
        return i.isValid() && v.selectionModel()->isSelected(i);
    }
    void select(QAbstractItemView& v, int row, bool on) const override {
        const QModelIndex i = index(v, Place{row, 0});
        if (!i.isValid()) return;
        QItemSelectionModel::SelectionFlags how = on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect;
        if (on && v.selectionMode() == QAbstractItemView::SingleSelection) how = QItemSelectionModel::ClearAndSelect;
        v.selectionModel()->select(i, how | rowsOf(v));
    }
    void selectOnly(QAbstractItemView& v, int row) const override {
        const QModelIndex i = index(v, Place{row, 0});
        if (i.isValid()) v.selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | rowsOf(v));
    }

protected:
    explicit ViewShape(bool headed) : Shape(headed) {}

private:
    static QItemSelectionModel::SelectionFlags rowsOf(const QAbstractItemView& v) {
        return v.selectionBehavior() == QAbstractItemView::SelectRows ? QItemSelectionModel::Rows
                                                                      : QItemSelectionModel::NoUpdate;
    }
};

// A list view: one column, the item it shows of each row of its model
// under its root (a file dialog's List View shows each file's name, of a
// model of four columns, under the folder it shows; the model's top level
// is the one "/" drive). The framework's own table counts the model's top
// level and its every column, and lets its cells go as the model sorts.
class ListViewShape final : public ViewShape {
public:
    ListViewShape() : ViewShape(false) {}
    static const QListView& list(const QAbstractItemView& v) { return static_cast<const QListView&>(v); }
    int rows(const QAbstractItemView& v) const override { return v.model() ? v.model()->rowCount(v.rootIndex()) : 0; }
    int columns(const QAbstractItemView& v) const override { return v.model() ? 1 : 0; }
    QModelIndex index(const QAbstractItemView& v, Place at) const override {
        if (!v.model() || at.column != 0) return {};
        return v.model()->index(at.row, list(v).modelColumn(), v.rootIndex());
    }
    // Any item of a row the list shows stands for the row's one cell.
    Place placeOf(const QAbstractItemView& v, const QModelIndex& i) const override {
        return i.isValid() && i.parent() == v.rootIndex() ? Place{i.row(), 0} : Place{};
    }
    std::vector<int> selectedRows(const QAbstractItemView& v) const override {
        std::vector<int> out;
        const int shown = list(v).modelColumn();
        for (const QModelIndex& i : v.selectionModel()->selectedIndexes())
            if (i.parent() == v.rootIndex() && i.column() == shown) out.push_back(i.row());
        std::sort(out.begin(), out.end());
        return out;
    }
};

// A table view over a model of its own (a file dialog's Detail View): the
// model's rows under its root, under the heading row, and the columns the
// heading row shows, in its order from the left (a person hides columns
// and drags them to a new order: a reader meets what the screen shows, a
// hidden column's cells nowhere), laid out as the framework's table lays
// them out (a corner and a row heading before each row, hidden as the view
// hides them). The view's own focus and selection events name their cells
// in the model's columns, and are told again in these (retold). A person
// selects its rows whole where it selects rows.
class TableViewShape final : public ViewShape {
public:
    TableViewShape() : ViewShape(true) {}
    static const QTableView& table(const QAbstractItemView& v) { return static_cast<const QTableView&>(v); }
    int rows(const QAbstractItemView& v) const override { return v.model() ? v.model()->rowCount(v.rootIndex()) : 0; }
    int columns(const QAbstractItemView& v) const override { return AccessibilityBus::cellColumns(v); }
    QModelIndex index(const QAbstractItemView& v, Place at) const override {
        const int section = sectionOf(v, at.column);
        return v.model() && section >= 0 ? v.model()->index(at.row, section, v.rootIndex()) : QModelIndex();
    }
    Place placeOf(const QAbstractItemView& v, const QModelIndex& i) const override {
        const int column = i.isValid() && i.parent() == v.rootIndex() ? columnOf(v, i.column()) : -1;
        return column >= 0 ? Place{i.row(), column} : Place{};
    }
    int sectionOf(const QAbstractItemView& v, int column) const override {
        return AccessibilityBus::modelColumnOf(v, column);
    }
    int columnOf(const QAbstractItemView& v, int section) const override {
        return AccessibilityBus::cellColumn(v, section);
    }
    const QHeaderView* heading(const QAbstractItemView& v, Qt::Orientation o) const override {
        return o == Qt::Horizontal ? table(v).horizontalHeader() : table(v).verticalHeader();
    }
    // The rows with their first cell selected, from the selection's blocks
    // (never a walk through the rows).
    std::vector<int> selectedRows(const QAbstractItemView& v) const override {
        std::vector<int> out;
        const int first = sectionOf(v, 0);
        for (const QItemSelectionRange& range : v.selectionModel()->selection())
            if (range.isValid() && range.parent() == v.rootIndex() && range.left() <= first && first <= range.right())
                for (int r = range.top(); r <= range.bottom(); ++r) out.push_back(r);
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }
};

const BoxShape kBox;
const ListViewShape kListView;
const TableViewShape kTableView;

// One child of the list, at its place: a cell or a heading. It reads the
// list each time it is asked, so that it stays true as the rows change.
class Child : public QAccessibleInterface, public QAccessibleTableCellInterface, public QAccessibleActionInterface {
public:
    Child(QAbstractItemView* list, const Shape& shape, Place at) : list_(list), shape_(shape), at_(at) {}

    bool isValid() const override {
        return list_ && list_->model() && at_.row < shape_.rows(*list_) && at_.column < shape_.columns(*list_);
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface && isCell()) return static_cast<QAccessibleTableCellInterface*>(this);
        if (t == QAccessible::ActionInterface && isCell()) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QRect rect() const override {
        if (!isValid()) return {};
        if (isCell()) {
            const QRect r = list_->visualRect(index());
            return global(*list_->viewport(), r);
        }
        if (at_.row < 0 && at_.column >= 0) {
            const QHeaderView* h = shape_.heading(*list_, Qt::Horizontal);
            const int section = shape_.sectionOf(*list_, at_.column);
            if (!h || h->isHidden() || section < 0) return {};
            return global(*h, QRect(h->sectionViewportPosition(section), 0, h->sectionSize(section), h->height()));
        }
        if (at_.column < 0 && at_.row >= 0) {
            const QHeaderView* v = shape_.heading(*list_, Qt::Vertical);
            if (!v || v->isHidden()) return {};
            return global(*v, QRect(0, v->sectionViewportPosition(at_.row), v->width(), v->sectionSize(at_.row)));
        }
        return {};
    }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        if (isCell()) {
            const QModelIndex i = index();
            if (t == QAccessible::Name) {
                const QString named = i.data(Qt::AccessibleTextRole).toString();
                return named.isEmpty() ? i.data(Qt::DisplayRole).toString() : named;
            }
            if (t == QAccessible::Description) {
                // The list's hint where the reader's focus came into the list
                // (ListBox::keysCameTo).
                const QString own = i.data(Qt::AccessibleDescriptionRole).toString();
                if (!own.isEmpty() || i != shape_.hintAt(*list_)) return own;
                QAccessibleInterface* owner = parent();
                return owner ? owner->text(QAccessible::Description) : QString();
            }
            return {};
        }
        // The heading at the focus as the heading row takes the keys: what
        // the row does for the keys (its menu), said with it.
        if (t == QAccessible::Description && isHeadingAtFocus() && shape_.heading(*list_, Qt::Horizontal)->hasFocus())
            return shape_.heading(*list_, Qt::Horizontal)->accessibleDescription();
        if (t != QAccessible::Name) return {};
        if (at_.row < 0 && at_.column >= 0)
            return list_->model()->headerData(shape_.sectionOf(*list_, at_.column), Qt::Horizontal).toString();
        if (at_.column < 0 && at_.row >= 0) return list_->model()->headerData(at_.row, Qt::Vertical).toString();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::Role role() const override {
        if (isCell()) return QAccessible::Cell;
        if (at_.row < 0 && at_.column >= 0) return QAccessible::ColumnHeader;
        if (at_.column < 0 && at_.row >= 0) return QAccessible::RowHeader;
        return QAccessible::Pane;  // the corner
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        if (!shown()) s.invisible = true;
        if (at_.row < 0 && at_.column >= 0) {
            // A heading row that the keys reach (a menu of its own) has them at its first heading.
            const QHeaderView* h = shape_.heading(*list_, Qt::Horizontal);
            if (at_.column == 0 && h && (h->focusPolicy() & Qt::TabFocus)) s.focusable = true;
            if (isHeadingAtFocus() && h->hasFocus()) s.focused = true;
        }
        if (!isCell()) return s;
        const QModelIndex i = index();
        const QItemSelectionModel* selection = list_->selectionModel();
        if (selection->isSelected(i)) s.selected = true;
        if (shape_.placeOf(*list_, selection->currentIndex()) == at_) s.focused = true;
        const Qt::ItemFlags flags = i.flags();
        if (flags & Qt::ItemIsSelectable) {
            s.selectable = true;
            s.focusable = true;
            if (list_->selectionMode() == QAbstractItemView::MultiSelection) s.multiSelectable = true;
            if (list_->selectionMode() == QAbstractItemView::ExtendedSelection) s.extSelectable = true;
        }
        if (flags & Qt::ItemIsEditable) s.editable = true;
        if (isTick()) {
            s.checkable = true;
            s.checked = shape_.checked(*list_, at_);
        }
        if (!list_->isEnabled()) s.disabled = true;
        return s;
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // The cell in its table.
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return at_.column; }
    int rowIndex() const override { return at_.row; }
    bool isSelected() const override { return isValid() && list_->selectionModel()->isSelected(index()); }
    QAccessibleInterface* table() const override { return parent(); }

    // A tick cell's toggle is the person's press of it; any other cell's
    // selects or unselects its row, as the framework's own cell does.
    QStringList actionNames() const override {
        if (!isValid() || !list_->isEnabled()) return {};
        return {isTick() ? toggleName() : toggleAction()};
    }
    void doAction(const QString& action) override {
        if (!isValid() || !list_->isEnabled()) return;
        if (isTick() && action == toggleName())
            shape_.pressTick(*list_, at_);
        else if (!isTick() && action == toggleAction())
            shape_.select(*list_, at_.row, !shape_.rowSelected(*list_, at_.row));
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    const QAbstractItemView* list() const { return list_.data(); }
    Place place() const { return at_; }

    // Whether any of it is drawn: a cell within the rows and columns the
    // list shows (not under its heading, nor past its edge), a heading
    // within the heading row.
    bool shown() const {
        if (!isValid()) return false;
        const QRect r = rect();
        if (r.isNull()) return false;
        if (isCell()) return global(*list_->viewport(), list_->viewport()->rect()).intersects(r);
        const QHeaderView* header = shape_.heading(*list_, at_.row < 0 ? Qt::Horizontal : Qt::Vertical);
        return header && !header->isHidden() && global(*header, header->rect()).intersects(r);
    }

    // The heading that stands for the heading row where it takes the keys:
    // its first.
    bool isHeadingAtFocus() const {
        if (at_.row >= 0 || at_.column != 0) return false;
        const QHeaderView* h = shape_.heading(*list_, Qt::Horizontal);
        return h && (h->focusPolicy() & Qt::TabFocus);
    }

private:
    bool isCell() const { return at_.row >= 0 && at_.column >= 0; }
    bool isTick() const { return isCell() && shape_.isTick(*list_, at_); }
    QModelIndex index() const { return shape_.index(*list_, at_); }

    QPointer<QAbstractItemView> list_;
    const Shape& shape_;
    Place at_;
};

// Every list is told as a table, a list view as one of one column: a
// screen reader counts a list's items by asking each child its role (Orca
// 43, as the focus comes to it: two requests a child, a minute over a
// folder of 300,000 files, the reader silent all that time), where it
// takes a table's rows and columns from the table.
class ListInterface : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    ListInterface(QAbstractItemView* list, const Shape& shape)
        : QAccessibleWidget(list, QAccessible::Table), shape_(shape) {
        for (QScrollBar* bar : {list->verticalScrollBar(), list->horizontalScrollBar()})
            scrolls_ << QObject::connect(bar, &QScrollBar::valueChanged, list, [this] { tellShown(); });
        // A column hidden, shown, moved or resized: told once the heading
        // row has done it (it tells a hide, as a resize to nothing, before
        // it marks the column hidden).
        if (const QHeaderView* h = shape.heading(*list, Qt::Horizontal)) {
            for (int c = 0; c < columns(); ++c) sections_.push_back(shape_.sectionOf(*list, c));
            const auto later = [this, list] {
                if (columnsTold_) return;
                columnsTold_ = true;
                const QAccessible::Id self = QAccessible::uniqueId(this);
                QMetaObject::invokeMethod(
                    list, [self] {
                        if (auto* table = dynamic_cast<ListInterface*>(QAccessible::accessibleInterface(self)))
                            table->tellColumns();
                    },
                    Qt::QueuedConnection);
            };
            scrolls_ << QObject::connect(h, &QHeaderView::sectionMoved, list, later);
            scrolls_ << QObject::connect(h, &QHeaderView::sectionResized, list, later);
            scrolls_ << QObject::connect(h, &QHeaderView::sectionCountChanged, list, later);
        }
    }
    ~ListInterface() override {
        for (const QMetaObject::Connection& c : scrolls_) QObject::disconnect(c);
        for (const auto& [place, id] : children_) QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The children: where the view is headed, a corner and a heading column
    // before each row, the heading row before the rows (the framework's
    // layout, which the list's events count in); a list's cells alone.
    int childCount() const override { return (rows() + headed()) * (columns() + headed()); }
    QAccessibleInterface* child(int i) const override {
        const int width = columns() + headed();
        if (i < 0 || i >= childCount()) return nullptr;
        return childAt(Place{i / width - headed(), i % width - headed()});
    }
    // A child of this list knows its place.
    int indexOfChild(const QAccessibleInterface* child) const override {
        ++visited;
        const auto* ours = dynamic_cast<const Child*>(child);
        if (!ours || ours->list() != list()) return -1;
        const Place place = ours->place();
        if (place.row >= rows() || place.column >= columns()) return -1;
        return (place.row + headed()) * (columns() + headed()) + place.column + headed();
    }
    // The child drawn at the point: a cell where the rows show it, a
    // heading on the heading row; none elsewhere (the frame, the scroll
    // bars, below the last row), nor for a row scrolled under the heading
    // or a column past the edge.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QWidget* view = list()->viewport();
        if (const QPoint inView = view->mapFromGlobal(QPoint(x, y)); view->rect().contains(inView)) {
            const Place at = shape_.placeOf(*list(), list()->indexAt(inView));
            return at.row >= 0 ? childAt(at) : nullptr;
        }
        const QHeaderView* h = shape_.heading(*list(), Qt::Horizontal);
        if (!h) return nullptr;
        const QPoint inHeader = h->mapFromGlobal(QPoint(x, y));
        if (!h->isHidden() && h->rect().contains(inHeader))
            if (const int c = shape_.columnOf(*list(), h->logicalIndexAt(inHeader)); c >= 0) return childAt(Place{-1, c});
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        if (const QHeaderView* h = shape_.heading(*list(), Qt::Horizontal); h && h->hasFocus() && columns() > 0)
            return childAt(Place{-1, 0});
        if (!list()->hasFocus()) return nullptr;
        const Place at = shape_.placeOf(*list(), list()->currentIndex());
        return at.row >= 0 ? childAt(at) : nullptr;
    }

    // The table.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || column < 0 || row >= rows() || column >= columns()) return nullptr;
        return childAt(Place{row, column});
    }
    int columnCount() const override { return columns(); }
    int rowCount() const override { return rows(); }
    int selectedCellCount() const override {
        if (!shape_.headed()) return int(shape_.selectedRows(*list()).size());
        int n = 0;
        for (const QModelIndex& i : list()->selectionModel()->selectedIndexes())
            if (shape_.placeOf(*list(), i).row >= 0) ++n;
        return n;
    }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override {
        if (!shape_.headed()) return int(shape_.selectedRows(*list()).size());
        return int(list()->selectionModel()->selectedRows().size());
    }
    QString columnDescription(int column) const override {
        const int section = shape_.sectionOf(*list(), column);
        return shape_.headed() && section >= 0 ? list()->model()->headerData(section, Qt::Horizontal).toString()
                                               : QString();
    }
    QString rowDescription(int row) const override {
        return shape_.headed() ? list()->model()->headerData(row, Qt::Vertical).toString() : QString();
    }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        if (!shape_.headed()) {
            for (int r : shape_.selectedRows(*list()))
                if (QAccessibleInterface* c = cellAt(r, 0)) cells << c;
            return cells;
        }
        for (const QModelIndex& i : list()->selectionModel()->selectedIndexes())
            if (const Place at = shape_.placeOf(*list(), i); at.row >= 0)
                if (QAccessibleInterface* c = cellAt(at.row, at.column)) cells << c;
        return cells;
    }
    QList<int> selectedColumns() const override {
        QList<int> out;
        if (!shape_.headed()) return out;
        for (const QModelIndex& i : list()->selectionModel()->selectedColumns())
            if (const int c = shape_.columnOf(*list(), i.column()); c >= 0) out << c;
        std::sort(out.begin(), out.end());
        return out;
    }
    QList<int> selectedRows() const override {
        QList<int> out;
        for (int r : shape_.selectedRows(*list())) out << r;
        return out;
    }
    bool isColumnSelected(int column) const override {
        const int section = shape_.sectionOf(*list(), column);
        return shape_.headed() && section >= 0 && list()->selectionModel()->isColumnSelected(section);
    }
    bool isRowSelected(int row) const override { return shape_.rowSelected(*list(), row); }
    bool selectRow(int row) override {
        if (row < 0 || row >= rows() || list()->selectionMode() == QAbstractItemView::NoSelection) return false;
        if (list()->selectionMode() == QAbstractItemView::SingleSelection)
            shape_.selectOnly(*list(), row);
        else
            shape_.select(*list(), row, true);
        return true;
    }
    bool selectColumn(int) override { return false; }  // the list selects rows
    bool unselectRow(int row) override {
        if (row < 0 || row >= rows()) return false;
        shape_.select(*list(), row, false);
        return true;
    }
    bool unselectColumn(int) override { return false; }
    // The children stand for places, not items, so that a change moves
    // none of them (a file dialog's model sorts its files after it lists
    // them: a client's cells stay, each naming the file now at its place):
    // those past the rows and columns the list holds now are let go. The
    // places past the last row lie at the map's end, so a row added or
    // removed costs the places it drops, not the cells a client has read;
    // only fewer columns than a child's go through them all.
    void modelChange(QAccessibleTableModelChangeEvent*) override {
        const auto drop = [this](std::map<Place, QAccessible::Id>::iterator it) {
            ++visited;
            shown_.erase(it->first);
            QAccessible::deleteAccessibleInterface(it->second);
            return children_.erase(it);
        };
        for (auto it = children_.lower_bound(Place{rows(), -1}); it != children_.end();) it = drop(it);
        if (columns() >= widest_) return;
        widest_ = 0;
        for (auto it = children_.begin(); it != children_.end();) {
            if (it->first.column < columns()) {
                ++visited;
                widest_ = std::max(widest_, it->first.column + 1);
                ++it;
            } else {
                it = drop(it);
            }
        }
    }

    // The index of the child at a place.
    int indexAt(Place at) const { return (at.row + headed()) * (columns() + headed()) + at.column + headed(); }
    const Shape& shape() const { return shape_; }

    // The columns as the heading row shows them now: where they are
    // others than last told (hidden, shown or moved), the children past the
    // last shown let go (those a client holds stand for places, each
    // naming what is at its place now) and the table told changed; and
    // each child told shown or hidden as it now is (a column widened
    // pushes others out of view).
    void tellColumns() {
        columnsTold_ = false;
        std::vector<int> sections;
        for (int c = 0; c < columns(); ++c) sections.push_back(shape_.sectionOf(*list(), c));
        if (sections != sections_) {
            sections_ = std::move(sections);
            QAccessibleTableModelChangeEvent changed(list(), QAccessibleTableModelChangeEvent::ModelReset);
            modelChange(&changed);
            QAccessible::updateAccessibility(&changed);
        }
        tellShown();
    }

private:
    // A reader keeps the state it read of each child, and is told of no
    // change of it but by an event: a cell or heading that comes into view
    // or leaves it as the list scrolls is told shown or hidden, each child
    // a client has been given, so that a reader that
    // read a row while it was out of view reads it once it shows (Orca,
    // asked for the rows in view, left out the cells it had read as not
    // showing). The children gone through are those told shown, those in
    // the rows in view and the headings, not every child made. The children
    // stand for places, so a change of the rows that scrolls nothing shows
    // or hides none (one that does moves the scroll bar).
    void tellShown() const {
        const auto tell = [](QAccessibleInterface* child, bool shown) {
            QAccessibleEvent told(child, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
            QAccessible::updateAccessibility(&told);
        };
        const auto shownNow = [this](Place at) {
            ++visited;
            const auto it = children_.find(at);
            if (it == children_.end()) return false;
            const auto* child = dynamic_cast<const Child*>(QAccessible::accessibleInterface(it->second));
            return child && child->shown();
        };
        for (auto it = shown_.begin(); it != shown_.end();) {
            if (shownNow(*it)) {
                ++it;
                continue;
            }
            tell(QAccessible::accessibleInterface(children_.at(*it)), false);
            it = shown_.erase(it);
        }
        for (const auto& [top, bottom] : {std::pair{-1, -1}, AccessibilityBus::rowsInView(*list())}) {
            if (top < -1 || top > bottom) continue;
            const auto end = children_.lower_bound(Place{bottom + 1, -1});
            for (auto it = children_.lower_bound(Place{top, -1}); it != end; ++it)
                if (!shown_.count(it->first) && shownNow(it->first)) {
                    shown_.insert(it->first);
                    tell(QAccessible::accessibleInterface(it->second), true);
                }
        }
    }

    QAbstractItemView* list() const { return static_cast<QAbstractItemView*>(widget()); }
    int headed() const { return shape_.headed() ? 1 : 0; }
    int rows() const { return shape_.rows(*list()); }
    int columns() const { return shape_.columns(*list()); }
    QAccessibleInterface* childAt(Place at) const {
        if (const auto it = children_.find(at); it != children_.end())
            if (QAccessibleInterface* known = QAccessible::accessibleInterface(it->second)) return known;
        auto* made = new Child(list(), shape_, at);
        children_[at] = QAccessible::registerAccessibleInterface(made);
        widest_ = std::max(widest_, at.column + 1);
        if (made->shown()) shown_.insert(at);
        return made;
    }
    const Shape& shape_;
    // The children made, by place; the columns they reach; those shown
    // when last told.
    mutable std::map<Place, QAccessible::Id> children_;
    mutable int widest_ = 0;
    mutable std::set<Place> shown_;
    QList<QMetaObject::Connection> scrolls_;
    bool columnsTold_ = false;  // a telling of the columns waits
    std::vector<int> sections_;  // the sections shown when last told, from the left
};

// An event being told again in a table's own layout (retold).
bool retelling = false;

// The heading drawn over the cell's column: none where the list shows no
// heading row, or the column lies past its edge (a reader that reads the
// rows in view takes each column's heading as shown).
QList<QAccessibleInterface*> Child::columnHeaderCells() const {
    const QHeaderView* h = isValid() ? shape_.heading(*list_, Qt::Horizontal) : nullptr;
    if (!h || h->isHidden()) return {};
    QAccessibleInterface* list = parent();
    QAccessibleInterface* heading = list ? list->child(at_.column + 1) : nullptr;
    if (const auto* ours = dynamic_cast<const Child*>(heading); ours && ours->shown()) return {heading};
    return {};
}

}  // namespace

bool retold(QAccessibleEvent* event) {
    QObject* object = event->object();
    if (retelling || !object) return false;
    // The heading row of a table view taking the keys: the table's heading
    // at the focus has them (a reader says a heading by its role and
    // name; the row itself is no object of the table).
    if (event->type() == QAccessible::Focus && event->child() < 0) {
        auto* h = qobject_cast<QHeaderView*>(object);
        auto* view = h ? qobject_cast<QTableView*>(h->parentWidget()) : nullptr;
        if (!view || view->horizontalHeader() != h || !h->hasFocus()) return false;
        auto* table = dynamic_cast<ListInterface*>(QAccessible::queryAccessibleInterface(view));
        if (!table || &table->shape() != &kTableView || table->columnCount() == 0) return false;
        QAccessibleEvent focus(view, QAccessible::Focus);
        focus.setChild(table->indexAt(Place{-1, 0}));
        const QScopedValueRollback telling(retelling, true);
        QAccessible::updateAccessibility(&focus);
        return true;
    }
    // A table view's own focus and selection events name their cell by
    // its model's row and column, a corner and a row heading before each
    // row: where the heading row hides or has moved columns, the same
    // cell at its place here (a hidden column's, its row's first).
    const QAccessible::Event kind = event->type();
    if (event->child() < 0 || (kind != QAccessible::Focus && kind != QAccessible::Selection &&
                               kind != QAccessible::SelectionAdd && kind != QAccessible::SelectionRemove))
        return false;
    auto* view = qobject_cast<QTableView*>(object);
    if (!view || !view->model()) return false;
    auto* table = dynamic_cast<ListInterface*>(QAccessible::queryAccessibleInterface(view));
    if (!table || &table->shape() != &kTableView) return false;
    const int width = view->model()->columnCount() + 1;
    const int row = event->child() / width - 1, section = event->child() % width - 1;
    if (row < 0 || section < 0) return false;
    const QModelIndex at = view->model()->index(row, section, view->rootIndex());
    Place place = kTableView.placeOf(*view, at);
    if (place.row < 0) place = Place{row, 0};
    event->setChild(table->indexAt(place));
    return false;
}

long long placesVisited() { return visited; }

QAccessibleInterface* listBoxInterface(QObject* object) {
    auto* box = qobject_cast<ListBox*>(object);
    return box ? new ListInterface(box, kBox) : nullptr;
}

QAccessibleInterface* tableViewInterface(QObject* object) {
    auto* table = qobject_cast<QTableView*>(object);
    return table ? new ListInterface(table, kTableView) : nullptr;
}

QAccessibleInterface* listViewInterface(QObject* object) {
    auto* list = qobject_cast<QListView*>(object);
    return list ? new ListInterface(list, kListView) : nullptr;
}

}  // namespace AccessibleList
