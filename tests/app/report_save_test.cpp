// The one time stamp of every report and file header: the date as
// YYYY-MM-DD and the time of day as hours, minutes and seconds in the
// system's long form, without a zone name.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "app/report_save.h"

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

}  // namespace
