// How the program's file dialogs go between their List View and Detail
// View, counted by the rows each measures: a switch to the List View
// measures its names a step at a time between events, a switch lays out no
// view that nothing changed in, and End and Home in the Detail View measure
// only rows around the ones they go to, the file they reach in view.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QProxyStyle>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QtGui/private/qfileinfogatherer_p.h>
#include <QtGui/private/qfilesystemmodel_p.h>
#include <QtWidgets/private/qlistview_p.h>
#include <QtWidgets/private/qtreeview_p.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/kept_row_sizes.h"
#include "platform/message_dialogs.h"
#include "platform/view_switch.h"
#include "support/file_dialog_cases.h"
#include "support/temp_files.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::kFileDialogs;
using DialogCase = TestSupport::FileDialogCase;

constexpr int kFiles = 5000;

// The rows a view's style is asked to measure (each a layout of a name).
class CountingStyle : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        if (type == CT_ItemViewItem) ++measured;
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
    mutable int measured = 0;
};

// The rows the List View asks the size of, measured or kept.
class CountingSizes : public Messages::KeptRowSizes {
public:
    using KeptRowSizes::KeptRowSizes;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        ++asked;
        return KeptRowSizes::sizeHint(option, index);
    }
    mutable int asked = 0;
};

// A dialog of each kind in its Detail View, its folder of files listed.
struct ListedDialog {
    TestSupport::TempDir folder;
    QString where;
    CountingStyle listStyle, treeStyle;
    std::unique_ptr<QFileDialog> dialog;
    QFileSystemModel* model = nullptr;
    QListView* list = nullptr;
    QTreeView* tree = nullptr;
    QToolButton* toList = nullptr;
    QToolButton* toDetail = nullptr;
    CountingSizes* sizes = nullptr;
    bool loaded = false, sorted = false;
    int files;

    explicit ListedDialog(const DialogCase& c, int files = kFiles)
        : where(QString::fromStdString(folder.path().string())), files(files) {
        for (int i = 0; i < files; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "/spectrum %d of lamp %d.txt", i % 97, i);
            const int fd =
                ::open((folder.path().string() + name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd >= 0) ::close(fd);
        }
        dialog = TestSupport::buildOn(c, where);
        dialog->setViewMode(QFileDialog::Detail);
        model = dialog->findChild<QFileSystemModel*>();
        list = dialog->findChild<QListView*>(QStringLiteral("listView"));
        tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        toList = dialog->findChild<QToolButton*>(QStringLiteral("listModeButton"));
        toDetail = dialog->findChild<QToolButton*>(QStringLiteral("detailModeButton"));
        if (!model || !list || !tree || !toList || !toDetail) return;
        list->setStyle(&listStyle);
        tree->setStyle(&treeStyle);
        sizes = new CountingSizes(list);
        list->setItemDelegate(sizes);
        QObject::connect(model, &QFileSystemModel::directoryLoaded, dialog.get(),
                         [this](const QString& path) { loaded |= path == where; });
        // The model sorts the folder once rows have come in, on an event of its own.
        QObject::connect(model, &QAbstractItemModel::rowsInserted, dialog.get(), [this] { sorted = false; });
        QObject::connect(model, &QAbstractItemModel::layoutChanged, dialog.get(), [this] { sorted = true; });
        dialog->show();
        if (!QTest::qWaitFor([&] { return loaded && sorted && rows() == files; }, 60000)) return;  // ready() tells
    }
    ::testing::AssertionResult ready() const {
        if (!model || !list || !tree || !toList || !toDetail)
            return ::testing::AssertionFailure() << "no views or buttons";
        if (rows() != files) return ::testing::AssertionFailure() << "listed " << rows() << " of " << files;
        if (!sorted) return ::testing::AssertionFailure() << "never sorted";
        return ::testing::AssertionSuccess();
    }
    int rows() const { return model->rowCount(model->index(where)); }
    QModelIndex row(int at) const { return model->index(at, 0, model->index(where)); }
};

