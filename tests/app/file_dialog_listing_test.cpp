// How a folder's listing reaches the program's file dialogs: in steps that
// double the rows shown, each step sorted by kept keys and laid out once,
// in the toolkit's order, with the rows the person had chosen kept chosen;
// files added to or taken from a folder shown still come and go, and rows
// of the folders not shown leave the views as they were laid out.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QFileSystemModel>
#include <QTest>
#include <QThread>
#include <QtGui/private/qfileinfogatherer_p.h>
#include <QtGui/private/qfilesystemmodel_p.h>
#include <QtWidgets/private/qabstractitemview_p.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/file_name_kinds.h"
#include "platform/listing_batches.h"
#include "platform/message_dialogs.h"
#include "support/file_dialog_cases.h"
#include "support/temp_files.h"

namespace {

namespace fs = std::filesystem;
using Batch = QList<QPair<QString, QFileInfo>>;
using TestSupport::kFileDialogs;
using DialogCase = TestSupport::FileDialogCase;

QFileSystemModelPrivate* privateOf(QFileSystemModel& model) {
    return static_cast<QFileSystemModelPrivate*>(QObjectPrivate::get(&model));
}

// The names a model shows in the folder, in their order.
QStringList rowsOf(const QFileSystemModel& model, const QString& folder) {
    const QModelIndex parent = model.index(folder);
    QStringList names;
    for (int row = 0; row < model.rowCount(parent); ++row) names << model.index(row, 0, parent).data().toString();
    return names;
}

// Where two lists of rows first differ ("" where they do not).
std::string firstApart(const QStringList& shown, const QStringList& meant) {
    for (qsizetype i = 0; i < std::max(shown.size(), meant.size()); ++i) {
        const QString a = shown.value(i), b = meant.value(i);
        if (a != b)
            return "row " + std::to_string(i) + ": \"" + a.toStdString() + "\" where \"" + b.toStdString() + "\"";
    }
    return {};
}

// Names as a folder of measurements holds them: numbers to be read by
// value, letter cases and accents mixed, and a few folders among them.
void fill(const fs::path& folder, int entries) {
    static const char* const starts[] = {"lamp ", "Lamp-", "spectrum_", "\xc3\x89t\xc3\xa9 ", "z"};
    static const char* const ends[] = {".txt", ".CSV", ".pdf", ".icc", ""};
    for (int i = 0; i < entries; ++i) {
        char name[96];
        std::snprintf(name, sizeof name, "%s%d%s", starts[i % 5], (i * 7919) % 100000, ends[(i / 5) % 5]);
        const fs::path path = folder / name;
        if (i % 250 == 7) {
            fs::create_directory(path);
            continue;
        }
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0) << path;
        ::close(fd);
    }
}

// The folder's listing as the toolkit's file gatherer gives it, in batches
// of `size` files, the program's event loop taking each in before the next
// comes: the count of the times the dialog's views were given the whole
// folder anew (rows put in, or the folder sorted), each of which lays the
// whole folder out again.
struct Listing {
    int insertions = 0;
    int sorts = 0;
};

::testing::AssertionResult settled(QFileSystemModel& model) {
    QFileSystemModelPrivate* d = privateOf(model);
    if (QTest::qWaitFor([&] { return !d->delayedSortTimer.isActive() && !d->forceSort; }, 60000))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the sort made due never came";
}

