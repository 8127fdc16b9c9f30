// The folder last read from, on a share whose server no longer answers (an
// NFS, SMB or sshfs server gone): an import's Open dialog is asked for at
// once, in that folder, and the main thread never looks at the share. A
// folder that is gone still opens Documents (import_entry_test.cpp). The
// dialog's own look there next is not waited for while the first is held.
// Run in a fresh copy of this executable with a shim that makes one folder
// a stopped share (support/held_share_shim.cpp); a watch on a thread of its
// own lets the share answer as soon as the main thread is held in a look at
// it, so that a held import fails the test instead of hanging it.
// Mended fault: the import looked whether the folder was one on the main
// thread before it asked for the dialog, which held the whole program (its
// windows unanswered, the dialog never shown) for as long as the share did.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <QDir>
#include <atomic>
#include <chrono>
#include <optional>
#include <cstdlib>
#include <string>
#include <thread>

#include "file_dialog/test_copy.h"
#include "io/import_entry.h"
#include "io_support.h"
#include "platform/folder_look.h"
#include "platform/message_service.h"
#include "support/preload_shim.h"
#include "support/swept_qt_dir.h"

namespace {

using TestSupport::shimSymbol;

constexpr const char* kChild = "VELQUOR_HELD_LAST_FOLDER_CHILD";

TEST(HeldLastFolderInChild, AnImportFromAStoppedSharesFolderAsksForTheDialogThereAtOnce) {
    if (!std::getenv(kChild)) GTEST_SKIP() << "run by HeldLastFolder in a copy with the shim";
    auto* stopped = shimSymbol<std::atomic<int>>("velquorShareStopped");
    auto* mainLooks = shimSymbol<std::atomic<int>>("velquorShareMainLooks");
    auto* mainHeldNow = shimSymbol<std::atomic<int>>("velquorShareMainHeldNow");
    const char* firstMainLook = shimSymbol<const char>("velquorShareFirstMainLook");
    ASSERT_TRUE(stopped && mainLooks && mainHeldNow && firstMainLook) << "the shim is not preloaded";
    const std::string share = std::getenv("VELQUOR_SHARE");
    iotest::resetImportState();
    Messages::Recorder messages;  // the dialog cancelled
    std::atomic<bool> done{false};
    stopped->store(1);
    // The share answers again where the main thread is held in a look at it.
    std::thread watch([&] {
        while (!done.load()) {
            if (mainHeldNow->load() > 0) stopped->store(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    std::string lastFolder = share, fileName = "none", baseName = "none";
    const bool loaded =
        GlobalVariables::OpenFile_Custom("Load spectra", lastFolder, fileName, baseName, true, "", 0, iotest::kSpectrum, true);
    // The look the dialog's opening makes there next, while the first is
    // still held: not waited for again (the copy's deadline is far shorter).
    const std::optional<bool> again = Files::folderThereWithin(QString::fromStdString(share), 3600 * 1000);
    done = true;
    watch.join();
    stopped->store(0);
    EXPECT_FALSE(again.has_value());
    EXPECT_FALSE(loaded);
    EXPECT_EQ(mainLooks->load(), 0) << "the main thread looked at the share: " << firstMainLook;
    ASSERT_EQ(messages.requests().size(), 1u) << "no dialog asked for";
    // Not known to be gone: the dialog opens there, and lists it once the share answers.
    EXPECT_EQ(messages.requests().back().directory, share);
    EXPECT_EQ(lastFolder, share);
    std::puts("IMPORTED FROM THE STOPPED SHARE");
}

TEST(HeldLastFolder, AnImportFromAStoppedSharesFolderAsksForTheDialogThereAtOnce) {
    if (std::getenv(kChild)) GTEST_SKIP() << "the copy runs only its own part";
    TestSupport::SweptQtDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString share = QDir(dir.path()).filePath(QStringLiteral("share"));
    ASSERT_TRUE(QDir().mkpath(share));
    std::string why;
    std::vector<std::string> env = TestSupport::preloadShim(VELQUOR_HELD_SHARE_SHIM, why);
    if (env.empty()) GTEST_SKIP() << why;
    env.push_back(std::string(kChild) + "=1");
    env.push_back("VELQUOR_SHARE=" + share.toStdString());
    env.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
    const FolderTest::CopyEnd end = FolderTest::runTestCopy("HeldLastFolderInChild.*", env,
                                                            QDir(dir.path()).filePath(QStringLiteral("child.log")), 120000);
    ASSERT_TRUE(end.started) << "the copy could not be started";
    ASSERT_TRUE(end.ended) << "the copy was held:\n" << end.said.toStdString();
    EXPECT_TRUE(end.passed()) << end.said.toStdString();
    EXPECT_TRUE(end.said.contains(QLatin1String("IMPORTED FROM THE STOPPED SHARE"))) << end.said.toStdString();
}

}  // namespace