// The Detail View's rows as it laid them out (each layout makes them anew,
// the height of each nought). The toolkit exports no type information of
// the view's private part, which the undefined-behaviour sanitizer's check
// of the cast would ask for at link.
__attribute__((no_sanitize("vptr"))) QList<QTreeViewItem>& laidOutRows(QTreeView& view) {
    return static_cast<QTreeViewPrivate*>(QObjectPrivate::get(&view))->viewItems;
}

// Marks the Detail View's first row as laid out, a mark that its next
// layout takes away (its rows are of one height, which it keeps apart).
void markLaidOut(QTreeView& view) {
    if (!laidOutRows(view).isEmpty()) laidOutRows(view).first().height = 12345;
}
bool laidOutAgain(QTreeView& view) { return laidOutRows(view).isEmpty() || laidOutRows(view).first().height != 12345; }

// The List View's rows' places along its flow as it laid them out (each
// layout writes them anew: a copy held, the view's own part then parts
// from it).
__attribute__((no_sanitize("vptr"))) const QList<int>& laidOutPlaces(QListView& view) {
    auto* d = static_cast<QListViewPrivate*>(QObjectPrivate::get(&view));
    return static_cast<QListModeViewBase*>(d->commonListView)->flowPositions;
}

// Whether the view shows the row within its viewport.
bool inView(QAbstractItemView& view, const QModelIndex& index) {
    const QRect place = view.visualRect(index);
    return place.isValid() && view.viewport()->rect().intersects(place);
}

// The most rows `count` grew by in one pass of events from `act` until
// `done`; false where `done` never came.
bool mostInAPass(const std::function<void()>& act, const std::function<bool()>& done, const std::function<int()>& count,
                 int& most) {
    most = 0;
    int before = count();
    act();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        most = std::max(most, count() - before);
        before = count();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents();
    }
}

// Mended fault: the switch to the List View laid out every row of the
// folder shown at once and measured every name it had not measured, then
// laid the whole folder out again: with 300,000 files the dialog stood
// still 2.1 s. Each pass now measures one step of names, the Detail View
// shown meanwhile, and each name is measured once; the List View then
// shows, End and Home reaching the last and first file in view.
TEST(FileDialogViewSwitch, ASwitchToTheListViewMeasuresItsNamesAStepAtATime) {
    for (const DialogCase& c : kFileDialogs) {
        ListedDialog d(c);
        ASSERT_TRUE(d.ready()) << c.name;
        int most = 0;
        ASSERT_TRUE(mostInAPass([&] { QTest::mouseClick(d.toList, Qt::LeftButton); },
                                [&] { return d.list->isVisible(); }, [&] { return d.listStyle.measured; }, most))
            << c.name << ": the List View never showed";
        EXPECT_LE(most, Messages::kNamesMeasuredAStep) << c.name << ": names measured in one pass";
        EXPECT_LE(d.listStyle.measured, kFiles + 10) << c.name << ": names measured in all";
        EXPECT_FALSE(d.tree->isVisible()) << c.name;
        EXPECT_TRUE(d.toList->isDown()) << c.name;
        d.list->setFocus();
        QTest::keyClick(d.list, Qt::Key_End);
        EXPECT_EQ(d.list->currentIndex(), d.row(kFiles - 1)) << c.name;
        EXPECT_TRUE(inView(*d.list, d.row(kFiles - 1))) << c.name << ": End left the last file out of view";
        QTest::keyClick(d.list, Qt::Key_Home);
        EXPECT_EQ(d.list->currentIndex(), d.row(0)) << c.name;
        EXPECT_TRUE(inView(*d.list, d.row(0))) << c.name << ": Home left the first file out of view";
        d.dialog->hide();
    }
}

