#include "io/cgats_reader.h"

#include <algorithm>
#include <array>
#include <optional>

#include "io/import_steps.h"
#include "io/import_text.h"
#include "io/row_parsers.h"
#include "io/scale_dialog.h"
#include "platform/message_service.h"
#include "state/import_arrays.h"
#include "state/instrument_state.h"

namespace GlobalVariables {
namespace {

using namespace ImportText;

// Column names that mark the identifier and name columns, in this order.
constexpr std::array<std::string_view, 5> kIdentifyingNames = {"SampleID", "SAMPLE_ID", "SAMPLE_NAME", "SAMPLE_NO",
                                                               "SAMPLE_LOC"};
enum Identifying { SampleID, SAMPLE_ID, SAMPLE_NAME, SAMPLE_NO, SAMPLE_LOC };

// Work state of one call.
struct Work {
    std::string text;
    std::size_t dataTag = 0;  // index of the "BEGIN_DATA" tag
    std::string header;       // the text in front of that tag
    std::string chartKind;
    std::array<Integer, 5> found{-1, -1, -1, -1, -1};  // column of each identifying name, -1 none
    Integer fieldCount = 0;
    Integer idColumn = -1, nameColumn = -1, firstSpectralColumn = -1;
    double stepFound = 0;          // a spectral step the program does not take, 0 none
    std::string blanks = " \t";  // what counts as white space at the start of the text
};

bool refuse(const std::string& fileName, const std::string& ending) {
    Messages::show(fileError(fileName, ending));
    return false;
}

std::string chartKindOf(std::string_view firstLine) {
    static constexpr std::array<std::string_view, 8> named = {"ECI2002", "IT8.7/4", "LOGO_IS126422", "IS126422",
                                                              "TC1617",  "IT8.7/5", "LOGO_IS12642",  "IS12642"};
    for (auto name : named)
        if (icontains(firstLine, name)) return std::string(name);
    if (icontains(firstLine, "IT8") || icontains(firstLine, "CGATS")) {
        std::string kind(firstLine);
        removeChars(kind, " \t");
        return kind;
    }
    return "generic";
}

// Phase 2: one line-end mark, separators, no leading white space, no empty
// lines: the file's text framed in one pass, so that a large file is not
// held twice more. A text without tabs whose fields a spreadsheet
// separated by ';' or ',' (empty fields side by side) has them as tabs.
bool frameText(Work& w, const std::string& fileText, const std::string& fileName) {
    Frame frame;
    if (findInSteps(fileText, "\t") == npos) {
        frame.collapseTabs = true;
        for (const char separator : {';', ','})
            if (findInSteps(fileText, std::string(2, separator)) != npos) {
                frame.replacing = true;
                frame.replaced = separator;
                w.blanks += separator;
                break;
            }
    }
    w.text = framed(fileText, frame);
    if (w.text.find(kLineEnd) == std::string::npos) return refuse(fileName, " > is written as a single-line.");
    return true;
}

// Phase 3: the two tags, the header part and the chart kind.
bool findTags(Work& w, const std::string& fileName) {
    const std::size_t endFormat = ifindInSteps(w.text, "END_DATA_FORMAT");
    if (endFormat == npos) return refuse(fileName, " > has no < END_DATA_FORMAT > tag.");
    const std::size_t beginData = ifindInSteps(w.text, "BEGIN_DATA", endFormat);
    if (beginData == npos) return refuse(fileName, " > has no < BEGIN_DATA > tag.");
    w.dataTag = beginData;
    w.header = w.text.substr(0, beginData);
    const std::size_t lineEnd = w.header.find(kLineEnd);
    // A header without a complete first line names no chart.
    w.chartKind = lineEnd == std::string::npos ? "generic" : chartKindOf(std::string_view(w.header).substr(0, lineEnd));
    return true;
}

// Phases 4 and 5: format fields, identifier and name columns, spectral range.
bool readFormat(Work& w, const std::string& fileName) {
    std::string list;
    const std::size_t begin = ifind(w.header, "BEGIN_DATA_FORMAT");
    if (begin != npos) {
        const std::size_t from = begin + 17;
        const std::size_t end = ifind(w.header, "END_DATA_FORMAT", from);
        if (end != npos) list = std::string(trim(std::string_view(w.header).substr(from, end - from)));
    }
    for (char& c : list)
        if (c == ' ' || c == kLineEnd) c = '\t';
    collapseRuns(list, '\t');
    const auto fields = split(list, '\t');
    w.fieldCount = Integer(fields.size());
    if (w.fieldCount < 3) return refuse(fileName, " > has not enough data fields.");

    for (std::size_t k = 0; k < fields.size(); ++k)
        for (std::size_t n = 0; n < kIdentifyingNames.size(); ++n)
            if (w.found[n] < 0 && iequals(fields[k], kIdentifyingNames[n])) w.found[n] = Integer(k);
    w.idColumn = w.found[SampleID] >= 0    ? w.found[SampleID]
                 : w.found[SAMPLE_ID] >= 0 ? w.found[SAMPLE_ID]
                                           : w.found[SAMPLE_NO];
    w.nameColumn = w.found[SAMPLE_LOC] >= 0 ? w.found[SAMPLE_LOC] : w.found[SAMPLE_NAME];

    const SpectralFields spectral = findSpectralFields(fields);
    w.firstSpectralColumn = spectral.firstColumn;
    w.stepFound = spectral.stepFound;
    spectrumStart = spectral.start;
    spectrumBW = spectral.step;
    spectrumEnd = spectral.end;
    return true;
}

// The value text of a keyword: from behind it up to the next line end.
std::string valueBehind(const std::string& header, std::size_t keywordEnd) {
    const std::size_t lineEnd = header.find(kLineEnd, keywordEnd);
    return header.substr(keywordEnd, lineEnd == std::string::npos ? std::string::npos : lineEnd - keywordEnd);
}

// A keyword found anywhere, its first occurrence.
std::optional<std::string> valueAnywhere(const std::string& header, std::string_view keyword) {
    const std::size_t at = ifind(header, keyword);
    if (at == npos) return std::nullopt;
    return valueBehind(header, at + keyword.size());
}

// A keyword that begins a line (a line end stands right in front of it),
// so that its name inside a KEYWORD declaration or a comment does not count.
std::optional<std::string> valueAtLineStart(const std::string& header, std::string_view keyword) {
    const std::string needle = std::string(1, kLineEnd) + std::string(keyword);
    const std::size_t at = ifind(header, needle);
    if (at == npos) return std::nullopt;
    return valueBehind(header, at + needle.size());
}

std::string unquotedTrimmed(std::string text) {
    removeChars(text, "\"");
    return std::string(trim(text));
}

// The filter word of a FILTER line (names M0-M3 allowed) or the rest of a
// "Filter" item (names not allowed); "multiple" reads MEASUREMENT_CONDITION.
std::string tagOfFilterWord(const std::string& header, const std::string& word, bool conditionNames) {
    auto is = [&word](std::string_view w) { return iequals(word, w); };
    if (is("no") || (conditionNames && is("M0"))) return "M0";
    if (is("D50") || (conditionNames && is("M1"))) return "M1";
    if (is("UVcut") || is("uv") || (conditionNames && is("M2"))) return "M2";
    if (is("Polarized") || (conditionNames && is("M3"))) return "M3";
    if (is("multiple")) {
        const auto condition = valueAnywhere(header, "MEASUREMENT_CONDITION");
        return condition ? unquotedTrimmed(*condition) : std::string();
    }
    return {};
}

// Phase 6: the header keywords.
void readKeywords(const Work& w) {
    const std::string& h = w.header;

    const auto rowLength = valueAtLineStart(h, "LGOROWLENGTH");
    SampleSet_RowLength = rowLength && !rowLength->empty() ? truncateToInteger(readNumber(rowLength->substr(1))) : 0;

    if (auto serial = valueAtLineStart(h, "INSTRUMENT_SN")) {
        removeChars(*serial, "\"\t");
        // An empty serial number keeps the connected instrument's.
        if (!trim(*serial).empty()) Instrument_SN = *serial;
    }

    if (const auto filter = valueAtLineStart(h, "FILTER")) {
        MeasCondTag = tagOfFilterWord(h, unquotedTrimmed(*filter), true);
    } else if (const auto source = valueAnywhere(h, "MEASUREMENT_SOURCE")) {
        static constexpr std::string_view kCondition = "MeasurementCondition=";
        static constexpr std::string_view kFilter = "Filter";
        if (const std::size_t at = ifind(*source, kCondition); at != npos) {
            std::string item = source->substr(at + kCondition.size());
            removeChars(item, "\"");
            // The item ends at a blank or tab, or else with the source text.
            item = item.substr(0, item.find_first_of(" \t"));
            if (!iequals(item, "unknown")) MeasCondTag = item;
        } else if (const std::size_t f = ifind(*source, kFilter); f != npos) {
            std::string rest = source->substr(f + kFilter.size());
            removeChars(rest, "\"=");
            MeasCondTag = tagOfFilterWord(h, std::string(trim(rest)), false);
        }
    }

    if (const auto standard = valueAtLineStart(h, "DEVCALSTD")) {
        const std::string s = unquotedTrimmed(*standard);
        if (iequals(s, "XRGA") || iequals(s, "NIST") || iequals(s, "GMDI") || iequals(s, "XRDI")) DEVCALSTD = s;
    }
}

// The number of line ends in front of position pos.
std::size_t linesBefore(const std::string& text, std::size_t pos) {
    return std::size_t(std::count(text.begin(), text.begin() + std::ptrdiff_t(std::min(pos, text.size())), kLineEnd));
}

bool failWith(const std::string& message) {
    Messages::show(message);
    return false;
}

// Phase 7: data type, data block, rows, scale and the chart's row length.
// fileText is the file as read, for the line numbers of the messages.
bool readData(Work& w, const std::string& fileText, const std::string& fileName, Integer requiredCount,
              const std::vector<std::string>& acceptedTypes, bool checkScale) {
    const bool spectrum = spectrumEnd != 0 && std::any_of(acceptedTypes.begin(), acceptedTypes.end(),
                                                          [](const std::string& t) { return iequals(t, "spectrum"); });
    if (!spectrum) {
        if (spectrumBW == 0 && w.stepFound > 0) return failWith(stepError(fileName, w.stepFound));
        return failWith("ERROR: The data type(s) in this file cannot be used by the program.");
    }

    const std::size_t tagEnd = w.dataTag + 10;
    const std::size_t lineEnd = w.text.find(kLineEnd, tagEnd);
    std::size_t start = lineEnd == std::string::npos ? tagEnd : lineEnd + 1;
    const std::size_t end = ifindInSteps(w.text, "END_DATA", tagEnd);
    // A data block that never ends is a cut file: its last row, or the cut
    // tag itself, would be taken for a sample.
    if (end == npos) {
        const Integer tagLine = fileLineOf(fileText, linesBefore(w.text, w.dataTag), w.blanks);
        return refuse(fileName,
                      " > has no < END_DATA > tag after < BEGIN_DATA > in line " + std::to_string(tagLine) + ".");
    }
    if (end <= start) start = tagEnd;  // END_DATA on the tag's line or at the start of the next
    const std::size_t firstBlockLine = linesBefore(w.text, start);
    // The block's lines, seen in place in the working text, which is not
    // needed any more: where END_DATA ends the last line, a line end
    // written over the tag's first letter closes it.
    std::size_t blockEnd = end;
    if (w.text[end - 1] != kLineEnd) w.text[blockEnd++] = kLineEnd;
    const std::string_view block = std::string_view(w.text).substr(start, blockEnd - start);
    if (block == std::string_view(&kLineEnd, 1)) return refuse(fileName, " > has no data.");

    // Every sample row holds the fields that the format declares; a cut or
    // damaged row is refused before anything is imported.
    std::size_t blockLine = 0;
    for (std::size_t pos = 0, e; (e = block.find(kLineEnd, pos)) != std::string::npos; pos = e + 1, ++blockLine) {
        ImportSteps::step(ImportSteps::Stage::Framing, pos, block.size());
        const Integer fields = cgatsFieldCount(std::string_view(block).substr(pos, e - pos));
        if (fields == 0 || fields == w.fieldCount) continue;
        return refuse(fileName, " > has " + std::to_string(fields) + " fields in line " +
                                    std::to_string(fileLineOf(fileText, firstBlockLine + blockLine, w.blanks)) +
                                    ", but its data format declares " + std::to_string(w.fieldCount) + ".");
    }

    std::string message;
    const auto fileLine = [&](std::size_t dataLine) {
        return fileLineOf(fileText, firstBlockLine + dataLine, w.blanks);
    };
    if (!parseCGATS(block, requiredCount, w.idColumn, w.nameColumn, w.firstSpectralColumn, fileName, message,
                    fileLine)) {
        Messages::show(message);
        return false;
    }

    if (checkScale) checkSpectrumScale(fileName);

    const std::size_t samples = Sample_spectrumArray.cols();
    static constexpr std::array<std::string_view, 5> charts1617 = {"IT8.7/4", "LOGO_IS126422", "IS126422", "TC1617",
                                                                   "IT8.7/5"};
    if (samples == 1485) {
        w.chartKind = "ECI2002";
    } else if (samples == 1617 &&
               std::none_of(charts1617.begin(), charts1617.end(), [&](auto k) { return iequals(w.chartKind, k); })) {
        w.chartKind = "IT8.7/4";
    }
    if (SampleSet_RowLength == 0) {
        for (std::string_view k : {"ECI2002", "IT8.7/4", "LOGO_IS126422", "IS126422"})
            if (iequals(w.chartKind, k)) SampleSet_RowLength = 33;
        for (std::string_view k : {"TC1617", "IT8.7/5"})
            if (iequals(w.chartKind, k)) SampleSet_RowLength = 49;
    }
    return true;
}

}  // namespace

bool OpenCGATS_Custom(const std::string& fileText, const std::string& fileName, Integer requiredCount,
                      const std::vector<std::string>& acceptedTypes, bool checkScale) {
    try {
        // Phase 1: reset the module's import globals.
        resetImportState();

        Work w;
        if (!frameText(w, fileText, fileName) || !findTags(w, fileName) || !readFormat(w, fileName)) return false;
        readKeywords(w);
        return readData(w, fileText, fileName, requiredCount, acceptedTypes, checkScale);
    } catch (const ImportSteps::Cancelled&) {
        throw;  // given up: the import entry ends it
    } catch (...) {
        showReadFailure("OCC", fileName, std::current_exception());
    }
    return false;
}

}  // namespace GlobalVariables
