// The roads of a folder shown in the program's file dialogs: files added to
// or taken from it come and go in its views; files that come and go in the
// folders beside it and above it leave the views as they were; a folder
// gone to again shows what changed meanwhile; End and Home reach its last
// and first file; a folder of few names shows the List View without a
// scroll bar.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "file_dialog/folder_model.h"
#include "support/file_dialog_cases.h"
#include "support/focus_keys.h"
#include "support/temp_files.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::kFileDialogs;
using DialogCase = TestSupport::FileDialogCase;

// Names as a folder of measurements holds them, and a few folders among them.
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

void make(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << file;
    ::close(fd);
}

// The names the view's model shows, in their order.
QStringList rowsOf(const QAbstractItemView& view) {
    QStringList names;
    const QAbstractItemModel* model = view.model();
    for (int row = 0; row < model->rowCount(view.rootIndex()); ++row)
        names << model->index(row, 0, view.rootIndex()).data().toString();
    return names;
}

// The times the views were given the folder anew (a layout of every row
// they show): the model's resets and layout changes.
struct Relayouts {
    explicit Relayouts(QAbstractItemModel& model) {
        QObject::connect(&model, &QAbstractItemModel::layoutChanged, &guard, [this] { ++count; });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &guard, [this] { ++count; });
    }
    QObject guard;
    int count = 0;
};

// Files added to a folder a dialog shows come in, and files taken from it
// go, once the folder has been listed whole.
TEST(FileDialogRoads, FilesAddedToAndTakenFromTheFolderShownComeAndGo) {
    for (const DialogCase& c : kFileDialogs) {
        SCOPED_TRACE(c.name);
        const TestSupport::TempDir folder;
        ASSERT_NO_FATAL_FAILURE(fill(folder.path(), 300));
        const auto dialog = TestSupport::buildOn(c, QString::fromStdString(folder.path().string()));
        QAbstractItemView* view = TestSupport::listView(*dialog);
        ASSERT_NE(view, nullptr);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return rowsOf(*view).size() == 300; }, 60000))
            << "the folder was never listed: " << rowsOf(*view).size();
        ASSERT_NO_FATAL_FAILURE(make(folder / "added lamp.txt"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return rowsOf(*view).contains(QStringLiteral("added lamp.txt")); }, 60000))
            << "a file added never came";
        QString taken;
        for (const QString& name : rowsOf(*view))
            if (fs::is_regular_file(folder / name.toStdString())) taken = name;
        ASSERT_FALSE(taken.isEmpty());
        fs::remove(folder / taken.toStdString());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !rowsOf(*view).contains(taken); }, 60000))
            << "a file taken away never went: " << taken.toStdString();
        EXPECT_EQ(rowsOf(*view).size(), 300);
        dialog->hide();
    }
}

// Mended fault (of the toolkit's dialog): the views laid out every row they
// show anew for a row put in or taken out of any folder the dialog had
// listed on its way (a typed path's parents, the folder beside that the
// name box completed in): with 300,000 files shown, each temporary file
// another program made or removed in /tmp held the dialog 2-3 s. Files
// that come and go in the folder beside the one shown and in the folder
// holding it leave the views as they were: the views are given the folder
// anew only as often as for a file of the folder shown itself, which comes
// after them (so that their changes, had they been heard, were heard
// first).
TEST(FileDialogRoads, RowsOfOtherFoldersLeaveTheViewsAsTheyWereLaidOut) {
    const TestSupport::TempDir top;
    const fs::path shown = top.path() / "shown", beside = top.path() / "beside";
    fs::create_directory(shown);
    fs::create_directory(beside);
    ASSERT_NO_FATAL_FAILURE(fill(shown, 500));
    ASSERT_NO_FATAL_FAILURE(fill(beside, 40));
    const auto dialog = TestSupport::buildOn(kFileDialogs[0], QString::fromStdString(shown.string()));
    QAbstractItemView* view = TestSupport::listView(*dialog);
    ASSERT_NE(view, nullptr);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowsOf(*view).size() == 500; }, 60000)) << rowsOf(*view).size();
    auto* model = qobject_cast<FileDialog::FolderModel*>(view->model());
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->complete(); }, 60000));
    // The name box completing in the folder beside, as a person types a path there.
    QLineEdit* name = TestSupport::nameBox(*dialog);
    ASSERT_NE(name, nullptr);
    name->setText(QString::fromStdString((beside / "lamp").string()));
    // A file of the folder shown alone: how often the views are given the
    // folder anew for it.
    const auto oneFileOfTheFolderShown = [&](const std::string& file, const std::function<void()>& before) {
        Relayouts relayouts(*model);
        if (before) before();
        make(shown / file);
        const QString arrived = QString::fromStdString(file);
        EXPECT_TRUE(QTest::qWaitFor([&] { return rowsOf(*view).contains(arrived); }, 60000)) << file;
        EXPECT_TRUE(QTest::qWaitFor([&] { return model->complete(); }, 60000)) << file;
        return relayouts.count;
    };
    const int alone = oneFileOfTheFolderShown("added alone.txt", {});
    ASSERT_GE(alone, 1) << "the file of the folder shown reached the views without a layout: nothing counted";
    const int withOthers = oneFileOfTheFolderShown("added after the others.txt", [&] {
        make(beside / "made beside.txt");
        make(top.path() / "made above.txt");
        fs::remove(beside / "made beside.txt");
        fs::remove(top.path() / "made above.txt");
        fs::resize_file(beside / "lamp 0.txt", 100);
    });
    EXPECT_EQ(withOthers, alone) << "files of other folders gave the views the folder shown anew";
    EXPECT_EQ(rowsOf(*view).size(), 502);
    // A row the person is on, taken away, makes a row beside it theirs.
    view->setCurrentIndex(view->model()->index(3, 0, view->rootIndex()));
    const QString gone = view->currentIndex().data().toString();
    ASSERT_TRUE(fs::remove_all(shown / gone.toStdString()) > 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowsOf(*view).size() == 501; }, 60000));
    EXPECT_TRUE(view->currentIndex().isValid()) << "the row after " << gone.toStdString() << " is not the person's";
    EXPECT_NE(view->currentIndex().data().toString(), gone);
    dialog->hide();
}