// Mended fault: each switch laid the view it showed out whole, whether or
// not anything had changed in it (0.4 s at 300,000 files, either way).
// Back and forth with nothing changed, neither view is laid out again;
// files come while the List View was hidden are in it as it shows, their
// names measured a step at a time, and the Detail View's press during the
// measuring stays in the Detail View.
TEST(FileDialogViewSwitch, ASwitchLaysOutNoViewThatNothingChangedIn) {
    for (const DialogCase& c : kFileDialogs) {
        ListedDialog d(c);
        ASSERT_TRUE(d.ready()) << c.name;
        QTest::mouseClick(d.toList, Qt::LeftButton);
        QTest::mouseClick(d.toDetail, Qt::LeftButton);
        // A step due then would come before a timer started after it.
        const int measured = d.listStyle.measured;
        bool after = false;
        QTimer::singleShot(0, d.dialog.get(), [&] { after = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return after; }, 60000)) << c.name;
        EXPECT_EQ(d.listStyle.measured, measured)
            << c.name << ": the names were measured on after the Detail View's press";
        EXPECT_TRUE(d.tree->isVisible() && !d.list->isVisible()) << c.name << ": Detail View pressed while measuring";
        EXPECT_TRUE(d.toDetail->isDown() && !d.toList->isDown()) << c.name;
        QTest::mouseClick(d.toList, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.list->isVisible(); }, 60000)) << c.name;

        markLaidOut(*d.tree);
        QTest::mouseClick(d.toDetail, Qt::LeftButton);
        ASSERT_TRUE(d.tree->isVisible()) << c.name;
        EXPECT_FALSE(laidOutAgain(*d.tree)) << c.name << ": the Detail View was laid out again";
        d.sizes->asked = 0;
        QTest::mouseClick(d.toList, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.list->isVisible(); }, 60000)) << c.name;
        EXPECT_LT(d.sizes->asked, 10) << c.name << ": the List View was laid out again";

        // Files come while the List View is hidden: their names too are
        // measured a step at a time as it shows.
        QTest::mouseClick(d.toDetail, Qt::LeftButton);
        constexpr int kAdded = 3000;
        for (int i = 0; i < kAdded; ++i) {
            const fs::path added = d.folder.path() / ("added lamp " + std::to_string(i) + ".txt");
            const int fd = ::open(added.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            ASSERT_GE(fd, 0) << added;
            ::close(fd);
        }
        const QString last = d.where + QStringLiteral("/added lamp %1.txt").arg(kAdded - 1);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return d.rows() == kFiles + kAdded && d.model->index(last).isValid(); }, 60000))
            << c.name << ": the files added never came: " << d.rows();
        d.listStyle.measured = 0;
        int most = 0;
        ASSERT_TRUE(mostInAPass([&] { QTest::mouseClick(d.toList, Qt::LeftButton); },
                                [&] { return d.list->isVisible(); }, [&] { return d.listStyle.measured; }, most))
            << c.name << ": the List View never showed";
        EXPECT_LE(most, Messages::kNamesMeasuredAStep) << c.name << ": names measured in one pass";
        EXPECT_GE(d.listStyle.measured, kAdded) << c.name << ": the names added were never measured";
        d.list->scrollTo(d.model->index(last));
        EXPECT_TRUE(inView(*d.list, d.model->index(last))) << c.name << ": a file added is not in the List View";
        d.dialog->hide();
    }
}

// The rows of the List View's first column as it laid them out, each
// within its viewport's height.
int firstColumn(QListView& view, int rows, const std::function<QModelIndex(int)>& row) {
    const int x = view.visualRect(row(0)).x();
    int n = 0;
    while (n < rows && view.visualRect(row(n)).x() == x) {
        if (view.visualRect(row(n)).bottom() >= view.viewport()->height()) return -1;
        ++n;
    }
    return n;
}

