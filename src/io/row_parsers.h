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

namespace GlobalVariables {

// The line of the file (from 1) that holds a line of the data text (from 0);
// when empty, the data text's own line is named. A spectral field that is no
// finite number (ImportText::spectralNumber) refuses the file before anything
// of it is imported, with a message that names that line and the field.
using FileLineOf = std::function<Integer(std::size_t)>;

// Data lines of a CGATS file; fields are separated by blanks or tabs, and a
// sample name in double quotes may hold blanks. Columns are field indexes
// from 0, -1 for none. requiredCount 0 accepts any number of samples.
bool parseCGATS(std::string_view dataText, Integer requiredCount, Integer idColumn, Integer nameColumn,
                Integer firstSpectralColumn, const std::string& fileName, std::string& message,
                const FileLineOf& fileLine = {});

// Data lines of a delimited-text file; delimiter is '\t', ';', ',' or ' ',
// fieldCount the number of fields of the header line and namedFields those
// up to its last field that is not empty (-1: all of them). With ',' or ';'
// a field in double quotes is read whole (quotedFields). A line of nothing
// but delimiters and white space with fewer fields is no sample; any other
// line whose fields do not match the header's (fewer than namedFields, a
// value under one of the header's empty fields at its end, or more than
// fieldCount with one of the extra ones not empty: decimal commas between
// commas, a name cut at a delimiter, a blank inside a value) would be read
// shifted and refuses the file before anything of it is imported, with a
// message that names that line, what does not match and, where the line
// shows it, the cause.
bool parseTEXT(std::string_view dataText, const std::string& delimiter, Integer fieldCount, Integer requiredCount,
               Integer idColumn, Integer nameColumn, Integer firstSpectralColumn, const std::string& fileName,
               std::string& message, const FileLineOf& fileLine = {}, Integer namedFields = -1);

}  // namespace GlobalVariables

namespace ImportText {

// Turns every blank and tab that stands between a pair of double quotes
// into '_', so that a quoted name stays one field; quotes are paired from
// the left and an unpaired last quote protects nothing.
std::string protectQuotedBlanks(std::string_view line);

// The fields of a line of a comma or semicolon file as a spreadsheet writes
// them: blanks and tabs outside double quotes are dropped, but for those
// between the words of field nameField (-1: none); a field that begins with
// a double quote runs to its closing quote, delimiters, blanks and doubled
// quotes ("" for one) included, and comes without its quotes; a quote that
// is never closed is an ordinary character. The fields are views into storage.
void quotedFields(std::string_view line, char delimiter, std::string& storage, std::vector<std::string_view>& fields,
                  GlobalVariables::Integer nameField = -1);

// The number of fields of a CGATS data line as parseCGATS splits it (blanks
// and tabs at its end add none); 0 for a line that is no sample (blank, or
// a "#" comment).
GlobalVariables::Integer cgatsFieldCount(std::string_view line);

}  // namespace ImportText
