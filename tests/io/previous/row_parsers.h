// The row parse of the import before spectral cells were checked for
// numbers (see row_parsers.cpp here): the same calls as the program's, into
// the same import arrays; a cell that is no number reads as readNumber reads it.
#pragma once
#include <string>
#include <string_view>

#include "state/types.h"

namespace PreviousGV {
using namespace ::GlobalVariables;

// A number cell as the import read it then: the same value as
// ImportText::readNumber, its plain decimals read in place.
double readNumber(std::string_view field);

bool parseCGATS(const std::string& dataText, Integer requiredCount, Integer idColumn, Integer nameColumn,
                Integer firstSpectralColumn, const std::string& fileName, std::string& message);

bool parseTEXT(const std::string& dataText, const std::string& delimiter, Integer fieldCount, Integer requiredCount,
               Integer idColumn, Integer nameColumn, Integer firstSpectralColumn, const std::string& fileName,
               std::string& message);

}  // namespace PreviousGV
