// The texts of the CRI one-file export that are built so far: the file
// header and the test-source block (its header and one data line per row).
// Pure over a snapshot of the processed row; numbers are written through
// the masked formatter with the decimal mark the export decided, so a
// chosen separator touches numbers only, never names or titles.
#pragma once
#include <string>

#include "io/cgats_writer.h"
#include "tools/cri/cri_export_fields.h"
#include "tools/cri/cri_processing.h"

namespace CRIExport {

// The header: ten CGATS keyword lines, or the six-line title block of the
// tab-text variant. date: yyyy-MM-dd; time: the system's long format.
std::string oneFileHeader(bool cgats, const std::string& version, const std::string& date, const std::string& time);
// The keyword lines both CGATS variants (one file, per row) open with.
void cgatsHeaderKeywords(Cgats::Writer& w, const std::string& version, const std::string& date,
                         const std::string& time);

// The values of one processed row that the test-source block writes.
struct TestSourceRow {
    std::string name;  // the list's "Name" cell
    CRIProcessing::Spectrum5nm spectrum{};
    GlobalVariables::Integer cct = 0;
    double duv = 0, brightness = 0, ler = 0;
    double X = 0, Y = 0, Z = 0;  // the source itself, Y = 100
    static TestSourceRow of(const CRIProcessing::ProcessedRow& row, const std::string& name);
};

// A name as one field: tab, CR and LF replaced (no column shift), and in
// the CGATS variant every blank as "_" and the whole a quoted string, so
// that '#', quotes and any UTF-8 text keep the row whole for CGATS readers.
std::string fieldName(const std::string& name, bool cgats);

struct BlockHeader {
    std::string text;
    int fieldCount = 0;
};
// "TEST SOURCE DATA" and its column names (in the CGATS variant inside the
// data-format frame, each line ended); only for a set test-source flag.
BlockHeader testSourceHeader(const OneFileFields& f);
// One data line (no line end); the spectrum is smoothed in a copy when asked.
std::string testSourceLine(const OneFileFields& f, int id, const TestSourceRow& row, char decimal);

}  // namespace CRIExport
