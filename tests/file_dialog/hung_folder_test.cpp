// A folder whose listing the system holds (a server that no longer answers)
// holds neither the next folder the person goes to nor the dialog's end nor
// the program's. Run in a fresh copy of the test executable with a shim that
// hangs one folder's opendir for good; the copy's end is the check.
#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>

#include "file_dialog/file_dialog.h"
#include "file_dialog/folder_model.h"
#include "file_dialog/folder_on_disk.h"
#include "support/preload_shim.h"
#include "support/spawn_child.h"

namespace {

constexpr const char* kChild = "VELQUOR_HUNG_FOLDER_CHILD";

// How many listings the shim holds in this process (none without it).
int held() {
    const auto* count = static_cast<const std::atomic<int>*>(::dlsym(RTLD_DEFAULT, "velquorHungFolderHeld"));
    return count ? count->load() : -1;
}

// In the copy: the hung folder listed, then another folder gone to, then the
// model and a dialog in the hung folder ended, then the program's end.
TEST(HungFolderInChild, TheNextFolderListsAndTheEndsGoOnWhileAFolderHangs) {
    if (!std::getenv(kChild)) GTEST_SKIP() << "run by HungFolder in a copy with the shim";
    const QString hung = QString::fromLocal8Bit(std::getenv("VELQUOR_HUNG_FOLDER"));
    const QString other = QString::fromLocal8Bit(std::getenv("VELQUOR_OTHER_FOLDER"));
    ASSERT_EQ(held(), 0) << "the shim is not in this process";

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
    std::fputs("ENDED EVERY LISTING\n", stderr);
}

TEST(HungFolder, AFolderThatNeverListsHoldsNeitherTheNextFolderNorTheDialogsEndNorTheProgramsEnd) {
    if (std::getenv(kChild)) GTEST_SKIP() << "the copy runs only its own part";
    FolderTest::FolderOnDisk dir;
    ASSERT_TRUE(dir.valid());
    ASSERT_TRUE(dir.folder(QStringLiteral("hung")) && dir.folder(QStringLiteral("other")));
    ASSERT_TRUE(dir.file(QStringLiteral("other/lamp.txt")));
    std::string why;
    std::vector<std::string> env = TestSupport::preloadShim(VELQUOR_HUNG_FOLDER_SHIM, why);
    if (env.empty()) GTEST_SKIP() << why;
    env.push_back(std::string(kChild) + "=1");
    env.push_back("VELQUOR_HUNG_FOLDER=" + dir.at(QStringLiteral("hung")).toStdString());
    env.push_back("VELQUOR_OTHER_FOLDER=" + dir.at(QStringLiteral("other")).toStdString());
    env.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
    const QString log = dir.at(QStringLiteral("child.log"));
    QFile out(log);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    char self[4096] = {};
    ASSERT_GT(::readlink("/proc/self/exe", self, sizeof self - 1), 0);
    const pid_t child = TestSupport::spawnChild({self, "--gtest_filter=HungFolderInChild.*"}, env,
                                                {out.handle(), out.handle()});
    ASSERT_GT(child, 0);
    // The hang is for good: a child still there at this deadline is held.
    int status = 0;
    pid_t ended = 0;
    for (QDeadlineTimer deadline(120000); (ended = ::waitpid(child, &status, WNOHANG)) == 0 && !deadline.hasExpired();)
        QThread::msleep(20);
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    out.close();
    QFile in(log);
    const QString said = in.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(in.readAll()) : QString();
    ASSERT_NE(ended, 0) << "the copy was held by the hung folder:\n" << said.toStdString();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said.toStdString();
    EXPECT_TRUE(said.contains(QLatin1String("ENDED EVERY LISTING"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QLatin1String("[  PASSED  ] 1 test"))) << said.toStdString();
}

}  // namespace
