// The legend of the CRI one-file export: one section of notes per family in
// the file (columns, methods with their sources, the resampling of 10 nm
// spectra), each closed by an end line, and a closing empty line. Every
// note stands behind the line prefix; the legend is never touched by the
// decimal mark.
#pragma once
#include <string>

#include "tools/cri/cri_export_fields.h"

namespace CRIExport {

// stdCAT02: 0 the standard CIECAT02 matrix, else the fixed one.
std::string legend(const OneFileFields& f, int tm30Version, int stdCAT02);

}  // namespace CRIExport
