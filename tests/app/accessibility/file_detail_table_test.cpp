// The file dialogs' Detail View as a client reads it (support/bus_reader.h):
// the kit's table of the shown folder's files, a row a file and its four
// columns under the heading row, its headings named; the selection the
// selected file's cells in view, its current cell first; what is at a point
// the cell drawn there (in its own column), the heading on the heading row, and on the bottom
// edge the row shown next; a row under the horizontal scroll bar is not
// showing; and a reader's look at the rows in view goes through the rows in
// view, not through the folder.
// Mended faults: the Detail View was the toolkit's tree, whose every child
// (12,004 of a folder of 3,000 files) a reader asked whether it showed
// before it said anything (flat review 14-26 s; at 250,000 files nothing),
// with no heading named on the bus; and a row hidden under the horizontal
// scroll bar was read as shown.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QHeaderView>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/accessibility/accessible_list.h"
#include "file_dialog/folder_on_disk.h"
#include "file_dialog/kept_view.h"
#include "file_dialog/oracle/both_dialogs.h"
#include "file_dialog/views_on_folder.h"
#include "support/accessibility_on.h"
#include "support/bus_reader.h"
#include "support/focus_keys.h"
#include "support/temp_files.h"

namespace {

using TestSupport::busAnswer;
using TestSupport::busCall;

std::string fileName(int i) {
    char name[32];
    std::snprintf(name, sizeof name, "file%04d.txt", i);
    return name;
}

// The Detail View over a folder of `count` files, once it lists them all.
struct DetailShown {
    explicit DetailShown(int count, QSize size = {640, 400}) {
        for (int i = 0; i < count; ++i) TestSupport::writeFile(folder / fileName(i), "");
        views.window.resize(size);
        views.model.setFolder(QString::fromStdString(folder.path().string()));
        views.window.show();
        table = views.detail;
    }
    bool ready(int count) {
        return QTest::qWaitForWindowExposed(&views.window) &&
               QTest::qWaitFor([&] { return views.model.complete() && views.model.rowCount() == count; }, 60000);
    }
    TestSupport::TempDir folder;
    FolderTest::ViewsOnFolder views;
    FileDialog::DetailView* table = nullptr;
};

QString namedAt(QAccessibleInterface* face, QPoint p) {
    const std::optional<QDBusMessage> reply =
        busAnswer(busCall(face, "org.a11y.atspi.Component", "GetAccessibleAtPoint", {p.x(), p.y(), 0u}));
    if (!reply || reply->arguments().isEmpty()) return QStringLiteral("(no answer)");
    return reply->arguments().first().value<AccessibilityBus::Reference>().path.path();
}

TEST(FileDetailTable, TheDetailViewIsATableOfTheFilesUnderItsNamedHeadings) {
    for (const int count : {3, 3000}) {
        SCOPED_TRACE(count);
        const TestSupport::AccessibilityOn on([](QAccessibleEvent*) {});
        DetailShown f(count);
        ASSERT_TRUE(f.ready(count));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(f.table);
        ASSERT_NE(face, nullptr);
        QAccessibleTableInterface* table = face->tableInterface();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Table);
        EXPECT_EQ(table->rowCount(), count);
        EXPECT_EQ(table->columnCount(), 4);
        EXPECT_EQ(face->childCount(), (count + 1) * 5) << "a corner and a row heading before each row, the heading row first";
        const char* const headings[] = {"Name", "Size", "Type", "Date Modified"};
        for (int column = 0; column < 4; ++column) {
            QAccessibleInterface* heading = face->child(column + 1);
            ASSERT_NE(heading, nullptr);
            EXPECT_EQ(heading->role(), QAccessible::ColumnHeader);
            EXPECT_EQ(heading->text(QAccessible::Name).toStdString(), headings[column]);
            EXPECT_FALSE(heading->state().invisible);
            const QRect drawn = heading->rect();
            EXPECT_EQ(namedAt(face, drawn.center()), AccessibilityBus::pathOf(heading)) << "the heading at its point";
        }
        for (const int row : {0, count - 1}) {
            SCOPED_TRACE(row);
            QAccessibleInterface* cell = table->cellAt(row, 0);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), fileName(row));
            EXPECT_EQ(face->indexOfChild(cell), (row + 1) * 5 + 1);
            EXPECT_EQ(face->child((row + 1) * 5 + 1), cell);
            ASSERT_NE(cell->tableCellInterface(), nullptr);
            const QList<QAccessibleInterface*> over = cell->tableCellInterface()->columnHeaderCells();
            ASSERT_EQ(over.size(), 1);
            EXPECT_EQ(over.front()->text(QAccessible::Name), QStringLiteral("Name"));
            EXPECT_EQ(table->cellAt(row, 2)->text(QAccessible::Name), f.views.model.index(row, 2).data().toString());
        }
        EXPECT_FALSE(table->cellAt(0, 0)->state().invisible);
        if (count > 100) {
            EXPECT_TRUE(table->cellAt(count - 1, 0)->state().invisible) << "the last file is not drawn";
            // The bottom edge names the row shown next; a reader reads the
            // rows up to it.
            const QRect box = face->rect();
            QAccessibleInterface* below = AccessibilityBus::objectAt(namedAt(face, QPoint(box.left() + 1, box.bottom())));
            ASSERT_NE(below, nullptr);
            ASSERT_EQ(below->parent(), face) << "the bottom edge names no file";
            ASSERT_NE(below->tableCellInterface(), nullptr);
            const int next = below->tableCellInterface()->rowIndex();
            EXPECT_TRUE(below->state().invisible) << "a file drawn";
            EXPECT_FALSE(table->cellAt(next - 1, 0)->state().invisible) << "not the row after the last one drawn";
        }

        // Each file by the keys: the selection its row's cells in view, the
        // current cell first, the point on it naming it.
        ASSERT_TRUE(TestSupport::giveKeys(*f.table));
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Home}) {
            ASSERT_TRUE(TestSupport::pressIn(*f.table, key));
            const QModelIndex current = f.table->currentIndex();
            ASSERT_TRUE(current.isValid());
            SCOPED_TRACE(current.data().toString().toStdString());
            const std::optional<std::vector<QAccessibleInterface*>> selected = TestSupport::busSelection(face);
            ASSERT_TRUE(selected);
            ASSERT_EQ(selected->size(), 4u) << "the row's four cells";
            QAccessibleInterface* first = selected->front();
            EXPECT_EQ(first, table->cellAt(current.row(), current.column())) << "the current cell not first";
            for (QAccessibleInterface* cell : *selected) {
                ASSERT_NE(cell, nullptr);
                EXPECT_TRUE(cell->state().selected);
                EXPECT_FALSE(cell->state().invisible);
                EXPECT_EQ(cell->tableCellInterface()->rowIndex(), current.row());
            }
            EXPECT_EQ(face->focusChild(), first);
            const QPoint drawn = f.table->viewport()->mapToGlobal(f.table->visualRect(current).center());
            EXPECT_EQ(namedAt(face, drawn), AccessibilityBus::pathOf(first)) << "the point on the file";
            // Each other cell of the row at its own point, in its own column.
            int told = 0;
            for (int column = 1; column < 4; ++column) {
                const QPoint centre = f.table->visualRect(current.siblingAtColumn(column)).center();
                if (!f.table->viewport()->rect().contains(centre)) continue;  // scrolled out at this width
                ++told;
                const QPoint at = f.table->viewport()->mapToGlobal(centre);
                QAccessibleInterface* cell = table->cellAt(current.row(), column);
                EXPECT_EQ(namedAt(face, at), AccessibilityBus::pathOf(cell)) << "column " << column;
                EXPECT_EQ(face->childAt(at.x(), at.y()), cell) << "column " << column;
            }
            EXPECT_GT(told, 0) << "no other column shown";
        }
        // The current cell in another column (a click on a file's type) is
        // the focus there, told in its own column.
        const QModelIndex type = f.table->currentIndex().siblingAtColumn(2);
        f.table->selectionModel()->setCurrentIndex(type, QItemSelectionModel::NoUpdate);
        QAccessibleInterface* typeCell = table->cellAt(type.row(), 2);
        EXPECT_EQ(face->focusChild(), typeCell);
        EXPECT_TRUE(typeCell->state().focused);
        EXPECT_FALSE(table->cellAt(type.row(), 0)->state().focused);
    }
}