// Mended fault: the List View, flowing its names top to bottom a column
// after another, laid the whole folder out as it showed, then again once
// its scroll bar had come and taken its height (0.1 s later, 5-20 % more
// CPU at the first switch with 300,000 files shown). It lays the folder out
// once, its scroll bar there from the first; a resize still flows the
// names anew, and a folder of few names shows no scroll bar.
TEST(FileDialogViewSwitch, TheFirstSwitchToTheListViewLaysTheFolderOutOnce) {
    for (const DialogCase& c : kFileDialogs) {
        ListedDialog d(c);
        ASSERT_TRUE(d.ready()) << c.name;
        const auto row = [&](int at) { return d.row(at); };
        QScrollBar* bar = d.list->horizontalScrollBar();
        d.sizes->asked = 0;
        QTest::mouseClick(d.toList, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.list->isVisible() && bar->isVisible(); }, 60000))
            << c.name << ": the List View or its scroll bar never showed";
        // What the view had put off comes now: the toolkit's calls queued,
        // and the layout due (asking where the last file is lays it out).
        QCoreApplication::sendPostedEvents();
        ASSERT_TRUE(d.list->visualRect(d.row(kFiles - 1)).isValid()) << c.name;
        // Each name is asked once as it is measured, once for each layout.
        EXPECT_GE(d.sizes->asked, 2 * kFiles) << c.name << ": the folder was never laid out";
        EXPECT_LT(d.sizes->asked, 3 * kFiles)
            << c.name << ": the folder was laid out " << d.sizes->asked / kFiles - 1 << " times";
        EXPECT_EQ(d.list->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded) << c.name;
        EXPECT_GT(bar->maximum(), 0) << c.name;
        const int before = firstColumn(*d.list, kFiles, row);
        EXPECT_GT(before, 0) << c.name << ": a name of the first column below the view";

        // A taller dialog flows the names anew, more of them a column.
        const int height = d.list->viewport()->height();
        d.dialog->resize(d.dialog->width(), d.dialog->height() + 200);
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.list->viewport()->height() > height; }, 60000)) << c.name;
        QCoreApplication::sendPostedEvents();
        ASSERT_TRUE(d.list->visualRect(d.row(kFiles - 1)).isValid()) << c.name;
        EXPECT_GT(firstColumn(*d.list, kFiles, row), before) << c.name << ": the names kept their columns";
        EXPECT_TRUE(bar->isVisible()) << c.name;
        d.dialog->hide();
    }
}

// A folder of few names shows the List View with no scroll bar, as the
// toolkit's did: the dialog's first, laid out as it shows and not again,
// and one gone to after a folder of many shown in the List View (whose
// bar goes as the view lays out the few names, and they again, as in the
// toolkit's).
TEST(FileDialogViewSwitch, AFolderOfFewNamesShowsNoScrollBar) {
    constexpr int kFew = 12;
    for (const DialogCase& c : kFileDialogs) {
        for (const bool afterMany : {false, true}) {
            const std::string name = std::string(c.name) + (afterMany ? " after many" : "");
            ListedDialog d(c, afterMany ? kFiles : kFew);
            ASSERT_TRUE(d.ready()) << name;
            const TestSupport::TempDir few;
            QModelIndex last = d.row(kFew - 1);
            if (afterMany) {
                QTest::mouseClick(d.toList, Qt::LeftButton);
                ASSERT_TRUE(QTest::qWaitFor([&] { return d.list->isVisible(); }, 60000)) << name;
                QTest::mouseClick(d.toDetail, Qt::LeftButton);
                for (int i = 0; i < kFew; ++i) {
                    const fs::path file = few.path() / ("lamp " + std::to_string(i) + ".txt");
                    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
                    ASSERT_GE(fd, 0) << file;
                    ::close(fd);
                }
                const QString small = QString::fromStdString(few.path().string());
                bool loaded = false;
                QObject::connect(d.model, &QFileSystemModel::directoryLoaded, d.dialog.get(),
                                 [&](const QString& path) { loaded |= path == small; });
                d.sorted = false;
                d.dialog->setDirectory(small);
                const QModelIndex root = d.model->index(small);
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] { return loaded && d.sorted && d.model->rowCount(root) == kFew; }, 60000))
                    << name;
                last = d.model->index(kFew - 1, 0, root);
            }
            QList<int> held = laidOutPlaces(*d.list);
            QTest::mouseClick(d.toList, Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([&] { return d.list->isVisible(); }, 60000)) << name;
            EXPECT_NE(laidOutPlaces(*d.list).constData(), held.constData()) << name << ": never laid out";
            held = laidOutPlaces(*d.list);
            QCoreApplication::sendPostedEvents();
            ASSERT_TRUE(d.list->visualRect(last).isValid()) << name;
            if (!afterMany)
                EXPECT_EQ(laidOutPlaces(*d.list).constData(), held.constData()) << name << ": laid out again";
            EXPECT_FALSE(d.list->horizontalScrollBar()->isVisible()) << name;
            EXPECT_EQ(d.list->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded) << name;
            d.dialog->hide();
        }
    }
}

