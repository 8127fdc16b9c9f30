// The program ended from inside the toolkit (the display's end calls exit()
// in an event pass) while a file dialog's folder comes in: no dialog is
// destroyed, and the listing's thread must not read on under the statics
// the end destroys. Run in a fresh copy of the test executable, whose end
// is the check.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "file_dialog/folder_model.h"
#include "file_dialog/folder_on_disk.h"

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

TEST(EndInWorkFolderListing, AnExitFromInsideAnEventPassWhileAFolderComesInStopsTheListingBeforeTheStaticsGo) {
    FolderTest::FolderOnDisk dir;
    ASSERT_TRUE(dir.valid());
    for (int i = 0; i < 30000; ++i) ASSERT_TRUE(dir.file(QStringLiteral("lamp-%1.txt").arg(i)));
    const QString where = dir.path();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::atexit(noListingLeft);
            auto* model = new FileDialog::FolderModel;  // left, as the toolkit's exit leaves every dialog
            model->setFolder(where);
            FolderTest::waitFor([&] { return model->rowCount() > 0; });
            if (model->rowCount() == 0 || !listingThreadAlive()) std::_Exit(4);
            std::exit(7);
        },
        ::testing::ExitedWithCode(7), "");
}

}  // namespace
