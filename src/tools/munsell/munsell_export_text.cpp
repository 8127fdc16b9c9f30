#include "tools/munsell/munsell_export_text.h"

#include "io/cgats_writer.h"
#include "tools/munsell/munsell_text.h"

namespace MunsellExport {

namespace {

const char* const kNames[3] = {"M0", "M1", "M2"};
const std::string kRule(59, '-');

bool held(const std::string& measCond, int k) { return measCond.find(kNames[k]) != std::string::npos; }

std::string filterWord(const std::string& m) {
    if (m == "M0") return "no";
    if (m == "M2") return "UVcut";
    if (m == "M0M1M2" || m == "M0M1M2M3") return "multiple";
    return {};
}

// The chroma cell of an output: its first "/ " taken out.
std::string chromaCell(std::string s) {
    if (const auto at = s.find("/ "); at != std::string::npos) s.erase(at, 2);
    return s;
}

}  // namespace

std::string calibrationStandard(const std::string& d) {
    for (const char* name : {"i1Pro3(SA)", "i1Pro3(LA)", "i1Pro2", "i1Pro"})
        if (d == name || d == std::string(name) + "NoAmb") return "XRGA";
    return "GMDI";
}

std::string spectralValue(double v) {
    std::string s = Cgats::number(v, 6);
    if (s == "-0.000000") s = "0.000000";
    const std::size_t zero = s[0] == '-' ? 1 : 0;
    if (s.size() > zero + 1 && s[zero] == '0' && s[zero + 1] == '.') s.erase(zero, 1);
    return s;
}

std::string cgatsSection(const Measured& m, const Stamp& s, const std::string& eol) {
    const std::string word = filterWord(m.measCond);
    Cgats::Writer w(eol);
    w.formatLine();
    w.keyword("ORIGINATOR", "Orvanel Velquor, version " + s.version);
    w.line("CREATED \t" + Cgats::quoted(s.date) + "  # Time: " + s.time);
    w.keyword("INSTRUMENTATION", m.instrument);
    w.keyword("INSTRUMENT_SN", m.serial);
    w.keyword("MEASUREMENT_SOURCE", "Illumination=Unknown ObserverAngle=Unknown WhiteBase=Abs Filter=" + word);
    w.keyword("ILLUMINATION_NAME", "Unknown");
    w.keyword("OBSERVER_ANGLE", "Unknown");
    w.keyword("FILTER", word == "UVcut" ? "UV" : word);
    w.keyword("MEASUREMENT_CONDITION", m.measCond);
    w.keyword("WEIGHTING_FUNCTION", "ILLUMINANT, Unknown");
    w.keyword("WEIGHTING_FUNCTION", "OBSERVER, Unknown degree");
    w.keyword("KEYWORD", "DEVCALSTD");
    w.keyword("DEVCALSTD", m.calibrationStandard);
    w.keyword("KEYWORD", "SAMPLE_NAME");
    w.keyword("NUMBER_OF_FIELDS", "37", false);
    w.line("BEGIN_DATA_FORMAT");
    std::vector<std::string> fields{"SAMPLE_NAME"};
    for (int nm = 380; nm <= 730; nm += 10) fields.push_back("nm" + std::to_string(nm));
    w.line(Cgats::joinTabs(fields));
    w.line("END_DATA_FORMAT");
    int sets = 0;
    for (int k = 0; k < 3; ++k) sets += held(m.measCond, k);
    w.keyword("NUMBER_OF_SETS", std::to_string(sets), false);
    w.beginData();
    for (int k = 0; k < 3; ++k) {
        if (!held(m.measCond, k)) continue;
        std::vector<std::string> row{Cgats::quoted(kNames[k])};
        for (double v : m.spectra[std::size_t(k)]) row.push_back(spectralValue(v));
        w.row(row);
    }
    w.endData();
    return w.text();
}

std::string measuredReport(const Measured& m, const Prefixes& p, const std::string& eol) {
    const std::string& c = m.measCond;
    std::string r = p.shortPrefix + eol + p.shortPrefix + kRule + eol;
    r += p.longPrefix + "Munsell Conversion Report (Measured spectral data)" + eol + p.shortPrefix + eol;
    r += p.longPrefix + "Note: \tSpectral data is first converted to L*a*b*, then from L*a*b* to Munsell." + eol;
    if (c == "M0" || c == "M2")
        r += p.longPrefix + "ISO 13655 Measurement Condition: \t" + Cgats::quoted(c) + eol;
    else if (c == "M0M1M2" || c == "M0M1M2M3")
        r += p.longPrefix + "ISO 13655 Measurement Conditions: \t" + Cgats::quoted(c == "M0M1M2" ? "M0, M1, M2" : "M0, M1, M2, M3") +
             eol;
    r += p.longPrefix + "Illuminant: \t" + Cgats::quoted("C") + eol;
    r += p.longPrefix + "Standard Observer: \t" + Cgats::quoted("2 deg. (CIE1931)") + eol;
    r += p.shortPrefix + eol;
    r += p.longPrefix + "Mx\tL*\ta*\tb*\tH\tV\tC" + eol;
    for (std::size_t k = 0; k < 3; ++k) {
        if (!held(c, int(k))) continue;
        r += p.longPrefix + kNames[k];
        for (std::size_t i = 0; i < 3; ++i) r += "\t" + MunsellText::customFormat(m.lab[i][k], 3);
        for (std::size_t i = 0; i < 3; ++i) r += "\t" + m.hvc[i][k];
        r += eol;
    }
    r += p.shortPrefix + eol + p.shortPrefix + kRule + eol;
    return r;
}

std::string typedReport(const Typed& t, const Prefixes& p, const Stamp& s, const std::string& eol) {
    const bool textReport = p.shortPrefix.empty();
    const auto cells = [](const std::array<std::string, 3>& a) { return "\t" + a[0] + "\t" + a[1] + "\t" + a[2]; };
    const auto outCells = [](const std::array<std::string, 3>& a) {
        return "\t" + a[0] + "\t" + a[1] + "\t" + chromaCell(a[2]);
    };
    std::string r = p.longPrefix + "Munsell Conversion Report (User-typed input)" + eol + p.shortPrefix + eol;
    if (textReport) {
        r += "Orvanel Velquor Version: \t" + s.version + eol;
        r += "Date: \t" + s.date + eol;
        r += "Time: \t" + s.time + eol + eol;
    }
    r += p.longPrefix + "RGB space: \t" + Cgats::quoted(t.rgbSpace) + eol;
    r += p.longPrefix + "Illuminant: \t" + Cgats::quoted(t.illuminant) + eol;
    r += p.longPrefix + "Standard Observer: \t" + Cgats::quoted("2 deg. (CIE1931)") + eol;
    r += p.shortPrefix + eol;
    r += p.longPrefix + "Munsell to RGB and L*a*b*" + eol;
    r += p.longPrefix + "HVC\t" + t.hvcIn[0] + t.hueFamily + "\t" + t.hvcIn[1] + "\t" + t.hvcIn[2] + eol;
    r += p.longPrefix + "RGB" + cells(t.rgbOut) + eol;
    r += p.longPrefix + "L*a*b*" + cells(t.labOut) + eol;
    r += p.shortPrefix + eol;
    r += p.longPrefix + "RGB to Munsell" + eol;
    r += p.longPrefix + "RGB" + cells(t.rgbIn) + eol;
    r += p.longPrefix + "HVC" + outCells(t.hvcFromRgb) + eol;
    r += p.shortPrefix + eol;
    r += p.longPrefix + "L*a*b* to Munsell" + eol;
    r += p.longPrefix + "L*a*b*" + cells(t.labIn) + eol;
    r += p.longPrefix + "HVC" + outCells(t.hvcFromLab) + eol;
    if (!textReport) r += p.shortPrefix + eol + p.shortPrefix + kRule + eol;
    return r;
}

std::string exportText(const Measured& m, const Typed& t, const Stamp& s, const std::string& eol) {
    const bool cgats = !m.measCond.empty();
    const Prefixes p = Prefixes::of(cgats);
    std::string text;
    if (cgats) text = cgatsSection(m, s, eol) + measuredReport(m, p, eol);
    return text + typedReport(t, p, s, eol);
}

std::string defaultName(const Stamp& s) {
    const std::string mm = (s.minute < 10 ? "0" : "") + std::to_string(s.minute);
    return "Munsell-Conversion-Report_" + s.date + "_" + std::to_string(s.hour) + "h" + mm;
}

}  // namespace MunsellExport