// Mended fault: a dialog ended (Escape, Cancel, its close box, Open) while
// the switch to the List View measured the names ended in the Detail
// View, which the toolkit keeps for the next dialog: the person's List View
// was lost. It ends in the List View now, nothing more measured.
TEST(FileDialogViewSwitch, ADialogEndedWhileTheNamesAreMeasuredEndsInTheListViewChosen) {
    for (const DialogCase& c : kFileDialogs) {
        ListedDialog d(c);
        ASSERT_TRUE(d.ready()) << c.name;
        QTest::mouseClick(d.toList, Qt::LeftButton);
        ASSERT_FALSE(d.list->isVisibleTo(d.dialog.get())) << c.name << ": the names were measured in one pass";
        const int measured = d.listStyle.measured;
        d.dialog->reject();
        EXPECT_EQ(d.dialog->viewMode(), QFileDialog::List) << c.name;
        EXPECT_TRUE(d.toList->isDown()) << c.name;
        // A step due then would come before a timer started after it (the
        // List View, shown in the hidden dialog, may measure a few rows).
        bool after = false;
        QTimer::singleShot(0, d.dialog.get(), [&] { after = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return after; }, 60000)) << c.name;
        EXPECT_LT(d.listStyle.measured - measured, Messages::kNamesMeasuredAStep)
            << c.name << ": a step of names measured after the dialog ended";
        // The Detail View pressed during the measuring stays as the dialog ends.
        ListedDialog back(c);
        ASSERT_TRUE(back.ready()) << c.name;
        QTest::mouseClick(back.toList, Qt::LeftButton);
        QTest::mouseClick(back.toDetail, Qt::LeftButton);
        back.dialog->reject();
        EXPECT_EQ(back.dialog->viewMode(), QFileDialog::Detail) << c.name;
    }
}

// Rows put in and sorted among those measured while the switch measures
// the names (a step of the listing) are measured before the List View
// shows, wherever the sort puts them, a step at a time as the rest.
TEST(FileDialogViewSwitch, RowsSortedInWhileTheNamesAreMeasuredAreMeasuredAStepAtATime) {
    for (const DialogCase& c : kFileDialogs) {
        ListedDialog d(c);
        ASSERT_TRUE(d.ready()) << c.name;
        // The rows come from the test alone: the folder is not watched.
        d.model->setOption(QFileSystemModel::DontWatchForChanges);
        QList<QPair<QString, QFileInfo>> first;
        for (int i = 0; i < kFiles; ++i) {
            const QString name = QStringLiteral("a first lamp %1.txt").arg(i);
            const fs::path file = d.folder.path() / name.toStdString();
            const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            ASSERT_GE(fd, 0) << file;
            ::close(fd);
            first.append({name, QFileInfo(QString::fromStdString(file.string()))});
        }
        int most = 0;
        bool sent = false;
        QFileInfoGatherer& gatherer =
            static_cast<QFileSystemModelPrivate*>(QObjectPrivate::get(d.model))->fileInfoGatherer;
        ASSERT_TRUE(mostInAPass([&] { QTest::mouseClick(d.toList, Qt::LeftButton); },
                                [&] {
                                    // Two steps measured, the third to come: the rows go in, sorted first.
                                    if (!sent && d.listStyle.measured >= 2 * Messages::kNamesMeasuredAStep) {
                                        sent = true;
                                        EXPECT_FALSE(d.list->isVisible()) << c.name;
                                        emit gatherer.updates(d.where, first);
                                        emit gatherer.directoryLoaded(d.where);
                                    }
                                    return d.list->isVisible();
                                },
                                [&] { return d.listStyle.measured; }, most))
            << c.name << ": the List View never showed";
        ASSERT_TRUE(sent) << c.name;
        EXPECT_EQ(d.rows(), 2 * kFiles) << c.name;
        EXPECT_LE(most, Messages::kNamesMeasuredAStep) << c.name << ": names measured in one pass";
        d.dialog->hide();
    }
}

