// What a file dialog keeps of how the person left its files: the view, the
// sort and the Detail View's columns, carried into the next dialog of the
// run and into a later run (the store read anew from its file, as a new
// run reads it), written whole, and read tolerantly: a damaged, empty or
// older file gives the defaults, never a crash.
// Mended fault: the sort and the columns were forgotten from one dialog to
// the next, and the view at the program's end.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QStackedWidget>
#include <QTest>
#include <fstream>

#include "app/widgets/contextual_menu.h"
#include "file_dialog/detail_heading.h"
#include "file_dialog/detail_view.h"
#include "file_dialog/dialog_driving.h"
#include "file_dialog/file_dialog.h"
#include "file_dialog/fresh_view.h"
#include "file_dialog/open_setup.h"
#include "platform/message_service.h"
#include "support/file_size_limit.h"

namespace {

namespace Kept = FileDialog::KeptView;
using FileDialog::Column;
using FolderTest::FolderOnDisk;
using FolderTest::openIn;
using FolderTest::waitFor;

struct Folder {
    Folder() {
        EXPECT_TRUE(disk.valid());
        EXPECT_TRUE(disk.file(QStringLiteral("small.txt"), 10));
        EXPECT_TRUE(disk.file(QStringLiteral("large.txt"), 5000));
        EXPECT_TRUE(disk.file(QStringLiteral("middle.txt"), 300));
    }
    FolderOnDisk disk;
};

FileDialog::DetailView& detailOf(FileDialog::Dialog& d) {
    return *d.findChild<FileDialog::DetailView*>(QStringLiteral("treeView"));
}
bool showsList(FileDialog::Dialog& d) {
    return d.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentWidget()->objectName() ==
           QLatin1String("listView");
}

// A click on a column's heading, as a person sorts.
void clickHeading(QHeaderView& heading, int section) {
    const QPoint at(heading.sectionViewportPosition(section) + heading.sectionSize(section) / 2, heading.height() / 2);
    QTest::mouseClick(heading.viewport(), Qt::LeftButton, {}, at);
}

// The row of the heading's menu chosen, as a click on it does.
void chooseInHeadingMenu(FileDialog::DetailHeading& heading, const QString& row) {
    ContextualMenu::setChooser([&](QMenu& menu) -> QAction* {
        for (QAction* a : menu.actions())
            if (a->text() == row) return a;
        return nullptr;
    });
    heading.menu().raise(*heading.viewport(), QPoint(4, 4));
    ContextualMenu::setChooser({});
}

// The person's choices: Size sorted largest first, Type hidden, Date
// Modified moved to follow Name, then the List View.
void choose(FileDialog::Dialog& d) {
    FileDialog::DetailHeading& heading = detailOf(d).heading();
    for (int i = 0; i < 2 && !(heading.sortIndicatorSection() == int(Column::Size) &&
                                heading.sortIndicatorOrder() == Qt::DescendingOrder);
         ++i)
        clickHeading(heading, int(Column::Size));
    ASSERT_EQ(heading.sortIndicatorSection(), int(Column::Size));
    ASSERT_EQ(heading.sortIndicatorOrder(), Qt::DescendingOrder);
    // Each kept as it is made.
    EXPECT_EQ(Kept::view().sortColumn, Column::Size);
    EXPECT_EQ(Kept::view().sortOrder, Qt::DescendingOrder);
    chooseInHeadingMenu(heading, QStringLiteral("Show Type"));
    ASSERT_TRUE(heading.isSectionHidden(int(Column::Type)));
    EXPECT_TRUE(Kept::view().columns.hidden[size_t(Column::Type)]);
    heading.moveSection(heading.visualIndex(int(Column::Modified)), 1);
    EXPECT_EQ(Kept::view().columns.order[1], int(Column::Modified));
    d.findChild<QAbstractButton*>(QStringLiteral("listModeButton"))->click();
    ASSERT_TRUE(showsList(d));
    EXPECT_FALSE(Kept::view().detail);
}

// What a dialog shows of them (each check named).
void expectChosen(FileDialog::Dialog& d, const char* when) {
    SCOPED_TRACE(when);
    const FileDialog::DetailHeading& heading = detailOf(d).heading();
    EXPECT_TRUE(showsList(d)) << "not the List View";
    EXPECT_EQ(heading.sortIndicatorSection(), int(Column::Size));
    EXPECT_EQ(heading.sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(d.model().sortColumn(), int(Column::Size)) << "the heading shows a sort the files are not in";
    EXPECT_EQ(d.model().sortOrder(), Qt::DescendingOrder);
    EXPECT_TRUE(heading.isSectionHidden(int(Column::Type)));
    EXPECT_EQ(heading.visualIndex(int(Column::Modified)), 1);
    EXPECT_EQ(heading.visualIndex(int(Column::Size)), 2);
}

void expectDefaults(FileDialog::Dialog& d) {
    const FileDialog::DetailHeading& heading = detailOf(d).heading();
    EXPECT_FALSE(showsList(d));
    EXPECT_EQ(heading.sortIndicatorSection(), int(Column::Name));
    EXPECT_EQ(heading.sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_EQ(d.model().sortColumn(), int(Column::Name));
    for (int column = 0; column < FileDialog::kColumns; ++column) {
        EXPECT_FALSE(heading.isSectionHidden(column)) << column;
        EXPECT_EQ(heading.visualIndex(column), column);
    }
}

class KeptViewTest : public FolderTest::FreshView {};

TEST_F(KeptViewTest, TheViewSortAndColumnsChosenOpenTheNextDialogAndALaterRun) {
    Folder folder;
    {
        FileDialog::Dialog d(openIn(folder.disk.path()));
        d.show();
        ASSERT_TRUE(FolderTest::listedAt(d, folder.disk.path()));
        expectDefaults(d);
        ASSERT_NO_FATAL_FAILURE(choose(d));
        d.reject();  // Cancel keeps them too
    }
    {
        FileDialog::Dialog next(openIn(folder.disk.path()));
        next.show();
        ASSERT_TRUE(FolderTest::listedAt(next, folder.disk.path()));
        expectChosen(next, "the next dialog of the run");
        EXPECT_EQ(FolderTest::namesOf(next.model()),
                  (QStringList{QStringLiteral("large.txt"), QStringLiteral("middle.txt"), QStringLiteral("small.txt")}));
    }
    QFile kept(QString::fromStdString(Kept::file().string()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("view list\nsort size descending\nhidden type\norder name date size type\n"));
    Kept::readAgain();
    FileDialog::Dialog later(openIn(folder.disk.path()));
    expectChosen(later, "a later run");
}

TEST_F(KeptViewTest, AFileOfOtherBytesOrOfAnOlderKindIsReadForWhatItHoldsAndGivesTheDefaultsForTheRest) {
    EXPECT_EQ(Kept::parse(Kept::text({})), Kept::View{});
    Kept::View chosen;
    chosen.detail = false;
    chosen.sortColumn = Column::Modified;
    chosen.sortOrder = Qt::DescendingOrder;
    chosen.columns.hidden[size_t(Column::Size)] = true;
    chosen.columns.order = {0, 3, 1, 2};
    EXPECT_EQ(Kept::parse(Kept::text(chosen)), chosen);

    Kept::View listOnly;
    listOnly.detail = false;
    Kept::View dateSorted;
    dateSorted.sortColumn = Column::Modified;
    const struct {
        const char* what;
        QByteArray text;
        Kept::View read;
    } cases[] = {
        {"empty", "", {}},
        {"other bytes", QByteArray("\x00\xff\xfe\x01 view list\n\x89PNG\r\n", 16), {}},
        {"an older file: only the view", "view list\n", listOnly},
        {"a byte order mark and CRLF ends", "\xEF\xBB\xBFview list\r\n", listOnly},
        {"lines it does not know", "size 40\nview list\ncolour blue\n", listOnly},
        {"a view of no kind", "view diagonal\n", {}},
        {"a sort by no column, or no order", "sort colour ascending\nsort size sideways\nsort size\n", {}},
        {"the last of two lines", "sort size ascending\nsort date ascending\n", dateSorted},
        {"Name hidden", "hidden name\n", {}},
        {"a column not known among the hidden", "hidden type colour\n", {}},
        {"Name not first", "order size name type date\n", {}},
        {"a column twice", "order name name type date\n", {}},
        {"a column missing", "order name size type\n", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Kept::parse(c.text), c.read) << c.what;

    // A damaged file: a dialog opens as a first run's, and keeps what is chosen next.
    Folder folder;
    for (const QByteArray& bytes : {QByteArray(), QByteArray("order date\nview\n\xff\xfe garbage\x00\n", 26)}) {
        std::filesystem::create_directories(Kept::file().parent_path());
        { std::ofstream(Kept::file(), std::ios::binary | std::ios::trunc) << bytes.toStdString(); }
        Kept::readAgain();
        FileDialog::Dialog d(openIn(folder.disk.path()));
        d.show();
        ASSERT_TRUE(FolderTest::listedAt(d, folder.disk.path()));
        expectDefaults(d);
    }
}

// A keep whose write fails: the file as it was, what was chosen kept for
// the run, the reason given.
TEST_F(KeptViewTest, AKeepWhoseWriteFailsLeavesTheFileWholeAndKeepsTheChoiceForTheRun) {
    Kept::View first;
    first.detail = false;
    ASSERT_EQ(Kept::keep(first), QString());
    const std::string written = [] {
        std::ifstream in(Kept::file(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    ASSERT_FALSE(written.empty());
    Kept::View second = first;
    second.sortColumn = Column::Type;
    {
        const TestSupport::FileSizeLimit limit(8);
        EXPECT_FALSE(Kept::keep(second).isEmpty()) << "a failed write said nothing";
    }
    std::ifstream in(Kept::file(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), written);
    EXPECT_EQ(Kept::view(), second);
    Kept::readAgain();
    EXPECT_EQ(Kept::view(), first);
}

// In a dialog: the reason is said once, naming the file, and the dialog
// goes on sorting.
TEST_F(KeptViewTest, ADialogSaysOnceWhyWhatWasChosenCouldNotBeKeptForLaterRuns) {
    std::filesystem::create_directories(Kept::file());  // its name taken by a folder
    Folder folder;
    std::vector<Messages::Request> said;
    Messages::setHandler([&said](const Messages::Request& r) {
        said.push_back(r);
        return Messages::Answer{};
    });
    {
        FileDialog::Dialog d(openIn(folder.disk.path()));
        d.show();
        ASSERT_TRUE(FolderTest::listedAt(d, folder.disk.path()));
        QHeaderView& heading = detailOf(d).heading();
        clickHeading(heading, int(Column::Size));
        clickHeading(heading, int(Column::Type));
        EXPECT_TRUE(waitFor([&] { return !said.empty(); }));
        EXPECT_EQ(d.model().sortColumn(), int(Column::Type));
    }
    Messages::setHandler({});
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].icon, Messages::Icon::Caution);
    EXPECT_NE(said[0].text.find(Kept::file().string()), std::string::npos) << said[0].text;
    EXPECT_EQ(Kept::view().sortColumn, Column::Type) << "not kept for the run";
}

}  // namespace