// At a width where the columns need a horizontal scroll bar, the row it
// covers is not showing, and the bottom edge names it as the row next.
TEST(FileDetailTable, ARowUnderTheHorizontalScrollBarIsNotShowing) {
    const TestSupport::AccessibilityOn on([](QAccessibleEvent*) {});
    DetailShown f(300, {260, 300});
    ASSERT_TRUE(f.ready(300));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.table->horizontalScrollBar()->isVisible(); }, 20000))
        << "no horizontal scroll bar: the test shows nothing";
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(f.table);
    ASSERT_NE(face, nullptr);
    QAccessibleTableInterface* table = face->tableInterface();
    const QWidget* port = f.table->viewport();
    const QRect bar(f.table->horizontalScrollBar()->mapToGlobal(QPoint(0, 0)), f.table->horizontalScrollBar()->size());
    // The first row whose top lies under the bar's top.
    int hidden = -1;
    for (int row = 0; row < 300 && hidden < 0; ++row)
        if (port->mapToGlobal(f.table->visualRect(f.views.model.index(row, 0)).topLeft()).y() >= bar.top()) hidden = row;
    ASSERT_GT(hidden, 0);
    EXPECT_TRUE(table->cellAt(hidden, 0)->state().invisible) << "a row under the scroll bar read as shown";
    EXPECT_FALSE(table->cellAt(hidden - 1, 0)->state().invisible);
    EXPECT_NE(namedAt(face, QPoint(bar.left() + 2, bar.center().y())), AccessibilityBus::pathOf(table->cellAt(hidden, 0)))
        << "the scroll bar's point named the row under it";
}

