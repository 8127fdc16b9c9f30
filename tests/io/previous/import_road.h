// The whole import road from before spectral cells were checked for numbers
// and the path was tested for a regular file (see import_entry.cpp and
// cgats_reader.cpp here): the same calls as the program's, into the same
// import arrays, over the previous row parse; a delimited text goes on to the
// program's own reader. Not part of the program.
#pragma once
#include <string>
#include <vector>

#include "state/types.h"

namespace PreviousGV {
using namespace ::GlobalVariables;

bool OpenFile_Custom(const std::string& prompt, std::string& lastFolder, std::string& fileName, std::string& baseName,
                     bool useDialog, const std::string& droppedFile, Integer requiredCount,
                     const std::vector<std::string>& acceptedTypes, bool checkScale);

bool OpenCGATS_Custom(const std::string& fileText, const std::string& fileName, Integer requiredCount,
                      const std::vector<std::string>& acceptedTypes, bool checkScale);

}  // namespace PreviousGV
