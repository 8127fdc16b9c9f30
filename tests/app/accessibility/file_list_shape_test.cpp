// The shape of a list view as a client reads it (support/bus_reader.h:
// the bus layer's answers, and the children the framework's bridge reads):
// the file dialogs' List View is a list of the shown folder's files, one
// cell each, its name, selected and focused as the screen shows, named at
// a point only where the file is drawn; the box's list of completions is
// one column of its completions. Each is a table of one column (a reader
// asks a list's every child whether it is an item, to count them).
// Mended faults: the framework's own interface counted the model's top
// level (the one "/" drive) and its every column, so that Orca said "List
// with 4 items" of a folder of 3 or 3,000 files, and its children were one
// file's name, size, kind and date; and it let every cell a client had
// been given go as the model sorted the listed files late (Orca: "Event is
// from defunct source", and the arrows were not spoken).
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAccessible>
#include <QLineEdit>
#include <QListView>
#include <QStandardItemModel>
#include <QTest>
#include <climits>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "support/file_dialog_parts.h"
#include "support/accessibility_on.h"
#include "support/bus_reader.h"
#include "support/desktop_keys.h"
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

// An Open dialog in List View over a folder of `count` files, once it
// lists them all.
struct FilesShown {
    explicit FilesShown(int count) {
        for (int i = 0; i < count; ++i) TestSupport::writeFile(folder / fileName(i), "");
        Messages::Request r;
        r.kind = Messages::Kind::OpenFile;
        r.title = "Open";
        r.directory = folder.path().string();
        dialog = TestSupport::buildFileDialog(r);
        dialog->show();
        files = TestSupport::showListView(*dialog);
    }
    ~FilesShown() { dialog->reject(); }
    QString nameAt(int row) const { return files->model()->index(row, 0, files->rootIndex()).data().toString(); }

    TestSupport::TempDir folder;
    std::unique_ptr<FileDialog::Dialog> dialog;
    QListView* files = nullptr;
};

// The path of the child a client is named at a point on the screen.
QString namedAt(QAccessibleInterface* face, QPoint p) {
    const std::optional<QDBusMessage> reply =
        busAnswer(busCall(face, "org.a11y.atspi.Component", "GetAccessibleAtPoint", {p.x(), p.y(), 0u}));
    if (!reply || reply->arguments().isEmpty()) return QStringLiteral("(no answer)");
    return reply->arguments().first().value<AccessibilityBus::Reference>().path.path();
}

