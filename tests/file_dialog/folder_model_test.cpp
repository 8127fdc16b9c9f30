// The file dialogs' folder model: what it lists and how it sorts, against
// the toolkit's own file model on the same folder; the work it does as a
// folder comes in and changes, counted; filters, completions and changes.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLocale>
#include <memory>

#include "file_dialog/entry_filter.h"
#include "file_dialog/folder_model.h"
#include "file_dialog/folder_on_disk.h"
#include "platform/file_name_kinds.h"
#include "support/locale_scope.h"

namespace {

using FileDialog::EntryFilter;
using FileDialog::FolderModel;
using FolderTest::FolderOnDisk;
using FolderTest::namesOf;
using FolderTest::waitFor;

// The toolkit's model of the same folder, filtered as its file dialogs
// filter it, each entry's kind read through the program's kinds.
struct ToolkitModel {
    explicit ToolkitModel(const QString& folder, bool hidden = false) {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        model.setIconProvider(&Messages::FileNameKinds::shared());
        model.setFilter(dialog.filter() | (hidden ? QDir::Hidden : QDir::Filters()));
        model.setNameFilterDisables(false);
        root = model.setRootPath(folder);
    }
    // Waits for every row with its kind read.
    bool loaded(int rows) {
        return waitFor([&] {
            if (model.rowCount(root) != rows) return false;
            for (int row = 0; row < rows; ++row)
                if (model.index(row, 2, root).data().toString().isEmpty()) return false;
            return true;
        });
    }
    QStringList names() const {
        QStringList all;
        for (int row = 0; row < model.rowCount(root); ++row) all << model.index(row, 0, root).data().toString();
        return all;
    }
    QString text(const QString& name, int column) const {
        for (int row = 0; row < model.rowCount(root); ++row)
            if (model.index(row, 0, root).data().toString() == name) return model.index(row, column, root).data().toString();
        return QStringLiteral("(no such row)");
    }
    QFileSystemModel model;
    QModelIndex root;
};

QString textOf(const FolderModel& model, const QString& name, int column) {
    const int row = model.rowOfName(name);
    return row < 0 ? QStringLiteral("(no such row)") : model.index(row, column).data().toString();
}

TEST(FolderModel, ListsWhatTheToolkitsDialogListsWithTheSameTextsAndHidesItsHiddenAndSystemEntries) {
    FolderOnDisk dir;
    ASSERT_TRUE(dir.valid());
    ASSERT_TRUE(dir.file(QStringLiteral("b.txt"), 1, 86400 * 400));
    ASSERT_TRUE(dir.file(QStringLiteral("a.cgats"), 126'000, 2'000'000'000));
    ASSERT_TRUE(dir.file(QStringLiteral("no suffix"), 5'000'000'000));
    ASSERT_TRUE(dir.file(QStringLiteral(".hidden"), 3));
    ASSERT_TRUE(dir.folder(QStringLiteral("sub")));
    ASSERT_TRUE(dir.link(QStringLiteral("to-file"), dir.at(QStringLiteral("b.txt"))));
    ASSERT_TRUE(dir.link(QStringLiteral("to-folder"), dir.at(QStringLiteral("sub"))));
    ASSERT_TRUE(dir.link(QStringLiteral("broken"), dir.at(QStringLiteral("nothing"))));
    ASSERT_TRUE(dir.pipe(QStringLiteral("pipe")));

    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden files shown" : "hidden files hidden");
        ToolkitModel toolkit(dir.path(), hidden);
        ASSERT_TRUE(toolkit.loaded(hidden ? 7 : 6)) << toolkit.names().join(u',').toStdString();
        toolkit.model.sort(0, Qt::AscendingOrder);

        FolderModel model;
        model.setFilter(EntryFilter({}, hidden, false));
        model.setFolder(dir.path());
        ASSERT_TRUE(waitFor([&] { return model.complete(); }));
        ASSERT_EQ(namesOf(model), toolkit.names());
        for (const QString& name : toolkit.names())
            for (int column = 0; column < 4; ++column)
                EXPECT_EQ(textOf(model, name, column), toolkit.text(name, column)) << name.toStdString() << " column " << column;
        EXPECT_EQ(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Date Modified"));
    }
}

// Names that sort differently by code point, by collation and by number,
// sizes and dates with ties, folders among them.
void fillSortingFolder(const FolderOnDisk& dir) {
    struct File {
        const char* name;
        qint64 size;
        qint64 seconds;
    };
    const File files[] = {
        {"file2.txt", 10, 1'600'000'000},  {"file10.txt", 10, 1'600'000'000}, {"File3.txt", 2, 1'500'000'000},
        {"\xc3\xa4rger.txt", 300, 1'700'000'000}, {"zeta.cgats", 0, 1'600'000'000},  {"Alpha.ti3", 7, 1'400'000'000},
        {"9.csv", 5000, 1'650'000'000},    {"10.csv", 5000, 1'650'000'000},   {"\xc3\xa9mile.txt", 1, 1'500'000'000},
        {"\xc4\xb1\xc5\x9f\xc4\xb1k.txt", 4, 1'550'000'000}, {"Ivy.txt", 4, 1'550'000'000}, {"noext", 12, 1'300'000'000},
        {"a b.pdf", 11, 1'300'000'000},   {"README", 3, 1'800'000'000},
    };
    for (const File& f : files) ASSERT_TRUE(dir.file(QString::fromUtf8(f.name), f.size, f.seconds));
    for (const char* folder : {"Dir10", "dir2", "\xc3\x9c" "ber"}) {
        ASSERT_TRUE(dir.folder(QString::fromUtf8(folder)));
        ASSERT_TRUE(dir.date(QString::fromUtf8(folder), 1'450'000'000));
    }
}

TEST(FolderModel, EachColumnSortsBothWaysAsTheToolkitsModelSortsInEachLocale) {
    FolderOnDisk dir;
    ASSERT_TRUE(dir.valid());
    fillSortingFolder(dir);
    for (const char* locale : {"C", "de_DE", "tr_TR", "sv_SE"}) {
        SCOPED_TRACE(locale);
        const LocaleScope scope{QLocale(QString::fromLatin1(locale))};
        ToolkitModel toolkit(dir.path());
        ASSERT_TRUE(toolkit.loaded(17));
        FolderModel model;
        model.setFolder(dir.path());
        ASSERT_TRUE(waitFor([&] { return model.complete(); }));
        for (int column = 0; column < 4; ++column)
            for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
                SCOPED_TRACE(testing::Message() << "column " << column << (order == Qt::AscendingOrder ? " up" : " down"));
                toolkit.model.sort(column, order);
                const quint64 listings = model.work().listings;
                const bool newColumn = column != model.sortColumn();
                model.sort(column, order);
                // A new column's order comes from the listing's thread.
                if (newColumn) {
                    ASSERT_TRUE(waitFor([&] { return model.work().listings > listings; }));
                }
                EXPECT_EQ(namesOf(model).join(u'|').toStdString(), toolkit.names().join(u'|').toStdString());
            }
    }
}

// Names equal but for their letter case stand by their code points in every
// listing (capitals first), whatever order the folder gives them in: each
// folder made in one of the two orders.
TEST(FolderModel, NamesEqualButForLetterCaseStandByTheirCodePointsWhateverTheFoldersOrder) {
    const QStringList made[] = {{"lamp.txt", "LAMP.txt", "Lamp.txt", "b.txt"}, {"LAMP.txt", "b.txt", "Lamp.txt", "lamp.txt"}};
    for (const QStringList& names : made) {
        SCOPED_TRACE(names.join(u',').toStdString());
        FolderOnDisk dir;
        ASSERT_TRUE(dir.valid());
        for (const QString& name : names) ASSERT_TRUE(dir.file(name, 0, 1'600'000'000));
        FolderModel model;
        model.setFolder(dir.path());
        ASSERT_TRUE(waitFor([&] { return model.complete() && model.rowCount() == 4; }));
        for (int column = 0; column < 4; ++column) {
            SCOPED_TRACE(column);
            const quint64 listings = model.work().listings;
            const bool newColumn = column != model.sortColumn();
            model.sort(column, Qt::AscendingOrder);
            if (newColumn) {
                ASSERT_TRUE(waitFor([&] { return model.work().listings > listings; }));
            }
            EXPECT_EQ(namesOf(model).join(u'|').toStdString(), "b.txt|LAMP.txt|Lamp.txt|lamp.txt");
        }
    }
}

TEST(FolderModel, AFolderComingInSortsEachEntryOnceAndCarriesTheCurrentRowToItsEntry) {
    FolderOnDisk dir;
    ASSERT_TRUE(dir.valid());
    constexpr int kFiles = 20000;
    for (int i = 0; i < kFiles; ++i)
        ASSERT_TRUE(dir.file(QStringLiteral("lamp-%1.txt").arg(kFiles - 1 - i, 5, 10, QLatin1Char('0')), i % 97,
                             1'600'000'000 + (i * 7919) % 5000));
    const QString chosen = QStringLiteral("lamp-12345.txt");

    FolderModel model;
    QItemSelectionModel selection(&model);
    bool wrong = false;
    QObject::connect(&model, &FolderModel::listed, [&] {
        // The person's current row is the chosen file's, read by its row.
        const QModelIndex current = selection.currentIndex();
        if (current.isValid()) {
            wrong = wrong || current.row() != model.rowOfName(chosen) || model.entryAt(current.row())->name != chosen ||
                    !selection.isSelected(current);
        } else if (const int row = model.rowOfName(chosen); row >= 0) {
            selection.setCurrentIndex(model.index(row, 0), QItemSelectionModel::ClearAndSelect);
        }
    });
    model.setFolder(dir.path());
    ASSERT_TRUE(waitFor([&] { return model.complete(); }));
    ASSERT_EQ(model.rowCount(), kFiles);
    EXPECT_FALSE(wrong);
    ASSERT_TRUE(selection.currentIndex().isValid());
    // Each entry sorted once for each of the five orders, among those that
    // came in with it, never the whole folder again.
    EXPECT_EQ(model.listingWork().sorted, quint64(5 * kFiles));
    EXPECT_GT(model.work().listings, 1u) << "the folder came in one listing: no growth was tried";
    // The main thread carried the views' rows (the current one and the
    // selection's), not the folder's.
    EXPECT_LE(model.work().rowsCarried, 4 * model.work().listings);

    // Every column both ways from the kept orders: nothing sorted anew.
    for (int column : {1, 2, 3, 0})
        for (const Qt::SortOrder order : {Qt::DescendingOrder, Qt::AscendingOrder}) {
            const quint64 listings = model.work().listings;
            const bool newColumn = column != model.sortColumn();
            model.sort(column, order);
            if (newColumn) {
                ASSERT_TRUE(waitFor([&] { return model.work().listings > listings; }));
            }
            const QModelIndex current = selection.currentIndex();
            ASSERT_TRUE(current.isValid());
            EXPECT_EQ(current.row(), model.rowOfName(chosen)) << "column " << column;
            EXPECT_EQ(model.entryAt(current.row())->name, chosen);
        }
    EXPECT_EQ(model.listingWork().sorted, quint64(5 * kFiles));

    // A file grown, sorted by size: only it is sorted again, and it moves
    // to its new place.
    model.sort(1, Qt::AscendingOrder);
    ASSERT_TRUE(waitFor([&] { return model.sortColumn() == 1 && model.work().listings > 0 && model.rowOfName(chosen) >= 0; }));
    const QString grown = QStringLiteral("lamp-00000.txt");
    ASSERT_TRUE(dir.replace(grown, 1'000'000));
    ASSERT_TRUE(waitFor([&] { return model.rowOfName(grown) == kFiles - 1; }));
    EXPECT_EQ(model.listingWork().sorted, quint64(5 * kFiles + 5));
    EXPECT_EQ(selection.currentIndex().row(), model.rowOfName(chosen));
}

TEST(FolderModel, FiltersTakeTheFileTypesNamesAndEveryFolderAndCompletionsOnlyTheNamesShown) {
    FolderOnDisk dir;
    ASSERT_TRUE(dir.valid());
    for (const char* name : {"a.txt", "B.TXT", "c.ti3", "d.cgats", "lamp-00012", "lamp-00013", "lamp-0001", "e.txt.bak"})
        ASSERT_TRUE(dir.file(QString::fromLatin1(name)));
    ASSERT_TRUE(dir.folder(QStringLiteral("lamps.txt.d")));
    ASSERT_TRUE(dir.folder(QStringLiteral("other")));
    FolderModel model;
    model.setFolder(dir.path());
    ASSERT_TRUE(waitFor([&] { return model.complete(); }));

    struct Case {
        QStringList patterns;
        QStringList shown;  // by name, folders first
    } cases[] = {
        {{}, {"lamps.txt.d", "other", "a.txt", "B.TXT", "c.ti3", "d.cgats", "e.txt.bak", "lamp-0001", "lamp-00012", "lamp-00013"}},
        {{"*"}, {"lamps.txt.d", "other", "a.txt", "B.TXT", "c.ti3", "d.cgats", "e.txt.bak", "lamp-0001", "lamp-00012", "lamp-00013"}},
        {{"*.txt"}, {"lamps.txt.d", "other", "a.txt", "B.TXT"}},
        {{"*.ti3", "*.cgats"}, {"lamps.txt.d", "other", "c.ti3", "d.cgats"}},
        {{"lamp-0001?"}, {"lamps.txt.d", "other", "lamp-00012", "lamp-00013"}},
        // A pattern that is no plain ending matches letter case aside too.
        {{"LAMP-0001?"}, {"lamps.txt.d", "other", "lamp-00012", "lamp-00013"}},
        {{"?.TX?"}, {"lamps.txt.d", "other", "a.txt", "B.TXT"}},
        {{"*.none"}, {"lamps.txt.d", "other"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.patterns.join(u' ').toStdString());
        const quint64 listings = model.work().listings;
        model.setFilter(EntryFilter(c.patterns, false, false));
        if (!(model.filter() == EntryFilter())) {
            ASSERT_TRUE(waitFor([&] { return model.work().listings > listings; }));
        }
        ASSERT_TRUE(waitFor([&] { return namesOf(model) == c.shown; }, 10000)) << namesOf(model).join(u',').toStdString();
    }
    model.setFilter(EntryFilter({QStringLiteral("*.txt")}, false, false));
    ASSERT_TRUE(waitFor([&] { return model.rowCount() == 4; }));
    EXPECT_EQ(model.completions(QStringLiteral("la"), 10), QStringList{QStringLiteral("lamps.txt.d")});
    model.setFilter(EntryFilter());
    ASSERT_TRUE(waitFor([&] { return model.rowCount() == 10; }));
    EXPECT_EQ(model.completions(QStringLiteral("lamp-0001"), 10),
              (QStringList{QStringLiteral("lamp-0001"), QStringLiteral("lamp-00012"), QStringLiteral("lamp-00013")}));
    EXPECT_EQ(model.completions(QStringLiteral("lamp-0001"), 2).size(), 2);
    EXPECT_EQ(model.completions(QStringLiteral("b"), 10), QStringList{}) << "completions keep letter case here";
    EXPECT_EQ(model.completions(QStringLiteral("B"), 10), QStringList{QStringLiteral("B.TXT")});
    EXPECT_EQ(model.completions(QStringLiteral("zz"), 10), QStringList{});

    model.setFilter(EntryFilter({}, false, true));  // a folder dialog's
    ASSERT_TRUE(waitFor([&] { return namesOf(model) == (QStringList{"lamps.txt.d", "other"}); }));
}

TEST(FolderModel, FilesMadeRemovedRenamedAndChangedInTheFolderShownAreListedAsTheyAre) {
    FolderOnDisk dir;
    ASSERT_TRUE(dir.valid());
    for (const char* name : {"one", "two", "three"}) ASSERT_TRUE(dir.file(QString::fromLatin1(name)));
    FolderModel model;
    model.setFolder(dir.path());
    ASSERT_TRUE(waitFor([&] { return model.complete() && model.rowCount() == 3; }));
    ASSERT_TRUE(QFile::remove(dir.at(QStringLiteral("two"))));
    ASSERT_TRUE(QFile::rename(dir.at(QStringLiteral("three")), dir.at(QStringLiteral("four"))));
    ASSERT_TRUE(dir.file(QStringLiteral("five")));
    const QStringList now{QStringLiteral("five"), QStringLiteral("four"), QStringLiteral("one")};
    ASSERT_TRUE(waitFor([&] { return namesOf(model) == now; })) << namesOf(model).join(u',').toStdString();
    model.sort(1, Qt::AscendingOrder);
    ASSERT_TRUE(dir.replace(QStringLiteral("five"), 2000));
    ASSERT_TRUE(waitFor([&] { return model.sortColumn() == 1 && namesOf(model).constLast() == QStringLiteral("five"); }))
        << namesOf(model).join(u',').toStdString();
    EXPECT_EQ(textOf(model, QStringLiteral("five"), 1), QLocale::system().formattedDataSize(2000));
}

TEST(FolderModel, AFolderThatCannotBeReadEndsItsListingWithTheSystemsReason) {
    FolderOnDisk dir;
    ASSERT_TRUE(dir.valid());
    FolderModel model;
    model.setFolder(dir.at(QStringLiteral("not there")));
    ASSERT_TRUE(waitFor([&] { return model.complete(); }));
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.failure(), QStringLiteral("No such file or directory"));
    // And another folder after it lists as any.
    ASSERT_TRUE(dir.file(QStringLiteral("x")));
    model.setFolder(dir.path());
    ASSERT_TRUE(waitFor([&] { return model.complete() && model.rowCount() == 1; }));
    EXPECT_TRUE(model.failure().isEmpty());
}

TEST(FolderModel, AModelEndedOrMovedOnWhileAFolderComesInStopsItsListing) {
    FolderOnDisk dir;
    ASSERT_TRUE(dir.valid());
    for (int i = 0; i < 30000; ++i) ASSERT_TRUE(dir.file(QStringLiteral("f%1").arg(i)));
    FolderOnDisk other;
    ASSERT_TRUE(other.file(QStringLiteral("only")));
    {
        auto model = std::make_unique<FolderModel>();
        model->setFolder(dir.path());
        ASSERT_TRUE(waitFor([&] { return model->rowCount() > 0; }));
        // A folder chosen while the first comes in: nothing of the first stays.
        model->setFolder(other.path());
        ASSERT_TRUE(waitFor([&] { return model->complete(); }));
        EXPECT_EQ(namesOf(*model), QStringList{QStringLiteral("only")});
        model->setFolder(dir.path());
        ASSERT_TRUE(waitFor([&] { return model->rowCount() > 0; }));
    }  // ended while its thread reads: joined, nothing handed to the gone model
    SUCCEED();
}

}  // namespace
