// The Selection of a table whose rows a person selects, asked as a client
// asks (support/bus_reader.h): the kit's list and the framework's own list
// offer it by one rule, answer their selected rows' cells in view in order,
// say of each child whether it is selected and change nothing at a request
// to select; a list that selects nothing offers none. A point names a
// cell only where the list draws it, and a reader's flat review reads the
// rows in view, top to bottom.
// Mended fault: the lists offered no Selection, and no child at their
// frame, so that Orca asked every child of a list of 50,000 lamps whether
// it was showing (four minutes).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDBusError>
#include <QDBusObjectPath>
#include <QDialog>
#include <QHeaderView>
#include <QListView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTest>
#include <QTreeView>
#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/widgets/list_box.h"
#include "support/accessibility_on.h"
#include "support/bus_reader.h"
#include "support/reader_rows.h"
#include "app/widgets/kit_support.h"

namespace {

using TestSupport::busAnswer;
using TestSupport::busCall;
using TestSupport::busSelection;
using TestSupport::busSelectionAsk;
using TestSupport::offersSelection;

constexpr int kColumns = 3;
constexpr int kRows = 40;

struct Lamps : KitTest::Form {
    ListBox* list = nullptr;
    QAccessibleInterface* face = nullptr;
    Lamps() {
        window = std::make_unique<QDialog>();  // a window as a reader finds one, for its coordinates
        list = add(new ListBox(kColumns), {10, 10, 300, 200});
        list->setHasHeading(true);
        for (int c = 0; c < kColumns; ++c) list->setHeading(c, QString::fromLatin1(c == 0 ? "#" : c == 1 ? "Name" : "CCT"));
        for (int r = 0; r < kRows; ++r)
            list->AddRow({QString::number(r + 1), QStringLiteral("Lamp %1").arg(r + 1), QStringLiteral("%1 K").arg(2700 + r)});
        window->setGeometry(130, 70, 320, 220);  // away from the screen's corner: window and screen coordinates differ
        window->show();
        face = QAccessible::queryAccessibleInterface(list);
    }
    // The child a cell stands as: a corner and a heading before each row.
    static int childIndex(int row, int column) { return (row + 1) * (kColumns + 1) + column + 1; }
    QAccessibleInterface* cell(int row, int column) const { return face->tableInterface()->cellAt(row, column); }
};

// The first and last rows the list draws any of (a row whose grid line
// alone shows is not drawn).
std::pair<int, int> drawnRows(const ListBox& list) {
    int first = -1, last = -1;
    for (int r = 0; r < list.rowCount(); ++r)
        if (list.visualRect(list.model()->index(r, 0)).intersects(list.viewport()->rect())) {
            if (first < 0) first = r;
            last = r;
        }
    return {first, last};
}

QString pathOfReply(const std::optional<QDBusMessage>& reply) {
    if (!reply || reply->type() != QDBusMessage::ReplyMessage || reply->arguments().isEmpty()) return {};
    return reply->arguments().first().value<AccessibilityBus::Reference>().path.path();
}

// The selected rows' cells in view, row by row in the list's order,
// whatever order they were selected in; a selected row out of view is
// among them once the list shows it. IsChildSelected of every child,
// headings, places past the end and rows out of view included; the count
// through Properties as Orca reads it.
TEST(RowSelection, AListOffersItsSelectedRowsCellsInViewInOrder) {
    const TestSupport::AccessibilityOn on([](QAccessibleEvent*) {});
    Lamps l;
    ASSERT_TRUE(offersSelection(l.face)) << "the kit's list offers no Selection";
    EXPECT_EQ(busSelection(l.face)->size(), 0u) << "a selection before any was made";
    const int shown = l.list->rowAt(l.list->viewport()->height() - 1);
    ASSERT_GE(shown, 4) << "the list shows too few rows";
    ASSERT_LT(shown, 30) << "the list shows every row";
    const std::set<int> rows{1, 2, 4, 30};
    for (int r : {30, 4, 2, 1}) l.list->setSelected(r, true);
    const auto cellsOf = [&](std::initializer_list<int> of) {
        std::vector<QAccessibleInterface*> cells;
        for (int r : of)
            for (int c = 0; c < kColumns; ++c) cells.push_back(l.cell(r, c));
        return cells;
    };
    l.list->selectionModel()->setCurrentIndex(l.list->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    const std::optional<std::vector<QAccessibleInterface*>> selected = busSelection(l.face);
    ASSERT_TRUE(selected);
    EXPECT_EQ(*selected, cellsOf({1, 2, 4})) << "the current row is not selected: the order of the rows";
    // The current cell, selected, first.
    l.list->selectionModel()->setCurrentIndex(l.list->model()->index(2, 1), QItemSelectionModel::NoUpdate);
    std::vector<QAccessibleInterface*> currentFirst = cellsOf({1, 2, 4});
    std::rotate(currentFirst.begin(), currentFirst.begin() + kColumns + 1, currentFirst.begin() + kColumns + 2);
    EXPECT_EQ(*busSelection(l.face), currentFirst);
    for (int i = -1; i <= l.face->childCount(); ++i) {
        const int row = i / (kColumns + 1) - 1, column = i % (kColumns + 1) - 1;
        const bool isCell = i >= 0 && i < l.face->childCount() && row >= 0 && column >= 0;
        EXPECT_EQ(busSelectionAsk(l.face, "IsChildSelected", i), isCell && rows.count(row) > 0) << "child " << i;
    }
    // Past the selection: no cell.
    EXPECT_EQ(pathOfReply(busAnswer(busCall(l.face, AccessibilityBus::kSelectionInterface, "GetSelectedChild", {9}))),
              AccessibilityBus::pathOf(nullptr));
    l.list->scrollToBottom();
    ASSERT_TRUE(QTest::qWaitFor([&] { return l.list->rowAt(0) > 4; }, 20000));
    EXPECT_EQ(*busSelection(l.face), cellsOf({30}));
    l.list->setListIndex(kRows - 1);
    l.list->selectionModel()->setCurrentIndex(l.list->model()->index(kRows - 1, 0), QItemSelectionModel::NoUpdate);
    EXPECT_EQ(*busSelection(l.face), cellsOf({kRows - 1}));
}

// The framework's own list (the file dialogs'), by the same rule; a list
// whose rows no person selects offers none, and its Selection is unknown.
TEST(RowSelection, TheFrameworksListOffersOneAndAListThatSelectsNothingNone) {
    const TestSupport::AccessibilityOn on([](QAccessibleEvent*) {});
    KitTest::Form f;
    QStringListModel model(QStringList{"a.txt", "b.txt", "c.txt", "d.txt"});
    auto* files = f.add(new QListView, {10, 10, 200, 150});
    files->setModel(&model);
    files->setSelectionMode(QAbstractItemView::ExtendedSelection);
    f.window->show();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(files);
    ASSERT_TRUE(face->tableInterface());
    ASSERT_TRUE(offersSelection(face));
    files->selectionModel()->select(model.index(3), QItemSelectionModel::Select);
    files->selectionModel()->select(model.index(1), QItemSelectionModel::Select);
    EXPECT_EQ(*busSelection(face), (std::vector<QAccessibleInterface*>{face->tableInterface()->cellAt(1, 0),
                                                                        face->tableInterface()->cellAt(3, 0)}));

    files->setSelectionMode(QAbstractItemView::NoSelection);
    EXPECT_FALSE(offersSelection(face));
    const std::optional<QDBusMessage> refused =
        busAnswer(busCall(face, AccessibilityBus::kSelectionInterface, "IsChildSelected", {1}));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->errorName(), QDBusError::errorString(QDBusError::UnknownInterface));
}

// The framework's list of one column of a model of four, as the file
// dialogs' List View is, its selection shared with a Detail View: a click
// on a file's Size cell there leaves the current index in that column. The
// list's current file, selected, still comes first, as the one its focus
// is on; the others follow in the list's order.
TEST(RowSelection, TheFrameworksListsCurrentFileComesFirstWhicheverColumnTheDetailViewLeftItIn) {
    const TestSupport::AccessibilityOn on([](QAccessibleEvent*) {});
    KitTest::Form f;
    QStandardItemModel model(6, 4);
    for (int r = 0; r < model.rowCount(); ++r)
        for (int c = 0; c < model.columnCount(); ++c)
            model.setItem(r, c,
                          new QStandardItem((c == 0 ? QStringLiteral("file%1.txt") : QStringLiteral("%1 KB")).arg(r)));
    auto* files = f.add(new QListView, {10, 10, 200, 150});
    files->setModel(&model);
    files->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* detail = f.add(new QTreeView, {10, 170, 400, 150});
    detail->setModel(&model);
    detail->setSelectionModel(files->selectionModel());
    detail->setSelectionMode(QAbstractItemView::ExtendedSelection);
    detail->setSelectionBehavior(QAbstractItemView::SelectRows);
    detail->setRootIsDecorated(false);
    f.window->resize(420, 330);
    f.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window.get()));
    // file1.txt's name clicked, then file4.txt's size with Ctrl held.
    QTest::mouseClick(detail->viewport(), Qt::LeftButton, {}, detail->visualRect(model.index(1, 0)).center());
    QTest::mouseClick(detail->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      detail->visualRect(model.index(4, 1)).center());
    ASSERT_EQ(files->currentIndex(), model.index(4, 1)) << "the click left the current index elsewhere";
    ASSERT_EQ(files->selectionModel()->selectedRows().size(), 2);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(files);
    ASSERT_TRUE(offersSelection(face));
    const std::optional<std::vector<QAccessibleInterface*>> selected = busSelection(face);
    ASSERT_TRUE(selected);
    std::vector<std::string> names;
    for (QAccessibleInterface* cell : *selected)
        names.push_back(cell ? cell->text(QAccessible::Name).toStdString() : "");
    EXPECT_EQ(names, (std::vector<std::string>{"file4.txt", "file1.txt"})) << "the current file is not the first";
}

