// The person's current row through changes of the folder shown: it stays
// on its file while others come and go, and where its file goes the row
// after it (the row before it where it was the last, in the order shown)
// becomes current, selected in its stead only where the person had
// selected it.
#include <gtest/gtest.h>

#include <QFile>
#include <QItemSelectionModel>
#include <functional>

#include "file_dialog/folder_model.h"
#include "file_dialog/folder_on_disk.h"
#include "file_dialog/kept_current.h"

namespace {

using FileDialog::FolderModel;
using FileDialog::KeptCurrent;
using FolderTest::FolderOnDisk;
using FolderTest::namesOf;
using FolderTest::waitFor;

TEST(KeptCurrent, TheCurrentRowStaysOnItsFileOrMovesToTheRowAfterWhereItsFileWent) {
    struct Case {
        const char* what;
        Qt::SortOrder order;
        const char* current;
        bool persons;  // the selection the person's, not a typed name's
        std::function<bool(const FolderOnDisk&)> change;
        QStringList shown;    // the rows after the change, in their order
        const char* now;      // the current row's file after it, "" for none
        bool selected;        // and whether it is selected alone
    } cases[] = {
        {"its file removed", Qt::AscendingOrder, "c", true,
         [](const FolderOnDisk& d) { return QFile::remove(d.at("c")); }, {"a", "b", "d", "e"}, "d", true},
        {"its file removed, shown down", Qt::DescendingOrder, "c", true,
         [](const FolderOnDisk& d) { return QFile::remove(d.at("c")); }, {"e", "d", "b", "a"}, "b", true},
        {"the last file removed", Qt::AscendingOrder, "e", true,
         [](const FolderOnDisk& d) { return QFile::remove(d.at("e")); }, {"a", "b", "c", "d"}, "d", true},
        {"the last file removed, shown down", Qt::DescendingOrder, "a", true,
         [](const FolderOnDisk& d) { return QFile::remove(d.at("a")); }, {"e", "d", "c", "b"}, "b", true},
        {"its file and the next removed", Qt::AscendingOrder, "b", true,
         [](const FolderOnDisk& d) { return QFile::remove(d.at("b")) && QFile::remove(d.at("c")); }, {"a", "d", "e"}, "d", true},
        {"its file renamed to the end", Qt::AscendingOrder, "b", true,
         [](const FolderOnDisk& d) { return QFile::rename(d.at("b"), d.at("z")); }, {"a", "c", "d", "e", "z"}, "c", true},
        {"its file, a typed name's, removed", Qt::AscendingOrder, "c", false,
         [](const FolderOnDisk& d) { return QFile::remove(d.at("c")); }, {"a", "b", "d", "e"}, "d", false},
        {"files before it removed and made", Qt::AscendingOrder, "d", true,
         [](const FolderOnDisk& d) { return QFile::remove(d.at("a")) && QFile::remove(d.at("b")) && d.file("bb") && d.file("f"); },
         {"bb", "c", "d", "e", "f"}, "d", true},
        {"every file removed", Qt::AscendingOrder, "c", true,
         [](const FolderOnDisk& d) {
             for (const char* name : {"a", "b", "c", "d", "e"})
                 if (!QFile::remove(d.at(name))) return false;
             return true;
         },
         {}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FolderOnDisk dir;
        ASSERT_TRUE(dir.valid());
        for (const char* name : {"a", "b", "c", "d", "e"}) ASSERT_TRUE(dir.file(QString::fromLatin1(name)));
        FolderModel model;
        QItemSelectionModel selection(&model);
        const KeptCurrent kept(model, selection, [&] { return c.persons; });
        model.setFolder(dir.path());
        ASSERT_TRUE(waitFor([&] { return model.complete() && model.rowCount() == 5; }));
        model.sort(0, c.order);
        selection.setCurrentIndex(model.index(model.rowOfName(c.current), 0),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        ASSERT_TRUE(c.change(dir));
        ASSERT_TRUE(waitFor([&] { return model.complete() && namesOf(model) == c.shown; }))
            << namesOf(model).join(u',').toStdString();
        const QModelIndex current = selection.currentIndex();
        EXPECT_EQ(current.isValid() ? model.entryAt(current.row())->name : QString(), QString::fromLatin1(c.now));
        EXPECT_EQ(current.column(), current.isValid() ? 0 : -1);
        const QModelIndexList rows = selection.selectedRows();
        if (c.selected) {
            ASSERT_EQ(rows.size(), 1);
            EXPECT_EQ(rows.front(), current);
        } else {
            EXPECT_TRUE(rows.isEmpty()) << rows.size() << " rows selected";
        }
    }
}

}  // namespace
