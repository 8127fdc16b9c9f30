#include "io/row_parsers.h"
#include "platform/error_number.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "io/import_steps.h"
#include "io/import_text.h"
#include "platform/text_utilities.h"
#include "state/import_arrays.h"

namespace ImportText {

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

namespace {

// The fields of a text between its delimiters, into fields (kept from line
// to line, so that a file's lines reuse its room).
void splitInto(std::string_view text, char delimiter, std::vector<std::string_view>& fields) {
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(delimiter, from);
        if (at == std::string_view::npos) {
            fields.push_back(text.substr(from));
            return;
        }
        fields.push_back(text.substr(from, at - from));
        from = at + 1;
    }
}

}  // namespace

void quotedFields(std::string_view line, char delimiter, std::string& storage, std::vector<std::string_view>& fields,
                  GlobalVariables::Integer nameField) {
    fields.clear();
    storage.clear();
    if (nameField < 0 && line.find('"') == std::string_view::npos) {
        storage.assign(line);
        removeChars(storage, " \t");
        splitInto(storage, delimiter, fields);
        return;
    }
    // The fields are never longer than the line: the views stay valid.
    storage.reserve(line.size());
    const std::size_t n = line.size();
    for (std::size_t i = 0, k = 0;; ++k) {
        const std::size_t start = storage.size();
        while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i < n && line[i] == '"') {
            // The closing quote: one that is not doubled.
            std::size_t close = i + 1;
            while (close < n && !(line[close] == '"' && (close + 1 >= n || line[close + 1] != '"')))
                close += line[close] == '"' ? 2 : 1;
            if (close < n) {
                for (std::size_t c = i + 1; c < close; ++c) {
                    storage.push_back(line[c]);
                    if (line[c] == '"') ++c;  // "" stands for one quote
                }
                i = close + 1;
            }
        }
        std::size_t stop = line.find(delimiter, i);
        if (stop == std::string_view::npos) stop = n;
        if (GlobalVariables::Integer(k) == nameField) {
            // The name keeps the blanks between its words.
            const std::size_t kept = storage.size();  // a quoted part stays as it stands
            storage.append(line.substr(i, stop - i));
            while (storage.size() > kept && (storage.back() == ' ' || storage.back() == '\t')) storage.pop_back();
            i = stop;
        }
        for (; i < stop; ++i)
            if (line[i] != ' ' && line[i] != '\t') storage.push_back(line[i]);
        fields.push_back(std::string_view(storage).substr(start));
        if (stop == n) return;
        i = stop + 1;
    }
}

}  // namespace ImportText