// Mended fault: the toolkit's model put each batch of a listing in as it
// came (a batch a second) and sorted the whole folder after each, so that
// the views laid the whole folder out twice a batch: a folder of 300,000
// files stood the dialog still 1-4 s at a time for as long as its listing
// lasted. A listing of 60 batches now reaches the views in steps that
// double the rows shown (7 here), each sorted once, in the toolkit's own
// order, and the row the person is on stays theirs.
TEST(FileDialogListing, AListingInManyBatchesReachesTheViewsInAFewStepsInTheToolkitsOrder) {
    constexpr int kEntries = 6000, kBatch = 100;
    for (const DialogCase& c : kFileDialogs) {
        const TestSupport::TempDir folder;
        const QString where = QString::fromStdString(folder.path().string());
        const auto dialog = TestSupport::buildOn(c, where);
        QFileSystemModel* model = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr) << c.name;
        bool loaded = false;
        QObject::connect(model, &QFileSystemModel::directoryLoaded,
                         [&](const QString& path) { loaded |= path == where; });
        dialog->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, 60000)) << c.name << ": the empty folder was never listed";
        // The batches are the test's from here on: the folder is not watched.
        model->setOption(QFileSystemModel::DontWatchForChanges);
        ASSERT_NO_FATAL_FAILURE(fill(folder.path(), kEntries));
        Listing seen;
        const QModelIndex parent = model->index(where);
        QObject::connect(model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex& in) {
            if (in == parent) ++seen.insertions;
        });
        QObject::connect(model, &QAbstractItemModel::layoutChanged, [&] { ++seen.sorts; });
        QFileInfoGatherer& gatherer = privateOf(*model)->fileInfoGatherer;
        Batch batch;
        QString chosen;
        auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        ASSERT_NE(list, nullptr) << c.name;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
            const QFileInfo info(QString::fromStdString(entry.path().string()));
            batch.append({info.fileName(), info});
            if (batch.size() < kBatch) continue;
            emit gatherer.updates(where, batch);
            batch.clear();
            ASSERT_TRUE(settled(*model)) << c.name;
            if (chosen.isEmpty() && model->rowCount(parent) > 0) {
                // The row the person is on: the sorts move it along with its file.
                const QModelIndex last = model->index(model->rowCount(parent) - 1, 0, parent);
                chosen = last.data().toString();
                list->setCurrentIndex(last);
            }
        }
        if (!batch.isEmpty()) emit gatherer.updates(where, batch);
        loaded = false;
        emit gatherer.directoryLoaded(where);
        ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, 60000)) << c.name << ": the listing never ended";
        ASSERT_TRUE(settled(*model)) << c.name;
        ASSERT_EQ(model->rowCount(parent), kEntries) << c.name << ": not every file was put in";
        const int steps = int(std::ceil(std::log2(double(kEntries) / kBatch))) + 2;
        EXPECT_LE(seen.insertions, steps) << c.name << ": the rows were put in " << seen.insertions << " times";
        EXPECT_LE(seen.sorts, steps) << c.name << ": the folder was sorted " << seen.sorts << " times";
        EXPECT_EQ(list->currentIndex().data().toString(), chosen) << c.name << ": the row the person was on moved";
        // The person's row read by its place: an index the sort left behind
        // still names its file through the node it holds, at a stale row.
        const QModelIndex file = model->index(where + QLatin1Char('/') + chosen);
        ASSERT_TRUE(file.isValid()) << c.name;
        EXPECT_EQ(list->currentIndex().row(), file.row())
            << c.name << ": the person's row is not their file's (" << chosen.toStdString() << ")";
        EXPECT_TRUE(list->selectionModel()->isSelected(file)) << c.name << ": the person's file shows unselected";

        // The order is the toolkit's own model's for the same folder.
        QFileSystemModel own;
        bool ownLoaded = false;
        QObject::connect(&own, &QFileSystemModel::directoryLoaded,
                         [&](const QString& path) { ownLoaded |= path == where; });
        own.setRootPath(where);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ownLoaded && own.rowCount(own.index(where)) == kEntries; }, 60000))
            << c.name << ": the toolkit's model never listed the folder";
        ASSERT_TRUE(settled(own));
        EXPECT_EQ(firstApart(rowsOf(*model, where), rowsOf(own, where)), "")
            << c.name << ": the rows are not in the toolkit's order";
        dialog->hide();
    }
}

// Files added to a folder a dialog shows come in, and files taken from it
// go, whatever the rows held back while a listing goes on: a change the
// folder's watch reports ends with the listing's end as a whole listing
// does.
TEST(FileDialogListing, FilesAddedToAndTakenFromTheFolderShownComeAndGo) {
    const TestSupport::TempDir folder;
    ASSERT_NO_FATAL_FAILURE(fill(folder.path(), 300));
    const QString where = QString::fromStdString(folder.path().string());
    const auto dialog = TestSupport::buildOn(kFileDialogs[0], where);
    QFileSystemModel* model = dialog->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    dialog->show();
    const auto rows = [&] { return model->rowCount(model->index(where)); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows() == 300; }, 60000)) << "the folder was never listed: " << rows();
    const fs::path added = folder / "added lamp.txt";
    {
        const int fd = ::open(added.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return rowsOf(*model, where).contains(QStringLiteral("added lamp.txt")); }, 60000))
        << "a file added never came";
    const QString taken = rowsOf(*model, where).constLast();
    fs::remove(folder / taken.toStdString());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rowsOf(*model, where).contains(taken); }, 60000))
        << "a file taken away never went: " << taken.toStdString();
    EXPECT_EQ(rows(), 300);
    dialog->hide();
}

// Whether the view has a layout of all the rows it shows to come. The
// toolkit exports no type information of the view's private part, which the
// undefined-behaviour sanitizer's check of the cast would ask for at link.
__attribute__((no_sanitize("vptr"))) bool layoutDue(QAbstractItemView& view) {
    return static_cast<QAbstractItemViewPrivate*>(QObjectPrivate::get(&view))->delayedPendingLayout;
}