TEST(FileListShape, TheListViewTellsTheShownFoldersFilesOneCellEach) {
    for (const int count : {3, 3000}) {
        SCOPED_TRACE(count);
        const TestSupport::AccessibilityOn on([](QAccessibleEvent*) {});
        FilesShown f(count);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.dialog.get()));
        ASSERT_NE(f.files, nullptr);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return f.files->isVisible() && f.files->model()->rowCount(f.files->rootIndex()) == count; }, 60000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.nameAt(0) == QString::fromStdString(fileName(0)); }, 20000))
            << "the files never came sorted";
        ASSERT_GT(f.files->model()->columnCount(f.files->rootIndex()), 1) << "the model has no other columns";
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(f.files);
        ASSERT_NE(face, nullptr);
        QAccessibleTableInterface* table = face->tableInterface();
        ASSERT_NE(table, nullptr);
        // A table (a reader asks a list's every child whether it is an item, to count them).
        EXPECT_EQ(face->role(), QAccessible::Table);
        EXPECT_EQ(face->childCount(), count) << "the files";
        EXPECT_EQ(table->rowCount(), count);
        EXPECT_EQ(table->columnCount(), 1);
        EXPECT_EQ(face->child(count), nullptr);
        EXPECT_EQ(table->cellAt(0, 1), nullptr) << "a hidden column";
        for (const int row : {0, 1, count - 1}) {
            SCOPED_TRACE(row);
            QAccessibleInterface* cell = face->child(row);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), fileName(row));
            EXPECT_EQ(table->cellAt(row, 0), cell);
            EXPECT_EQ(face->indexOfChild(cell), row);
            ASSERT_NE(cell->tableCellInterface(), nullptr);
            EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row);
            EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 0);
            EXPECT_EQ(cell->parent(), face);
        }
        EXPECT_FALSE(face->child(0)->state().invisible) << "the first file is drawn";
        if (count > 100) {
            EXPECT_TRUE(face->child(count - 1)->state().invisible) << "the last file is not drawn";
        }

        // The list's bottom edge, where a reader looks for the end of the
        // files in view, names the file after the last one drawn (a wrapping
        // list's last column in view); where it names none, a reader reads
        // every file.
        if (count > 100) {
            const QRect box = face->rect();
            QAccessibleInterface* below =
                AccessibilityBus::objectAt(namedAt(face, QPoint(box.left() + 1, box.bottom())));
            ASSERT_NE(below, nullptr);
            ASSERT_EQ(below->parent(), face) << "the bottom edge names no file";
            const int row = face->indexOfChild(below);
            ASSERT_GT(row, 0);
            EXPECT_TRUE(below->state().invisible) << "a file drawn";
            EXPECT_FALSE(face->child(row - 1)->state().invisible) << "not the file after the last one drawn";
        }

        // Each file by the keys, as a person moves: Down, Down, Right, Down.
        ASSERT_TRUE(TestSupport::giveKeys(*f.files));
        ASSERT_TRUE(TestSupport::pressIn(*f.files, Qt::Key_Down));
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down}) {
            ASSERT_TRUE(TestSupport::pressIn(*f.files, key));
            const QModelIndex current = f.files->currentIndex();
            ASSERT_TRUE(current.isValid());
            const QString name = current.data().toString();
            SCOPED_TRACE(name.toStdString());
            const std::optional<std::vector<QAccessibleInterface*>> selected = TestSupport::busSelection(face);
            ASSERT_TRUE(selected);
            ASSERT_EQ(selected->size(), 1u);
            QAccessibleInterface* cell = selected->front();
            EXPECT_EQ(cell, face->child(current.row())) << "the selected cell is not the file's child";
            EXPECT_EQ(cell->text(QAccessible::Name), name);
            EXPECT_TRUE(cell->state().selected);
            EXPECT_TRUE(cell->state().focused);
            EXPECT_FALSE(cell->state().invisible);
            EXPECT_EQ(face->focusChild(), cell);
            const QPoint drawn = f.files->viewport()->mapToGlobal(f.files->visualRect(current).center());
            EXPECT_EQ(namedAt(face, drawn), AccessibilityBus::pathOf(cell)) << "the point on the file";
        }
        if (count == 3) {  // the files fill one short column: the view's far corner
                           // holds none, and is the view's empty part
            const QPoint empty =
                f.files->viewport()->mapToGlobal(f.files->viewport()->rect().bottomRight() - QPoint(2, 2));
            EXPECT_EQ(namedAt(face, empty), AccessibilityBus::pathOf(QAccessible::queryAccessibleInterface(f.files->viewport())));
        }
    }
}

// Mended fault: the model lists a folder's files, then sorts them; the
// framework's interface let go of every cell it had given a client, and a
// reader heard no more of them.
TEST(FileListShape, ACellAClientWasGivenStaysAsTheFilesAreSorted) {
    const TestSupport::AccessibilityOn on([](QAccessibleEvent*) {});
    FilesShown f(3);
    ASSERT_NE(f.files, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return f.files->isVisible() && f.nameAt(0) == QString::fromStdString(fileName(0)); }, 60000));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(f.files);
    ASSERT_NE(face, nullptr);
    QAccessibleInterface* first = face->child(0);
    ASSERT_NE(first, nullptr);
    const QAccessible::Id id = QAccessible::uniqueId(first);
    f.files->model()->sort(0, Qt::DescendingOrder);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.nameAt(0) == QString::fromStdString(fileName(2)); }, 20000))
        << "the files never came sorted anew";
    QAccessibleInterface* kept = QAccessible::accessibleInterface(id);
    ASSERT_EQ(kept, first) << "the cell the client was given went";
    EXPECT_TRUE(kept->isValid());
    EXPECT_EQ(kept->text(QAccessible::Name).toStdString(), fileName(2)) << "the file now at its place";
    EXPECT_EQ(face->child(0), first);
}

// The box's list of completions: a list of its completions, one column.
TEST(FileListShape, TheListOfCompletionsIsAListOfItsCompletions) {
    const TestSupport::AccessibilityOn on([](QAccessibleEvent*) {});
    FilesShown f(12);
    auto* name = TestSupport::nameBox(*f.dialog);
    QListView* list = TestSupport::completionsList();
    ASSERT_TRUE(name && list);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.files->model()->rowCount(f.files->rootIndex()) == 12; }, 60000));
    ASSERT_TRUE(TestSupport::giveKeys(*name));
    TestSupport::typeText(*name, QStringLiteral("file001"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible() && list->model()->rowCount() == 2; }, 20000))
        << "file0010.txt, file0011.txt";
    QAbstractItemModel* completions = list->model();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->tableInterface(), nullptr);
    EXPECT_EQ(face->childCount(), 2);
    EXPECT_EQ(face->tableInterface()->columnCount(), 1);
    for (int row = 0; row < 2; ++row) {
        QAccessibleInterface* cell = face->child(row);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), completions->index(row, 0).data().toString());
    }
}

