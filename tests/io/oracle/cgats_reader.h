// The import as it was before its fast paths, kept as the oracle of the
// import tests (a copy with its namespaces renamed; not part of the program).
// The CGATS/IT8 reader of the measurement-file import.
#pragma once
#include <string>
#include <vector>

#include "state/types.h"

namespace OracleGV {
using namespace ::GlobalVariables;

// Reads a CGATS/IT8 text into the import arrays (Sample_spectrumArray,
// Sample_IDarray, Sample_NameArray) and the header globals (SampleSet_RowLength,
// Instrument_SN, MeasCondTag, DEVCALSTD). fileName is used in messages only;
// requiredCount 0 takes any number of samples; acceptedTypes must hold
// "spectrum"; checkScale offers to rescale percent data. Shows its own
// messages and returns false on any failure.
bool OpenCGATS_Custom(const std::string& fileText, const std::string& fileName, Integer requiredCount,
                      const std::vector<std::string>& acceptedTypes, bool checkScale);

}  // namespace OracleGV