// An empty file.
void make(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << file;
    ::close(fd);
}

// The files of `folder` as a listing gives them.
Batch filesOf(const fs::path& folder) {
    Batch files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const QFileInfo info(QString::fromStdString(entry.path().string()));
        files.append({info.fileName(), info});
    }
    return files;
}

// Mended fault: the views laid out every row they show anew for a row put
// in or taken out of any folder the model holds, and the model watches
// every folder it listed, those the name box listed for its completions
// too: with 300,000 files shown, each temporary file another program made
// or removed in /tmp held the dialog 2-3 s, for as long as the dialog was
// up. Rows that come, go and change in a folder beside the one shown and
// in the folder holding it now leave both views as they were laid out;
// rows of the folder shown are laid out as before, and a row taken from it
// makes the row after it the person's, as in the toolkit.
TEST(FileDialogListing, RowsOfOtherFoldersLeaveTheViewsAsTheyWereLaidOut) {
    const TestSupport::TempDir top;
    const fs::path shown = top.path() / "shown", beside = top.path() / "beside";
    fs::create_directory(shown);
    fs::create_directory(beside);
    ASSERT_NO_FATAL_FAILURE(fill(shown, 500));
    ASSERT_NO_FATAL_FAILURE(fill(beside, 40));
    const QString where = QString::fromStdString(shown.string());
    const QString besideFolder = QString::fromStdString(beside.string());
    const QString topFolder = QString::fromStdString(top.path().string());
    const auto dialog = TestSupport::buildOn(kFileDialogs[0], where);
    QFileSystemModel* model = dialog->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    dialog->show();
    const auto rows = [&](const QString& folder) { return model->rowCount(model->index(folder)); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows(where) == 500; }, 60000)) << "never listed: " << rows(where);
    // The changes are the test's from here on: no folder is watched.
    model->setOption(QFileSystemModel::DontWatchForChanges);
    QFileInfoGatherer& gatherer = privateOf(*model)->fileInfoGatherer;
    for (const auto& [name, mode] :
         {std::pair{"treeView", QFileDialog::Detail}, std::pair{"listView", QFileDialog::List}}) {
        dialog->setViewMode(mode);
        auto* view = dialog->findChild<QAbstractItemView*>(QLatin1String(name));
        ASSERT_NE(view, nullptr) << name;
        // The folder's own rows sorted (a sort made due by them may still be
        // to come) and laid out.
        ASSERT_TRUE(settled(*model)) << name;
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible() && !layoutDue(*view); }, 60000))
            << name << ": the folder was never laid out";
        int layouts = 0;  // the layouts of the whole folder the other folders' rows asked for
        const auto count = [&](const char* what) {
            if (layoutDue(*view)) {
                ++layouts;
                ADD_FAILURE() << name << ": " << what << " laid the folder shown out";
            }
            ASSERT_TRUE(QTest::qWaitFor([&] { return !layoutDue(*view); }, 60000)) << name;
        };
        // The folder beside, as the name box's completions list it: its
        // files come, change and go.
        emit gatherer.updates(besideFolder, filesOf(beside));
        emit gatherer.directoryLoaded(besideFolder);
        ASSERT_EQ(rows(besideFolder), 40) << name;
        count("files put in the folder beside");
        const fs::path changed = beside / filesOf(beside).constFirst().first.toStdString();
        if (!fs::is_directory(changed)) {
            fs::resize_file(changed, 100 + fs::file_size(changed));
            emit gatherer.updates(besideFolder, {{changed.filename().c_str(), QFileInfo(changed.c_str())}});
            emit gatherer.directoryLoaded(besideFolder);
            count("a file changed in the folder beside");
        }
        emit gatherer.newListOfFiles(besideFolder, {QStringLiteral(".")});
        ASSERT_EQ(rows(besideFolder), 0) << name;
        count("files taken from the folder beside");
        // A file that comes and goes in the folder holding the one shown.
        const QString held = QStringLiteral("held %1.txt").arg(QLatin1String(name));
        ASSERT_NO_FATAL_FAILURE(make(top.path() / held.toStdString()));
        emit gatherer.updates(topFolder, {{held, QFileInfo(topFolder + QLatin1Char('/') + held)}});
        emit gatherer.directoryLoaded(topFolder);
        ASSERT_EQ(rows(topFolder), 3) << name;
        count("a file put in the folder holding it");
        emit gatherer.newListOfFiles(topFolder, {QStringLiteral("shown"), QStringLiteral("beside")});
        ASSERT_EQ(rows(topFolder), 2) << name;
        count("a file taken from the folder holding it");
        EXPECT_EQ(layouts, 0) << name;
        EXPECT_EQ(rows(where), 500) << name;

        // The folder shown: a file put in is laid out, and the row the
        // person is on taken away makes the row after it theirs.
        const QString added = QStringLiteral("added %1.txt").arg(QLatin1String(name));
        ASSERT_NO_FATAL_FAILURE(make(shown / added.toStdString()));
        emit gatherer.updates(where, {{added, QFileInfo(where + QLatin1Char('/') + added)}});
        emit gatherer.directoryLoaded(where);
        EXPECT_TRUE(layoutDue(*view)) << name << ": a file put in the folder shown was not laid out";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !layoutDue(*view) && rows(where) == 501; }, 60000)) << name;
        const QModelIndex parent = model->index(where);
        view->setCurrentIndex(model->index(3, 0, parent));
        const QString gone = model->index(3, 0, parent).data().toString();
        const QString next = model->index(4, 0, parent).data().toString();
        QStringList kept = rowsOf(*model, where);
        kept.removeAll(gone);
        kept.removeAll(added);
        emit gatherer.newListOfFiles(where, kept);
        ASSERT_EQ(rows(where), 499) << name;
        EXPECT_EQ(view->currentIndex().data().toString().toStdString(), next.toStdString()) << name;
        EXPECT_TRUE(view->selectionModel()->isSelected(view->currentIndex())) << name;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !layoutDue(*view); }, 60000)) << name;
        EXPECT_FALSE(view->visualRect(view->currentIndex()).isEmpty()) << name << ": the row after is not laid out";
        // The rows taken back, for the next view.
        Batch back;
        back.append({gone, QFileInfo(where + QLatin1Char('/') + gone)});
        emit gatherer.updates(where, back);
        emit gatherer.directoryLoaded(where);
        ASSERT_TRUE(QTest::qWaitFor([&] { return rows(where) == 500; }, 60000)) << name;
    }
    dialog->hide();
}

