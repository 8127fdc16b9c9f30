// What the bus reads of a kit list as its rows come and go: its children,
// their indices, names and places, the cell at a row and column and the
// selection stay those of the list as it stands, whatever a client has
// read before; and a row added or removed costs the places it changes, not
// the cells read.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/accessibility/accessible_list.h"
#include "app/widgets/kit_support.h"
#include "app/widgets/list_box.h"
#include "support/accessibility_on.h"
#include "support/focus_keys.h"

namespace {

constexpr int kColumns = 3;

struct List : KitTest::Form {
    ListBox* list = add(new ListBox(kColumns), {10, 10, 300, 200});
    QAccessibleInterface* face = nullptr;
    QAccessibleTableInterface* table = nullptr;
    List() {
        list->setHeading(0, QStringLiteral("#"));
        list->setHeading(1, QStringLiteral("Name"));
        list->setHeading(2, QStringLiteral("CCT"));
        window->resize(320, 220);
        window->show();
        face = QAccessible::queryAccessibleInterface(list);
        table = face->tableInterface();
    }
    // A row's cells, from its lamp's number.
    static QStringList cells(int lamp) {
        return {QString::number(lamp), QStringLiteral("Lamp %1").arg(lamp), QStringLiteral("%1 K").arg(2700 + lamp)};
    }
};

// The child a cell or heading stands as: the framework's layout, a corner
// and the row headings down the first column, the heading row first.
int childIndex(int row, int column) { return (row + 1) * (kColumns + 1) + column + 1; }

// A seeded walk of rows inserted and removed (in the middle, at the ends,
// several at once, all at once) and of a client's reads, each answer
// checked against a plain list of the lamps and the rows selected; cells
// read earlier and held by the client stand for their place.
TEST(AccessibleList, AnswersStayThoseOfTheListThroughInsertsRemovesAndResets) {
    const TestSupport::AccessibilityOn on([](QAccessibleEvent*) {});
    List l;
    ASSERT_NE(l.table, nullptr);
    std::vector<int> lamps;  // the lamp on each row
    std::set<int> selected;  // the lamps whose rows are selected
    int nextLamp = 1;
    struct Held {
        QAccessible::Id id;
        int row, column;
    };
    std::vector<Held> held;
    std::mt19937 random(71);
    const auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    for (int step = 0; step < 1500; ++step) {
        const int n = int(lamps.size());
        const int what = pick(100);
        std::string did;
        if (what < 30 || n == 0) {
            const int at = n == 0 ? 0 : pick(3) == 0 ? n : pick(n + 1);
            l.list->InsertRow(at, List::cells(nextLamp));
            lamps.insert(lamps.begin() + at, nextLamp++);
            did = "insert at " + std::to_string(at);
        } else if (what < 50) {
            const int at = pick(3) == 0 ? n - 1 : pick(n);
            l.list->RemoveRow(at);
            selected.erase(lamps[std::size_t(at)]);
            lamps.erase(lamps.begin() + at);
            did = "remove " + std::to_string(at);
        } else if (what < 54) {
            std::vector<int> rows;
            for (int k = pick(6); k >= 0; --k) rows.push_back(pick(n));
            l.list->RemoveRows(rows);
            std::sort(rows.begin(), rows.end());
            rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
            for (auto r = rows.rbegin(); r != rows.rend(); ++r) {
                selected.erase(lamps[std::size_t(*r)]);
                lamps.erase(lamps.begin() + *r);
            }
            did = "remove " + std::to_string(rows.size()) + " rows";
        } else if (what < 56) {
            const int keep = pick(n);
            l.list->KeepRows(keep);
            for (std::size_t r = std::size_t(keep); r < lamps.size(); ++r) selected.erase(lamps[r]);
            lamps.resize(std::size_t(keep));
            did = "keep " + std::to_string(keep);
        } else if (what < 57) {
            l.list->DeleteAllRows();
            lamps.clear();
            selected.clear();
            held.clear();  // every place went with the rows; those asked for again are new
            for (int k = pick(40); k > 0; --k) {
                l.list->AddRow(List::cells(nextLamp));
                lamps.push_back(nextLamp++);
            }
            did = "refill";
        } else if (what < 67) {
            const int row = pick(n);
            const bool on = !l.table->isRowSelected(row);
            EXPECT_TRUE(on ? l.table->selectRow(row) : l.table->unselectRow(row));
            if (on) selected.insert(lamps[std::size_t(row)]);
            else selected.erase(lamps[std::size_t(row)]);
            did = "select " + std::to_string(row);
        } else {
            // A client's read: a child by its index, and a cell by its place.
            const int row = pick(n), column = pick(kColumns);
            QAccessibleInterface* child = l.face->child(childIndex(row, column));
            ASSERT_NE(child, nullptr) << step;
            EXPECT_EQ(child, l.table->cellAt(row, column)) << step;
            if (pick(4) == 0) held.push_back({QAccessible::uniqueId(child), row, column});
            if (pick(8) == 0) {
                QAccessibleInterface* heading = l.face->child(childIndex(-1, column));
                ASSERT_NE(heading, nullptr);
                EXPECT_EQ(l.face->indexOfChild(heading), childIndex(-1, column));
                EXPECT_EQ(heading->role(), QAccessible::ColumnHeader);
            }
            did = "read " + std::to_string(row) + "," + std::to_string(column);
        }
        const int rows = int(lamps.size());
        const std::string where = "step " + std::to_string(step) + " (" + did + ")";
        ASSERT_EQ(l.table->rowCount(), rows) << where;
        ASSERT_EQ(l.face->childCount(), (rows + 1) * (kColumns + 1)) << where;
        EXPECT_EQ(l.face->child((rows + 1) * (kColumns + 1)), nullptr) << where;
        EXPECT_EQ(l.table->cellAt(rows, 0), nullptr) << where;
        // Every cell a client holds: its place's text while the place stands, gone after.
        for (auto h = held.begin(); h != held.end();) {
            QAccessibleInterface* cell = QAccessible::accessibleInterface(h->id);
            if (h->row >= rows) {
                EXPECT_TRUE(!cell || !cell->isValid()) << where << ": a cell past the rows";
                h = held.erase(h);
                continue;
            }
            ASSERT_NE(cell, nullptr) << where;
            ASSERT_TRUE(cell->isValid()) << where;
            const int lamp = lamps[std::size_t(h->row)];
            EXPECT_EQ(cell->text(QAccessible::Name), List::cells(lamp)[h->column]) << where;
            EXPECT_EQ(l.face->indexOfChild(cell), childIndex(h->row, h->column)) << where;
            EXPECT_EQ(cell->tableCellInterface()->rowIndex(), h->row) << where;
            EXPECT_EQ(cell->tableCellInterface()->columnIndex(), h->column) << where;
            EXPECT_EQ(cell->tableCellInterface()->isSelected(), selected.count(lamp) != 0) << where;
            EXPECT_EQ(cell->state().selected != 0, selected.count(lamp) != 0) << where;
            ++h;
        }
        if (step % 25 == 0 || rows < 6)
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < kColumns; ++c) {
                    QAccessibleInterface* cell = l.face->child(childIndex(r, c));
                    ASSERT_NE(cell, nullptr) << where;
                    EXPECT_EQ(cell->text(QAccessible::Name), List::cells(lamps[std::size_t(r)])[c]) << where;
                    EXPECT_EQ(l.face->indexOfChild(cell), childIndex(r, c)) << where;
                }
        QList<int> expectedRows;
        for (int r = 0; r < rows; ++r)
            if (selected.count(lamps[std::size_t(r)])) expectedRows << r;
        QList<int> toldRows = l.table->selectedRows();
        std::sort(toldRows.begin(), toldRows.end());
        EXPECT_EQ(toldRows, expectedRows) << where;
        EXPECT_EQ(l.table->selectedRowCount(), expectedRows.size()) << where;
        EXPECT_EQ(l.table->selectedCells().size(), expectedRows.size() * kColumns) << where;
    }
}

