#include "tools/whiteness/whiteness_filter_file.h"

#include <QString>
#include <cmath>
#include <vector>

#include "io/cgats_writer.h"
#include "platform/number_format.h"

namespace WhitenessFilterFile {

namespace {

const char* const kImportant = "# IMPORTANT: An instrument with a UVcut filter CANNOT be used to measure fluorescence";

}  // namespace

std::string build(const Snapshot& s, const std::string& eol) {
    Cgats::Writer w(eol);
    WhitenessReport::head(w, s.origin);
    if (s.fromInstrument) {
        const WhitenessReport::Instrument& i = s.origin.instrument;
        const std::string word = WhitenessReport::filterWord(i);
        w.keyword("INSTRUMENTATION ", WhitenessReport::instrumentName(i));
        w.line("# Instrument Serial Number: \t" + Cgats::quoted(i.serial));
        w.line("# Instrument filter: \t" + Cgats::quoted(word));
        w.line("#");
        w.line("# This file contains the spectrum of a UV filter, in transmission, computed with Velquor Whiteness tools");
        w.line("# The filter transmission was derived by measuring the reflectance of a white backing with and without "
               "the UV filter");
        if (word == "UVcut") {
            w.line("# The instrument has a UVcut filter. In such a case, the filter spectrum should be precise even if "
                   "the white backing is fluorescent.");
            w.line(kImportant);
        } else if (word == "no") {
            w.line("# The instrument has no UVcut filter. In such a case, in order to obtain a precise filter spectrum, "
                   "the white backing shall not be fluorescent.");
        } else {
            w.line("# The instrument has an 'undefined' filter. Just in case there is no UVcut filter, make sure the "
                   "white backing is not fluorescent.");
            w.line(kImportant);
        }
        w.line("# Note: The derived filter transmission has no relation with the white backing spectrum");
        w.line("#");
    } else {
        w.keyword("INSTRUMENTATION ", "Unknown");
        w.line("#");
        w.line("# This file contains the spectrum of a UV filter, in transmission");
        w.line("#");
    }
    w.keyword("MEASUREMENT_SOURCE", "Measurement_type:RelativeTransmission");
    w.declareKeywords({"SAMPLE_ID", "SAMPLE_NAME"});
    std::vector<std::string> format{"SAMPLE_ID", "SAMPLE_NAME"};
    for (int nm = 380; nm <= 730; nm += 10) format.push_back("nm" + std::to_string(nm));
    w.dataFormat(format);
    w.numberOfSets(1);
    w.beginData();
    std::vector<std::string> row{"1", Cgats::quoted("UV-filter")};
    for (double v : s.filter) row.push_back(Text::formatMask(v, "-0.00000", '.'));
    w.row(row);
    w.endData();
    return w.text();
}

std::optional<std::string> unusable(const std::array<double, 36>& filter, const std::string& fileName) {
    for (std::size_t j = 0; j < filter.size(); ++j) {
        const double v = filter[j];
        const char* why = !std::isfinite(v) ? "is not a number"
                          : v <= 0          ? "is zero or less"
                          : v > 1.5         ? "is above 1.5 (the file may hold percentages)"
                                            : nullptr;
        if (why)
            return "The file < " + fileName + " > cannot be used as a UV filter: its value at " +
                   std::to_string(380 + 10 * j) + " nm " + why + ".\nThe UV filter in use is kept.";
    }
    return std::nullopt;
}

std::string txtTarget(const std::string& chosen) {
    const QString path = QString::fromStdString(chosen);
    if (path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) return chosen;
    return chosen + ".txt";
}

}  // namespace WhitenessFilterFile
