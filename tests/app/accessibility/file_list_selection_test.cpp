// The Selection of a list whose rows are one thing each (the file
// dialogs' List View, a box's list of completions), asked as a client asks
// (support/bus_reader.h): the one cell the list shows of the selected
// file, selected, as the screen shows it.
// Mended fault: the List View shows one column of a model of four (name,
// size, kind, date), and the dialog selects whole rows: its Selection was
// the four cells of the selected file, three of them the hidden columns,
// and Orca, which reads every selected child, said "0 bytes. | not
// selected." of the file the screen showed selected; and its focus, told
// by the file's place in the list, named another file's hidden column.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QListView>
#include <QTest>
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

// The names of the cells the list's focus events name, as the bus hears them.
std::vector<QString>& focused() {
    static std::vector<QString> f;
    return f;
}

TEST(FileListSelection, TheListViewSaysSelectedOfTheOneCellOfTheSelectedFile) {
    focused().clear();
    const TestSupport::AccessibilityOn on([](QAccessibleEvent* e) {
        if (e->type() != QAccessible::Focus || !qobject_cast<QListView*>(e->object()) || e->child() < 0) return;
        QAccessibleInterface* cell = e->accessibleInterface();
        focused().push_back(cell ? cell->text(QAccessible::Name) : QStringLiteral("(none)"));
    });
    const TestSupport::TempDir folder;
    for (int i = 0; i < 40; ++i) TestSupport::writeFile(folder / ("file" + std::string(i < 10 ? "00" : "0") + std::to_string(i) + ".txt"), "");
    Messages::Request r;
    r.kind = Messages::Kind::OpenFile;
    r.title = "Open";
    r.directory = folder.path().string();
    const std::unique_ptr<FileDialog::Dialog> dialog = TestSupport::buildFileDialog(r);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    auto* files = TestSupport::showListView(*dialog);
    ASSERT_NE(files, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return files->isVisible() && files->model()->rowCount(files->rootIndex()) == 40; }, 20000));
    ASSERT_GT(files->model()->columnCount(files->rootIndex()), 1) << "the model has no other columns: the test shows nothing";
    ASSERT_TRUE(TestSupport::giveKeys(*files));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(files);
    ASSERT_NE(face, nullptr);
    ASSERT_TRUE(TestSupport::offersSelection(face));
    // Each file by the keys, as a person moves: Down, Down, Right, Down.
    ASSERT_TRUE(TestSupport::pressIn(*files, Qt::Key_Down));
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down}) {
        focused().clear();
        const QModelIndex before = files->currentIndex();
        ASSERT_TRUE(TestSupport::pressIn(*files, key));
        const QModelIndex current = files->currentIndex();
        ASSERT_TRUE(current.isValid());
        const QString name = current.data().toString();
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(files->selectionModel()->isSelected(current)) << "the file the keys moved to is not selected";
        const std::optional<std::vector<QAccessibleInterface*>> selected = TestSupport::busSelection(face);
        ASSERT_TRUE(selected);
        ASSERT_EQ(selected->size(), 1u) << "one file, one cell";
        QAccessibleInterface* cell = selected->front();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), name);
        EXPECT_TRUE(cell->state().selected) << "said \"not selected\"";
        EXPECT_FALSE(cell->state().invisible);
        if (current == before) continue;  // the key moved nothing (the list's last column)
        ASSERT_FALSE(focused().empty()) << "no focus told";
        EXPECT_EQ(focused().back(), name) << "the focus told of another cell (another file's hidden column)";
    }
    dialog->reject();
}

// The name box's list of completions, over the same folder: the one cell of
// the completion the keys chose, selected.
TEST(FileListSelection, TheListOfCompletionsSaysSelectedOfTheOneCellOfTheChosenName) {
    const TestSupport::AccessibilityOn on([](QAccessibleEvent*) {});
    const TestSupport::TempDir folder;
    for (int i = 0; i < 5; ++i) TestSupport::writeFile(folder / ("file00" + std::to_string(i) + ".txt"), "");
    Messages::Request r;
    r.kind = Messages::Kind::OpenFile;
    r.title = "Open";
    r.directory = folder.path().string();
    const std::unique_ptr<FileDialog::Dialog> dialog = TestSupport::buildFileDialog(r);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    auto* name = TestSupport::nameBox(*dialog);
    ASSERT_NE(name, nullptr);
    QAbstractItemView* list = TestSupport::completionsList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(TestSupport::giveKeys(*name));
    // The names are typed once the dialog lists the folder: the box offers
    // its completions as a name is typed, and none of a folder not yet
    // listed (on a busy machine, its files come later).
    const auto* files = TestSupport::showListView(*dialog);
    ASSERT_NE(files, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return files->model()->rowCount(files->rootIndex()) == 5; }, 60000))
        << "the folder was never listed";
    TestSupport::typeText(*name, QStringLiteral("file"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible() && list->model()->rowCount() == 5; }, 20000));
    // Down in the box, which keeps the keys, steps into the list.
    ASSERT_TRUE(TestSupport::pressIn(*name, Qt::Key_Down));
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->currentIndex().isValid(); }, 20000));
    ASSERT_TRUE(list->selectionModel()->isSelected(list->currentIndex()));
    const QString chosen = list->currentIndex().data().toString();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(face, nullptr);
    const std::optional<std::vector<QAccessibleInterface*>> selected = TestSupport::busSelection(face);
    ASSERT_TRUE(selected);
    ASSERT_EQ(selected->size(), 1u) << "one name, one cell";
    ASSERT_NE(selected->front(), nullptr);
    EXPECT_EQ(selected->front()->text(QAccessible::Name), chosen);
    EXPECT_TRUE(selected->front()->state().selected);
    list->hide();
    dialog->reject();
}

}  // namespace