// Mended fault: each row added or removed went through every cell a client
// had ever read, and a child's index was searched for among them, so that
// a 10,000-lamp load after one read of the whole list took two minutes. A
// change now goes through the places it drops; a child's index is its own.
TEST(AccessibleList, ARowAddedOrRemovedCostsWhatItChangesNotWhatWasRead) {
    const TestSupport::AccessibilityOn on([](QAccessibleEvent*) {});
    List l;
    constexpr int kRows = 2000;
    for (int r = 0; r < kRows; ++r) l.list->AddRow(List::cells(r + 1));
    // A tree-walking client reads every child once.
    std::vector<QAccessibleInterface*> read;
    const long long beforeIndices = AccessibleList::placesVisited();
    for (int i = 0; i < l.face->childCount(); ++i) {
        read.push_back(l.face->child(i));
        ASSERT_EQ(l.face->indexOfChild(read.back()), i);
    }
    EXPECT_LE(AccessibleList::placesVisited() - beforeIndices, l.face->childCount()) << "one child each";

    const long long before = AccessibleList::placesVisited();
    constexpr int kChanges = 100;
    for (int k = 0; k < kChanges; ++k) l.list->AddRow(List::cells(kRows + k + 1));
    for (int k = 0; k < kChanges; ++k) l.list->InsertRow(kRows / 2, List::cells(-k));
    for (int k = 0; k < kChanges; ++k) l.list->setCell(k, 1, QStringLiteral("renamed"));
    for (int k = 0; k < kChanges; ++k) l.list->RemoveRow(kRows / 3);
    for (int k = 0; k < kChanges; ++k) l.list->RemoveRow(l.list->rowCount() - 1);
    // The rows removed drop the places past the list's end: those read there.
    EXPECT_LE(AccessibleList::placesVisited() - before, 2 * kChanges * (kColumns + 1))
        << "places gone through for " << 5 * kChanges << " changes after " << read.size() << " children read";
    EXPECT_EQ(l.table->rowCount(), kRows);
    EXPECT_EQ(l.table->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("renamed"));
    EXPECT_EQ(l.table->cellAt(kRows - 1, 1)->text(QAccessible::Name), QStringLiteral("Lamp %1").arg(kRows));
}

