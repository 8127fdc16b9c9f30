// Folders the system does not list: one whose listing it holds (a server
// that no longer answers) holds neither the next folder the person goes to
// nor the dialog's end nor the program's; one it refuses (an unreadable
// folder, to an ordinary user) is said in the system's words. Each run in a
// fresh copy of the test executable with a shim that hangs one folder's
// opendir for good and refuses another's; the copy's end is the check.
#include <dlfcn.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "file_dialog/file_dialog.h"
#include "file_dialog/folder_model.h"
#include "file_dialog/dialog_driving.h"
#include "file_dialog/folder_on_disk.h"
#include "file_dialog/open_watches.h"
#include "file_dialog/test_copy.h"
#include "support/preload_shim.h"

namespace {

constexpr const char* kChild = "VELQUOR_HUNG_FOLDER_CHILD";

// How many listings the shim holds in this process (none without it).
int held() {
    const auto* count = static_cast<const std::atomic<int>*>(::dlsym(RTLD_DEFAULT, "velquorHungFolderHeld"));
    return count ? count->load() : -1;
}

// In the copy: the hung folder listed, then another folder gone to, then the
// model and a dialog in the hung folder ended, leaving no folder watched,
// then the program's end.
TEST(HungFolderInChild, TheNextFolderListsAndTheEndsGoOnWhileAFolderHangs) {
    if (!std::getenv(kChild)) GTEST_SKIP() << "run by HungFolder in a copy with the shim";
    const QString hung = QString::fromLocal8Bit(std::getenv("VELQUOR_HUNG_FOLDER"));
    const QString other = QString::fromLocal8Bit(std::getenv("VELQUOR_OTHER_FOLDER"));
    ASSERT_EQ(held(), 0) << "the shim is not in this process";
    const int watches = FolderTest::openWatches();

    auto model = std::make_unique<FileDialog::FolderModel>();
    model->setFolder(hung);
    ASSERT_TRUE(FolderTest::waitFor([] { return held() >= 1; }, 30000)) << "the hung folder was never opened";
    model->setFolder(other);
    ASSERT_TRUE(FolderTest::waitFor([&] { return model->complete(); }, 30000))
        << "the folder gone to after the hung one never listed";
    EXPECT_EQ(FolderTest::namesOf(*model), QStringList{QStringLiteral("lamp.txt")});
    model->setFolder(hung);
    ASSERT_TRUE(FolderTest::waitFor([] { return held() >= 2; }, 30000));
    model.reset();  // returns: the child's end is the check

    {
        FileDialog::Setup setup;
        setup.mode = FileDialog::Mode::Open;
        setup.folder = hung;
        FileDialog::Dialog dialog(setup);
        dialog.show();
        ASSERT_TRUE(FolderTest::waitFor([] { return held() >= 3; }, 30000)) << "the dialog never listed the hung folder";
        dialog.reject();
    }
    // The listings the system holds hold no watch: only the other folder's
    // was made, and it ends with its listing.
    EXPECT_TRUE(FolderTest::waitFor([&] { return FolderTest::openWatches() == watches; }, 10000))
        << FolderTest::openWatches() - watches << " folder watches left open by listings the system holds";
    std::fputs("ENDED EVERY LISTING\n", stderr);
}

// The text of the message box that comes up while act runs, answered by
// its OK; "(no box)" where none came up.
QString boxWhile(const std::function<void()>& act) {
    QString text = QStringLiteral("(no box)");
    bool answered = false;
    FolderTest::answerBox([&] {
        act();
        FolderTest::waitFor([&] { return answered; }, 30000);
    }, [&](QMessageBox& box) {
        text = box.text();
        answered = true;
        box.button(QMessageBox::Ok)->click();
    });
    return text;
}

TEST(RefusedFolderInChild, AFolderTheSystemRefusesToListIsSaidInItsWordsOverTheDialogWhichStays) {
    if (!std::getenv(kChild)) GTEST_SKIP() << "run by RefusedFolder in a copy with the shim";
    const QString refused = QString::fromLocal8Bit(std::getenv("VELQUOR_REFUSED_FOLDER"));
    const QString other = QString::fromLocal8Bit(std::getenv("VELQUOR_OTHER_FOLDER"));
    const QString said = refused + QStringLiteral("\nThe folder could not be read.\nPermission denied.");
    FileDialog::Setup setup;
    setup.folder = other;
    {
        FileDialog::Dialog dialog(setup);
        dialog.show();
        ASSERT_TRUE(FolderTest::listedAt(dialog, other));
        QLineEdit* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        FolderTest::type(*name, refused);
        EXPECT_EQ(boxWhile([&] { FolderTest::key(*name, Qt::Key_Return); }), said);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.folder(), refused);
        EXPECT_EQ(dialog.model().rowCount(), 0);
    }
    setup.folder = refused;  // the folder last read from, unreadable since
    FileDialog::Dialog dialog(setup);
    EXPECT_EQ(boxWhile([&] { dialog.show(); }), said);
    EXPECT_TRUE(dialog.isVisible());
    std::fputs("ENDED EVERY LISTING\n", stderr);
}

// Runs this executable's tests of filter in a fresh copy with the shim, each
// of the shim's variables given naming the folder "held"; the copy must end,
// passing its one test.
void runInCopy(const char* filter, const std::vector<std::string>& folders) {
    FolderTest::FolderOnDisk dir;
    ASSERT_TRUE(dir.valid());
    ASSERT_TRUE(dir.folder(QStringLiteral("held")) && dir.folder(QStringLiteral("other")));
    ASSERT_TRUE(dir.file(QStringLiteral("other/lamp.txt")));
    std::string why;
    std::vector<std::string> env = TestSupport::preloadShim(VELQUOR_FOLDER_LISTING_SHIM, why);
    if (env.empty()) GTEST_SKIP() << why;
    env.push_back(std::string(kChild) + "=1");
    for (const std::string& folder : folders) env.push_back(folder + "=" + dir.at(QStringLiteral("held")).toStdString());
    env.push_back("VELQUOR_OTHER_FOLDER=" + dir.at(QStringLiteral("other")).toStdString());
    env.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
    const FolderTest::CopyEnd end = FolderTest::runTestCopy(filter, env, dir.at(QStringLiteral("child.log")));
    ASSERT_TRUE(end.started) << "the copy could not be started";
    ASSERT_TRUE(end.ended) << "the copy was held by the folder's listing:\n" << end.said.toStdString();
    EXPECT_TRUE(end.passed()) << end.said.toStdString();
    EXPECT_TRUE(end.said.contains(QLatin1String("ENDED EVERY LISTING"))) << end.said.toStdString();
    EXPECT_TRUE(end.said.contains(QLatin1String("[  PASSED  ] 1 test"))) << end.said.toStdString();
}

TEST(HungFolder, AFolderThatNeverListsHoldsNeitherTheNextFolderNorTheDialogsEndNorTheProgramsEnd) {
    if (std::getenv(kChild)) GTEST_SKIP() << "the copy runs only its own part";
    runInCopy("HungFolderInChild.*", {"VELQUOR_HUNG_FOLDER"});
}

TEST(RefusedFolder, AFolderTheSystemRefusesToListIsSaidInItsWords) {
    if (std::getenv(kChild)) GTEST_SKIP() << "the copy runs only its own part";
    runInCopy("RefusedFolderInChild.*", {"VELQUOR_REFUSED_FOLDER"});
}

}  // namespace