// The framework's list as the file dialogs' List View lays it out (its
// files in columns, a scroll bar across), by the same point rule: a file
// where it is drawn, nothing between the files; the bottom edge the file
// the list shows next or, where the list's table names none (a model of
// several columns, as the dialogs' is), the scroll bar across, never
// nothing, which sends a reader through every file.
TEST(RowSelection, TheFrameworksListsPointsAreItsDrawnFilesAndItsBottomEdgeNeverNothing) {
    const TestSupport::AccessibilityOn on([](QAccessibleEvent*) {});
    KitTest::Form f;
    QStandardItemModel model(200, 4);
    for (int r = 0; r < model.rowCount(); ++r) model.setItem(r, 0, new QStandardItem(QStringLiteral("file%1.txt").arg(r)));
    auto* files = f.add(new QListView, {10, 10, 300, 150});
    files->setModel(&model);
    files->setSelectionMode(QAbstractItemView::ExtendedSelection);
    files->setFlow(QListView::TopToBottom);
    files->setWrapping(true);
    f.window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return files->horizontalScrollBar()->isVisible(); }, 20000));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(files);
    ASSERT_TRUE(offersSelection(face));
    const auto named = [&](QPoint p) {
        const QList<QVariant> args{p.x(), p.y(), 0u};
        return pathOfReply(busAnswer(busCall(face, "org.a11y.atspi.Component", "GetAccessibleAtPoint", args)))
            .toStdString();
    };
    const QRect item = files->visualRect(model.index(1, 0));
    const QPoint onItem = files->viewport()->mapToGlobal(item.center());
    EXPECT_EQ(named(onItem), AccessibilityBus::pathOf(face->childAt(onItem.x(), onItem.y())).toStdString());
    EXPECT_NE(named(onItem), AccessibilityBus::pathOf(nullptr).toStdString()) << "a file drawn";
    const QRect box = face->rect();
    EXPECT_NE(named(QPoint(box.left(), box.bottom())), AccessibilityBus::pathOf(nullptr).toStdString())
        << "the bottom edge named nothing";
    EXPECT_EQ(named(QPoint(box.left(), box.top() + 1)), named(files->viewport()->mapToGlobal(QPoint(1, 1))))
        << "the top edge: the first file";
}