// A change of the selection is told by its first cell, the child that the
// framework's table names: of the rows selected at once (a load's new
// rows), of those unselected, and of one row chosen; the child told is the
// cell a reader then reads.
using Told = std::vector<std::pair<QAccessible::Event, int>>;
Told& selectionsTold() {
    static Told told;
    return told;
}
void spySelections(QAccessibleEvent* e) {
    if (e->type() == QAccessible::SelectionAdd || e->type() == QAccessible::SelectionRemove)
        selectionsTold().emplace_back(e->type(), e->child());
}

TEST(AccessibleList, ASelectionsChangeIsToldByItsFirstCell) {
    const TestSupport::AccessibilityOn on(spySelections);
    Told& told = selectionsTold();
    List l;
    for (int lamp = 1; lamp <= 6; ++lamp) l.list->AddRow(List::cells(lamp));
    ASSERT_TRUE(TestSupport::giveKeys(*l.list));  // a list told of while it has the keys
    told.clear();
    l.list->selectRows(2, 5);
    EXPECT_EQ(told, (Told{{QAccessible::SelectionAdd, childIndex(2, 0)}}));
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(l.face->child(told.front().second)->text(QAccessible::Name), QStringLiteral("3"));
    told.clear();
    l.list->setListIndex(0);
    EXPECT_EQ(told, (Told{{QAccessible::SelectionRemove, childIndex(2, 0)}, {QAccessible::SelectionAdd, childIndex(0, 0)}}));
    told.clear();
    l.list->setSelected(0, false);
    EXPECT_EQ(told, (Told{{QAccessible::SelectionRemove, childIndex(0, 0)}}));
}

