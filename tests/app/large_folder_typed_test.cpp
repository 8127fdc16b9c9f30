// A folder of 100,000 files (a temporary one) typed into the program's
// Open dialog's File name box and Return pressed, as a person takes the
// dialog there by the keys: the real program on a desktop of its own
// (platform/program_on_bus.h), CRI's "Load...", the path typed on the
// desktop's keyboard (xdotool). For 30 s after the Return a reader's
// requests come one after another, and each is answered (the wait for an
// answer has a deadline that only ends it); the dialog then shows the
// folder, its box emptied for a name there. The work the box's list of
// completions does over such a folder is counted in
// MessageDialogs.ABoxsListOfCompletionsMeasuresOneRowForAll, and the time
// the dialog takes there is measured in bench/file_dialog_bench.cpp.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <QDBusMessage>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/program_on_bus.h"
#include "support/desktop_keymap.h"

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
    // A reader's request again and again for 30 s, each answered.
    const auto returned = std::chrono::steady_clock::now();
    for (int answered = 0; std::chrono::steady_clock::now() - returned < 30s; ++answered) {
        const QDBusMessage reply = client_->call(app_, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                 QStringLiteral("Get"),
                                                 {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")}, 120s);
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage)
            << "a reader's request went unanswered (" << reply.errorName().toStdString() << "), after " << answered
            << " answered";
    }
    // The dialog went into the folder, its box emptied for a name there, and is still up.
    EXPECT_EQ(textOf(box).toStdString(), "") << "the box still holds the folder typed";
    EXPECT_TRUE(isUp(*dialog)) << "the Open dialog went";
    EXPECT_TRUE(answers());
}

}  // namespace