// The cells a client was given stay as the folder comes in and sorts, each
// naming the file now at its place (the framework's own table let every
// cell go at each listing and sort: "Event is from defunct source"); and a
// scroll tells the cells a client holds that come into view or leave it
// shown or hidden (a reader that read a row out of view reads it once it
// shows).
std::vector<std::pair<QAccessibleInterface*, QAccessible::Event>>& shownTold() {
    static std::vector<std::pair<QAccessibleInterface*, QAccessible::Event>> told;
    return told;
}

TEST(FileDetailTable, ACellAClientHoldsStaysAsTheFilesSortAndIsToldShownAsItScrollsIntoView) {
    shownTold().clear();
    const TestSupport::AccessibilityOn on([](QAccessibleEvent* e) {
        if (e->type() == QAccessible::ObjectShow || e->type() == QAccessible::ObjectHide)
            shownTold().emplace_back(e->accessibleInterface(), e->type());
    });
    DetailShown f(600);
    ASSERT_TRUE(f.ready(600));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(f.table);
    ASSERT_NE(face, nullptr);
    QAccessibleInterface* first = face->tableInterface()->cellAt(0, 0);
    QAccessibleInterface* far = face->tableInterface()->cellAt(400, 0);
    ASSERT_TRUE(first && far);
    const QAccessible::Id firstId = QAccessible::uniqueId(first), farId = QAccessible::uniqueId(far);
    EXPECT_TRUE(far->state().invisible);
    f.views.model.sort(0, Qt::DescendingOrder);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.views.model.index(0, 0).data().toString().toStdString() == fileName(599); }, 20000));
    ASSERT_EQ(QAccessible::accessibleInterface(firstId), first) << "the cell the client was given went";
    EXPECT_TRUE(first->isValid());
    EXPECT_EQ(first->text(QAccessible::Name).toStdString(), fileName(599)) << "the file now at its place";
    EXPECT_EQ(face->tableInterface()->cellAt(0, 0), first);
    // Scrolled to row 400: told shown, and the first row told hidden.
    shownTold().clear();
    f.table->scrollTo(f.views.model.index(400, 0), QAbstractItemView::PositionAtTop);
    ASSERT_EQ(QAccessible::accessibleInterface(farId), far);
    EXPECT_FALSE(far->state().invisible);
    const auto told = [&](QAccessibleInterface* cell, QAccessible::Event kind) {
        for (const auto& [who, what] : shownTold())
            if (who == cell && what == kind) return true;
        return false;
    };
    EXPECT_TRUE(told(far, QAccessible::ObjectShow)) << "the row scrolled into view not told shown";
    EXPECT_TRUE(told(first, QAccessible::ObjectHide)) << "the row scrolled out of view not told hidden";
}

