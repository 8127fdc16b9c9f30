// The import as it was before its fast paths, kept as the oracle of the
// import tests (a copy with its namespaces renamed; not part of the program).
#include "io/oracle/row_parsers.h"
#include "platform/error_number.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "io/oracle/import_text.h"
#include "state/import_arrays.h"

namespace OracleText {

std::string protectQuotedBlanks(std::string_view line) {
    std::string out(line);
    std::size_t open = out.find('"');
    while (open != std::string::npos) {
        const std::size_t close = out.find('"', open + 1);
        if (close == std::string::npos) break;  // unpaired: leave the rest alone
        for (std::size_t i = open + 1; i < close; ++i)
            if (out[i] == ' ' || out[i] == '\t') out[i] = '_';
        open = out.find('"', close + 1);
    }
    return out;
}

// Since the mend of quoted fields: a comma or semicolon line as a
// spreadsheet writes it, quoted fields whole and without their quotes,
// blanks and tabs outside quotes dropped.
std::vector<std::string> spreadsheetFields(std::string_view s, char delimiter, GlobalVariables::Integer nameField) {
    std::vector<std::string> out;
    const std::size_t n = s.size();
    for (std::size_t i = 0;;) {
        const bool name = GlobalVariables::Integer(out.size()) == nameField;
        std::string field;
        while (i < n && (s[i] == ' ' || s[i] == '\t')) ++i;
        if (i < n && s[i] == '"') {
            std::string content;
            bool closed = false;
            std::size_t k = i + 1;
            while (k < n) {
                if (s[k] == '"') {
                    if (k + 1 < n && s[k + 1] == '"') {
                        content += '"';
                        k += 2;
                        continue;
                    }
                    closed = true;
                    break;
                }
                content += s[k++];
            }
            if (closed) field = content, i = k + 1;
        }
        std::string rest;
        for (; i < n && s[i] != delimiter; ++i)
            if (name || (s[i] != ' ' && s[i] != '\t')) rest += s[i];
        // Since the mend of names: a name keeps its inner blanks, not those at its end.
        if (name) rest = rest.substr(0, rest.find_last_not_of(" \t") + 1);
        out.push_back(field + rest);
        if (i >= n) return out;
        ++i;
    }
}

}  // namespace OracleText