// A folder gone to again (by Back, Look in or a place) shows what changed
// in it while another folder was shown, its watch gone meanwhile: a file
// touched shows its new time, a file made a folder of the same time shows
// as a folder, a file made meanwhile comes, and the rest are as they were.
TEST(FileDialogRoads, AFolderGoneToAgainShowsWhatChangedWhileAnotherWasShown) {
    for (const DialogCase& c : kFileDialogs) {
        SCOPED_TRACE(c.name);
        const TestSupport::TempDir folder, other;
        ASSERT_NO_FATAL_FAILURE(fill(folder.path(), 300));
        const QString where = QString::fromStdString(folder.path().string());
        const auto dialog = TestSupport::buildOn(c, where);
        QAbstractItemView* view = TestSupport::listView(*dialog);
        ASSERT_NE(view, nullptr);
        auto* model = qobject_cast<FileDialog::FolderModel*>(view->model());
        ASSERT_NE(model, nullptr);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->complete() && model->rowCount() == 300; }, 60000));
        QStringList files;
        for (int row = 0; row < model->rowCount() && files.size() < 2; ++row)
            if (!model->entryAt(row)->isFolder()) files << model->entryAt(row)->name;
        ASSERT_EQ(files.size(), 2);
        const QString touched = files[0], turned = files[1];
        const QString touchedDate = model->index(model->rowOfName(touched), 3).data().toString();
        dialog->goTo(QString::fromStdString(other.path().string()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->folder() != where && model->complete(); }, 60000));
        const fs::path touchedPath = folder / touched.toStdString(), turnedPath = folder / turned.toStdString();
        fs::last_write_time(touchedPath, fs::last_write_time(touchedPath) - std::chrono::hours(24 * 400));
        fs::remove(turnedPath);
        fs::create_directory(turnedPath);
        ASSERT_NO_FATAL_FAILURE(make(folder / "made meanwhile.txt"));
        dialog->goTo(where);
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->folder() == where && model->complete(); }, 60000))
            << "the folder was never listed again";
        EXPECT_EQ(model->rowCount(), 301);
        EXPECT_GE(model->rowOfName(QStringLiteral("made meanwhile.txt")), 0) << "the file made meanwhile is not listed";
        ASSERT_GE(model->rowOfName(touched), 0);
        EXPECT_NE(model->index(model->rowOfName(touched), 3).data().toString(), touchedDate)
            << "the file touched meanwhile shows its old time";
        ASSERT_GE(model->rowOfName(turned), 0);
        EXPECT_TRUE(model->entryAt(model->rowOfName(turned))->isFolder()) << "the file made a folder shows as a file";
        dialog->hide();
    }
}

