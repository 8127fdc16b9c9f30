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