namespace OracleGV {
using namespace ::GlobalVariables;
namespace {

using namespace OracleText;

enum class Flavour { Cgats, Text };

struct RowLayout {
    Flavour flavour;
    char delimiter;      // field separator after line normalisation
    Integer fieldCount;  // Text: fewer fields and the line is no sample
    Integer idColumn, nameColumn, firstSpectralColumn;
    Integer namedFields = 0;  // Text: the header's fields up to its last named one
};



std::string_view fieldAt(const std::vector<std::string_view>& fields, Integer k) {
    if (k < 0 || k >= Integer(fields.size())) return {};
    return fields[std::size_t(k)];
}

std::vector<std::string_view> textFields(std::string_view raw, const RowLayout& layout, std::string& line);

// The line's fields, or an empty vector when the line is not a sample.
std::vector<std::string_view> sampleFields(std::string_view raw, const RowLayout& layout, std::string& line) {
    if (layout.flavour == Flavour::Cgats) {
        line = std::string(trimLeft(raw, " \t"));
        // A line with nothing but white space has no first character: no sample.
        if (line.empty() || line[0] == '#') return {};
        line = protectQuotedBlanks(line);
        for (char& c : line)
            if (c == ' ') c = '\t';
        collapseRuns(line, '\t');
        return split(line, '\t');
    }
    // A line whose delimiters, blanks and tabs cannot make enough fields is
    // no sample, whatever the normalisation below does (a quick way past the
    // short lines of a large file).
    // Since the mend of shifted lines: such a line without text; a short
    // line with text refuses the file (mismatchedFields).
    Integer separators = 0;
    for (const char c : raw)
        if (c == layout.delimiter || c == ' ' || c == '\t') ++separators;
    const bool content = raw.find_first_not_of(std::string(" \t") + layout.delimiter) != std::string_view::npos;
    if (!content && separators + 1 < layout.fieldCount) return {};
    auto fields = textFields(raw, layout, line);
    const Integer count = Integer(fields.size());
    if (count < layout.namedFields || (!content && count < layout.fieldCount)) return {};
    return fields;
}

bool spectralField(std::string_view field);

// Since the mend of shifted lines: a text line that holds more than
// delimiters and white space and whose fields are fewer than the header
// names, or more than it has with one that is not empty; since the mend of
// nameless fields also one with a value under an empty field at the
// header's end, and the cause that the line shows.
struct Shift {
    Integer count = 0;  // 0: none
    Integer nameless = -1;
    std::string cause;
};

Shift mismatchedFields(std::string_view raw, const RowLayout& layout, std::string& line) {
    const auto fields = textFields(raw, layout, line);
    const Integer count = Integer(fields.size());
    const bool content = raw.find_first_not_of(std::string(" \t") + layout.delimiter) != std::string_view::npos;
    if (count < layout.namedFields) return {content ? count : 0, -1, {}};
    Integer first = -1;
    for (Integer k = layout.namedFields; k < count && first < 0; ++k)
        if (!fields[std::size_t(k)].empty()) first = k;
    if (first < 0) return {};
    Shift shift{count, first < layout.fieldCount ? first : -1, {}};
    if (layout.delimiter != ',' && layout.delimiter != ';') return shift;
    const Integer behind = layout.nameColumn + 1;
    static const std::regex whole("[+-]?[0-9]+"), fraction("[0-9]+");
    if (layout.nameColumn >= 0 && layout.firstSpectralColumn >= 0 && behind >= layout.firstSpectralColumn &&
        behind < count && !fields[std::size_t(behind)].empty() && !spectralField(fields[std::size_t(behind)]))
        shift.cause = std::string("A name that holds a ") + (layout.delimiter == ',' ? "comma" : "semicolon") +
                      " must stand in double quotes.";
    else if (layout.delimiter == ',') {
        // Since the mend of causes a line cannot show: decimal commas only
        // where the line, each pair of digit fields read as one value (left
        // to right, each field in one pair), has the header's fields.
        Integer pairs = 0;
        for (Integer k = std::max<Integer>(layout.firstSpectralColumn, 0); k + 1 < count; ++k)
            if (std::regex_match(std::string(fields[std::size_t(k)]), whole) &&
                std::regex_match(std::string(fields[std::size_t(k + 1)]), fraction))
                ++pairs, ++k;
        Integer last = count - 1;
        while (last >= 0 && fields[std::size_t(last)].empty()) --last;
        if (pairs > 0 && last + 1 - pairs <= layout.namedFields && count - pairs >= layout.namedFields)
            shift.cause = "With commas between the fields, the decimal mark must be a point.";
    }
    return shift;
}

// The fields of a text line after its normalisation.
std::vector<std::string_view> textFields(std::string_view raw, const RowLayout& layout, std::string& line) {
    switch (layout.delimiter) {
        case '\t': {
            line = std::string(trimLeft(raw, " "));
            collapseRuns(line, '\t');
            // Blanks inside the name field belong to the name (they come back
            // from '_' when the name is stored); elsewhere a blank separates.
            if (layout.nameColumn >= 0) {
                auto fields = split(line, '\t');
                if (layout.nameColumn < Integer(fields.size())) {
                    std::string name(trim(fields[std::size_t(layout.nameColumn)], " "));
                    for (char& c : name)
                        if (c == ' ') c = '_';
                    std::string rebuilt;
                    for (std::size_t k = 0; k < fields.size(); ++k) {
                        if (k) rebuilt.push_back('\t');
                        if (Integer(k) == layout.nameColumn)
                            rebuilt += name;
                        else
                            rebuilt.append(fields[k]);
                    }
                    line.swap(rebuilt);
                }
            }
            for (char& c : line)
                if (c == ' ') c = '\t';
            collapseRuns(line, '\t');
            break;
        }
        case ' ':
            line = std::string(trimLeft(raw, " \t"));
            for (char& c : line)
                if (c == '\t') c = ' ';
            collapseRuns(line, ' ');
            break;
        default: {
            // The fields one after the other in line, as views of it.
            const auto fields = spreadsheetFields(raw, layout.delimiter, layout.nameColumn);
            line.clear();
            for (const auto& f : fields) line += f;
            std::vector<std::string_view> views;
            std::size_t at = 0;
            for (const auto& f : fields) {
                views.push_back(std::string_view(line).substr(at, f.size()));
                at += f.size();
            }
            return views;
        }
    }
    return split(line, layout.delimiter);
}

}  // namespace
}  // namespace OracleGV

namespace OracleText {

GlobalVariables::Integer cgatsFieldCount(std::string_view line) {
    using namespace OracleGV;
    const RowLayout layout{Flavour::Cgats, '\t', 0, -1, -1, -1};
    std::string normalised;
    return Integer(sampleFields(trim(line, " \t"), layout, normalised).size());
}

}  // namespace OracleText

