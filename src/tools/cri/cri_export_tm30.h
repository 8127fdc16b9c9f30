// The TM-30 groups of the CRI one-file export: "TM-30-15 DATA" and
// "TM-30-20 DATA" (by the chosen version: 0 TM-30-20, 1 TM-30-15, 2 both),
// each up to six tables — summary, colour differences, bin counts, bin
// fidelity, bin chroma shifts and bin hue shifts. Only the TM-30-20 summary
// carries the design-intent levels. Every line stands behind the line prefix.
#pragma once
#include <array>
#include <string>

#include "tools/cri/cri_export_fields.h"
#include "tools/cri/cri_grading.h"
#include "tools/cri/cri_processing.h"

namespace CRIExport {

enum class TM30Edition { TM15, TM20 };

// The field flags of the nine TM-30 tokens: "Rf ", "Rg", "Rf,skin",
// "Rf,ces", "DeltaE'", "Rf,h", "Rcs,h", "Rhs,h" and "P | V | F".
enum TM30Field { kRf = kTM30Base, kRg, kSkin, kCes, kDeltaE, kRfh, kRcsh, kRhsh, kLevels };

// The edition's results in a processed row.
const CRIProcessing::TM30Results& tm30Results(const CRIProcessing::ProcessedRow& row, TM30Edition e);
// Rf_skin: the mean fidelity of samples 15 and 18, from the unrounded values.
double skinFidelity(const CRIProcessing::TM30Results& r);

// Whether an edition's group is written for this choice and version.
bool tm30Group(const OneFileFields& f, int version, TM30Edition e);
// The group's title line (no line end).
std::string tm30Title(const OneFileFields& f, TM30Edition e);
// The six column-header lines of an edition; empty where the table is absent.
std::array<std::string, 6> tm30Headers(const OneFileFields& f, TM30Edition e);
// The six data lines of one row; empty where the table is absent.
std::array<std::string, 6> tm30Lines(const OneFileFields& f, TM30Edition e, int id, const std::string& name,
                                     const CRIProcessing::TM30Results& r, const CRIGrading::DesignIntent& levels,
                                     char decimal);

}  // namespace CRIExport
