// The import as it was before its fast paths, kept as the oracle of the
// import tests (a copy with its namespaces renamed; not part of the program).
#include "io/oracle/text_reader.h"

#include <algorithm>
#include <regex>

#include "io/oracle/import_text.h"
#include "io/oracle/row_parsers.h"
#include "io/scale_dialog.h"
#include "platform/message_service.h"
#include "state/import_arrays.h"

namespace OracleGV {
using namespace ::GlobalVariables;
namespace {

using namespace OracleText;

bool refuse(const std::string& fileName, const std::string& ending) {
    Messages::show(fileError(fileName, ending));
    return false;
}

// Column that holds the first occurrence of word in the cleaned header line, or -1.
Integer columnOf(const std::string& header, char delimiter, std::string_view word) {
    const std::size_t at = ifind(header, word);
    if (at == npos) return -1;
    return Integer(std::count(header.begin(), header.begin() + std::ptrdiff_t(at), delimiter));
}

bool read(const std::string& fileText, const std::string& fileName, Integer requiredCount,
          const std::vector<std::string>& acceptedTypes, bool checkScale) {
    // Phase 1: resets.
    resetImportState();

    // Phase 2: text frame.
    // Edited in place, so that a large file is not held twice more.
    std::string text = fileText;
    normaliseLineEndsInPlace(text);
    eraseLeading(text);
    collapseRuns(text, kLineEnd);
    if (text.empty()) return refuse(fileName, " > has no data.");
    const std::size_t firstLineEnd = text.find(kLineEnd);
    if (firstLineEnd == std::string::npos) return refuse(fileName, " > is written as a single-line.");
    std::string header = text.substr(0, firstLineEnd);

    // Phase 3: field delimiter and field count.
    // Since the mend of quoted fields: a delimiter between a pair of double
    // quotes does not count.
    const std::string unquoted = std::regex_replace(header, std::regex("\"[^\"]*\""), "\"\"");
    char delimiter = 0;
    for (char candidate : {'\t', ';', ',', ' '})
        if (unquoted.find(candidate) != std::string::npos) {
            delimiter = candidate;
            break;
        }
    if (!delimiter) return refuse(fileName, " > has no identifiable field delimiter.");
    std::vector<std::string> spreadsheet;
    if (delimiter == ',' || delimiter == ';') {
        // Since the mend of quoted fields: a quoted field is one field.
        spreadsheet = spreadsheetFields(header, delimiter);
        for (auto& f : spreadsheet) removeChars(f, " \t");
    } else if (delimiter == ' ') {
        collapseRuns(header, ' ');
    } else {
        removeChars(header, " ");
    }
    const Integer fieldCount = spreadsheet.empty() ? Integer(std::count(header.begin(), header.end(), delimiter)) + 1
                                                   : Integer(spreadsheet.size());
    if (fieldCount < 3) return refuse(fileName, " > has not enough data fields.");

    // Phase 4: identifier and name columns.
    const auto fields =
        spreadsheet.empty() ? split(header, delimiter) : std::vector<std::string_view>(spreadsheet.begin(), spreadsheet.end());
    // Since the mend of shifted lines: empty fields at the header's end name nothing.
    Integer namedFields = fieldCount;
    while (namedFields > 0 && fields[std::size_t(namedFields - 1)].empty()) --namedFields;
    const auto columnOfWord = [&](std::string_view word) -> Integer {
        if (spreadsheet.empty()) return columnOf(header, delimiter, word);
        for (std::size_t k = 0; k < fields.size(); ++k)
            if (ifind(fields[k], word) != npos) return Integer(k);
        return -1;
    };
    const Integer idColumn = columnOfWord("ID");
    const Integer nameColumn = columnOfWord("NAME");

    // Phase 5: spectral fields.
    const SpectralFields spectral = findSpectralFields(fields);
    const Integer firstSpectralColumn = spectral.firstColumn;
    spectrumStart = spectral.start;
    spectrumBW = spectral.step;
    spectrumEnd = spectral.end;

    // Phase 6: data type, rows and scale.
    const bool spectrum = spectrumEnd != 0 && std::any_of(acceptedTypes.begin(), acceptedTypes.end(),
                                                          [](const std::string& t) { return iequals(t, "spectrum"); });
    if (!spectrum) {
        if (spectrumBW == 0 && spectral.stepFound > 0) {
            Messages::show(stepError(fileName, spectral.stepFound));
            return false;
        }
        Messages::show("ERROR: There is no recognizable spectral data in this file." + std::string(1, kLineEnd) +
                       "Import was cancelled.");
        return false;
    }
    std::string data = std::move(text);
    data.erase(0, firstLineEnd + 1);
    if (data.empty() || data.back() != kLineEnd) data.push_back(kLineEnd);
    std::string message;
    const auto fileLine = [&](std::size_t dataLine) { return fileLineOf(fileText, dataLine + 1, " \t\n\r"); };
    if (!parseTEXT(data, std::string(1, delimiter), fieldCount, requiredCount, idColumn, nameColumn,
                   firstSpectralColumn, fileName, message, fileLine, namedFields)) {
        Messages::show(message);
        return false;
    }
    if (checkScale) ::ImportText::checkSpectrumScale(fileName);
    return true;
}

}  // namespace

bool OpenTEXT_Custom(const std::string& fileText, const std::string& fileName, Integer requiredCount,
                     const std::vector<std::string>& acceptedTypes, bool checkScale) {
    try {
        return read(fileText, fileName, requiredCount, acceptedTypes, checkScale);
    } catch (...) {
        showReadFailure("OTC", fileName, std::current_exception());
    }
    return false;
}

}  // namespace OracleGV
