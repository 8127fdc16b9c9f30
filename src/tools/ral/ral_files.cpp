#include "tools/ral/ral_files.h"

#include "io/cgats_writer.h"
#include "platform/number_format.h"
#include "platform/text_utilities.h"

namespace RalFiles {

namespace {

const char* const kRows[3] = {"RAL", "L*a*b*", "L*C*h"};
const std::string kNoData = "(no data to copy)";

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

std::string field(const std::array<std::string, 9>& cells, int i) {
    return GlobalVariables::FormatDataForExport(cells[static_cast<std::size_t>(i)]);
}

bool fullSet(const std::string& m) { return m == "M0M1M2" || m == "M0M1M2M3"; }

// The lines of the "Copy All data" text and of the report's table.
std::vector<std::string> allDataLines(const std::array<std::string, 9>& cells) {
    std::vector<std::string> lines{"Mx\tL*\ta*\tb*\tL*\tC*\th\tH\tL\tC"};
    for (int c = 0; c < 3; ++c)
        lines.push_back("M" + std::to_string(c) + "\t" + field(cells, 3 + c) + "\t" + field(cells, 6 + c) + "\t" +
                        field(cells, c));
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines, const std::string& eol) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? eol : "") + lines[i];
    return out;
}

}  // namespace

std::vector<std::string> copyItems(int index, bool measurementShown, const std::string& measCond) {
    if (!measurementShown) return {kNoData};
    if (index < 0 || index > 8) return {};
    const int c = index % 3;
    const std::string row = std::string("Copy data: ") + kRows[index / 3] + " (M";
    const std::string all = "Copy data: M" + std::to_string(c) + " (L*a*b*, L*C*h, RAL)";
    if (fullSet(measCond))
        return {row + std::to_string(c) + ")", row + "0, M1, M2)", "-", all, "-", "Copy All data"};
    if (measCond == "M0" || measCond == "M2") {
        const char digit = measCond[1];
        if (c == digit - '0') return {row + digit + ")", "Copy data: " + measCond + " (L*a*b*, L*C*h, RAL)"};
        return {row + digit + " only)", "Copy data: " + measCond + " only (L*a*b*, L*C*h, RAL)"};
    }
    return {};
}

std::string copyText(const std::string& caption, const std::array<std::string, 9>& cells, const std::string& eol) {
    // A caption with "only" copies what its twin without the word copies.
    std::string key = caption;
    for (const char* only : {" only)", " only ("})
        if (const auto at = key.find(only); at != std::string::npos) key.erase(at, 5);
    for (int r = 0; r < 3; ++r) {
        const std::string row = std::string("Copy data: ") + kRows[r] + " (M";
        for (int c = 0; c < 3; ++c)
            if (key == row + std::to_string(c) + ")") return field(cells, 3 * r + c);
        if (key == row + "0, M1, M2)") {
            static const char* const heads[3] = {"Mx\tH\tL\tC", "Mx\tL*\ta*\tb*", "Mx\tL*\tC*\th"};
            std::vector<std::string> lines{heads[r]};
            for (int c = 0; c < 3; ++c) lines.push_back("M" + std::to_string(c) + "\t" + field(cells, 3 * r + c));
            return joinLines(lines, eol);
        }
    }
    for (int c = 0; c < 3; ++c)
        if (key == "Copy data: M" + std::to_string(c) + " (L*a*b*, L*C*h, RAL)")
            return joinLines({"M" + std::to_string(c), "L*a*b*\t" + field(cells, 3 + c), "L*C*h\t" + field(cells, 6 + c),
                              "RAL\t" + field(cells, c)},
                             eol);
    if (key == "Copy All data") return joinLines(allDataLines(cells), eol);
    return {};
}

std::string report(const ReportInput& in, const std::string& eol) {
    const std::string& m = in.measCond;
    const bool full = fullSet(m), one = m == "M0" || m == "M2";
    std::string filter, conditions;
    if (m == "M0") filter = "no", conditions = "M0";
    else if (m == "M2") filter = "UVcut", conditions = "M2";
    else if (m == "M0M1M2") filter = "multiple", conditions = "M0, M1, M2";
    else if (m == "M0M1M2M3") filter = "multiple", conditions = "M0, M1, M2, M3";

    std::string r = "RAL DESIGN Measurement Report" + eol + eol;
    r += "Orvanel Velquor Version: \t" + in.version + eol;
    r += "Date: \t" + in.date + eol;
    r += "Time: \t" + in.time + eol;
    r += "Instrumentation: \t" + quoted(in.instrument) + eol;
    r += "Instrument Serial Number: \t" + quoted(in.serial) + eol;
    r += "Instrument filter: \t" + quoted(filter) + eol;
    if (full || one)
        r += std::string(full ? "ISO 13655 Measurement Conditions: " : "ISO 13655 Measurement Condition: ") + "\t" +
             quoted(conditions) + eol + eol;
    r += "Standard Observer: \t" + quoted("10 deg. (CIE1964)") + eol;
    r += "Note: \t" + quoted("L*a*b* / L*C*h / HLC determined with Illuminant D65 and the 10 degree Observer (CIE1964)");
    auto lines = [&](int c) {
        r += eol + "L*a*b*\t" + field(in.cells, 3 + c);
        r += eol + "L*C*h\t" + field(in.cells, 6 + c);
        r += eol + "RAL\t" + field(in.cells, c);
    };
    if (full) {
        for (int c = 0; c < 3; ++c) {
            r += eol + eol + "M" + std::to_string(c);
            lines(c);
        }
        r += eol + eol + joinLines(allDataLines(in.cells), eol);
    } else if (one) {
        r += eol;
        lines(m == "M0" ? 0 : 2);
    }
    // The spectra of the measured conditions.
    r += eol + eol + "Spectrum units: \t" + quoted("reflectance, 0 to 1") + eol;
    r += "NAME";
    for (int w = 380; w <= 730; w += 10) r += "\tnm" + std::to_string(w);
    r += eol;
    for (int c = 0; c < 3; ++c) {
        const std::string label = "M" + std::to_string(c);
        if (m.find(label) == std::string::npos) continue;
        r += label;
        for (double v : in.spectra[static_cast<std::size_t>(c)]) r += "\t" + Text::formatMask(v, "-#.000000");
        r += eol;
    }
    return r + eol;
}