// End and Home in the Detail View of a folder of many files take the keys
// to its last and first file, in view; Ctrl+End and Ctrl+Home, the arrows,
// the page keys and Shift+End move as in the toolkit's tree.
TEST(FileDialogRoads, EndAndHomeInTheDetailViewReachTheLastAndFirstFile) {
    constexpr int kMany = 5000;
    const TestSupport::TempDir folder;
    for (int i = 0; i < kMany; ++i) ASSERT_NO_FATAL_FAILURE(make(folder / ("spectrum " + std::to_string(i) + ".txt")));
    for (const DialogCase& c : kFileDialogs) {
        SCOPED_TRACE(c.name);
        const auto dialog = TestSupport::buildOn(c, QString::fromStdString(folder.path().string()));
        dialog->show();
        QAbstractItemView* view = TestSupport::showDetailView(*dialog);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return rowsOf(*view).size() == kMany; }, 60000));
        ASSERT_TRUE(TestSupport::giveKeys(*view));
        // Each key from where the one before left the current row, as a
        // list of files moves (the toolkit's tree): with Ctrl or without,
        // Home and End go to the first and last file, not to the row's
        // first and last column. A page on is any row past the next and
        // short of the last (kPage).
        constexpr int kPage = -1;
        const struct Step {
            const char* name;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int row;
        } steps[] = {
            {"End", Qt::Key_End, {}, kMany - 1},
            {"Home", Qt::Key_Home, {}, 0},
            {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, kMany - 1},
            {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, 0},
            {"Down", Qt::Key_Down, {}, 1},
            {"Up", Qt::Key_Up, {}, 0},
            {"PageDown", Qt::Key_PageDown, {}, kPage},
            {"PageUp", Qt::Key_PageUp, {}, 0},
            {"Shift+End", Qt::Key_End, Qt::ShiftModifier, kMany - 1},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            ASSERT_TRUE(TestSupport::pressIn(*view, step.key, step.modifiers));
            const auto there = [&] {
                const int row = view->currentIndex().row();
                const bool meant = step.row == kPage ? row > 1 && row < kMany - 1 : row == step.row;
                const QModelIndex at = view->model()->index(row, 0, view->rootIndex());
                return meant && view->viewport()->rect().intersects(view->visualRect(at));
            };
            EXPECT_TRUE(QTest::qWaitFor(there, 30000)) << step.name << " went to " << view->currentIndex().row();
        }
        // A dialog of one file: Shift+End selects the last file alone.
        const QModelIndexList selected = view->selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected.front().row(), kMany - 1);
        dialog->hide();
    }
}

// A folder of few names shows the List View with no scroll bar: the
// dialog's first, and one gone to after a folder of many shown in the List
// View.
TEST(FileDialogRoads, AFolderOfFewNamesShowsNoScrollBar) {
    constexpr int kFew = 12, kMany = 5000;
    for (const DialogCase& c : kFileDialogs) {
        for (const bool afterMany : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (afterMany ? " after many" : ""));
            const TestSupport::TempDir first, few;
            for (int i = 0; i < kFew; ++i) ASSERT_NO_FATAL_FAILURE(make(few / ("lamp " + std::to_string(i) + ".txt")));
            if (afterMany) {
                for (int i = 0; i < kMany; ++i)
                    ASSERT_NO_FATAL_FAILURE(make(first / ("spectrum " + std::to_string(i) + ".txt")));
            }
            const TestSupport::TempDir& start = afterMany ? first : few;
            const auto dialog = TestSupport::buildOn(c, QString::fromStdString(start.path().string()));
            dialog->show();
            QListView* list = TestSupport::showListView(*dialog);
            ASSERT_NE(list, nullptr) << "no List View shown by its button";
            if (afterMany) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return rowsOf(*list).size() == kMany; }, 60000));
                ASSERT_TRUE(QTest::qWaitFor([&] { return list->horizontalScrollBar()->isVisible(); }, 60000))
                    << "the folder of many shows no scroll bar";
                QLineEdit* name = TestSupport::nameBox(*dialog);
                ASSERT_NE(name, nullptr);
                name->setFocus();
                name->setText(QString::fromStdString(few.path().string()));
                QTest::keyClick(name, Qt::Key_Return);
            }
            ASSERT_TRUE(QTest::qWaitFor([&] { return rowsOf(*list).size() == kFew; }, 60000)) << rowsOf(*list).size();
            const QModelIndex last = list->model()->index(kFew - 1, 0, list->rootIndex());
            ASSERT_TRUE(QTest::qWaitFor([&] { return list->visualRect(last).isValid(); }, 60000));
            EXPECT_TRUE(QTest::qWaitFor([&] { return !list->horizontalScrollBar()->isVisible(); }, 60000))
                << "a scroll bar over " << kFew << " names";
            EXPECT_EQ(list->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
            dialog->hide();
        }
    }
}

}  // namespace