// A reader's look at the rows in view (the selection, the points of the
// frame, the cells of the rows in view) goes through as many children at
// 30,000 files as at 300.
TEST(FileDetailTable, AReadersLookAtTheRowsInViewCostsTheRowsInViewNotTheFolder) {
    long long visits[2] = {};
    int at = 0;
    for (const int count : {300, 30000}) {
        SCOPED_TRACE(count);
        const TestSupport::AccessibilityOn on([](QAccessibleEvent*) {});
        DetailShown f(count);
        ASSERT_TRUE(f.ready(count));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(f.table);
        ASSERT_NE(face, nullptr);
        f.table->selectionModel()->setCurrentIndex(f.views.model.index(5, 0),
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        const long long before = AccessibleList::placesVisited();
        const QRect box = face->rect();
        (void)namedAt(face, QPoint(box.left() + 1, box.top() + 1));
        (void)namedAt(face, QPoint(box.left() + 1, box.bottom()));
        ASSERT_TRUE(TestSupport::busSelection(face));
        for (int row = 0; row < 20; ++row)
            for (int column = 0; column < 4; ++column) (void)face->tableInterface()->cellAt(row, column)->state();
        f.table->verticalScrollBar()->setValue(10);
        f.views.model.sort(1, Qt::DescendingOrder);
        f.views.model.sort(0, Qt::AscendingOrder);
        visits[at++] = AccessibleList::placesVisited() - before;
    }
    EXPECT_LE(visits[1], visits[0] + visits[0] / 10 + 50) << visits[0] << " children at 300 files, " << visits[1] << " at 30,000";
}

}  // namespace

// With Size hidden and Date Modified dragged before Type, beside the
// toolkit's own dialog (its QFileDialog on its widgets, the oracle) in the
// same state: what a reader finds at each cell's point along a row, as the
// screen draws it, is the same in both; the program's table then holds
// those cells, and only those, at its columns in that order, under their
// headings. Changed on purpose: the toolkit's table tells the model's four
// columns in the model's order, its hidden Size among them.
namespace both {

QStringList alongTheRow(QAccessibleInterface* face, const QAbstractItemView& view, const QHeaderView& heading, int row) {
    QStringList found;
    for (int place = 0; place < heading.count(); ++place) {
        const int section = heading.logicalIndex(place);
        if (heading.isSectionHidden(section)) continue;
        const QModelIndex index = view.model()->index(row, section, view.rootIndex());
        const QPoint at = view.viewport()->mapToGlobal(view.visualRect(index).center());
        QAccessibleInterface* child = face->childAt(at.x(), at.y());
        found << (child ? child->text(QAccessible::Name) : QStringLiteral("(none)"));
    }
    return found;
}

}  // namespace both

// What both dialogs keep of their columns for later dialogs of the run (the
// toolkit's in its settings, the program's beside its preferences),
// forgotten as the test begins and ends: a column the test hides or moves
// is no later dialog's.
struct ColumnsForgotten {
    ColumnsForgotten() { forget(); }
    ~ColumnsForgotten() { forget(); }
    static void forget() {
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).clear();
        std::error_code ec;
        std::filesystem::remove(FileDialog::KeptView::file(), ec);
        FileDialog::KeptView::readAgain();
    }
};

