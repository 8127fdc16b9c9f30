// The one-record data set of the three printed ISO 3664 reports: each header
// field is a fixed caption followed by a report-form text, the date and time,
// the instrument line or the version, built when the engine asks for it.
//
// How to use it: create one per print and hand it to the report's Run; the
// layouts' fields name its keys ("FormCustomer", "FormDate", "VersionInfo" ...).
// Tests fix the clock with setClock.
#pragma once
#include <QDateTime>
#include <functional>

#include "platform/report/report_engine.h"

class ISOdataSet : public Reports::Dataset {
public:
    bool Eof() override { return mCurrentRecord > 0; }
    Reports::Variant Field(std::int64_t) override { return std::nullopt; }
    Reports::Variant Field(const std::string& name) override;
    bool NextRecord() override {
        ++mCurrentRecord;
        return false;
    }
    void Run() override { mCurrentRecord = 0; }
    std::int64_t Type(const std::string&) override { return 0; }

    // The instrument line of the connected instrument (internal name, serial,
    // UV-filter capability, the launcher's choice).
    static std::string instrumentLine(const std::string& internalName, const std::string& serial,
                                      const std::string& uvFilter, const std::string& chosen);
    // "Date / Time: " with the date (YYYY-MM-DD) and the long time of one reading.
    static std::string dateLine(const QDateTime& when);

    // Test aid: the clock read for "FormDate" (empty restores the system clock).
    static void setClock(std::function<QDateTime()> clock);

    std::int64_t mCurrentRecord = 0;
};