// A request to select or deselect changes nothing and answers false; under
// a modal dialog it is refused, as every request that acts is.
TEST(RowSelection, ARequestToSelectChangesNothingAndIsRefusedUnderADialog) {
    const TestSupport::AccessibilityOn on([](QAccessibleEvent*) {});
    Lamps l;
    l.list->setSelected(4, true);
    const std::vector<std::pair<const char*, QList<QVariant>>> changes = {
        {"SelectChild", {Lamps::childIndex(1, 0)}}, {"DeselectChild", {Lamps::childIndex(4, 0)}},
        {"DeselectSelectedChild", {0}},            {"SelectAll", {}},
        {"ClearSelection", {}}};
    for (const auto& [member, args] : changes) {
        const std::optional<QDBusMessage> reply = busAnswer(busCall(l.face, AccessibilityBus::kSelectionInterface, member, args));
        ASSERT_TRUE(reply && !reply->arguments().isEmpty()) << member;
        EXPECT_EQ(reply->arguments().first(), QVariant(false)) << member;
        EXPECT_EQ(l.list->selectedRows(), std::vector<int>{4}) << member;
    }
    QDialog dialog(l.window.get());
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (const auto& [member, args] : changes) {
        const std::optional<QDBusMessage> reply = busAnswer(busCall(l.face, AccessibilityBus::kSelectionInterface, member, args));
        ASSERT_TRUE(reply) << member;
        EXPECT_EQ(reply->errorName(), QDBusError::errorString(QDBusError::AccessDenied)) << member;
    }
    EXPECT_EQ(busSelection(l.face)->size(), std::size_t(kColumns)) << "reading is not refused under the dialog";
}

