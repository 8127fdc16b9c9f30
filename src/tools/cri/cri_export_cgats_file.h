// The text of one per-row CGATS.17 file of the CRI separate-file export:
// the header (the same for every file of a run) with the data format of
// the one sample, and the data set of the row. Qt-free over a snapshot of
// the processed row.
#pragma once
#include <string>

#include "tools/cri/cri_export_dialect.h"
#include "tools/cri/cri_export_fields.h"
#include "tools/cri/cri_export_text.h"
#include "tools/cri/cri_grading.h"

namespace CRIExport {

// The per-file selection: as the one-file one, except that "Spectrum" alone
// opens no test-source block and "R9" keeps its own line beside "Ri".
OneFileFields perFileFields(const ExportPrefs& prefs);

// Keyword lines, the resampling note for 10 nm spectra, NUMBER_OF_FIELDS,
// the data format, NUMBER_OF_SETS 1 and BEGIN_DATA. date: yyyy-MM-dd;
// time: the system's long format.
std::string perFileHeader(const OneFileFields& f, const std::string& version, const std::string& date,
                          const std::string& time);

// The sample's line (ID 1, the name with blanks as "_", xyY with the
// illuminance as Y and XYZ, the spectrum on the grid) and END_DATA.
std::string perFileDataSet(const OneFileFields& f, const TestSourceRow& row, char decimal);

// The test source's measure lines as chosen: CCT (or its out-of-range
// text), xy, XYZ and u'v' for "CCT/XYZ", then Duv, brightness and LER.
std::string testSourceMeasures(const OneFileFields& f, const TestSourceRow& row, char decimal, const Dialect& d);

// The "# TEST SOURCE DATA" comment block: CCT, xy, XYZ and u'v' lines for
// "CCT/XYZ", then the Duv, brightness and LER lines as chosen, closed by
// "# ". The out-of-range texts are written as they stand.
std::string perFileTestSource(const OneFileFields& f, const TestSourceRow& row, char decimal);

// The "# REFERENCE SOURCE DATA" comment block of the CIE 13.3 reference
// (named for CRI2012, CQS and a TM-30 edition whose reference is no
// mixture): the spectrum on the grid when "Spectrum" is chosen (smoothed
// in a copy for 10 nm when asked), the kind and name, xy, XYZ and u'v'.
std::string perFileReference(const OneFileFields& f, const CRIProcessing::ProcessedRow& row, char decimal);

// The blocks that continue the reference section for a TM-30 reference that
// is a blackbody/D-series mixture (a name with "/"): TM-30-15 for version 1
// or 2, then TM-30-20 for 0 or 2, only when a TM-30 field is chosen. Each
// has the spectrum when chosen (else an empty line), the name, xy, XYZ and
// u'v' (the TM-30-15 u'v' line starts "# ", the TM-30-20 one "#").
std::string perFileTM30References(const OneFileFields& f, const CRIProcessing::ProcessedRow& row, int version,
                                  char decimal);

// The per-row files' blocks below are "#" comment lines by default and the
// report's plain lines with kReport.

// The "# CRI DATA" comment block: the notes, the chosen summary lines (Ra,
// R9, R(9-14), R(1-14)) and the TCS table with the chosen columns.
std::string perFileCRI(const OneFileFields& f, const CRIProcessing::ProcessedRow& row, char decimal,
                       const Dialect& d = kComments);

// The "# CQS DATA" comment block: the same shape over Qa, Qf, Qg and the
// VS1-VS15 table.
std::string perFileCQS(const OneFileFields& f, const CRIProcessing::ProcessedRow& row, char decimal,
                       const Dialect& d = kComments);

// The "# CRI2012 DATA" comment block: Ra_2012 and the table of the 17
// samples with Ri, J'a'b' and dE, as chosen.
std::string perFileCRI2012(const OneFileFields& f, const CRIProcessing::ProcessedRow& row, char decimal,
                           const Dialect& d = kComments);

// The "# GAI DATA" comment block: the reference lines and the chosen GAI
// and GAI-and-Ra lines.
std::string perFileGAI(const OneFileFields& f, const CRIProcessing::ProcessedRow& row, char decimal,
                       const Dialect& d = kComments);

// The "# MCRI DATA" comment block: Rm, Sa and the table of the ten
// memory-colour objects, as chosen.
std::string perFileMCRI(const OneFileFields& f, const CRIProcessing::ProcessedRow& row, char decimal,
                        const Dialect& d = kComments);

// The TM-30 block, only when a TM-30 field is chosen and the version is 0
// (TM-30-20), 1 (TM-30-15) or 2 (both): the heading with the notes of the
// chosen columns, then for each version its summary (Rf, Rg, Rf_skin and,
// for TM-30-20, CR_perf), its table of the 99 samples and its table of the
// 16 hue-angle bins. cat02: 0 the standard matrix, else the fixed one.
std::string perFileTM30(const OneFileFields& f, const CRIProcessing::ProcessedRow& row,
                        const CRIGrading::DesignIntent& levels, int version, int cat02, char decimal,
                        const Dialect& d = kComments);

// The whole per-row CGATS file: the run's header, the row's data set and
// its comment blocks in file order.
std::string perFileText(const OneFileFields& f, const std::string& header, const std::string& name,
                        const CRIProcessing::ProcessedRow& row, const CRIGrading::DesignIntent& levels,
                        int tm30Version, int cat02, char decimal);

}  // namespace CRIExport
