// The import as it was before its fast paths, kept as the oracle of the
// import tests (a copy with its namespaces renamed; not part of the program).
// The delimited-text reader of the measurement-file import: one header line
// of column names, then one line per sample.
#pragma once
#include <string>
#include <vector>

#include "state/types.h"

namespace OracleGV {
using namespace ::GlobalVariables;

// Reads a delimited text (Tab, ";", "," or blank between fields) into the
// import arrays; same arguments and result as OpenCGATS_Custom. Leaves
// MeasCondTag and DEVCALSTD empty.
bool OpenTEXT_Custom(const std::string& fileText, const std::string& fileName, Integer requiredCount,
                     const std::vector<std::string>& acceptedTypes, bool checkScale);

}  // namespace OracleGV