// What a point names, asked of each place of the list at its top and
// scrolled to its end: a cell where the list draws it, the heading on the
// heading row, the scroll bar on its trough, thumb and arrows; the frame
// what is across it (the heading or the row beside the left edge, the
// heading below the top), and the bottom edge, where a reader finds the
// end of the rows in view, the row the list shows next (drawn nowhere: not
// showing) or, at the end, the scroll bar; the list's empty part (its viewport) below the last row. A
// row scrolled under the heading is never named and is not showing.
// Mended fault: the list asked its view for the row at a point on its
// heading or frame as if the point lay in its rows, and the frame took
// points to the nearest cell: the scroll bar named lamps, the heading and
// the top frame of a scrolled list a row hidden under the heading (said to
// be showing), the bottom edge the bottom row, which Orca then left out.
TEST(RowSelection, APointNamesACellOnlyWhereTheListDrawsIt) {
    const TestSupport::AccessibilityOn on([](QAccessibleEvent*) {});
    Lamps l;
    QAccessibleInterface* window = AccessibilityBus::windowOf(l.face);
    ASSERT_TRUE(window);
    const auto named = [&](QPoint p, uint coordinates = 0) {
        if (coordinates == AccessibilityBus::kWindowCoordinates) p -= window->rect().topLeft();
        const QList<QVariant> args{p.x(), p.y(), coordinates};
        return pathOfReply(busAnswer(busCall(l.face, "org.a11y.atspi.Component", "GetAccessibleAtPoint", args)))
            .toStdString();
    };
    const auto path = [](QAccessibleInterface* i) { return AccessibilityBus::pathOf(i).toStdString(); };
    QWidget* port = l.list->viewport();
    QScrollBar* bar = l.list->verticalScrollBar();
    QHeaderView* heading = l.list->horizontalHeader();
    const QRect box = l.face->rect();
    const auto global = [](QWidget* w, QRect r) { return QRect(w->mapToGlobal(r.topLeft()), r.size()); };
    const QRect shown = global(port, port->rect());
    // Each heading at its middle, its edges and the frame above it; the top
    // left corner, the first.
    const auto checkHeadings = [&] {
        for (int c = 0; c < kColumns; ++c) {
            const QRect section = global(heading, QRect(heading->sectionViewportPosition(c), 0, heading->sectionSize(c),
                                                        heading->height()));
            const int x = section.center().x();
            for (const QPoint p : {section.center(), QPoint(x, section.top()), QPoint(x, section.bottom()),
                                   QPoint(x, box.top())})
                EXPECT_EQ(named(p), path(l.face->child(c + 1))) << "the heading of column " << c << " at " << p.y();
        }
        for (const uint coordinates : {0u, AccessibilityBus::kWindowCoordinates})
            EXPECT_EQ(named(box.topLeft(), coordinates), path(l.face->child(1))) << "the top left corner";
        EXPECT_EQ(named(QPoint(box.left(), global(heading, heading->rect()).center().y())), path(l.face->child(1)));
    };
    const auto checkAll = [&](const char* where) {
        SCOPED_TRACE(where);
        ASSERT_TRUE(bar->isVisible());
        const auto [first, last] = drawnRows(*l.list);
        ASSERT_GE(first, 0);
        ASSERT_GT(last, first);
        for (int r = first; r <= last; ++r)
            for (int c = 0; c < kColumns; ++c) {
                const QRect drawn = global(port, l.list->visualRect(l.list->model()->index(r, c))) & shown;
                EXPECT_EQ(named(drawn.center()), path(l.cell(r, c))) << "row " << r << " column " << c;
                EXPECT_FALSE(l.cell(r, c)->state().invisible) << "row " << r << " column " << c;
            }
        ASSERT_NO_FATAL_FAILURE(checkHeadings());
        // The left edge beside each row, and the first heading beside the heading row.
        for (int r = first; r <= last; ++r) {
            const QRect drawn = global(port, l.list->visualRect(l.list->model()->index(r, 0))) & shown;
            EXPECT_EQ(named(QPoint(box.left(), drawn.center().y())), path(l.cell(r, 0))) << "beside row " << r;
        }
        EXPECT_EQ(named(QPoint(box.left(), global(heading, heading->rect()).center().y())), path(l.face->child(1)));
        // The scroll bar, every few pixels down it, its arrows included.
        const QRect onBar = global(bar, bar->rect());
        const std::string barPath = path(QAccessible::queryAccessibleInterface(bar));
        for (int y = onBar.top(); y <= onBar.bottom(); y += 3) {
            EXPECT_EQ(named(QPoint(onBar.center().x(), y)), barPath) << y;
            EXPECT_EQ(named(QPoint(box.right(), y)), barPath) << "the right edge at " << y;
        }
        if (first > 0)
            for (int c = 0; c < kColumns; ++c)
                EXPECT_TRUE(l.cell(first - 1, c)->state().invisible) << "the row under the heading, column " << c;
    };
    ASSERT_NO_FATAL_FAILURE(checkAll("at the top"));
    const int bottom = drawnRows(*l.list).second;
    for (int c = 0; c < kColumns; ++c) {
        const int x = global(heading, QRect(heading->sectionViewportPosition(c), 0, 1, 1)).x() + 2;
        EXPECT_EQ(named(QPoint(x, box.bottom())), path(l.cell(bottom + 1, c))) << "the bottom edge, column " << c;
    }
    EXPECT_EQ(named(QPoint(box.left(), box.bottom())), path(l.cell(bottom + 1, 0)));
    EXPECT_TRUE(l.cell(bottom + 1, 0)->state().invisible) << "the row below the view is showing";

    l.list->scrollToBottom();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return l.list->rowAt(port->height() - 1) == kRows - 1 && l.list->rowAt(0) > 4; }, 20000));
    ASSERT_NO_FATAL_FAILURE(checkAll("at the end"));
    EXPECT_EQ(named(QPoint(box.left(), box.bottom())), path(QAccessible::queryAccessibleInterface(bar)));
    EXPECT_FALSE(busAnswer(busCall(l.face, "org.a11y.atspi.Component", "GetAccessibleAtPoint",
                                   {box.right() + 5, box.bottom() + 5, 0u})))
        << "a point outside the list is the bridge's";

    // A list whose rows end above its bottom (no scroll bar down shows):
    // the list's empty part below them, and on the left edge beside (no
    // cell, and never no object, which sends a reader through every child).
    while (l.list->rowCount() > 2) l.list->RemoveRow(l.list->rowCount() - 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bar->isVisible(); }, 20000));
    const QRect lastRow = global(port, l.list->visualRect(l.list->model()->index(1, 0)));
    const std::string empty = path(QAccessible::queryAccessibleInterface(port));
    EXPECT_EQ(named(QPoint(lastRow.center().x(), lastRow.bottom() + 10)), empty) << "below the last row";
    EXPECT_EQ(named(QPoint(box.left(), lastRow.bottom() + 10)), empty) << "the left edge below the last row";
    // The bottom edge: the scroll bar across where it shows, else nothing.
    QScrollBar* across = l.list->horizontalScrollBar();
    l.list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ASSERT_TRUE(QTest::qWaitFor([&] { return across->isVisible(); }, 20000));
    EXPECT_EQ(named(QPoint(box.left(), box.bottom())), path(QAccessible::queryAccessibleInterface(across)));
    l.list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !across->isVisible(); }, 20000));
    EXPECT_EQ(named(QPoint(box.left(), box.bottom())), empty) << "the bottom edge";

    // A list of no rows: its heading is drawn, and named as before
    // (mended fault: found through a cell of the first row, it was named
    // nowhere).
    while (l.list->rowCount() > 0) l.list->RemoveRow(l.list->rowCount() - 1);
    SCOPED_TRACE("no rows");
    ASSERT_NO_FATAL_FAILURE(checkHeadings());
    EXPECT_EQ(named(shown.center()), empty) << "where no row is";
    // Each column's heading its own, of a list that shows its headings.
    const auto headingOf = [&](int column) {
        return pathOfReply(busAnswer(busCall(l.face, "org.a11y.atspi.Table", "GetColumnHeader", {column}))).toStdString();
    };
    for (int c = 0; c < kColumns; ++c) EXPECT_EQ(headingOf(c), path(l.face->child(c + 1))) << "column " << c;
    l.list->setHasHeading(false);
    for (int c = 0; c < kColumns; ++c) EXPECT_EQ(headingOf(c), path(nullptr)) << "column " << c << " of a list with no heading shown";
}

