#include "app/accessibility/accessible_list.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QScrollBar>
#include <QWindow>
#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "app/accessibility/accessible_interfaces.h"
#include "app/widgets/list_box.h"
#include "app/widgets/window_history.h"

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

// One child of the list, at its place: a cell or a heading. It reads the
// list each time it is asked, so that it stays true as the rows change.
class Child : public QAccessibleInterface, public QAccessibleTableCellInterface, public QAccessibleActionInterface {
public:
    Child(ListBox* list, Place at) : list_(list), at_(at) {}

    bool isValid() const override {
        return list_ && at_.row < list_->rowCount() && at_.column < list_->columnCount();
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
            const QHeaderView* h = list_->horizontalHeader();
            if (h->isHidden()) return {};
            return global(*h, QRect(h->sectionViewportPosition(at_.column), 0, h->sectionSize(at_.column), h->height()));
        }
        if (at_.column < 0 && at_.row >= 0) {
            const QHeaderView* v = list_->verticalHeader();
            if (v->isHidden()) return {};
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
                // The list's hint where the reader's focus came into the list (ListBox::keysCameTo).
                const QString own = i.data(Qt::AccessibleDescriptionRole).toString();
                if (!own.isEmpty() || i != list_->keysCameTo()) return own;
                QAccessibleInterface* owner = parent();
                return owner ? owner->text(QAccessible::Description) : QString();
            }
            return {};
        }
        if (t != QAccessible::Name) return {};
        if (at_.row < 0 && at_.column >= 0) return list_->model()->headerData(at_.column, Qt::Horizontal).toString();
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
        if (!isCell()) return s;
        const QModelIndex i = index();
        const QItemSelectionModel* selection = list_->selectionModel();
        if (selection->isSelected(i)) s.selected = true;
        if (selection->currentIndex() == i) s.focused = true;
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
            s.checked = list_->CellCheck(at_.row, at_.column);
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
        ListBox* list = list_.data();
        const Place at = at_;
        if (isTick() && action == toggleName()) {
            WindowHistory::of(list).step(list, [list, at] { list->pressCheckCell(at.row, at.column); });
        } else if (!isTick() && action == toggleAction()) {
            list->setSelected(at.row, !list->Selected(at.row));
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    ListBox* list() const { return list_.data(); }
    Place place() const { return at_; }

    // Whether any of it is drawn: a cell within the rows and columns the
    // list shows (not under its heading, nor past its edge), a heading
    // within the heading row.
    bool shown() const {
        if (!isValid()) return false;
        const QRect r = rect();
        if (r.isNull()) return false;
        if (isCell()) return global(*list_->viewport(), list_->viewport()->rect()).intersects(r);
        const QHeaderView* header = at_.row < 0 ? list_->horizontalHeader() : list_->verticalHeader();
        return !header->isHidden() && global(*header, header->rect()).intersects(r);
    }

private:
    bool isCell() const { return at_.row >= 0 && at_.column >= 0; }
    bool isTick() const { return isCell() && list_->cellType(at_.row, at_.column) == ListBox::TypeCheckbox; }
    QModelIndex index() const { return list_->model()->index(at_.row, at_.column); }

    QPointer<ListBox> list_;
    Place at_;
};

