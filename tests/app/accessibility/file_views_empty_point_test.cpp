// What a screen reader's look at a point of the Open dialog costs where the
// views draw no file (support/reader_point.h: Orca 43's mouse review, the
// objects it asks counted): in a folder of 250,000 files, the List View at
// its end with the pointer right of its last column, and the Detail View
// with its columns narrowed and the pointer right of them and beside the
// last heading. The point is answered by the view's empty part (its
// viewport, drawn empty there: no file is named where the screen shows
// none), so the reader asks a few dozen objects, not the rows.
// Mended fault: the list answered no object there, and the reader then
// asked each of its 250,000 children whether it held the point (Orca
// silent 10 s and then minutes, the program at 73 % CPU).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <QAccessible>
#include <QHeaderView>
#include <QListView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <cstdio>
#include <memory>
#include <string>

#include "app/accessibility/accessible_list.h"
#include "support/accessibility_on.h"
#include "support/file_dialog_parts.h"
#include "support/reader_point.h"
#include "support/temp_files.h"

namespace {

constexpr int kFiles = 250000;
// More than the dialog's own objects, far fewer than the rows.
constexpr long long kMostAsked = 2000;

class FileViewsEmptyPoint : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new TestSupport::TempDir;
        char name[32];
        for (int i = 0; i < kFiles; ++i) {
            std::snprintf(name, sizeof name, "f%06d.txt", i);
            const int fd = ::open((folder_->path() / name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            ASSERT_GE(fd, 0) << name;
            ::close(fd);
        }
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    void SetUp() override {
        Messages::Request r;
        r.kind = Messages::Kind::OpenFile;
        r.title = "Open";
        r.directory = folder_->path().string();
        dialog_ = TestSupport::buildFileDialog(r);
        dialog_->resize(700, 450);
        dialog_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
    }
    void TearDown() override {
        if (dialog_) dialog_->reject();
    }

    // Waits until the view shows every file.
    void waitForAll(QAbstractItemView& view) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return view.isVisible() && view.model()->rowCount(view.rootIndex()) == kFiles; }, 120000))
            << "the folder never listed whole";
    }

    // The search from the dialog's window down to the point; the object
    // found is the view's empty part, no file, and few objects were asked.
    void expectTheEmptyPart(QAbstractItemView& view, QPoint at, const char* where) {
        SCOPED_TRACE(where);
        ASSERT_FALSE(view.indexAt(view.viewport()->mapFromGlobal(at)).isValid()) << "a file is drawn there";
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(dialog_.get());
        ASSERT_NE(window, nullptr);
        const long long visitedBefore = AccessibleList::placesVisited();
        const TestSupport::ReaderPoint found = TestSupport::ReaderPointSearch(kMostAsked).at(window, at);
        EXPECT_FALSE(found.cut) << "the reader went through the rows: " << found.asked << " objects asked";
        EXPECT_LT(AccessibleList::placesVisited() - visitedBefore, 100) << "the list went through its children";
        ASSERT_NE(found.found, nullptr) << found.asked << " objects asked";
        EXPECT_EQ(found.found, QAccessible::queryAccessibleInterface(view.viewport()))
            << "not the view's empty part: " << found.found->text(QAccessible::Name).toStdString();
        EXPECT_EQ(found.found->tableCellInterface(), nullptr) << "a file named where none is drawn";
    }

    static TestSupport::TempDir* folder_;
    TestSupport::AccessibilityOn on_{[](QAccessibleEvent*) {}};
    std::unique_ptr<FileDialog::Dialog> dialog_;
};

TestSupport::TempDir* FileViewsEmptyPoint::folder_ = nullptr;

TEST_F(FileViewsEmptyPoint, RightOfTheListViewsLastColumnAtItsEndThePointIsTheViewsEmptyPart) {
    QListView* list = TestSupport::showListView(*dialog_);
    ASSERT_NE(list, nullptr);
    ASSERT_NO_FATAL_FAILURE(waitForAll(*list));
    list->scrollTo(list->model()->index(kFiles - 1, list->modelColumn(), list->rootIndex()));
    QScrollBar* across = list->horizontalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return across->value() == across->maximum() && across->maximum() > 0; }, 20000));
    const QModelIndex last = list->model()->index(kFiles - 1, list->modelColumn(), list->rootIndex());
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->viewport()->rect().intersects(list->visualRect(last)); }, 20000));
    const QRect port = list->viewport()->rect();
    const QRect lastItem = list->visualRect(last);
    // Below the last file, in its column; and right of the last column, where it shows room.
    ASSERT_LT(lastItem.bottom() + 4, port.bottom()) << "the last column is full";
    expectTheEmptyPart(*list, list->viewport()->mapToGlobal(QPoint(lastItem.center().x(), port.bottom() - 2)),
                       "below the last file");
    if (lastItem.right() + 4 < port.right())
        expectTheEmptyPart(*list, list->viewport()->mapToGlobal(QPoint(port.right() - 2, port.center().y())),
                           "right of the last column");
}

TEST_F(FileViewsEmptyPoint, RightOfTheDetailViewsColumnsThePointIsTheViewsEmptyPart) {
    QTableView* table = TestSupport::showDetailView(*dialog_);
    ASSERT_NE(table, nullptr);
    ASSERT_NO_FATAL_FAILURE(waitForAll(*table));
    table->scrollToBottom();
    QHeaderView* heading = table->horizontalHeader();
    heading->setStretchLastSection(false);
    for (int c = 0; c < heading->count(); ++c) heading->resizeSection(c, 40);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const int end = heading->sectionViewportPosition(heading->count() - 1) + heading->sectionSize(heading->count() - 1);
            return end + 20 < table->viewport()->width();
        },
        20000))
        << "the columns never left room beside them";
    const QRect port = table->viewport()->rect();
    expectTheEmptyPart(*table, table->viewport()->mapToGlobal(QPoint(port.right() - 4, port.center().y())),
                       "right of the last column");
    expectTheEmptyPart(*table, heading->mapToGlobal(QPoint(heading->width() - 4, heading->height() / 2)),
                       "beside the last heading");
}

}  // namespace
