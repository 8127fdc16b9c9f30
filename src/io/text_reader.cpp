#include "io/text_reader.h"

#include <algorithm>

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
    std::string text(trimLeft(normaliseLineEnds(fileText)));
    collapseRuns(text, kLineEnd);
    if (text.empty()) return refuse(fileName, " > has no data.");
    const std::size_t firstLineEnd = text.find(kLineEnd);
    if (firstLineEnd == std::string::npos) return refuse(fileName, " > is written as a single-line.");
    std::string header = text.substr(0, firstLineEnd);

    // Phase 3: field delimiter and field count.
    char delimiter = 0;
    for (char candidate : {'\t', ';', ',', ' '})
        if (header.find(candidate) != std::string::npos) {
            delimiter = candidate;
            break;
        }
    if (!delimiter) return refuse(fileName, " > has no identifiable field delimiter.");
    if (delimiter == ' ')
        collapseRuns(header, ' ');
    else
        removeChars(header, " ");
    const Integer fieldCount = Integer(std::count(header.begin(), header.end(), delimiter)) + 1;
    if (fieldCount < 3) return refuse(fileName, " > has not enough data fields.");

    // Phase 4: identifier and name columns.
    const auto fields = split(header, delimiter);
    const Integer idColumn = columnOf(header, delimiter, "ID");
    const Integer nameColumn = columnOf(header, delimiter, "NAME");

    // Phase 5: spectral fields.
    Integer firstSpectralColumn = -1;
    for (Integer start : {380, 390, 400}) {
        firstSpectralColumn = columnOf(header, delimiter, std::to_string(start));
        if (firstSpectralColumn >= 0) {
            spectrumStart = start;
            break;
        }
    }
    if (firstSpectralColumn >= 0 && firstSpectralColumn + 1 < fieldCount) {
        const std::string_view next = fields[std::size_t(firstSpectralColumn + 1)];
        if (icontains(next, std::to_string(spectrumStart + 10)))
            spectrumBW = 10;
        else if (icontains(next, std::to_string(spectrumStart + 5)))
            spectrumBW = 5;
        if (spectrumBW != 0) {
            const Integer base = firstSpectralColumn - (spectrumStart - 380) / spectrumBW;
            const int k = spectrumBW == 5 ? 2 : 1;
            for (Integer end : {730, 720, 710, 700}) {
                const Integer index = base + (end - 380) / 10 * k;
                if (index >= 0 && index < fieldCount && icontains(fields[std::size_t(index)], std::to_string(end))) {
                    spectrumEnd = end;
                    break;
                }
            }
        }
    }

    // Phase 6: data type, rows and scale.
    const bool spectrum = spectrumEnd != 0 && std::any_of(acceptedTypes.begin(), acceptedTypes.end(),
                                                          [](const std::string& t) { return iequals(t, "spectrum"); });
    if (!spectrum) {
        Messages::show("ERROR: There is no recognizable spectral data in this file." + std::string(1, kLineEnd) +
                       "Import was cancelled.");
        return false;
    }
    std::string data = text.substr(firstLineEnd + 1);
    if (data.empty() || data.back() != kLineEnd) data.push_back(kLineEnd);
    std::string message;
    if (!parseTEXT(data, std::string(1, delimiter), fieldCount, requiredCount, idColumn, nameColumn,
                   firstSpectralColumn, fileName, message)) {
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
    } catch (...) {
        showReadFailure("OTC", fileName, std::current_exception());
    }
    return false;
}

}  // namespace GlobalVariables