class ListInterface : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ListInterface(ListBox* list) : QAccessibleWidget(list, QAccessible::Table) {
        for (QScrollBar* bar : {list->verticalScrollBar(), list->horizontalScrollBar()})
            scrolls_ << QObject::connect(bar, &QScrollBar::valueChanged, list, [this] { tellShown(); });
    }
    ~ListInterface() override {
        for (const QMetaObject::Connection& c : scrolls_) QObject::disconnect(c);
        for (const auto& [place, id] : children_) QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The children: a corner and a heading column before each row, the
    // heading row before the rows (the framework's layout, which the list's
    // events count in).
    int childCount() const override { return (rows() + 1) * (columns() + 1); }
    QAccessibleInterface* child(int i) const override {
        const int width = columns() + 1;
        if (i < 0 || i >= childCount()) return nullptr;
        return childAt(Place{i / width - 1, i % width - 1});
    }
    // A child of this list knows its place.
    int indexOfChild(const QAccessibleInterface* child) const override {
        ++visited;
        const auto* ours = dynamic_cast<const Child*>(child);
        if (!ours || ours->list() != list()) return -1;
        const Place place = ours->place();
        if (place.row >= rows() || place.column >= columns()) return -1;
        return (place.row + 1) * (columns() + 1) + place.column + 1;
    }
    // The child drawn at the point: a cell where the rows show it, a
    // heading on the heading row; none elsewhere (the frame, the scroll
    // bars, below the last row), nor for a row scrolled under the heading
    // or a column past the edge.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QWidget* view = list()->viewport();
        if (const QPoint inView = view->mapFromGlobal(QPoint(x, y)); view->rect().contains(inView)) {
            const QModelIndex i = list()->indexAt(inView);
            return i.isValid() ? childAt(Place{i.row(), i.column()}) : nullptr;
        }
        const QHeaderView* h = list()->horizontalHeader();
        const QPoint inHeader = h->mapFromGlobal(QPoint(x, y));
        if (!h->isHidden() && h->rect().contains(inHeader))
            if (const int c = h->logicalIndexAt(inHeader); c >= 0) return childAt(Place{-1, c});
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        if (!list()->hasFocus()) return nullptr;
        const QModelIndex i = list()->currentIndex();
        return i.isValid() ? childAt(Place{i.row(), i.column()}) : nullptr;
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
    int selectedCellCount() const override { return int(list()->selectionModel()->selectedIndexes().size()); }
    int selectedColumnCount() const override { return int(list()->selectionModel()->selectedColumns().size()); }
    int selectedRowCount() const override { return int(list()->selectionModel()->selectedRows().size()); }
    QString columnDescription(int column) const override {
        return list()->model()->headerData(column, Qt::Horizontal).toString();
    }
    QString rowDescription(int row) const override { return list()->model()->headerData(row, Qt::Vertical).toString(); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (const QModelIndex& i : list()->selectionModel()->selectedIndexes())
            if (QAccessibleInterface* c = cellAt(i.row(), i.column())) cells << c;
        return cells;
    }
    QList<int> selectedColumns() const override {
        QList<int> out;
        for (const QModelIndex& i : list()->selectionModel()->selectedColumns()) out << i.column();
        return out;
    }
    QList<int> selectedRows() const override {
        QList<int> out;
        for (int r : list()->selectedRows()) out << r;
        return out;
    }
    bool isColumnSelected(int column) const override { return list()->selectionModel()->isColumnSelected(column); }
    bool isRowSelected(int row) const override { return list()->Selected(row); }
    bool selectRow(int row) override {
        if (row < 0 || row >= rows() || list()->selectionMode() == QAbstractItemView::NoSelection) return false;
        if (list()->selectionMode() == QAbstractItemView::SingleSelection) list()->setListIndex(row);
        else list()->setSelected(row, true);
        return true;
    }
    bool selectColumn(int) override { return false; }  // the list selects rows
    bool unselectRow(int row) override {
        if (row < 0 || row >= rows()) return false;
        list()->setSelected(row, false);
        return true;
    }
    bool unselectColumn(int) override { return false; }
    // The children stand for places, not items, so that a change moves
    // none of them: those past the rows and columns the list holds now are
    // let go. The places past the last row lie at the map's end, so a row
    // added or removed costs the places it drops, not the cells a client
    // has read; only fewer columns than a child's go through them all.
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
        const int last = list()->rowAt(list()->viewport()->height() - 1);
        const std::pair<int, int> inView{list()->rowAt(0), last < 0 ? rows() - 1 : last};
        for (const auto [top, bottom] : {std::pair{-1, -1}, inView}) {
            if (top < -1 || top > bottom) continue;
            const auto end = children_.lower_bound(Place{bottom + 1, -1});
            for (auto it = children_.lower_bound(Place{top, -1}); it != end; ++it)
                if (!shown_.count(it->first) && shownNow(it->first)) {
                    shown_.insert(it->first);
                    tell(QAccessible::accessibleInterface(it->second), true);
                }
        }
    }

    ListBox* list() const { return static_cast<ListBox*>(widget()); }
    int rows() const { return list()->rowCount(); }
    int columns() const { return list()->columnCount(); }
    QAccessibleInterface* childAt(Place at) const {
        if (const auto it = children_.find(at); it != children_.end())
            if (QAccessibleInterface* known = QAccessible::accessibleInterface(it->second)) return known;
        auto* made = new Child(list(), at);
        children_[at] = QAccessible::registerAccessibleInterface(made);
        widest_ = std::max(widest_, at.column + 1);
        if (made->shown()) shown_.insert(at);
        return made;
    }
    // The children made, by place; the columns they reach; those shown
    // when last told.
    mutable std::map<Place, QAccessible::Id> children_;
    mutable int widest_ = 0;
    mutable std::set<Place> shown_;
    QList<QMetaObject::Connection> scrolls_;
};

// The heading drawn over the cell's column: none where the list shows no
// heading row, or the column lies past its edge (a reader that reads the
// rows in view takes each column's heading as shown).
QList<QAccessibleInterface*> Child::columnHeaderCells() const {
    if (!isValid() || list_->horizontalHeader()->isHidden()) return {};
    QAccessibleInterface* list = parent();
    QAccessibleInterface* heading = list ? list->child(at_.column + 1) : nullptr;
    if (const auto* ours = dynamic_cast<const Child*>(heading); ours && ours->shown()) return {heading};
    return {};
}

}  // namespace

long long placesVisited() { return visited; }

QAccessibleInterface* listBoxInterface(QObject* object) {
    return AccessibleInterfaces::makeFor<ListBox, ListInterface>(object);
}

}  // namespace AccessibleList
