// The one time stamp of every report and file header: the date as
// YYYY-MM-DD and the time of day as hours, minutes and seconds in the
// system's long form, without a zone name; a write that breaks off; a
// target that is no file.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QRegularExpression>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/image_save.h"
#include "app/report_save.h"
#include "platform/message_service.h"
#include "platform/typed_save_name.h"
#include "support/child_lines.h"
#include "support/file_size_limit.h"
#include "support/special_files.h"
#include "support/temp_files.h"

namespace {

TEST(ReportStamp, DateAndTimeWithoutZoneFromOneReading) {
    // The tests run in the C locale, whose long time form is "HH:mm:ss" and a zone.
    const ReportSave::Stamp s = ReportSave::stampOf(QDateTime(QDate(2026, 12, 18), QTime(6, 7, 12)));
    EXPECT_EQ(s.date, "2026-12-18");
    EXPECT_EQ(s.time, "06:07:12");
    EXPECT_EQ(ReportSave::timeOfDay(QTime(23, 59, 5)), "23:59:05");

    const ReportSave::Stamp now = ReportSave::now();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"))
                    .match(QString::fromStdString(now.date))
                    .hasMatch())
        << now.date;
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{2}:\\d{2}:\\d{2}$"))
                    .match(QString::fromStdString(now.time))
                    .hasMatch())
        << now.time;
}

// Mended fault: a write that broke off (a full disk) said only that the file
// "may be opened in another program"; the system's reason now follows the
// message's own text, and the old file stays whole.
TEST(ReportWrite, BrokenOffWriteKeepsTheOldFileAndTellsTheSystemsReason) {
    TestSupport::TempDir dir;
    const auto target = dir / "report.txt";
    TestSupport::writeFile(target, "old report");
    Messages::Recorder messages;
    ReportSave::Outcome outcome;
    {
        TestSupport::FileSizeLimit limit(64);
        outcome = ReportSave::write(target.string(), std::string(1000, 'x'));
    }
    EXPECT_EQ(outcome, ReportSave::Outcome::Failed);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{
                                    "(EM-35) The < report.txt > file may be opened in another program, or set as "
                                    "read-only, or hidden.\nThe data was NOT saved!\nReason: File too large"});
    EXPECT_EQ(TestSupport::readFile(target), "old report");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file left";

    EXPECT_EQ(ReportSave::reasonLine(Files::WriteError("failed", ENOSPC)), "\nReason: No space left on device");
    EXPECT_EQ(ReportSave::reasonLine(Files::WriteError("failed", 0)), "") << "no number, no reason";
}

// Runs body in a child process in which folder is mounted read-only (a
// private mount namespace: nothing outside the child sees it) and returns
// the lines body wrote; none where such a mount cannot be made here.
std::optional<std::vector<std::string>> onReadOnlyFolder(const std::filesystem::path& folder,
                                                         const std::function<std::vector<std::string>()>& body) {
    return TestSupport::linesFromChild(
        [&folder] {
            const char* f = folder.c_str();
            return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   ::mount(f, f, nullptr, MS_BIND, nullptr) == 0 &&
                   ::mount(nullptr, f, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        },
        body);
}

// Mended fault: a folder on a read-only file system was refused with the
// old text alone; the refusal now says the system's reason, and the image
// save's failure carries it too.
TEST(ReportWrite, ReadOnlyFileSystemIsToldAsTheReason) {
    TestSupport::TempDir dir;
    const auto old = dir / "old.txt";
    TestSupport::writeFile(old, "old report");
    const auto lines = onReadOnlyFolder(dir.path(), [&] {
        Messages::Recorder messages;
        std::vector<std::string> said;
        said.push_back(ReportSave::write((dir / "new.txt").string(), "text") == ReportSave::Outcome::Refused ? "refused"
                                                                                                        : "not refused");
        said.push_back(ReportSave::write(old.string(), "text") == ReportSave::Outcome::Refused ? "refused" : "not refused");
        for (const std::string& t : messages.texts()) said.push_back(t);
        Files::WriteError failure("", 0);
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        said.push_back(ImageSave::write(image, (dir / "plot.png").string(), &failure) ? "written" : failure.reason());
        return said;
    });
    if (!lines) GTEST_SKIP() << "no read-only mount can be made here";
    const std::string notSaved = " file may be opened in another program, or set as read-only, or hidden.\nThe data was NOT saved!";
    EXPECT_EQ(*lines, (std::vector<std::string>{"refused", "refused",
                                                "(EM-36) The < new.txt >" + notSaved + "\nReason: Read-only file system",
                                                "(EM-34) The < old.txt >" + notSaved + "\nReason: Read-only file system",
                                                "Read-only file system"}));
    EXPECT_EQ(TestSupport::readFile(old), "old report");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    // Outside such a file system a refusal has no reason of the system's to add.
    EXPECT_EQ(ReportSave::refusalLine((dir / "new.txt").string()), "");
    EXPECT_EQ(ReportSave::refusalLine((dir / "missing" / "new.txt").string()), "");
}

// Mended fault: a report, picture or print saved to a named pipe, device or
// socket named like a report replaced it (through a link: replaced the
// link), and the save dialog let the name through. Every writer refuses it
// with its reason before opening it, and it stays what it was; the one
// next to it, a regular file, is saved as before.
TEST(ReportWrite, EveryWriterRefusesAPipeDeviceOrSocketWithItsReason) {
    TestSupport::TempDir dir(TestSupport::TempDir::Sockets);
    const std::vector<TestSupport::SpecialFile> targets = TestSupport::makeSpecialFiles(dir.path(), "report.txt");
    ASSERT_GE(targets.size(), 3u);
    TestSupport::writeFile(dir / "old.txt", "old report");
    const std::string notSaved =
        " file may be opened in another program, or set as read-only, or hidden.\nThe data was NOT saved!";
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (const TestSupport::SpecialFile& target : targets) {
        const std::string path = target.path.string();
        const std::string name = target.path.filename().string();
        const std::string reason = "It is " + target.kind + ", not a file";
        Messages::Recorder messages;
        EXPECT_EQ(ReportSave::write(path, "report"), ReportSave::Outcome::Refused) << path;
        EXPECT_EQ(messages.texts(), std::vector<std::string>{"(EM-34) The < " + name + " >" + notSaved +
                                                             "\nReason: " + reason});
        EXPECT_FALSE(ReportSave::writableTarget(path)) << path;
        for (const auto line : {ReportSave::refusalLine, ReportSave::deniedLine})
            EXPECT_EQ(line(path), "\nReason: " + reason) << path;
        Files::WriteError failure("", 0);
        EXPECT_FALSE(ImageSave::write(image, path, &failure)) << path;
        EXPECT_EQ(failure.reason(), reason) << path;
        EXPECT_EQ(Messages::unwritableReason({path}).toStdString(),
                  "\"" + name + "\" is " + target.kind + ", not a file.\nPlease type another name for the file.");
        EXPECT_EQ(TestSupport::typeOf(target.path), target.type) << path << " replaced";
    }
    EXPECT_EQ(ReportSave::write((dir / "old.txt").string(), "new report"), ReportSave::Outcome::Saved);
    EXPECT_EQ(TestSupport::readFile(dir / "old.txt"), "new report");
}

}  // namespace