std::string filterWord(const std::string& tag) {
    if (tag == "M0") return "no";
    if (tag == "M1") return "D50";
    if (tag == "M2") return "UVcut";
    for (const char* c : {"M0", "M1", "M2"})
        if (tag.find(c) != std::string::npos) return "multiple";
    return "Unknown";
}

std::string cgats(const BatchInput& in, const std::string& eol) {
    const bool names = !in.names.empty();
    const std::string filter = filterWord(in.measCondTag);
    Cgats::Writer w(eol);
    w.formatLine();
    w.line("");
    w.keyword("ORIGINATOR", "Orvanel Velquor, version " + in.version + ", RAL DESIGN tool");
    w.line("# ");
    w.line("# RAL HLC values were converted from spectral data.");
    w.keyword("# Input file name: ", in.fileName);
    w.line("# ");
    if (in.rowLength != 0) w.keyword("LGOROWLENGTH", std::to_string(in.rowLength), false);
    w.line("CREATED \t" + quoted(in.date) + "  # Time: " + in.time);
    w.keyword("MEASUREMENT_SOURCE", "Illumination=D65 ObserverAngle=10 WhiteBase=Abs Filter=" + filter);
    w.keyword("ILLUMINATION_NAME", "D65");
    w.keyword("OBSERVER_ANGLE", "10");
    w.keyword("FILTER", filter == "UVcut" ? "UV" : filter);
    w.keyword("MEASUREMENT_CONDITION", in.measCondTag.empty() ? "Unknown" : in.measCondTag);
    w.keyword("WEIGHTING_FUNCTION", "ILLUMINANT, D65");
    w.keyword("WEIGHTING_FUNCTION", "OBSERVER, 10 degree");
    w.line("# ");
    w.line("# WARNING: Make sure your software recognizes the specified Illuminant (D65) and Observer (10 deg.)!");
    w.line("# ");
    w.keyword("KEYWORD", "DEVCALSTD");
    w.keyword("DEVCALSTD", in.devCalStd.empty() ? "Unknown" : in.devCalStd);
    w.keyword("KEYWORD", "SAMPLE_ID");
    if (names) w.keyword("KEYWORD", "SAMPLE_REF");
    w.keyword("KEYWORD", "SAMPLE_NAME");
    w.line("# ");
    if (names) w.line("# The sample REF is the patch name in the original file.");
    w.line("# The sample NAME is the patch color in RAL DESIGN notation.");
    w.line("# The individual RAL DESIGN components are shown in the HLC columns.");
    w.line("# ");
    w.line("");
    std::vector<std::string> fields{"SAMPLE_ID"};
    if (names) fields.push_back("SAMPLE_REF");
    for (const char* f : {"SAMPLE_NAME", "LAB_L", "LAB_A", "LAB_B", "HLC_H", "HLC_L", "HLC_C"}) fields.push_back(f);
    w.keyword("NUMBER_OF_FIELDS", std::to_string(fields.size()), false);
    w.line("BEGIN_DATA_FORMAT");
    w.line(Cgats::joinTabs(fields));
    w.line("END_DATA_FORMAT");
    w.line("");
    w.numberOfSets(static_cast<int>(in.samples.size()));
    w.beginData();
    for (std::size_t i = 0; i < in.samples.size(); ++i) {
        const Sample& s = in.samples[i];
        std::vector<std::string> row{
            std::to_string(i < in.ids.size() && !in.ids.empty() ? in.ids[i] : static_cast<long long>(i + 1))};
        if (names) row.push_back(Cgats::quoted(i < in.names.size() ? in.names[i] : std::string()));
        row.push_back(Cgats::quoted(s.notation));
        for (double v : s.lab) row.push_back(Cgats::number(v, 4));
        for (const std::string& t : s.hlc) row.push_back(t);
        w.row(row);
    }
    w.endData();
    return w.text();
}

}  // namespace RalFiles
