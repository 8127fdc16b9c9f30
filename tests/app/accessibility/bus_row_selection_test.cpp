// The Selection of a table whose rows a person selects, asked as a client
// asks (support/bus_reader.h): the kit's list and the framework's own list
// offer it by one rule, answer their selected rows' cells in view in order,
// say of each child whether it is selected and change nothing at a request
// to select; a list that selects nothing offers none. A point on the list's
// frame, where a reader looks for the rows in view, is answered with the
// cell beside it.
// Mended fault: the lists offered no Selection, and no child at their
// frame, so that Orca asked every child of a list of 50,000 lamps whether
// it was showing (four minutes).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDBusError>
#include <QDBusObjectPath>
#include <QDialog>
#include <QListView>
#include <QStringListModel>
#include <QTest>
#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/widgets/list_box.h"
#include "support/accessibility_on.h"
#include "support/bus_reader.h"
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

// The points a reader looks for the rows in view at: the list's left edge,
// just under its top and just above its bottom, on its frame, are answered
// with the cell beside them (in window coordinates too); a point on a cell
// and one outside the list are the framework's to answer; below the last
// row, where the rows end above the bottom, there is no cell.
TEST(RowSelection, APointOnTheListsFrameIsTheCellBesideIt) {
    const TestSupport::AccessibilityOn on([](QAccessibleEvent*) {});
    Lamps l;
    const QRect box = l.face->rect();
    QAccessibleInterface* window = AccessibilityBus::windowOf(l.face);
    ASSERT_TRUE(window);
    const auto atPoint = [&](QPoint p, uint coordinates = 0) {
        if (coordinates == AccessibilityBus::kWindowCoordinates) p -= window->rect().topLeft();
        return busAnswer(busCall(l.face, "org.a11y.atspi.Component", "GetAccessibleAtPoint", {p.x(), p.y(), coordinates}));
    };
    const int top = l.list->viewport()->mapToGlobal(QPoint(0, 0)).y();
    const int firstRow = l.list->rowAt(0), lastRow = l.list->rowAt(l.list->viewport()->height() - 1);
    ASSERT_GE(firstRow, 0);
    ASSERT_GT(lastRow, firstRow);
    ASSERT_EQ(l.face->childAt(box.left(), box.bottom() - 1), nullptr) << "the frame is no cell's";
    for (const uint coordinates : {0u, AccessibilityBus::kWindowCoordinates}) {
        EXPECT_EQ(pathOfReply(atPoint(box.topLeft() + QPoint(0, 1), coordinates)),
                  AccessibilityBus::pathOf(l.face->child(0 + 1)))
            << "the top left: the first heading";
        EXPECT_EQ(pathOfReply(atPoint(QPoint(box.left(), top + 1), coordinates)), AccessibilityBus::pathOf(l.cell(firstRow, 0)));
        EXPECT_EQ(pathOfReply(atPoint(QPoint(box.left(), box.bottom() - 1), coordinates)),
                  AccessibilityBus::pathOf(l.cell(lastRow, 0)));
    }
    const QRect inCell = l.cell(firstRow, 1)->rect();
    EXPECT_FALSE(atPoint(inCell.center())) << "a point on a cell is the bridge's";
    EXPECT_FALSE(atPoint(box.bottomRight() + QPoint(5, 5))) << "a point outside the list is the bridge's";
    while (l.list->rowCount() > 2) l.list->RemoveRow(l.list->rowCount() - 1);
    EXPECT_EQ(pathOfReply(atPoint(QPoint(box.left(), box.bottom() - 1))), AccessibilityBus::pathOf(nullptr));
}

}  // namespace
