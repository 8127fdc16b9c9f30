// The listings the folder index is given back once no longer shown: freed
// on the listing's thread, never the main thread's work, and freed however
// the thread ends (let go at once, or none there to take them).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <memory>

#include "file_dialog/folder_index.h"
#include "file_dialog/folder_on_disk.h"

namespace {

using FileDialog::FolderIndex;
using FileDialog::Listing;
using FolderTest::FolderOnDisk;
using FolderTest::waitFor;

// A listing whose freeing says on which thread it came.
std::shared_ptr<const Listing> tracked(std::atomic<QThread*>& freedOn, std::atomic<bool>& freed) {
    return std::shared_ptr<const Listing>(new Listing, [&freedOn, &freed](const Listing* l) {
        freedOn.store(QThread::currentThread());
        delete l;
        freed.store(true);
    });
}

TEST(FolderIndex, AListingReleasedIsFreedOnTheListingsThreadAndFreedWhereTheThreadEndsOrNoneIsListed) {
    FolderOnDisk dir;
    ASSERT_TRUE(dir.valid() && dir.file(QStringLiteral("lamp.txt")));
    QThread* const main = QThread::currentThread();
    {
        SCOPED_TRACE("a folder listed");
        int received = 0;
        FolderIndex index([&](auto) { ++received; });
        index.list(dir.path(), FileDialog::Column::Name, FileDialog::EntryFilter{});
        ASSERT_TRUE(waitFor([&] { return received > 0; }));
        std::atomic<QThread*> freedOn{nullptr};
        std::atomic<bool> freed{false};
        index.release(tracked(freedOn, freed));
        ASSERT_TRUE(waitFor([&] { return freed.load(); }));
        EXPECT_NE(freedOn.load(), main);
    }
    {
        SCOPED_TRACE("the index ended at once after");
        std::atomic<QThread*> freedOn{nullptr};
        std::atomic<bool> freed{false};
        {
            FolderIndex index([](auto) {});
            index.list(dir.path(), FileDialog::Column::Name, FileDialog::EntryFilter{});
            index.release(tracked(freedOn, freed));
        }
        ASSERT_TRUE(waitFor([&] { return freed.load(); }));
    }
    {
        SCOPED_TRACE("no folder listed");
        std::atomic<QThread*> freedOn{nullptr};
        std::atomic<bool> freed{false};
        FolderIndex index([](auto) {});
        index.release(tracked(freedOn, freed));
        EXPECT_TRUE(freed.load());
        EXPECT_EQ(freedOn.load(), main);
    }
}

}  // namespace
