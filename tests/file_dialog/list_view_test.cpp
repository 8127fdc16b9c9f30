// The List View over the dialog's folder model: its names down in columns,
// wrapping, all of one size; a folder of few names shows no scroll bar, a
// folder of many scrolls across, never down.
#include <gtest/gtest.h>

#include <QScrollBar>

#include "file_dialog/view_cells.h"
#include "file_dialog/views_on_folder.h"

namespace {

using FolderTest::FolderOnDisk;
using FolderTest::ViewsOnFolder;
using FolderTest::waitFor;

TEST(ListView, AFolderOfFewNamesShowsNoScrollBarAndOneOfManyScrollsAcrossInColumns) {
    FolderOnDisk dir;
    ASSERT_TRUE(dir.valid());
    for (const int files : {5, 2000}) {
        SCOPED_TRACE(files);
        for (int i = files == 5 ? 0 : 5; i < files; ++i) ASSERT_TRUE(dir.file(QStringLiteral("lamp-%1.txt").arg(i, 4, 10, QLatin1Char('0'))));
        ViewsOnFolder v;
        v.pages->setCurrentWidget(v.list);
        ASSERT_TRUE(v.listFolder(dir.path(), files));
        ASSERT_TRUE(v.show());
        QListView& list = *v.list;
        const QModelIndex first = v.model.index(0, 0), last = v.model.index(files - 1, 0);
        ASSERT_TRUE(waitFor([&] { return list.visualRect(last).isValid(); }, 20000));
        EXPECT_FALSE(list.verticalScrollBar()->isVisible()) << "a list of columns scrolled down";
        if (files == 5) {
            EXPECT_FALSE(list.horizontalScrollBar()->isVisible()) << "a scroll bar over five names";
            EXPECT_EQ(list.visualRect(last).left(), list.visualRect(first).left()) << "five names in more than one column";
        } else {
            EXPECT_TRUE(list.horizontalScrollBar()->isVisible());
            EXPECT_GT(list.visualRect(last).left(), list.viewport()->width()) << "the names in one column";
        }
        // Every item of one size, the names down a column before the next.
        const QRect a = list.visualRect(first), b = list.visualRect(v.model.index(1, 0));
        EXPECT_EQ(a.size(), b.size());
        EXPECT_EQ(b.left(), a.left());
        EXPECT_GT(b.top(), a.top());
    }
}

}  // namespace
