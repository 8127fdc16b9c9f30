// The readable text report of one row of the CRI separate-file export:
// the header, the test source with its spectrum and colorimetry, the
// reference sources, and the CIE 13.3, CQS, CRI2012, TM-30, GAI and MCRI
// blocks as chosen. Qt-free over a snapshot of the processed row; numbers
// carry the export's decimal mark, names and titles stay as they are.
#pragma once
#include <string>

#include "tools/cri/cri_export_fields.h"
#include "tools/cri/cri_grading.h"
#include "tools/cri/cri_processing.h"

namespace CRIExport {

// The report's selection: as the one-file one, except that "R9" keeps its
// own line beside "Ri" ("Spectrum" alone still opens the test source).
OneFileFields reportFields(const ExportPrefs& prefs);

// What every report of one export shares.
struct ReportRun {
    std::string version, date, time;  // date yyyy-MM-dd; time in the system's long format
    int tm30Version = 0;              // 0 TM-30-20, 1 TM-30-15, 2 both
    int cat02 = 0;                    // 0 the standard matrix, else the fixed one
    char decimal = '.';
};

// "CRI Report", the test source's name (blanks as "_"), version, date and time.
std::string reportHeader(const std::string& name, const ReportRun& run);
// "TEST SOURCE DATA": the spectrum lines for "Spectrum" (smoothed in a copy
// for 10 nm when asked), an empty line, then the chosen measure lines.
std::string reportTestSource(const OneFileFields& f, const std::string& name, const CRIProcessing::ProcessedRow& row,
                             char decimal);
// The reference of CIE 13.3 (naming TM-30 editions whose reference is no
// mixture) and, with TM-30 fields of their version, the blended TM-30-15
// and TM-30-20 references.
std::string reportReferences(const OneFileFields& f, const CRIProcessing::ProcessedRow& row, int tm30Version,
                             char decimal);
// The whole report of one row, its blocks in their fixed order.
std::string reportText(const OneFileFields& f, const std::string& name, const CRIProcessing::ProcessedRow& row,
                       const CRIGrading::DesignIntent& levels, const ReportRun& run);

}  // namespace CRIExport