// A list that shows another column of its model than the first: its one
// column is that one's items, selected and named at a point as drawn.
TEST(FileListShape, AListOfAnotherColumnOfItsModelTellsThatColumnsItems) {
    const TestSupport::AccessibilityOn on([](QAccessibleEvent*) {});
    QStandardItemModel model(30, 3);
    for (int r = 0; r < model.rowCount(); ++r) {
        model.setItem(r, 0, new QStandardItem(QStringLiteral("id%1").arg(r)));
        model.setItem(r, 1, new QStandardItem(QStringLiteral("name%1").arg(r)));
    }
    QListView list;
    list.setModel(&model);
    list.setModelColumn(1);
    list.resize(200, 200);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    list.selectionModel()->setCurrentIndex(model.index(2, 1), QItemSelectionModel::ClearAndSelect);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->childCount(), 30);
    QAccessibleInterface* cell = face->child(2);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("name2"));
    const std::optional<std::vector<QAccessibleInterface*>> selected = TestSupport::busSelection(face);
    ASSERT_TRUE(selected);
    ASSERT_EQ(selected->size(), 1u);
    EXPECT_EQ(selected->front(), cell);
    const QPoint drawn = list.viewport()->mapToGlobal(list.visualRect(model.index(2, 1)).center());
    EXPECT_EQ(namedAt(face, drawn), AccessibilityBus::pathOf(cell));
}

// Table requests at a place where the list holds no cell (its second
// column, a row past the end, before the start): the index -1, and the six
// values of no cell, as a client reads them. Mended faults: the index was
// an error naming the table itself no object (a client takes the table as
// gone), and the six values came as one list of them, which a client's
// reading refused.
TEST(FileListShape, TableRequestsWhereTheListHoldsNoCellAreAnsweredAsNone) {
    const TestSupport::AccessibilityOn on([](QAccessibleEvent*) {});
    QStandardItemModel model(30, 3);
    for (int r = 0; r < model.rowCount(); ++r) model.setItem(r, 0, new QStandardItem(QStringLiteral("item%1").arg(r)));
    QListView list;
    list.setModel(&model);
    list.resize(200, 200);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(face, nullptr);
    struct Place {
        int row, column;
    };
    for (const Place at : {Place{0, 1}, Place{30, 0}, Place{-1, 0}, Place{0, -1}, Place{INT_MAX, 0}}) {
        SCOPED_TRACE(testing::Message() << at.row << ", " << at.column);
        const std::optional<QDBusMessage> index =
            busAnswer(busCall(face, "org.a11y.atspi.Table", "GetIndexAt", {at.row, at.column}));
        ASSERT_TRUE(index) << "left to the bridge, which answers the table is no object";
        ASSERT_EQ(index->type(), QDBusMessage::ReplyMessage);
        ASSERT_EQ(index->arguments().size(), 1);
        EXPECT_EQ(index->arguments().first().toInt(), -1);
    }
    for (const int at : {30, -1, INT_MAX}) {
        SCOPED_TRACE(at);
        const std::optional<QDBusMessage> extents =
            busAnswer(busCall(face, "org.a11y.atspi.Table", "GetRowColumnExtentsAtIndex", {at}));
        ASSERT_TRUE(extents);
        ASSERT_EQ(extents->type(), QDBusMessage::ReplyMessage);
        const QList<QVariant> six = extents->arguments();
        ASSERT_EQ(six.size(), 6) << "(b, i, i, i, i, b)";
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(six[i].metaType().id(), i == 0 || i == 5 ? QMetaType::Bool : QMetaType::Int) << i;
        EXPECT_FALSE(six.first().toBool());
        EXPECT_FALSE(six.last().toBool());
    }
    // Where a cell is, the bridge answers from it.
    EXPECT_FALSE(busAnswer(busCall(face, "org.a11y.atspi.Table", "GetIndexAt", {2, 0})));
    EXPECT_FALSE(busAnswer(busCall(face, "org.a11y.atspi.Table", "GetRowColumnExtentsAtIndex", {2})));
}

}  // namespace