namespace GlobalVariables {
namespace {

using namespace ImportText;

enum class Flavour { Cgats, Text };

struct RowLayout {
    Flavour flavour;
    char delimiter;      // field separator after line normalisation
    Integer fieldCount;  // Text: the header's fields; a sample line has no more that hold anything
    Integer idColumn, nameColumn, firstSpectralColumn;
    Integer namedFields = 0;  // Text: the header's fields up to its last named one; a sample line has these
    bool quotesRead = false;  // Text: the fields come without their quotes (comma and semicolon files)
};

std::string_view fieldAt(const std::vector<std::string_view>& fields, Integer k) {
    if (k < 0 || k >= Integer(fields.size())) return {};
    return fields[std::size_t(k)];
}

// Eight bytes of text, one high bit per byte that is a blank or a tab.
std::uint64_t whiteSpaceBits(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    const auto zeroBytes = [](std::uint64_t v) {  // exact: no carries between bytes
        constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
        return ~(((v & low7) + low7) | v) & 0x8080808080808080ull;
    };
    return zeroBytes(word ^ 0x2020202020202020ull) | zeroBytes(word ^ 0x0909090909090909ull);
}

bool littleEndian() {
    const std::uint16_t one = 1;
    unsigned char first;
    std::memcpy(&first, &one, 1);
    return first == 1;
}

// The fields of a CGATS line as the normalisation splits it (leading white
// space dropped, blanks and tabs inside a pair of double quotes kept in their
// field, every other run of blanks and tabs one separator), as views into the
// line itself: a protected blank or tab stands where the normalised line
// would hold '_'. A line that is blank or a "#" comment gives no field.
template <class Emit>
void forEachCgatsField(std::string_view raw, Emit&& emit) {
    const std::size_t first = raw.find_first_not_of(" \t");
    if (first == std::string_view::npos || raw[first] == '#') return;
    const std::string_view line = raw.substr(first);
    const std::size_t n = line.size();
    // The next pair of quotes, paired from the left; an unpaired quote protects nothing.
    std::size_t open = line.find('"');
    std::size_t close = open == std::string_view::npos ? open : line.find('"', open + 1);
    if (close == std::string_view::npos) open = std::string_view::npos;
    std::size_t start = 0, i = 0;
    while (true) {
        while (true) {
            const std::size_t stop = std::min(open, n);
            while (i < stop && line[i] != ' ' && line[i] != '\t') ++i;
            if (i != open) break;
            // Over the quoted part to its closing quote, then to the next pair.
            i = close + 1;
            open = line.find('"', i);
            close = open == std::string_view::npos ? open : line.find('"', open + 1);
            if (close == std::string_view::npos) open = std::string_view::npos;
        }
        emit(line.substr(start, i - start));
        if (i >= n) return;
        while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
        start = i;
        if (i >= n) {  // white space at the end makes one empty field
            emit(std::string_view());
            return;
        }
    }
}

// The number of fields forEachCgatsField gives: one, and one more for each
// run of blanks and tabs outside the quoted parts.
GlobalVariables::Integer countCgatsFields(std::string_view raw) {
    const std::size_t first = raw.find_first_not_of(" \t");
    if (first == std::string_view::npos || raw[first] == '#') return 0;
    const std::string_view line = raw.substr(first);
    const std::size_t n = line.size();
    static const bool wordwise = littleEndian();
    GlobalVariables::Integer count = 1;
    bool previousWhite = false;
    std::size_t open = line.find('"');
    std::size_t close = open == std::string_view::npos ? open : line.find('"', open + 1);
    if (close == std::string_view::npos) open = std::string_view::npos;
    for (std::size_t i = 0;;) {
        const std::size_t stop = std::min(open, n);
        for (; wordwise && i + 8 <= stop; i += 8) {
            const std::uint64_t white = whiteSpaceBits(line.data() + i);
            const std::uint64_t before = (white << 8) | (previousWhite ? 0x80u : 0u);
            // One bit per byte: the bits moved to the low ends sum in the top byte.
            count += GlobalVariables::Integer((((white & ~before) >> 7) * 0x0101010101010101ull) >> 56);
            previousWhite = (white >> 63) != 0;
        }
        for (; i < stop; ++i) {
            const bool white = line[i] == ' ' || line[i] == '\t';
            count += white && !previousWhite;
            previousWhite = white;
        }
        if (stop == n) return count;
        // The quoted part, from quote to quote, is no white space.
        previousWhite = false;
        i = close + 1;
        open = line.find('"', i);
        close = open == std::string_view::npos ? open : line.find('"', open + 1);
        if (close == std::string_view::npos) open = std::string_view::npos;
    }
}

void cgatsFields(std::string_view raw, std::vector<std::string_view>& fields) {
    fields.clear();
    forEachCgatsField(raw, [&fields](std::string_view field) { fields.push_back(field); });
}

// A delimited-text line that would be read shifted.
struct Mismatch {
    Integer fields = 0;     // the fields that the line has; 0: none
    Integer nameless = -1;  // the first field that holds a value under a header field without a name, or -1
    std::string cause;      // what the line shows of the cause, or empty

