// The program ended from inside the toolkit (the display's end calls exit()
// in an event pass) while a file dialog's folder comes in: no dialog is
// destroyed, and the listing's thread must not read on under the statics
// the end destroys. And a listing let go as the program ends, its thread
// finishing after the application has gone: its work (the folder's watch)
// is still ended. Each run in a fresh copy of the test executable, whose
// end is the check.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "file_dialog/folder_index.h"
#include "file_dialog/folder_model.h"
#include "file_dialog/folder_on_disk.h"
#include "file_dialog/open_watches.h"
#include "file_dialog/test_copy.h"

namespace {

// Whether a folder listing's thread is still there in this process.
bool listingThreadAlive() {
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ec)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name == "folder listing") return true;
    }
    return false;
}

// Registered before any listing, so run after the handler the listings
// register: by then no listing's thread may be left.
void noListingLeft() {
    QDeadlineTimer deadline(5000);
    while (listingThreadAlive()) {
        if (deadline.hasExpired()) {
            std::fputs("a folder listing still ran as the program's statics went\n", stderr);
            std::_Exit(3);
        }
        QThread::msleep(5);
    }
}

// The folder the copy that exits lists: its own, made as the copy ran the
// test from its start, and left by the exit with every object on its stack.
std::string& exitedCopysFolder() {
    static std::string folder;
    return folder;
}

// Registered before the check above, so run after it, once no listing reads.
void removeExitedCopysFolder() {
    std::error_code ec;
    std::filesystem::remove_all(exitedCopysFolder(), ec);
}

TEST(EndInWorkFolderListing, AnExitFromInsideAnEventPassWhileAFolderComesInStopsTheListingBeforeTheStaticsGo) {
    FolderTest::FolderOnDisk dir;
    ASSERT_TRUE(dir.valid());
    for (int i = 0; i < 30000; ++i) ASSERT_TRUE(dir.file(QStringLiteral("lamp-%1.txt").arg(i)));
    const QString where = dir.path();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            exitedCopysFolder() = QFile::encodeName(where).toStdString();
            std::atexit(removeExitedCopysFolder);
            std::atexit(noListingLeft);
            auto* model = new FileDialog::FolderModel;  // left, as the toolkit's exit leaves every dialog
            model->setFolder(where);
            FolderTest::waitFor([&] { return model->rowCount() > 0; });
            if (model->rowCount() == 0 || !listingThreadAlive()) std::_Exit(4);
            std::exit(7);
        },
        ::testing::ExitedWithCode(7), "");
}

constexpr const char* kWithoutApplication = "VELQUOR_COPY_WITHOUT_APPLICATION";

using FolderTest::openWatches;

bool waitUntil(const std::function<bool()>& done, int ms = 30000) {
    for (QDeadlineTimer deadline(ms); !done();) {
        if (deadline.hasExpired()) return false;
        if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    return true;
}

// In a copy with no application of the test main's: the application made
// here, a folder listed to its end (its watch open), the application ended,
// and only then the listing let go.
TEST(EndAfterApplicationInChild, AListingLetGoAfterTheApplicationEndedStillEndsItsWork) {
    if (!std::getenv(kWithoutApplication)) GTEST_SKIP() << "run by EndAfterApplication in a copy";
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    FolderTest::FolderOnDisk dir;
    ASSERT_TRUE(dir.valid() && dir.file(QStringLiteral("lamp.txt")));
    const int before = openWatches();
    static int argc = 1;
    static char name[] = "test_file_dialog";
    static char* argv[] = {name, nullptr};
    auto app = std::make_unique<QCoreApplication>(argc, argv);
    bool complete = false;
    auto index = std::make_unique<FileDialog::FolderIndex>(
        [&](std::shared_ptr<const FileDialog::Listing> listing) { complete = complete || listing->complete; });
    index->list(dir.path(), FileDialog::Column::Name, FileDialog::EntryFilter());
    ASSERT_TRUE(waitUntil([&] { return complete; })) << "the folder was never listed";
    ASSERT_EQ(openWatches(), before + 1) << "the listed folder is not watched";
    app.reset();
    index.reset();
    EXPECT_TRUE(waitUntil([&] { return openWatches() == before; }))
        << "the listing's thread ended with its watch open: its work was never ended";
    EXPECT_TRUE(waitUntil([] { return !listingThreadAlive(); }));
}

TEST(EndAfterApplication, AListingLetGoAfterTheApplicationEndedStillEndsItsWork) {
    if (std::getenv(kWithoutApplication)) GTEST_SKIP() << "the copy runs only its own part";
    FolderTest::FolderOnDisk dir;
    ASSERT_TRUE(dir.valid());
    const FolderTest::CopyEnd end = FolderTest::runTestCopy("EndAfterApplicationInChild.*",
                                                            {std::string(kWithoutApplication) + "=1"},
                                                            dir.at(QStringLiteral("child.log")));
    ASSERT_TRUE(end.started) << "the copy could not be started";
    ASSERT_TRUE(end.ended) << "the copy never ended:\n" << end.said.toStdString();
    EXPECT_TRUE(end.passed()) << end.said.toStdString();
    EXPECT_TRUE(end.said.contains(QLatin1String("[  PASSED  ] 1 test"))) << end.said.toStdString();
}

}  // namespace
