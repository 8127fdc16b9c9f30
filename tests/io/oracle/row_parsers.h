// The import as it was before its fast paths, kept as the oracle of the
// import tests (a copy with its namespaces renamed; not part of the program).
// Row parsers of the measurement-file import: the data lines of a file
// into Sample_IDarray, Sample_NameArray and Sample_spectrumArray, with each
// spectrum padded to 380-730 nm and the sample count checked. They show
// nothing: on failure they leave the user text in message and return false.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "state/types.h"

namespace OracleGV {
using namespace ::GlobalVariables;

// Since spectral fields must be numbers: the file line (from 1) of a data
// line (from 0), and the refusal of a spectral field that is no finite number.
using FileLineOf = std::function<Integer(std::size_t)>;

// Data lines of a CGATS file; fields are separated by blanks or tabs, and a
// sample name in double quotes may hold blanks. Columns are field indexes
// from 0, -1 for none. requiredCount 0 accepts any number of samples.
bool parseCGATS(const std::string& dataText, Integer requiredCount, Integer idColumn, Integer nameColumn,
                Integer firstSpectralColumn, const std::string& fileName, std::string& message,
                const FileLineOf& fileLine = {});

// Data lines of a delimited-text file; delimiter is '\t', ';', ',' or ' ',
// fieldCount the number of fields of the header line. Since the mend of
// shifted lines: namedFields those up to its last one that is not empty
// (-1: all), and a line that would be read shifted refuses the file.
bool parseTEXT(const std::string& dataText, const std::string& delimiter, Integer fieldCount, Integer requiredCount,
               Integer idColumn, Integer nameColumn, Integer firstSpectralColumn, const std::string& fileName,
               std::string& message, const FileLineOf& fileLine = {}, Integer namedFields = -1);

}  // namespace OracleGV

namespace OracleText {

// Since the mend of quoted fields: the fields of a comma or semicolon line,
// quoted fields whole and without their quotes.
std::vector<std::string> spreadsheetFields(std::string_view s, char delimiter, GlobalVariables::Integer nameField = -1);

// Turns every blank and tab that stands between a pair of double quotes
// into '_', so that a quoted name stays one field; quotes are paired from
// the left and an unpaired last quote protects nothing.
std::string protectQuotedBlanks(std::string_view line);

// The number of fields of a CGATS data line as parseCGATS splits it (blanks
// and tabs at its end add none); 0 for a line that is no sample (blank, or
// a "#" comment).
GlobalVariables::Integer cgatsFieldCount(std::string_view line);

}  // namespace OracleText