    explicit operator bool() const { return fields != 0; }
};

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What a shifted line of a comma or semicolon file shows of its cause: a
// name cut at a delimiter leaves text where the header puts a spectral
// value; a decimal comma between commas leaves two fields of digits side by
// side, the value's whole part and its fraction. Decimal commas are the
// cause only where the line, read with each such pair as one value, has the
// header's fields: a line of whole numbers with one value too many is not
// read so, and is told without a cause.
std::string shiftCause(const std::vector<std::string_view>& fields, const RowLayout& layout) {
    if (layout.delimiter != ',' && layout.delimiter != ';') return {};
    const auto size = Integer(fields.size());
    const Integer behind = layout.nameColumn + 1;
    if (layout.nameColumn >= 0 && layout.firstSpectralColumn >= 0 && behind >= layout.firstSpectralColumn &&
        behind < size && !fields[std::size_t(behind)].empty() &&
        std::isnan(spectralNumber(fields[std::size_t(behind)])))
        return std::string("A name that holds a ") + (layout.delimiter == ',' ? "comma" : "semicolon") +
               " must stand in double quotes.";
    if (layout.delimiter != ',') return {};
    // The pairs from the first spectral field on, each taken once, left to right.
    Integer pairs = 0;
    for (Integer k = std::max<Integer>(layout.firstSpectralColumn, 0); k + 1 < size; ++k) {
        std::string_view whole = fields[std::size_t(k)];
        if (!whole.empty() && (whole[0] == '-' || whole[0] == '+')) whole.remove_prefix(1);
        if (allDigits(whole) && allDigits(fields[std::size_t(k + 1)])) ++pairs, ++k;
    }
    Integer filled = size;  // the fields up to the last that holds anything
    while (filled > 0 && fields[std::size_t(filled - 1)].empty()) --filled;
    if (pairs > 0 && filled - pairs <= layout.namedFields && size - pairs >= layout.namedFields)
        return "With commas between the fields, the decimal mark must be a point.";
    return {};
}

// Fills fields with the line's fields, or leaves it empty when the line is
// not a sample. A delimited-text line that holds something and whose fields
// do not match the header's would be read shifted: fewer of them than the
// header names, a value under a header field without a name at the header's
// end, or more fields than the header has with one that is not empty. Such a
// line gives its mismatch, any other none.
Mismatch sampleFields(std::string_view raw, const RowLayout& layout, std::string& line,
                      std::vector<std::string_view>& fields) {
    fields.clear();
    if (layout.flavour == Flavour::Cgats) {
        cgatsFields(raw, fields);
        return {};
    }
    // A line of nothing but delimiters, blanks and tabs that cannot make
    // enough fields is no sample, whatever the normalisation below does (a
    // quick way past the blank lines of a large file).
    Integer separators = 0;
    bool content = false;
    for (const char c : raw) {
        if (c == layout.delimiter || c == ' ' || c == '\t')
            ++separators;
        else
            content = true;
    }
    if (!content && separators + 1 < layout.fieldCount) return {};
    switch (layout.delimiter) {
        case '\t': {
            line.assign(trimLeft(raw, " "));
            collapseRuns(line, '\t');
            // Blanks inside the name field belong to the name (they come back
            // from '_' when the name is stored); elsewhere a blank separates.
            if (layout.nameColumn >= 0) {
                const auto parts = split(line, '\t');
                if (layout.nameColumn < Integer(parts.size())) {
                    std::string name(trim(parts[std::size_t(layout.nameColumn)], " "));
                    for (char& c : name)
                        if (c == ' ') c = '_';
                    std::string rebuilt;
                    for (std::size_t k = 0; k < parts.size(); ++k) {
                        if (k) rebuilt.push_back('\t');
                        if (Integer(k) == layout.nameColumn)
                            rebuilt += name;
                        else
                            rebuilt.append(parts[k]);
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
            line.assign(trimLeft(raw, " \t"));
            for (char& c : line)
                if (c == '\t') c = ' ';
            collapseRuns(line, ' ');
            break;
        default:
            // Comma or semicolon: a spreadsheet's quoted fields are read whole.
            quotedFields(trimLeft(raw, " \t"), layout.delimiter, line, fields, layout.nameColumn);
            break;
    }
    if (fields.empty()) splitInto(line, layout.delimiter, fields);
    const Integer count = Integer(fields.size());
    if (count < layout.namedFields || (!content && count < layout.fieldCount)) {
        fields.clear();
        if (!content) return {};
        return {count, -1, {}};
    }
    for (std::size_t k = std::size_t(layout.namedFields); k < fields.size(); ++k)
        if (!fields[k].empty()) {
            Mismatch m{count, Integer(k) < layout.fieldCount ? Integer(k) : -1, shiftCause(fields, layout)};
            fields.clear();
            return m;
        }
    return {};
}

}  // namespace
}  // namespace GlobalVariables

namespace ImportText {

GlobalVariables::Integer cgatsFieldCount(std::string_view line) {
    using namespace GlobalVariables;
    return countCgatsFields(trim(line, " \t"));
}

}  // namespace ImportText

namespace GlobalVariables {
namespace {

// The content of a field that is one quoted string ("Lamp #3", ""), any
// other field as it stands.
std::string_view unquoted(std::string_view field) {
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"') return field.substr(1, field.size() - 2);
    return field;
}

std::string countMessage(const std::string& fileName, const char* fault, Integer required, Integer found) {
    return "ERROR: File < " + fileName + " > " + fault + kLineEnd + "Quantity required: " + std::to_string(required) +
           ". Quantity in file: " + std::to_string(found) + "." + kLineEnd + "Import was cancelled.";
}

// A spectral field that holds no finite number: where it stands.
struct NotANumber {
    std::size_t dataLine;  // line of the data text, from 0
    Integer field;         // field of the line, from 0
    std::string text;
};

// A data line whose fields do not match the header's.
struct FieldCountMismatch {
    std::size_t dataLine;  // line of the data text, from 0
    Mismatch mismatch;
};

std::string mismatchMessage(const std::string& fileName, const FieldCountMismatch& f, const RowLayout& layout,
                            const FileLineOf& fileLine) {
    const std::string line = fileLine ? std::to_string(fileLine(f.dataLine)) : std::to_string(f.dataLine + 1);
    const Mismatch& m = f.mismatch;
    std::string reason =
        m.nameless >= 0
            ? " > has a value in line " + line + ", field " + std::to_string(m.nameless + 1) +
                  ", under a header field without a name."
            : " > has " + std::to_string(m.fields) + " fields in line " + line + ", but its header line has " +
                  std::to_string(m.fields > layout.fieldCount ? layout.fieldCount : layout.namedFields) + ".";
    if (!m.cause.empty()) reason += kLineEnd + m.cause;
    return fileError(fileName, reason);
}

std::string notANumberMessage(const std::string& fileName, const NotANumber& n, const FileLineOf& fileLine) {
    const std::string line = fileLine ? std::to_string(fileLine(n.dataLine)) : std::to_string(n.dataLine + 1);
    // At most 24 bytes of the text, cut before a character that does not fit whole.
    const std::string shown = n.text.size() > 24 ? Text::cutUtf8(n.text, 24) + "..." : n.text;
    return fileError(fileName, " > has \"" + shown + "\" in line " + line + ", field " + std::to_string(n.field + 1) +
                                   ", where a spectral value must be a finite number.");
}

bool parseRows(std::string_view dataText, const RowLayout& layout, Integer requiredCount, const std::string& fileName,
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
        std::vector<std::string_view> fields;
        std::size_t dataLine = 0;  // the line being read, from 0
        // The passes over the text (the count, the read), each line a step of the import.
        constexpr std::size_t kPasses = 2;
        std::size_t pass = 0;
        auto forEachLine = [&](auto&& take) {
            const char* const text = dataText.data();
            const std::size_t before = std::min(pass++, kPasses - 1) * dataText.size();
            dataLine = 0;
            for (std::size_t pos = 0;; ++dataLine) {
                ImportSteps::step(ImportSteps::Stage::Parsing, before + pos, kPasses * dataText.size());
                const void* hit = std::memchr(text + pos, kLineEnd, dataText.size() - pos);
                if (!hit) break;
                const std::size_t end = std::size_t(static_cast<const char*>(hit) - text);
                take(std::string_view(text + pos, end - pos));
                pos = end + 1;
            }
        };
        auto forEachSample = [&](auto&& take) {
            forEachLine([&](std::string_view raw) {
                if (Mismatch wrong = sampleFields(raw, layout, line, fields))
                    throw FieldCountMismatch{dataLine, std::move(wrong)};
                if (!fields.empty()) take(fields);
            });
        };

        // Dimensions: the samples that the text holds, counted first, so that
        // memory follows the samples and not the number of lines. A CGATS
        // line is a sample when it holds something other than a comment.
        std::size_t m = 0;
        if (cgats) {
            forEachLine([&m](std::string_view raw) {
                const std::size_t first = raw.find_first_not_of(" \t");
                m += first != std::string_view::npos && raw[first] != '#';
            });
        } else {
            forEachSample([&m](const auto&) { ++m; });
        }
        // The samples are read apart and take the place of the import arrays
        // at the end, so that a spectral field that is no number leaves them
        // as they were: nothing of the refused file is imported.
        std::vector<Integer> ids;
        std::vector<std::string> names;
        Array2D<double> spectra;
        if (wantId) ids.assign(m, 0);
        if (wantName) names.assign(m, std::string());
        // A wavelength's row a step: the spectra of a large file take a while to make.
        if (wantSpectrum)
            spectra.resizeInSteps(std::size_t(lastRow + 1), m, 0.0, [&] {
                ImportSteps::longStep(ImportSteps::Stage::Parsing, dataText.size(), kPasses * dataText.size());
            });
        auto publish = [&] {
            if (wantId) Sample_IDarray = std::move(ids);
            if (wantName) Sample_NameArray = std::move(names);
            if (wantSpectrum) Sample_spectrumArray = std::move(spectra);
        };

        std::size_t i = 0;
        try {
            forEachSample([&](const std::vector<std::string_view>& fields) {
                if (wantId) ids.at(i) = truncateToInteger(readNumber(fieldAt(fields, layout.idColumn)));
                if (wantName) {
                    // A quoted name is the string's content; '_' and a blank or
                    // tab kept inside quotes become blanks.
                    std::string name(layout.quotesRead ? fieldAt(fields, layout.nameColumn)
                                                       : unquoted(fieldAt(fields, layout.nameColumn)));
                    for (char& c : name)
                        if (c == '_' || c == '\t') c = ' ';
                    names.at(i) = std::move(name);
                }
                if (wantSpectrum) {
                    // A missing field reads as 0 and any other that is no finite
                    // number refuses the file; a place outside the array (a
                    // negative row included) throws out_of_range.
                    // The loop's bounds held in locals: it runs once per cell of a file.
                    const Integer from = s0, to = s1, firstColumn = layout.firstSpectralColumn;
                    for (Integer r = from; r <= to; ++r) {
                        const Integer column = firstColumn + (r - from);
                        const std::string_view text = fieldAt(fields, column);
                        const double value = spectralNumber(text);
                        if (std::isnan(value)) {
                            std::string shown(text);
                            if (cgats)  // the blanks that quotes protected were turned into '_'
                                for (char& c : shown)
                                    if (c == '_') c = ' ';
                            throw NotANumber{dataLine, column, std::move(shown)};
                        }
                        spectra.at(std::size_t(r), i) = value;
                    }
                    for (Integer r = 0; r < s0; ++r) spectra.at(std::size_t(r), i) = spectra.at(std::size_t(s0), i);
                    for (Integer r = s1 + 1; r <= lastRow; ++r)
                        spectra.at(std::size_t(r), i) = spectra.at(std::size_t(s1), i);
                }
                ++i;
            });
        } catch (const NotANumber&) {
            throw;
        } catch (const FieldCountMismatch&) {
            throw;
        } catch (...) {
            publish();  // other faults leave what was read, as they always did
            throw;
        }
        publish();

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
    } catch (const NotANumber& n) {
        message = notANumberMessage(fileName, n, fileLine);
    } catch (const FieldCountMismatch& f) {
        message = mismatchMessage(fileName, f, layout, fileLine);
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

bool parseCGATS(std::string_view dataText, Integer requiredCount, Integer idColumn, Integer nameColumn,
                Integer firstSpectralColumn, const std::string& fileName, std::string& message,
                const FileLineOf& fileLine) {
    const RowLayout layout{Flavour::Cgats, '\t', 0, idColumn, nameColumn, firstSpectralColumn};
    return parseRows(dataText, layout, requiredCount, fileName, message, fileLine);
}

bool parseTEXT(std::string_view dataText, const std::string& delimiter, Integer fieldCount, Integer requiredCount,
               Integer idColumn, Integer nameColumn, Integer firstSpectralColumn, const std::string& fileName,
               std::string& message, const FileLineOf& fileLine, Integer namedFields) {
    if (delimiter.size() != 1 || delimiter[0] == kLineEnd) {
        message = "(Error Code: PT-2) An Exception error occured while parsing < " + fileName + " >." +
                  std::string(1, kLineEnd) + "The field delimiter must be one character. Error No.: 0" + kLineEnd +
                  "Import was cancelled. Please contact Orvanel for help.";
        return false;
    }
    const RowLayout layout{Flavour::Text, delimiter[0], fieldCount, idColumn, nameColumn, firstSpectralColumn,
                           namedFields < 0 ? fieldCount : std::min(namedFields, fieldCount),
                           delimiter[0] == ',' || delimiter[0] == ';'};
    return parseRows(dataText, layout, requiredCount, fileName, message, fileLine);
}

}  // namespace GlobalVariables