// A folder gone to while the List View was hidden (its rows in the model
// already, listed there before) has its names measured a step at a time
// as the List View shows, as the first folder's were.
TEST(FileDialogViewSwitch, AFolderGoneToWhileTheListViewWasHiddenHasItsNamesMeasuredAStepAtATime) {
    for (const DialogCase& c : kFileDialogs) {
        ListedDialog d(c);
        ASSERT_TRUE(d.ready()) << c.name;
        const TestSupport::TempDir few;
        for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
            const int fd = ::open((few.path() / name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            ASSERT_GE(fd, 0);
            ::close(fd);
        }
        const QString small = QString::fromStdString(few.path().string());
        d.dialog->setDirectory(small);
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.model->rowCount(d.model->index(small)) == 3; }, 60000)) << c.name;
        QTest::mouseClick(d.toList, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.list->isVisible(); }, 60000)) << c.name;
        QTest::mouseClick(d.toDetail, Qt::LeftButton);
        d.dialog->setDirectory(d.where);
        ASSERT_EQ(d.rows(), kFiles) << c.name;
        d.listStyle.measured = 0;
        int most = 0;
        ASSERT_TRUE(mostInAPass([&] { QTest::mouseClick(d.toList, Qt::LeftButton); },
                                [&] { return d.list->isVisible(); }, [&] { return d.listStyle.measured; }, most))
            << c.name << ": the List View never showed";
        EXPECT_GE(d.listStyle.measured, kFiles) << c.name;
        EXPECT_LE(most, Messages::kNamesMeasuredAStep) << c.name << ": names measured in one pass";
        EXPECT_EQ(d.list->rootIndex(), d.model->index(d.where)) << c.name;
        d.dialog->hide();
    }
}

// Mended fault: End in the Detail View selected the last file before it
// scrolled there, and the selection's repaint measured every row from the
// top one down to it (four columns each): the first End with 300,000 files
// shown stood the dialog still 5 s, Home after a scroll the same upwards.
TEST(FileDialogViewSwitch, EndAndHomeInTheDetailViewMeasureOnlyTheRowsAroundThem) {
    for (const DialogCase& c : kFileDialogs) {
        ListedDialog d(c);
        ASSERT_TRUE(d.ready()) << c.name;
        d.tree->setFocus();
        d.treeStyle.measured = 0;
        QTest::keyClick(d.tree, Qt::Key_End);
        EXPECT_EQ(d.tree->currentIndex(), d.row(kFiles - 1)) << c.name;
        EXPECT_TRUE(inView(*d.tree, d.row(kFiles - 1))) << c.name << ": End left the last file out of view";
        EXPECT_LT(d.treeStyle.measured, 400) << c.name << ": rows measured for End";
        d.treeStyle.measured = 0;
        QTest::keyClick(d.tree, Qt::Key_Home);
        EXPECT_EQ(d.tree->currentIndex(), d.row(0)) << c.name;
        EXPECT_TRUE(inView(*d.tree, d.row(0))) << c.name << ": Home left the first file out of view";
        EXPECT_LT(d.treeStyle.measured, 400) << c.name << ": rows measured for Home";
        d.dialog->hide();
    }
}

}  // namespace
