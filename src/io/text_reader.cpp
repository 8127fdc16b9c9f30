#include "io/text_reader.h"

#include <algorithm>

#include "io/import_steps.h"
#include "io/import_text.h"
#include "io/row_parsers.h"
#include "io/scale_dialog.h"
#include "platform/message_service.h"
#include "state/import_arrays.h"

namespace GlobalVariables {
namespace {

using namespace ImportText;

bool refuse(const std::string& fileName, const std::string& ending) {
    Messages::show(fileError(fileName, ending));
    return false;
}

// Column that holds the first occurrence of word in the cleaned header line
// (the first field that holds it), or -1.
Integer columnOf(const std::vector<std::string_view>& fields, std::string_view word) {
    for (std::size_t k = 0; k < fields.size(); ++k)
        if (ifind(fields[k], word) != npos) return Integer(k);
    return -1;
}

// The header line with the text between each pair of double quotes blanked
// out, so that a delimiter inside a quoted name does not count.
std::string outsideQuotes(std::string header) {
    for (std::size_t open = header.find('"'); open != npos;) {
        const std::size_t close = header.find('"', open + 1);
        if (close == npos) break;
        std::fill(header.begin() + std::ptrdiff_t(open + 1), header.begin() + std::ptrdiff_t(close), 'x');
        open = header.find('"', close + 1);
    }
    return header;
}

bool read(const std::string& fileText, const std::string& fileName, Integer requiredCount,
          const std::vector<std::string>& acceptedTypes, bool checkScale) {
    // Phase 1: resets.
    resetImportState();

    // Phase 2: text frame, made in one pass, so that a large file is not held twice more.
    std::string text = framed(fileText);
    if (text.empty()) return refuse(fileName, " > has no data.");
    const std::size_t firstLineEnd = text.find(kLineEnd);
    if (firstLineEnd == std::string::npos) return refuse(fileName, " > is written as a single-line.");
    std::string header = text.substr(0, firstLineEnd);

    // Phase 3: field delimiter and field count.
    char delimiter = 0;
    {
        const std::string searched = header.find('"') == npos ? std::string() : outsideQuotes(header);
        const std::string& line = searched.empty() ? header : searched;
        for (char candidate : {'\t', ';', ',', ' '})
            if (line.find(candidate) != std::string::npos) {
                delimiter = candidate;
                break;
            }
    }
    if (!delimiter) return refuse(fileName, " > has no identifiable field delimiter.");
    // The header's fields, blanks removed; with ',' or ';' a quoted field is
    // one field, as in the data lines.
    std::vector<std::string_view> fields;
    std::vector<std::string> cleaned;
    if (delimiter == ',' || delimiter == ';') {
        std::string storage;
        quotedFields(header, delimiter, storage, fields);
        for (const auto field : fields) {
            cleaned.emplace_back(field);
            removeChars(cleaned.back(), " \t");
        }
        fields.assign(cleaned.begin(), cleaned.end());
    } else {
        if (delimiter == ' ')
            collapseRuns(header, ' ');
        else
            removeChars(header, " ");
        fields = split(header, delimiter);
    }
    const Integer fieldCount = Integer(fields.size());
    if (fieldCount < 3) return refuse(fileName, " > has not enough data fields.");

    // Phase 4: identifier and name columns.
    // Empty fields at the header's end name nothing: a data line may leave them out.
    Integer namedFields = fieldCount;
    while (namedFields > 0 && fields[std::size_t(namedFields - 1)].empty()) --namedFields;
    const Integer idColumn = columnOf(fields, "ID");
    const Integer nameColumn = columnOf(fields, "NAME");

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
    // The data lines, seen in place behind the header, ending with a line end.
    if (text.back() != kLineEnd) text.push_back(kLineEnd);
    std::string_view data = std::string_view(text).substr(firstLineEnd + 1);
    if (data.empty()) data = std::string_view(&kLineEnd, 1);
    std::string message;
    // The data text is the file's text from its second line that holds anything.
    const auto fileLine = [&](std::size_t dataLine) { return fileLineOf(fileText, dataLine + 1, " \t\n\r"); };
    if (!parseTEXT(data, std::string(1, delimiter), fieldCount, requiredCount, idColumn, nameColumn,
                   firstSpectralColumn, fileName, message, fileLine, namedFields)) {
        Messages::show(message);
        return false;
    }
    if (checkScale) checkSpectrumScale(fileName);
    return true;
}

}  // namespace

bool OpenTEXT_Custom(const std::string& fileText, const std::string& fileName, Integer requiredCount,
                     const std::vector<std::string>& acceptedTypes, bool checkScale) {
    try {
        return read(fileText, fileName, requiredCount, acceptedTypes, checkScale);
    } catch (const ImportSteps::Cancelled&) {
        throw;  // given up: the import entry ends it
    } catch (...) {
        showReadFailure("OTC", fileName, std::current_exception());
    }
    return false;
}

}  // namespace GlobalVariables
