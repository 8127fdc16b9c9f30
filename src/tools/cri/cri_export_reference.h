// The reference-source blocks of the CRI one-file export: the reference of
// CIE 13.3, CRI2012 and CQS, and those of TM-30-15 and TM-30-20 (only with
// TM-30 fields and their version chosen) — the reference's name, its
// chromaticity and tristimulus values and, with "Spectrum", its spectrum
// (10 nm values smoothed in a copy when asked).
#pragma once
#include <string>

#include "tools/cri/cri_export_fields.h"
#include "tools/cri/cri_processing.h"

namespace CRIExport {

enum class Reference { CIE, TM15, TM20 };

bool referencePresent(const OneFileFields& f, int tm30Version, Reference which);
// Title and column header joined by one line end, no line end after.
std::string referenceHeader(const OneFileFields& f, Reference which);
std::string referenceLine(const OneFileFields& f, Reference which, int id, const std::string& name,
                          const CRIProcessing::ProcessedRow& row, char decimal);

}  // namespace CRIExport