// The list's own child at a point (what the framework's bridge gives a
// client of a list that selects nothing) is what it draws there: a cell in
// its rows, the heading on the heading row, nothing on the scroll bar or
// the frame; a row scrolled under the heading and a column past the right
// edge are not showing, and a column past the edge has no heading shown
// (a reader that reads the rows in view reads each column's heading).
// Mended fault: the list asked its view for the row at a point on the
// heading as if it lay in the rows (a scrolled list named the row hidden
// under it, said to be showing), and a column past the edge was showing.
TEST(AccessibleList, AChildAtAPointIsWhatTheListDrawsThere) {
    const TestSupport::AccessibilityOn on([](QAccessibleEvent*) {});
    List l;
    for (int lamp = 1; lamp <= 40; ++lamp) l.list->AddRow(List::cells(lamp));
    for (int c = 0; c < kColumns; ++c) l.list->setColumnWidthPx(c, 150);  // the third column begins past the edge
    l.list->scrollToBottom();
    QWidget* port = l.list->viewport();
    ASSERT_TRUE(QTest::qWaitFor([&] { return l.list->rowAt(0) > 4; }, 20000));
    const auto global = [](QWidget* w, QRect r) { return QRect(w->mapToGlobal(r.topLeft()), r.size()); };
    const QRect shown = global(port, port->rect());
    const int first = l.list->rowAt(0);
    QHeaderView* heading = l.list->horizontalHeader();
    ASSERT_GT(heading->sectionViewportPosition(2), port->width()) << "the third column is in view";
    for (int c = 0; c < 2; ++c) {
        const QRect section =
            global(heading, QRect(heading->sectionViewportPosition(c), 0, heading->sectionSize(c), heading->height()));
        for (const int y : {section.top(), section.center().y(), section.bottom()})
            EXPECT_EQ(l.face->childAt(section.center().x(), y), l.face->child(c + 1)) << "column " << c << " at " << y;
        const QRect drawn = global(port, l.list->visualRect(l.list->model()->index(first + 1, c))) & shown;
        EXPECT_EQ(l.face->childAt(drawn.center().x(), drawn.center().y()), l.table->cellAt(first + 1, c));
        EXPECT_FALSE(l.table->cellAt(first + 1, c)->state().invisible);
        EXPECT_TRUE(l.table->cellAt(first - 1, c)->state().invisible) << "the row under the heading, column " << c;
        EXPECT_EQ(l.table->cellAt(first + 1, c)->tableCellInterface()->columnHeaderCells(),
                  QList<QAccessibleInterface*>{l.face->child(c + 1)});
    }
    const QRect bar = global(l.list->verticalScrollBar(), l.list->verticalScrollBar()->rect());
    for (int y = bar.top(); y <= bar.bottom(); y += 5) EXPECT_EQ(l.face->childAt(bar.center().x(), y), nullptr) << y;
    const QRect box = l.face->rect();
    for (const QPoint p : {box.topLeft(), box.bottomLeft(), QPoint(box.left(), shown.center().y())})
        EXPECT_EQ(l.face->childAt(p.x(), p.y()), nullptr) << "the frame at " << p.x() << ", " << p.y();
    // The column past the edge: neither its cells nor its heading showing,
    // and no heading named for its cells.
    EXPECT_TRUE(l.table->cellAt(first + 1, 2)->state().invisible);
    EXPECT_TRUE(l.face->child(3)->state().invisible);
    EXPECT_TRUE(l.table->cellAt(first + 1, 2)->tableCellInterface()->columnHeaderCells().isEmpty());
}

// A cell a client has been given is told shown as it comes into view and
// hidden as it leaves, by scrolling (down and across) and as the rows
// change, once each time; a cell no client has been given is told nothing.
// Mended fault: a cell's showing was told by nothing, so that a reader
// that had read a row out of view (Orca reads the first row with the rows
// in view) kept it not showing once it came, and left it out.
using Shown = std::vector<std::pair<QAccessible::Event, QAccessibleInterface*>>;
Shown& shownTold() {
    static Shown told;
    return told;
}
void spyShown(QAccessibleEvent* e) {
    if (e->type() == QAccessible::ObjectShow || e->type() == QAccessible::ObjectHide)
        shownTold().emplace_back(e->type(), e->accessibleInterface());
}

TEST(AccessibleList, ACellIsToldShownAsItComesIntoViewAndHiddenAsItLeaves) {
    const TestSupport::AccessibilityOn on(spyShown);
    Shown& told = shownTold();
    List l;
    for (int lamp = 1; lamp <= 40; ++lamp) l.list->AddRow(List::cells(lamp));
    for (int c = 0; c < kColumns; ++c) l.list->setColumnWidthPx(c, 150);  // the third column past the edge
    ASSERT_EQ(l.list->rowAt(0), 0);
    QAccessibleInterface* top = l.table->cellAt(0, 1);
    QAccessibleInterface* end = l.table->cellAt(38, 1);
    QAccessibleInterface* across = l.table->cellAt(38, 2);
    QAccessibleInterface* heading = l.face->child(3);
    ASSERT_TRUE(end->state().invisible);
    told.clear();
    l.list->scrollToBottom();
    ASSERT_TRUE(QTest::qWaitFor([&] { return l.list->rowAt(0) > 4; }, 20000));
    EXPECT_EQ(told, (Shown{{QAccessible::ObjectHide, top}, {QAccessible::ObjectShow, end}}));
    EXPECT_TRUE(top->state().invisible);
    EXPECT_FALSE(end->state().invisible);
    told.clear();
    l.list->horizontalScrollBar()->setValue(l.list->horizontalScrollBar()->maximum());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !across->state().invisible; }, 20000));
    EXPECT_EQ(told, (Shown{{QAccessible::ObjectShow, heading}, {QAccessible::ObjectShow, across}}));
    // The rows removed above the end: the list shows its first rows again.
    told.clear();
    while (l.list->rowCount() > 3) l.list->RemoveRow(l.list->rowCount() - 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return l.list->rowAt(0) == 0; }, 20000));
    EXPECT_EQ(told, (Shown{{QAccessible::ObjectShow, top}})) << "the rows' end: told once";
    EXPECT_FALSE(top->state().invisible);
}

}  // namespace
