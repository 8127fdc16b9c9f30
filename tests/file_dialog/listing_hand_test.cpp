// A folder's listing handed to its index as the index goes: the listing's
// thread is held by a shim between its look at the index and its post to
// it while the index is destroyed, and the copy of the test executable it
// runs in must end whole, the index handed nothing after its end (a post to
// a destroyed index is a use of freed memory, which the sanitized build
// reports and the plain one mostly crashes on).
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "file_dialog/column_orders.h"
#include "file_dialog/folder_index.h"
#include "file_dialog/folder_on_disk.h"
#include "file_dialog/test_copy.h"
#include "support/preload_shim.h"

namespace {

constexpr const char* kChild = "VELQUOR_LISTING_HAND_CHILD";

template <class T>
T* shimVariable(const char* name) {
    return static_cast<T*>(::dlsym(RTLD_DEFAULT, name));
}

TEST(ListingHandInChild, AnIndexDestroyedWhileItsListingIsBeingHandedIsHandedNothing) {
    if (!std::getenv(kChild)) GTEST_SKIP() << "run by ListingHand in a copy with the shim";
    auto* heldTo = shimVariable<std::atomic<void*>>("velquorHeldHandTo");
    auto* gone = shimVariable<std::atomic<bool>>("velquorIndexGone");
    auto* held = shimVariable<std::atomic<int>>("velquorHandsHeld");
    auto* passed = shimVariable<std::atomic<int>>("velquorHandsPassed");
    ASSERT_TRUE(heldTo && gone && held && passed) << "the shim is not in this process";
    FolderTest::FolderOnDisk dir;
    ASSERT_TRUE(dir.valid() && dir.file(QStringLiteral("lamp.txt")));

    int received = 0;
    auto index = std::make_unique<FileDialog::FolderIndex>([&](auto) { ++received; });
    heldTo->store(index.get());
    index->list(QFileInfo(dir.at(QStringLiteral("lamp.txt"))).path(), FileDialog::Column::Name, FileDialog::EntryFilter{});
    ASSERT_TRUE(FolderTest::waitFor([&] { return held->load() == 1; })) << "the listing was never handed";
    index.reset();
    gone->store(true);
    ASSERT_TRUE(FolderTest::waitFor([&] { return passed->load() == 1; })) << "the held handing never went on";
    // Events to the main thread come in the order posted: once this one
    // has come, so has any the handing posted.
    bool after = false;
    QMetaObject::invokeMethod(qApp, [&] { after = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(FolderTest::waitFor([&] { return after; }));
    EXPECT_EQ(received, 0);
    std::fputs("HANDED NOTHING TO A GONE INDEX\n", stderr);
}

TEST(ListingHand, AnIndexDestroyedWhileItsListingIsBeingHandedIsHandedNothingAndNothingFreedIsUsed) {
    if (std::getenv(kChild)) GTEST_SKIP() << "the copy runs only its own part";
    FolderTest::FolderOnDisk dir;
    ASSERT_TRUE(dir.valid());
    std::string why;
    std::vector<std::string> env = TestSupport::preloadShim(VELQUOR_LISTING_HAND_SHIM, why);
    if (env.empty()) GTEST_SKIP() << why;
    env.push_back(std::string(kChild) + "=1");
    env.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
    const FolderTest::CopyEnd end =
        FolderTest::runTestCopy("ListingHandInChild.*", env, dir.at(QStringLiteral("child.log")));
    ASSERT_TRUE(end.started) << "the copy could not be started";
    ASSERT_TRUE(end.ended) << "the copy never ended:\n" << end.said.toStdString();
    EXPECT_TRUE(end.passed()) << end.said.toStdString();
    EXPECT_TRUE(end.said.contains(QLatin1String("HANDED NOTHING TO A GONE INDEX"))) << end.said.toStdString();
    EXPECT_TRUE(end.said.contains(QLatin1String("[  PASSED  ] 1 test"))) << end.said.toStdString();
}

}  // namespace
