// A folder of 100,000 files (a temporary one) typed into the program's
// Open dialog's File name box and Return pressed, as a person takes the
// dialog there by the keys: the real program on a desktop of its own
// (platform/program_on_bus.h), CRI's "Load...", the path typed on the
// desktop's keyboard (xdotool). For 30 s after the Return a reader's
// requests come one after another, and each is answered within a second of
// the program's own clock: the CPU time its main thread used between the
// request's sending and its answer (support/thread_time.h), so that a busy
// machine or this test's thread held never fails it, while a program that
// works a second on without answering does (the test says when, and after
// how many answers). The wait for an answer has a deadline that only ends
// it. The dialog then shows the folder.
// Mended fault: the box's list of completions, open under the box over the
// folder being listed, measured every row anew each time rows came in: the
// main thread worked for minutes, with stand-stills of 6 s.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <QDBusMessage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/program_on_bus.h"
#include "support/desktop_keymap.h"
#include "support/thread_time.h"

using namespace TestSupport;
using namespace std::chrono_literals;

namespace {

constexpr int kFiles = 100000;

class LargeFolderTyped : public ProgramOnBus {
protected:
    void SetUp() override {
        ProgramOnBus::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        SKIP_UNLESS_XDOTOOL();
    }
};

TEST_F(LargeFolderTyped, AFolderOf100000FilesTypedThenReturnLeavesTheProgramAnsweringAReader) {
    const TempDir many;
    static const char* const kinds[] = {".txt", ".csv", ".pdf", ".png", ".tif", ".icc"};
    for (int i = 0; i < kFiles; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "/lamp-%06d%s", i, kinds[i % 6]);
        const int fd = ::open((many.path().string() + name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0) << "the folder's files could not be made";
        ::close(fd);
    }
    const std::string folder = many.path().string();
    ASSERT_NO_FATAL_FAILURE(start(/*realMessages=*/true));
    pressMenuItem(QStringLiteral("CRI , CQS, CRI2012, TM-30"));
    const std::optional<AtspiObject> cri = client_->waitForWindow(app_, QStringLiteral("frame"), QStringLiteral("CRI"));
    ASSERT_TRUE(cri) << "CRI never showed";
    const AtspiObject load = inWindow(*cri, "push button", "Load...");
    (void)client_->pressAsync(load);
    const std::optional<AtspiObject> dialog = dialogShown();
    ASSERT_TRUE(dialog) << "the Open dialog never showed";
    const AtspiObject box = inWindow(*dialog, "text", "File name");
    ASSERT_TRUE(client_->waitFor([&] { return hasKeys(box); }, 60s))
        << "the box never had the keys";
    ASSERT_TRUE(typeOnDesktop(desktop_->display(), folder, 20));
    QString shown;
    ASSERT_TRUE(client_->waitFor([&] { return (shown = textOf(box)) == QString::fromStdString(folder); }, 60s))
        << "the box never held " << folder << ", but \"" << shown.toStdString() << "\"";
    ASSERT_TRUE(pressOnDesktop(desktop_->display(), "Return"));
    // A reader's request again and again for 30 s, each answered within a
    // second of the program's main thread.
    constexpr std::int64_t kAnswerNs = 1'000'000'000LL * kSanitizedWork;
    const pid_t pid = program_->pid();
    const auto returned = std::chrono::steady_clock::now();
    int answered = 0;
    std::int64_t longest = 0;
    while (std::chrono::steady_clock::now() - returned < 30s) {
        const std::int64_t sent = threadTime(pid);
        const QDBusMessage reply = client_->call(app_, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                 QStringLiteral("Get"),
                                                 {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")}, 120s);
        const std::int64_t worked = threadTime(pid) - sent;
        ASSERT_GE(sent, 0) << "the program's thread time cannot be read";
        const auto after = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - returned);
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage)
            << "a reader's request " << after.count() << " ms after Return went unanswered ("
            << reply.errorName().toStdString() << "), after " << answered << " answered";
        ASSERT_LT(worked, kAnswerNs) << "a reader's request " << after.count() << " ms after Return waited while the program worked "
                                     << worked / 1'000'000 << " ms of its own, after " << answered << " answered";
        longest = std::max(longest, worked);
        ++answered;
    }
    std::printf("%d requests answered, the longest after %lld ms of the program's work\n", answered,
                static_cast<long long>(longest / 1'000'000));
    // The dialog went into the folder, its box emptied for a name there, and is still up.
    EXPECT_EQ(textOf(box).toStdString(), "") << "the box still holds the folder typed";
    EXPECT_TRUE(isUp(*dialog)) << "the Open dialog went";
    EXPECT_TRUE(answers());
}

}  // namespace
