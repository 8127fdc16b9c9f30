// The one time stamp of every report and file header: the date as
// YYYY-MM-DD and the time of day as hours, minutes and seconds in the
// system's long form, without a zone name; a write that breaks off.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cerrno>
#include <filesystem>

#include "app/report_save.h"
#include "platform/message_service.h"
#include "support/file_size_limit.h"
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

}  // namespace