TEST(FileDetailTable, AHiddenAndAMovedColumnAreToldAsTheScreenShowsThemAsInTheToolkitsDialog) {
    const ColumnsForgotten forgotten;
    const TestSupport::AccessibilityOn on([](QAccessibleEvent*) {});
    FolderTest::FolderOnDisk disk;
    for (const char* n : {"lamp-01.txt", "lamp-02.txt", "lamp-03.txt"}) ASSERT_TRUE(disk.file(QLatin1String(n), 5));
    std::array<QStringList, 2> rowFound;
    for (const Oracle::Which which : {Oracle::Which::Toolkit, Oracle::Which::Ours}) {
        SCOPED_TRACE(Oracle::nameOf(which));
        const std::unique_ptr<QDialog> d = Oracle::make(which, {FileDialog::Mode::Open, disk.path(), {}, {}});
        d->resize(900, 500);
        ASSERT_TRUE(Oracle::shownWithRows(*d, 3));
        QAbstractItemView* view = Oracle::detailOf(*d);
        QHeaderView* heading = Oracle::headingOf(*d);
        ASSERT_TRUE(view && heading);
        ASSERT_TRUE(Oracle::detailShown(*d));
        heading->setSectionHidden(1, true);
        heading->moveSection(heading->visualIndex(3), heading->visualIndex(2));
        ASSERT_TRUE(FolderTest::waitFor([&] {
            return heading->sectionViewportPosition(3) < heading->sectionViewportPosition(2) &&
                   view->visualRect(view->model()->index(1, 3, view->rootIndex())).left() <
                       view->visualRect(view->model()->index(1, 2, view->rootIndex())).left();
        }));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(view);
        ASSERT_NE(face, nullptr);
        rowFound[which == Oracle::Which::Toolkit ? 0 : 1] = both::alongTheRow(face, *view, *heading, 1);
        if (which == Oracle::Which::Toolkit) continue;
        QAccessibleTableInterface* table = face->tableInterface();
        ASSERT_EQ(table->columnCount(), 3) << "the hidden Size told";
        const QStringList headings{QStringLiteral("Name"), QStringLiteral("Date Modified"), QStringLiteral("Type")};
        for (int column = 0; column < 3; ++column) {
            SCOPED_TRACE(column);
            EXPECT_EQ(face->child(column + 1)->text(QAccessible::Name), headings[column]);
            EXPECT_EQ(table->columnDescription(column), headings[column]);
            QAccessibleInterface* cell = table->cellAt(1, column);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->text(QAccessible::Name), rowFound[1].value(column)) << "not the cell drawn there";
            EXPECT_EQ(cell->tableCellInterface()->columnHeaderCells().value(0), face->child(column + 1));
            EXPECT_EQ(face->indexOfChild(cell), 2 * 4 + column + 1);
        }
        EXPECT_EQ(table->cellAt(1, 3), nullptr) << "a cell at a fourth column";
        // The row selected: its cells as shown, none of the hidden column.
        view->selectionModel()->select(view->model()->index(1, 0, view->rootIndex()),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        EXPECT_EQ(table->selectedCellCount(), 3);
        for (QAccessibleInterface* cell : table->selectedCells()) EXPECT_LT(cell->tableCellInterface()->columnIndex(), 3);
    }
    EXPECT_EQ(rowFound[1], rowFound[0]) << "the cells at the points of a row";
    EXPECT_EQ(rowFound[0].size(), 3);
}

// A column hidden while a client holds the cells: the table is told
// changed once the heading row has hidden it, the cells past the last
// column go, and those held name what is at their place now; a column
// only widened changes no column and is told no change of them.
int& columnsChangedTold() {
    static int told = 0;
    return told;
}
QObject*& columnsWatched() {
    static QObject* watched = nullptr;
    return watched;
}

TEST(FileDetailTable, AColumnHiddenWhileAClientHoldsItsCellsIsToldAndTheHeldCellsNameWhatIsAtTheirPlace) {
    const ColumnsForgotten forgotten;
    columnsChangedTold() = 0;
    columnsWatched() = nullptr;
    const TestSupport::AccessibilityOn on([](QAccessibleEvent* e) {
        if (e->type() == QAccessible::TableModelChanged && e->object() && e->object() == columnsWatched())
            ++columnsChangedTold();
    });
    DetailShown f(3);
    ASSERT_TRUE(f.ready(3));
    columnsWatched() = f.table;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(f.table);
    ASSERT_NE(face, nullptr);
    QAccessibleTableInterface* table = face->tableInterface();
    QAccessibleInterface* size = table->cellAt(0, 1);
    QAccessibleInterface* date = table->cellAt(0, 3);
    ASSERT_TRUE(size && date);
    const QAccessible::Id dateId = QAccessible::uniqueId(date);
    f.table->horizontalHeader()->setSectionHidden(1, true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QAccessible::accessibleInterface(dateId) == nullptr; }, 20000))
        << "a cell past the last column kept";
    EXPECT_GT(columnsChangedTold(), 0) << "the table never told changed";
    EXPECT_EQ(table->columnCount(), 3);
    EXPECT_EQ(size->text(QAccessible::Name), f.views.model.index(0, 2).data().toString()) << "not the type now there";
    EXPECT_EQ(face->child(2)->text(QAccessible::Name), QStringLiteral("Type"));
    // Widened: no column changed, none told.
    const int told = columnsChangedTold();
    f.table->horizontalHeader()->resizeSection(2, f.table->horizontalHeader()->sectionSize(2) + 40);
    // What the resize queued for the table has run once a call queued
    // after it has (the table's queued calls run in order).
    bool after = false;
    QMetaObject::invokeMethod(f.table, [&] { after = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&] { return after; }, 20000));
    EXPECT_EQ(columnsChangedTold(), told) << "a widened column told as a change of the columns";
}
