// The CRI one-file export's text: the exported rows are added one by one
// (each table gains one data line per row, numbered from 1), then the file
// is assembled from the header and legend text and the blocks in their
// fixed order — test source (in the CGATS variant the file's data table,
// framed by NUMBER_OF_SETS, BEGIN_DATA and END_DATA), the reference
// blocks, CIE 13.3, CQS, CRI2012, the TM-30-15 and TM-30-20 groups, GAI and
// MCRI — each present only when its fields are chosen.
#pragma once
#include <array>
#include <string>

#include "tools/cri/cri_export_fields.h"
#include "tools/cri/cri_grading.h"
#include "tools/cri/cri_processing.h"

namespace CRIExport {

// The decimal mark of the exported numbers: "Period" or "Comma" (case
// ignored) as chosen, anything else the system's.
char exportDecimal(const std::string& preference, char system);

class OneFileBuilder {
public:
    OneFileBuilder(OneFileFields fields, int tm30Version, char decimal);
    // One exported row: its list name and its processed results.
    void add(const std::string& name, const CRIProcessing::ProcessedRow& row, const CRIGrading::DesignIntent& levels);
    int rows() const { return id_ - 1; }
    // The whole file: start (header and legend) and the present blocks.
    std::string text(const std::string& start) const;

private:
    OneFileFields f_;
    int version_;
    char decimal_;
    int id_ = 1;
    std::array<std::string, 21> data_;  // the 21 tables in file order
};

// "CRI_Report_2021-04-07_9h05".
std::string suggestedReportName(const std::string& isoDate, int hour, int minute);
// The path with ".txt" appended unless it already ends so (case ignored).
std::string txtTarget(const std::string& path);

}  // namespace CRIExport
