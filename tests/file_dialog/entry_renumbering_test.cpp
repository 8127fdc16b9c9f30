// What the folder model keeps of a folder whose files come and go: the
// entries gone are let go, so that the entries held and the process's heap
// stay bounded by what the folder holds now, never by what it ever held;
// and the views' rows, the person's current one among them, are carried
// through the renumbering that letting them go makes.
#include <gtest/gtest.h>

#include <initializer_list>

#include <QFile>
#include <QItemSelectionModel>
#include <functional>

#include "file_dialog/entry_filter.h"
#include "file_dialog/folder_model.h"
#include "file_dialog/folder_on_disk.h"
#include "file_dialog/kept_current.h"
#include "platform/file_name_kinds.h"
#include "support/heap_in_use.h"

namespace {

using FileDialog::FolderModel;
using FileDialog::KeptCurrent;
using FolderTest::FolderOnDisk;
using FolderTest::namesOf;
using FolderTest::waitFor;

// A name of 215 bytes, new for each batch and file, sorting before the
// folder's own files for even files and after them for odd ones, of a kind
// of the batch's own.
QString churnName(int batch, int file) {
    const QString start = QStringLiteral("%1-%2-%3-")
                              .arg(file % 2 ? QLatin1Char('z') : QLatin1Char('a'))
                              .arg(batch, 3, 10, QLatin1Char('0'))
                              .arg(file, 3, 10, QLatin1Char('0'));
    return start.leftJustified(215 - 6, QLatin1Char('x')) + QStringLiteral(".vq%1").arg(batch, 3, 10, QLatin1Char('0'));
}

TEST(GoneEntries, FilesOfNewNamesMadeAndRemovedInAShownFolderLeaveItsEntriesAndTheHeapBoundedByWhatItHoldsNow) {
    FolderOnDisk dir;
    ASSERT_TRUE(dir.valid());
    constexpr int kKept = 100, kBatch = 1000, kBatches = 50;  // 50,000 files made and removed
    for (int i = 0; i < kKept; ++i) ASSERT_TRUE(dir.file(QStringLiteral("m-%1.txt").arg(i, 3, 10, QLatin1Char('0'))));
    const QString chosen = QStringLiteral("m-050.txt");

    FolderModel model;
    QItemSelectionModel selection(&model);
    const KeptCurrent kept(model, selection, [] { return true; });
    model.setFolder(dir.path());
    ASSERT_TRUE(waitFor([&] { return model.complete() && model.rowCount() == kKept; }));
    selection.setCurrentIndex(model.index(model.rowOfName(chosen), 0),
                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);

    std::size_t warmed = 0, most = 0;
    quint32 mostHeld = 0;
    for (int batch = 0; batch < kBatches; ++batch) {
        SCOPED_TRACE(testing::Message() << "batch " << batch);
        for (int file = 0; file < kBatch; ++file) ASSERT_TRUE(dir.file(churnName(batch, file)));
        ASSERT_TRUE(waitFor([&] { return model.rowCount() == kKept + kBatch; })) << model.rowCount() << " rows";
        // Within a small factor of what the folder holds: never the files
        // of the batches before.
        EXPECT_LE(model.entriesHeld(), quint32(2 * (kKept + kBatch)));
        for (int file = 0; file < kBatch; ++file) ASSERT_TRUE(QFile::remove(dir.at(churnName(batch, file))));
        ASSERT_TRUE(waitFor([&] { return model.rowCount() == kKept; })) << model.rowCount() << " rows";
        mostHeld = std::max(mostHeld, model.entriesHeld());
        // The kinds' texts of the batches gone let go with their files.
        EXPECT_LE(model.kindsHeld(), 4u);
        const QModelIndex current = selection.currentIndex();
        ASSERT_TRUE(current.isValid());
        ASSERT_EQ(model.entryAt(current.row())->name, chosen);
        ASSERT_EQ(selection.selectedRows(), QModelIndexList{current});
        // The heap once the first batches have made what a batch needs.
        if (batch == 4) warmed = TestSupport::heapInUse();
        if (batch > 4) most = std::max(most, TestSupport::heapInUse());
    }
    EXPECT_LE(mostHeld, quint32(2 * kKept)) << "entries held with " << kKept << " files in the folder";
    // Each file made held more than 700 bytes while it was listed (its name
    // twice over, its collation key): the 45,000 made after the warming
    // would be over 30 MB held.
    const double grownMiB = (double(most) - double(warmed)) / (1024.0 * 1024.0);
    RecordProperty("heap_grown_kib", int(grownMiB * 1024));
    EXPECT_LT(grownMiB, 8.0) << "the heap grew by " << grownMiB << " MiB from batch 5 to batch " << kBatches;

    // The orders kept through the renumberings: a completion, another
    // column and a filter answer from them as from a folder listed anew.
    QStringList fifties;
    for (int i = 50; i < 60; ++i) fifties << QStringLiteral("m-0%1.txt").arg(i);
    EXPECT_EQ(model.completions(QStringLiteral("m-05"), 20), fifties);
    const quint64 listings = model.work().listings;
    model.sort(3, Qt::DescendingOrder);
    ASSERT_TRUE(waitFor([&] { return model.work().listings > listings; }));
    EXPECT_EQ(model.rowCount(), kKept);
    model.setFilter(FileDialog::EntryFilter({QStringLiteral("m-05*")}, false, false));
    ASSERT_TRUE(waitFor([&] { return model.rowCount() == 10; })) << model.rowCount() << " rows";
    QStringList shown = namesOf(model);
    shown.sort();
    EXPECT_EQ(shown, fifties);
    EXPECT_EQ(model.entryAt(selection.currentIndex().row())->name, chosen);
}

// Changes in a folder of f0 to f9 that take out enough entries to have the
// gone ones let go (and the kept ones numbered anew), each with the
// person's current row and selection on one file. The files are made one
// at a time, each once the one before is listed, so that the listing's
// numbers of them and of their kinds go by their names whatever order the
// system lists a folder in: those after a file gone are numbered anew.
TEST(GoneEntries, TheRowsTheViewsHoldAreCarriedThroughTheEntriesLetGo) {
    // The files fN.vqkN of these numbers removed.
    const auto remove = [](const FolderOnDisk& d, std::initializer_list<int> numbers) {
        for (const int i : numbers)
            if (!QFile::remove(d.at(QStringLiteral("f%1.vqk%1").arg(i)))) return false;
        return true;
    };
    struct Case {
        const char* what;
        int column;
        Qt::SortOrder order;
        const char* current;
        std::function<bool(const FolderOnDisk&)> change;
        QStringList shown;  // after the change, in the order shown
        const char* now;    // the current row's file after it
    } cases[] = {
        {"files before it removed", 0, Qt::AscendingOrder, "f8.vqk8",
         [&](const FolderOnDisk& d) { return remove(d, {0, 1, 2, 3, 4, 5}); },
         {"f6.vqk6", "f7.vqk7", "f8.vqk8", "f9.vqk9"}, "f8.vqk8"},
        {"files before it removed, shown down by kind", 2, Qt::DescendingOrder, "f7.vqk7",
         [&](const FolderOnDisk& d) { return remove(d, {0, 1, 2, 3, 5, 9}); },
         {"f8.vqk8", "f7.vqk7", "f6.vqk6", "f4.vqk4"}, "f7.vqk7"},
        {"its file removed with most others", 0, Qt::AscendingOrder, "f5.vqk5",
         [&](const FolderOnDisk& d) { return remove(d, {0, 1, 2, 3, 4, 5}); },
         {"f6.vqk6", "f7.vqk7", "f8.vqk8", "f9.vqk9"}, "f6.vqk6"},
        {"its file renamed, most others removed, one made", 0, Qt::AscendingOrder, "f3.vqk3",
         [&](const FolderOnDisk& d) {
             return remove(d, {0, 1, 2, 4, 5, 6, 7}) &&
                    QFile::rename(d.at(QStringLiteral("f3.vqk3")), d.at(QStringLiteral("g3.vqk3"))) &&
                    d.file(QStringLiteral("e.vqk0"));
         },
         {"e.vqk0", "f8.vqk8", "f9.vqk9", "g3.vqk3"}, "f8.vqk8"},
        {"a file made and removed with most others", 3, Qt::AscendingOrder, "f9.vqk9",
         [&](const FolderOnDisk& d) {
             return d.file(QStringLiteral("new.vqk1"), 0, 1'700'000'000) && remove(d, {0, 1, 2, 3, 4, 5, 6}) &&
                    QFile::remove(d.at(QStringLiteral("new.vqk1")));
         },
         {"f7.vqk7", "f8.vqk8", "f9.vqk9"}, "f9.vqk9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FolderOnDisk dir;
        ASSERT_TRUE(dir.valid());
        FolderModel model;
        QItemSelectionModel selection(&model);
        const KeptCurrent kept(model, selection, [] { return true; });
        model.setFolder(dir.path());
        ASSERT_TRUE(waitFor([&] { return model.complete(); }));
        for (int i = 0; i < 10; ++i) {
            ASSERT_TRUE(dir.file(QStringLiteral("f%1.vqk%1").arg(i), 0, 1'600'000'000 + i));
            ASSERT_TRUE(waitFor([&] { return model.rowCount() == i + 1; }));
        }
        const quint64 listings = model.work().listings;
        model.sort(c.column, c.order);
        if (c.column != 0) {
            ASSERT_TRUE(waitFor([&] { return model.work().listings > listings; }));
        }
        selection.setCurrentIndex(model.index(model.rowOfName(QString::fromLatin1(c.current)), 0),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        ASSERT_TRUE(c.change(dir));
        ASSERT_TRUE(waitFor([&] { return namesOf(model) == c.shown; })) << namesOf(model).join(u',').toStdString();
        // The gone ones let go (once at least, however the passes split the
        // change): fewer entries held than the folder ever had, within half
        // again of those it holds.
        EXPECT_LT(model.entriesHeld(), 10u);
        EXPECT_LE(2 * model.entriesHeld(), 3 * quint32(c.shown.size()));
        const QModelIndex current = selection.currentIndex();
        ASSERT_TRUE(current.isValid());
        EXPECT_EQ(model.entryAt(current.row())->name, QString::fromLatin1(c.now));
        EXPECT_EQ(selection.selectedRows(), QModelIndexList{current});
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString name = model.entryAt(row)->name;
            EXPECT_EQ(model.index(row, 2).data().toString(), Messages::FileNameKinds::shared().typeOfName(name, false))
                << name.toStdString();
            EXPECT_EQ(model.rowOfName(name), row);
        }
    }
}

// The current file gone in the listing that lets the gone entries go and
// numbers the kinds' texts anew, shown by kind: the row after it is found
// by its kind's text in the table it was shown with. Made one at a time,
// "c.vqa" the second (its kind second in the table, first by its text),
// and the listing lets go only once it is gone, the third gone of nine.
TEST(GoneEntries, TheCurrentFileGoneWithItsKindAsTheEntriesAreLetGoGivesTheRowAfterItByKind) {
    FolderOnDisk dir;
    ASSERT_TRUE(dir.valid());
    FolderModel model;
    QItemSelectionModel selection(&model);
    const KeptCurrent kept(model, selection, [] { return true; });
    model.setFolder(dir.path());
    ASSERT_TRUE(waitFor([&] { return model.complete(); }));
    const QStringList made{"r1.vqr1", "c.vqa", "r2.vqr2", "b1.vqk1", "b2.vqk2", "b3.vqk3", "b4.vqk4", "b5.vqk5", "b6.vqk6"};
    for (const QString& name : made) {
        ASSERT_TRUE(dir.file(name));
        ASSERT_TRUE(waitFor([&] { return model.rowOfName(name) >= 0; }));
    }
    const quint64 listings = model.work().listings;
    model.sort(2, Qt::AscendingOrder);
    ASSERT_TRUE(waitFor([&] { return model.work().listings > listings; }));
    ASSERT_EQ(model.rowOfName(QStringLiteral("c.vqa")), 0);
    selection.setCurrentIndex(model.index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    for (const char* name : {"r1.vqr1", "r2.vqr2"}) ASSERT_TRUE(QFile::remove(dir.at(QString::fromLatin1(name))));
    ASSERT_TRUE(waitFor([&] { return model.rowCount() == 7; }));
    ASSERT_EQ(model.entriesHeld(), 9u) << "let go before the current file went";
    ASSERT_TRUE(QFile::remove(dir.at(QStringLiteral("c.vqa"))));
    ASSERT_TRUE(waitFor([&] { return model.rowCount() == 6; }));
    EXPECT_EQ(model.entriesHeld(), 6u);
    EXPECT_EQ(model.kindsHeld(), 6u);
    const QModelIndex current = selection.currentIndex();
    ASSERT_TRUE(current.isValid());
    EXPECT_EQ(model.entryAt(current.row())->name, QStringLiteral("b1.vqk1"));
    EXPECT_EQ(selection.selectedRows(), QModelIndexList{current});
}

}  // namespace