// Mended fault: the model's connections to its gatherer were taken before
// the listing's own were made, while the gatherer's thread was already
// listing the dialog's folder: what it sent in between reached neither, and
// on a busy machine a dialog's folder lacked its first rows or never said it
// was listed (a test saw 0 and 401 rows of 500 about once in a hundred
// runs). Here a thread sends rows all the while the listing's path is put
// in, 20 times: every row it sent arrives.
TEST(FileDialogListing, RowsSentWhileTheListingsPathIsPutInAllArrive) {
    const TestSupport::TempDir folder;
    const QString where = QString::fromStdString(folder.path().string());
    for (int round = 0; round < 20; ++round) {
        QFileSystemModel model;
        bool listed = false;  // the gatherer's own listing of the empty folder, over before the rows come
        QObject::connect(&model, &QFileSystemModel::directoryLoaded, [&](const QString& path) { listed |= path == where; });
        model.setRootPath(where);
        ASSERT_TRUE(QTest::qWaitFor([&] { return listed; }, 60000)) << round << ": the folder was never listed";
        QFileSystemModelPrivate* d = privateOf(model);
        QFileInfoGatherer& gatherer = d->fileInfoGatherer;
        std::atomic<bool> stop{false};
        std::atomic<int> sent{0};
        std::thread sender([&] {
            while (!stop.load()) {
                const QString name = QStringLiteral("lamp %1.txt").arg(sent.load());
                emit gatherer.updates(where, {{name, QFileInfo(where + QLatin1Char('/') + name)}});
                ++sent;
            }
            emit gatherer.directoryLoaded(where);  // after its rows, as the gatherer's thread sends it
        });
        while (sent.load() < 100) std::this_thread::yield();
        const bool put = Messages::putListingsInByDoubling(model);
        for (const int at = sent.load(); sent.load() < at + 100;) std::this_thread::yield();
        stop = true;
        sender.join();
        ASSERT_TRUE(put) << round;
        const auto missing = [&] {
            const QFileSystemModelPrivate::QFileSystemNode* node = d->node(where, false);
            int count = 0;
            for (int i = 0; i < sent.load(); ++i)
                count += !node->children.contains(QStringLiteral("lamp %1.txt").arg(i));
            return count;
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return missing() == 0; }, 60000))
            << "round " << round << ": " << missing() << " of the " << sent.load() << " rows sent never arrived";
    }
}