namespace OracleGV {
using namespace ::GlobalVariables;
namespace {

std::string countMessage(const std::string& fileName, const char* fault, Integer required, Integer found) {
    return "ERROR: File < " + fileName + " > " + fault + kLineEnd + "Quantity required: " + std::to_string(required) +
           ". Quantity in file: " + std::to_string(found) + "." + kLineEnd + "Import was cancelled.";
}

// A spectral field holds a number of finite value, or nothing.
bool spectralField(std::string_view field) {
    static const std::regex number("[+-]?([0-9]+[.,]?[0-9]*|[.,][0-9]+)([eE][+-]?[0-9]+)?");
    const std::string t(trim(field, " \t"));
    return t.empty() || (std::regex_match(t, number) && std::isfinite(readNumber(t)));
}

bool parseRows(const std::string& dataText, const RowLayout& layout, Integer requiredCount, const std::string& fileName,
               std::string& message, const FileLineOf& fileLine) {
    const bool cgats = layout.flavour == Flavour::Cgats;
    const std::string code1 = cgats ? "PC-1" : "PT-1";
    const std::string code2 = cgats ? "PC-2" : "PT-2";
    try {
        // Empty data text.
        const bool empty = cgats ? dataText.empty() : dataText == std::string(1, kLineEnd);
        if (empty) {
            message = fileError(fileName, " > has no sample data.");
            return false;
        }

        const bool wantId = layout.idColumn >= 0, wantName = layout.nameColumn >= 0,
                   wantSpectrum = layout.firstSpectralColumn >= 0;
        Integer s0 = 0, s1 = 0, lastRow = 35;
        if (wantSpectrum) {
            if (spectrumBW != 5 && spectrumBW != 10)
                throw std::invalid_argument("The spectral step " + std::to_string(spectrumBW) + " nm cannot be read.");
            lastRow = spectrumBW == 5 ? 70 : 35;
            s0 = (spectrumStart - 380) / spectrumBW;
            s1 = (spectrumEnd - 380) / spectrumBW;
        }

        // Walks the terminated lines; the text after the last line end is not read.
        std::string line;
        auto forEachSample = [&](auto&& take) {
            for (std::size_t pos = 0;;) {
                const std::size_t end = dataText.find(kLineEnd, pos);
                if (end == std::string::npos) break;
                const std::string_view raw(dataText.data() + pos, end - pos);
                pos = end + 1;
                if (const auto fields = sampleFields(raw, layout, line); !fields.empty()) take(fields);
            }
        };

        // A text line that would be read shifted refuses the file first.
        if (!cgats) {
            std::size_t lineNo = 0;
            for (std::size_t pos = 0;; ++lineNo) {
                const std::size_t end = dataText.find(kLineEnd, pos);
                if (end == std::string::npos) break;
                const Shift shift = mismatchedFields(std::string_view(dataText.data() + pos, end - pos), layout, line);
                pos = end + 1;
                const Integer count = shift.count;
                if (count == 0) continue;
                const std::string lineText = std::to_string(fileLine ? fileLine(lineNo) : Integer(lineNo) + 1);
                message = fileError(
                    fileName,
                    (shift.nameless >= 0 ? " > has a value in line " + lineText + ", field " +
                                               std::to_string(shift.nameless + 1) +
                                               ", under a header field without a name."
                                         : " > has " + std::to_string(count) + " fields in line " + lineText +
                                               ", but its header line has " +
                                               std::to_string(count > layout.fieldCount ? layout.fieldCount
                                                                                        : layout.namedFields) +
                                               ".") +
                        (shift.cause.empty() ? "" : "\n" + shift.cause));
                return false;
            }
        }

        // Dimensions: the samples that the text holds, counted first, so that
        // memory follows the samples and not the number of lines.
        std::size_t m = 0;
        forEachSample([&m](const auto&) { ++m; });

        // The first spectral field that is no finite number refuses the file
        // before anything is imported.
        if (wantSpectrum) {
            std::size_t lineNo = 0;
            for (std::size_t pos = 0;; ++lineNo) {
                const std::size_t end = dataText.find(kLineEnd, pos);
                if (end == std::string::npos) break;
                const auto fields = sampleFields(std::string_view(dataText.data() + pos, end - pos), layout, line);
                pos = end + 1;
                if (fields.empty()) continue;
                for (Integer r = s0; r <= s1; ++r) {
                    const Integer column = layout.firstSpectralColumn + (r - s0);
                    std::string text(fieldAt(fields, column));
                    if (spectralField(text)) continue;
                    if (layout.flavour == Flavour::Cgats)  // the blanks that protected quotes turned into '_'
                        for (char& c : text)
                            if (c == '_') c = ' ';
                    if (text.size() > 24) text = text.substr(0, 24) + "...";
                    message = fileError(fileName, " > has \"" + text + "\" in line " +
                                                      std::to_string(fileLine ? fileLine(lineNo) : Integer(lineNo) + 1) +
                                                      ", field " + std::to_string(column + 1) +
                                                      ", where a spectral value must be a finite number.");
                    return false;
                }
            }
        }
        if (wantId) Sample_IDarray.assign(m, 0);
        if (wantName) Sample_NameArray.assign(m, std::string());
        if (wantSpectrum) Sample_spectrumArray = Array2D<double>(std::size_t(lastRow + 1), m, 0.0);

        std::size_t i = 0;
        forEachSample([&](const std::vector<std::string_view>& fields) {
            if (wantId) Sample_IDarray.at(i) = truncateToInteger(readNumber(fieldAt(fields, layout.idColumn)));
            if (wantName) {
                std::string name(fieldAt(fields, layout.nameColumn));
                // Since the mend of quoted names: a quoted name is the string's
                // content (comma and semicolon files have read their quotes).
                if (name.size() >= 2 && name.front() == '"' && name.back() == '"' &&
                    !(layout.flavour == Flavour::Text && (layout.delimiter == ',' || layout.delimiter == ';')))
                    name = name.substr(1, name.size() - 2);
                for (char& c : name)
                    if (c == '_' || c == '\t') c = ' ';  // a tab only stands in a quoted name
                Sample_NameArray.at(i) = std::move(name);
            }
            if (wantSpectrum) {
                // A missing field reads as 0; a place outside the array (a
                // negative row included) throws out_of_range.
                for (Integer r = s0; r <= s1; ++r)
                    Sample_spectrumArray.at(std::size_t(r), i) =
                        readNumber(fieldAt(fields, layout.firstSpectralColumn + (r - s0)));
                for (Integer r = 0; r < s0; ++r)
                    Sample_spectrumArray.at(std::size_t(r), i) = Sample_spectrumArray.at(std::size_t(s0), i);
                for (Integer r = s1 + 1; r <= lastRow; ++r)
                    Sample_spectrumArray.at(std::size_t(r), i) = Sample_spectrumArray.at(std::size_t(s1), i);
            }
            ++i;
        });

        // Count checks.
        if (i == 0) {
            message = fileError(fileName, " > has ZERO sample.");
            return false;
        }
        const Integer n = Integer(i);
        if (requiredCount != 0 && n < requiredCount) {
            message = countMessage(fileName, "has not enough samples!", requiredCount, n);
            return false;
        }
        if (requiredCount != 0 && n > requiredCount) {
            message = countMessage(fileName, "has too many samples!", requiredCount, n);
            return false;
        }
        return true;
    } catch (const std::out_of_range&) {
        message = "(Error Code: " + code1 + ") An OutOfBoundsException occured while parsing < " + fileName + " >." +
                  kLineEnd + "Import was cancelled. Please contact Orvanel for help.";
    } catch (const std::exception& e) {
        message = "(Error Code: " + code2 + ") An Exception error occured while parsing < " + fileName + " >." +
                  kLineEnd + e.what() + " Error No.: " + std::to_string(Errors::errorNumber(e)) + kLineEnd +
                  "Import was cancelled. Please contact Orvanel for help.";
    }
    return false;
}

}  // namespace

bool parseCGATS(const std::string& dataText, Integer requiredCount, Integer idColumn, Integer nameColumn,
                Integer firstSpectralColumn, const std::string& fileName, std::string& message,
                const FileLineOf& fileLine) {
    const RowLayout layout{Flavour::Cgats, '\t', 0, idColumn, nameColumn, firstSpectralColumn};
    return parseRows(dataText, layout, requiredCount, fileName, message, fileLine);
}

bool parseTEXT(const std::string& dataText, const std::string& delimiter, Integer fieldCount, Integer requiredCount,
               Integer idColumn, Integer nameColumn, Integer firstSpectralColumn, const std::string& fileName,
               std::string& message, const FileLineOf& fileLine, Integer namedFields) {
    if (delimiter.size() != 1 || delimiter[0] == kLineEnd) {
        message = "(Error Code: PT-2) An Exception error occured while parsing < " + fileName + " >." +
                  std::string(1, kLineEnd) + "The field delimiter must be one character. Error No.: 0" + kLineEnd +
                  "Import was cancelled. Please contact Orvanel for help.";
        return false;
    }
    const RowLayout layout{Flavour::Text, delimiter[0], fieldCount, idColumn, nameColumn, firstSpectralColumn,
                           namedFields < 0 ? fieldCount : std::min(namedFields, fieldCount)};
    return parseRows(dataText, layout, requiredCount, fileName, message, fileLine);
}

}  // namespace OracleGV