// The rows a reader's flat review reads (Orca 43's way, support/
// reader_rows.h) are the rows the list shows, its top row to its bottom
// row, at its top, in its middle and at its end, and of a list whose rows
// end above its bottom; no point it asks of a long list names nothing
// (which sends it through every child).
// Mended fault: the list's bottom edge named its bottom row, which Orca
// reads up to and not including, so the bottom row (the last lamp, at the
// end of a load) was never read; a scrolled list's top edge named a row
// hidden under the heading.
TEST(RowSelection, AReaderReadsTheRowsInViewTopToBottom) {
    const TestSupport::AccessibilityOn on([](QAccessibleEvent*) {});
    Lamps l;
    const auto at = [&](QPoint p) -> QAccessibleInterface* {
        const QList<QVariant> args{p.x(), p.y(), 0u};
        const QString path =
            pathOfReply(busAnswer(busCall(l.face, "org.a11y.atspi.Component", "GetAccessibleAtPoint", args)));
        return path.isEmpty() ? nullptr : AccessibilityBus::objectAt(path);
    };
    const auto inView = [&] {
        std::vector<int> rows;
        for (int r = drawnRows(*l.list).first; r <= drawnRows(*l.list).second; ++r) rows.push_back(r);
        return rows;
    };
    for (const int top : {0, 17, kRows - 1}) {
        l.list->scrollTo(l.list->model()->index(top, 0), QAbstractItemView::PositionAtTop);
        ASSERT_GE(l.list->rowAt(0), std::min(top, 17));
        const TestSupport::ReaderRows read = TestSupport::readerRows(*l.face, at);
        EXPECT_EQ(read.rows, inView()) << "the list's top row " << l.list->rowAt(0);
        EXPECT_EQ(read.walks, 0) << "the list's top row " << l.list->rowAt(0);
    }
    while (l.list->rowCount() > 3) l.list->RemoveRow(l.list->rowCount() - 1);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !l.list->verticalScrollBar()->isVisible() && l.list->rowAt(0) == 0; }, 20000));
    EXPECT_EQ(TestSupport::readerRows(*l.face, at).rows, (std::vector<int>{0, 1, 2}));
}

}  // namespace