// The program's kinds of files, counting the rows the model makes a kind
// for (each row it is given, on the program's own thread).
class CountingKinds : public Messages::FileNameKinds {
public:
    QString type(const QFileInfo& info) const override {
        if (QThread::currentThread() == qApp->thread()) ++typed;
        return FileNameKinds::type(info);
    }
    mutable std::atomic<int> typed{0};
};

// Mended fault: a folder gone to again is listed anew, and every row of it
// went to the model, which made each one's kind to find it unchanged
// (with 300,000 files six passes of 0.7 s). Only the rows that changed go
// now: a file touched meanwhile shows its new time, a file made meanwhile
// comes, and no other row is given again.
TEST(FileDialogListing, AFolderGoneToAgainGivesTheModelOnlyTheRowsThatChanged) {
    constexpr int kEntries = 3000;
    for (const DialogCase& c : kFileDialogs) {
        const TestSupport::TempDir folder, other;
        ASSERT_NO_FATAL_FAILURE(fill(folder.path(), kEntries));
        // Every file may be run, as a folder may be searched, so that a folder
        // made with a file's mode and time differs from it by its kind alone
        // (root, who may search any folder, sees a file of mode 644 as not
        // to be run and a folder of that mode as to be searched).
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.is_regular_file()) std::filesystem::permissions(entry.path(), std::filesystem::perms(0755));
        const QString where = QString::fromStdString(folder.path().string());
        const QString elsewhere = QString::fromStdString(other.path().string());
        const auto dialog = TestSupport::buildOn(c, where);
        CountingKinds kinds;
        dialog->setIconProvider(&kinds);
        QFileSystemModel* model = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr) << c.name;
        QStringList loaded;
        QObject::connect(model, &QFileSystemModel::directoryLoaded, [&](const QString& path) { loaded << path; });
        dialog->show();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return loaded.contains(where) && model->rowCount(model->index(where)) == kEntries; }, 60000))
            << c.name << ": the folder was never listed";
        ASSERT_TRUE(settled(*model)) << c.name;
        EXPECT_GE(kinds.typed, kEntries) << c.name << ": the count of kinds made counts nothing";
        dialog->setDirectory(elsewhere);
        ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.contains(elsewhere); }, 60000)) << c.name;
        // Files changed while another folder was shown (its watch gone): one
        // touched, one made read-only, one made a folder of the same time.
        QStringList files;
        for (int row = 0; row < kEntries && files.size() < 3; ++row) {
            const QModelIndex at = model->index(row, 0, model->index(where));
            if (!model->isDir(at)) files << model->filePath(at);
        }
        ASSERT_EQ(files.size(), 3) << c.name;
        const QString touched = files[0], locked = files[1], turned = files[2];
        const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, touched.toLocal8Bit().constData(), times, 0), 0) << c.name;
        ASSERT_EQ(::chmod(locked.toLocal8Bit().constData(), 0444), 0) << c.name;
        struct stat was {};
        ASSERT_EQ(::stat(turned.toLocal8Bit().constData(), &was), 0) << c.name;
        ASSERT_EQ(::unlink(turned.toLocal8Bit().constData()), 0) << c.name;
        ASSERT_EQ(::mkdir(turned.toLocal8Bit().constData(), 0755), 0) << c.name;
        const timespec same[2] = {was.st_atim, was.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, turned.toLocal8Bit().constData(), same, 0), 0) << c.name;
        ::chmod(turned.toLocal8Bit().constData(), was.st_mode & 0777);
        // And one made anew, which the model has no row of yet.
        const QString made = where + QStringLiteral("/made meanwhile.txt");
        const int fd = ::open(made.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0755);
        ASSERT_GE(fd, 0) << c.name;
        ::close(fd);
        kinds.typed = 0;
        loaded.clear();
        dialog->setDirectory(where);
        ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.contains(where); }, 60000))
            << c.name << ": the folder was never listed again";
        ASSERT_TRUE(settled(*model)) << c.name;
        EXPECT_EQ(model->rowCount(model->index(where)), kEntries + 1) << c.name;
        EXPECT_TRUE(model->index(made).isValid()) << c.name << ": the file made meanwhile is not listed";
        EXPECT_LE(kinds.typed, 10) << c.name << ": rows given to the model again";
        EXPECT_EQ(model->lastModified(model->index(touched)).toSecsSinceEpoch(), 1000000000)
            << c.name << ": the file changed meanwhile shows its old time";
        EXPECT_FALSE(model->permissions(model->index(locked)) & QFileDevice::WriteOwner)
            << c.name << ": the file made read-only shows its old permissions";
        EXPECT_TRUE(model->isDir(model->index(turned))) << c.name << ": the file made a folder shows as a file";
        dialog->hide();
    }
}

}  // namespace
