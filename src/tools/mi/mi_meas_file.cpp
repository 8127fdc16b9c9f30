#include "tools/mi/mi_meas_file.h"

#include "io/cgats_writer.h"
#include "platform/number_format.h"

namespace MiMeasFile {

namespace {

const char* const kSide[2] = {"Reference", "Sample"};

}  // namespace

Conditions chooseConditions(const Snapshot& s) {
    Conditions c;
    for (int m = 0; m < 3; ++m) {
        bool take = s.conditionSelected[m];
        if (s.conditionsEnabled) take = MiModel::conditionHeld(s.present, s.spectrum, m);
        if (!take) continue;
        c.flags[m] = true;
        ++c.count;
        c.text += "M" + std::to_string(m);
    }
    const auto has = [&c](const char* m) { return c.text.find(m) != std::string::npos; };
    if (has("M0")) c.filter = "no";
    if (has("M1")) c.filter = c.filter.empty() ? "D50" : "multiple";
    if (has("M2")) c.filter = c.filter.empty() ? "UVcut" : "multiple";
    return c;
}

std::string calibrationStandard(const std::string& instrument) {
    return instrument == "i1Pro / i1Pro 2 (XRGA)" ? "XRGA" : "GMDI";
}

std::string spectralValue(double v) { return Text::formatMask(v, "-#.000000", '.'); }

std::string build(const Snapshot& s, const Conditions& c, const std::string& eol) {
    Cgats::Writer w(eol);
    w.formatLine();
    w.line("");
    w.keyword("ORIGINATOR", "Orvanel Velquor, version " + s.version + ", Metamerism Index tool");
    w.keyword("LGOROWLENGTH", std::to_string(c.count), false);
    w.line("CREATED \t" + Cgats::quoted(s.date) + "  # Time: " + s.time);

    const bool oneInstrument = !s.instrument[0].empty() && s.instrument[0] == s.instrument[1];
    if (oneInstrument) {
        w.keyword("INSTRUMENTATION", s.instrument[0]);
        if (s.serial[0] == s.serial[1]) {
            w.keyword("INSTRUMENT_SN", s.serial[0]);
        } else {
            w.line("# Reference_Instrument-SN: " + Cgats::quoted(s.serial[0]));
            w.line("# Sample_Instrument-SN: " + Cgats::quoted(s.serial[1]));
        }
    } else {
        for (int side = 0; side < 2; ++side) {
            if (!s.present[side]) continue;
            const std::string label = std::string("# ") + kSide[side];
            if (s.instrument[side].empty()) {
                w.line(label + "_From_File: \t" + Cgats::quoted(s.fileName[side]));
            } else if (s.present[1 - side]) {
                w.line(label + "_Instrument: \t" + Cgats::quoted(s.instrument[side]));
                w.line(label + "_Instrument-SN: \t" + Cgats::quoted(s.serial[side]));
            } else {
                w.keyword("INSTRUMENTATION", s.instrument[side]);
                w.keyword("INSTRUMENT_SN", s.serial[side]);
            }
        }
    }
    w.keyword("MEASUREMENT_SOURCE",
              "Illumination=Unknown ObserverAngle=Unknown WhiteBase=Abs Filter=" + c.filter);
    w.keyword("FILTER", c.filter == "UVcut" ? "UV" : c.filter);
    w.keyword("MEASUREMENT_CONDITION", c.text);
    w.keyword("KEYWORD", "SAMPLE_ID");
    w.keyword("KEYWORD", "SAMPLE_NAME");
    if (oneInstrument) {
        w.keyword("KEYWORD", "DEVCALSTD");
        w.keyword("DEVCALSTD", calibrationStandard(s.instrument[0]));
    } else {
        for (int side = 0; side < 2; ++side) {
            if (!s.present[side]) continue;
            const std::string label = std::string("# ") + kSide[side] + "_DEVCALSTD: \t";
            if (s.instrument[side].empty()) {
                w.line(label + Cgats::quoted("N.A."));
            } else if (s.present[1 - side]) {
                w.line(label + Cgats::quoted(calibrationStandard(s.instrument[side])));
            } else {
                w.keyword("KEYWORD", "DEVCALSTD");
                w.keyword("DEVCALSTD", calibrationStandard(s.instrument[side]));
            }
        }
    }

    // The data block: one row per present side and saved condition.
    w.line("");
    std::vector<std::string> fields{"SAMPLE_ID", "SAMPLE_NAME"};
    for (int nm = 380; nm <= 730; nm += 10) fields.push_back("SPECTRAL_NM" + std::to_string(nm));
    w.keyword("NUMBER_OF_FIELDS", std::to_string(fields.size()), false);
    w.line("BEGIN_DATA_FORMAT");
    w.line(Cgats::joinTabs(fields));
    w.line("END_DATA_FORMAT");
    w.line("");
    w.numberOfSets(c.count * ((s.present[0] ? 1 : 0) + (s.present[1] ? 1 : 0)));
    w.beginData();
    int id = 0;
    for (int side = 0; side < 2; ++side) {
        if (!s.present[side]) continue;
        for (int m = 0; m < 3; ++m) {
            if (!c.flags[m]) continue;
            std::vector<std::string> row{std::to_string(++id),
                                         Cgats::quoted((side == 0 ? "Ref_M" : "Sam_M") + std::to_string(m))};
            for (double v : s.spectrum[side][m]) row.push_back(spectralValue(v));
            w.row(row);
        }
    }
    w.endData();
    return w.text();
}

}  // namespace MiMeasFile
