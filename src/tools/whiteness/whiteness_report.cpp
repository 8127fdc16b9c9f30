#include "tools/whiteness/whiteness_report.h"

#include <QString>
#include <cmath>
#include <vector>

#include "instruments/instrument_display_name.h"
#include "io/cgats_writer.h"
#include "platform/number_format.h"

namespace WhitenessReport {

namespace {

using Fields = std::vector<std::string>;

bool same(const std::string& a, const char* b) {
    return QString::fromStdString(a).compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// The device name as the connection checks spell it, whatever its letter case.
std::string canonicalDevice(const std::string& device) {
    static const char* const kKnown[] = {"i1Pro",      "i1ProNoAmb",     "i1Pro2",     "i1Pro2NoAmb",
                                         "i1Pro3(SA)", "i1Pro3(SA)NoAmb", "i1Pro3(LA)", "i1Pro3(LA)NoAmb"};
    for (const char* k : kKnown)
        if (same(device, k)) return k;
    return device;
}

bool isI1ProOr2(const std::string& d) {
    return d == "i1Pro" || d == "i1ProNoAmb" || d == "i1Pro2" || d == "i1Pro2NoAmb";
}
bool isI1Pro3(const std::string& d) { return d.rfind("i1Pro3(", 0) == 0; }

// Comment-line numbers: the system decimal mark.
std::string num(double v, const char* mask) { return Text::formatMask(v, mask); }

// "# ", a tab and the fields joined by tabs; a line end inside a field (a
// typed filter name) would end the comment, so it becomes a blank.
void reportLine(Cgats::Writer& w, const Fields& fields) {
    Fields all{"# "};
    for (std::string f : fields) {
        for (char& c : f)
            if (c == '\r' || c == '\n') c = ' ';
        all.push_back(std::move(f));
    }
    w.row(all);
}

void separator(Cgats::Writer& w) { w.line("#"); }

std::string headerNote(const Instrument& i, const std::string& word, bool m2Filter) {
    const std::string d = canonicalDevice(i.device);
    const bool m2Capable = d == "i1Pro2" || d == "i1Pro2NoAmb" || isI1Pro3(d);
    if (word == "UVcut")
        return "IMPORTANT: This instrument has a 'UVcut' filter. It CANNOT be used to make fluorescence measurements!";
    if (word == "no") {
        if (!m2Capable)
            return "Note: This instrument has 'No' UVcut filter. An external filter is required to complete the "
                   "fluorescence measurements.";
        return std::string("Note: This instrument can be set to make measurements with a UVcut filter (M2) and "
                           "without a filter (M0). ") +
               (m2Filter ? "Both settings are used to measure fluorescence."
                         : "Nonetheless, an external filter is used to make the filtered measurement.");
    }
    return "IMPORTANT: This instrument has an 'undefined' filter. Make sure it has no UVcut filter before making "
           "fluorescence measurements.";
}

void header(Cgats::Writer& w, const Snapshot& s) {
    head(w, s.origin);
    const Instrument& i = s.origin.instrument;
    const std::string word = filterWord(i);
    w.keyword("INSTRUMENTATION ", instrumentName(i));
    reportLine(w, {"Instrument Serial Number: ", Cgats::quoted(i.serial)});
    w.keyword("MEASUREMENT_SOURCE", "Illumination=Unknown ObserverAngle=Unknown WhiteBase=Abs Filter=" + word);
    reportLine(w, {headerNote(i, word, s.m2Filter)});
    separator(w);
}

void results(Cgats::Writer& w, const Snapshot& s) {
    const bool bk = s.paperHeld[0], wh = s.paperHeld[1], filter = s.paperHeld[2];
    reportLine(w, {"PAPER WHITENESS ANALYSIS REPORT"});
    separator(w);
    if (wh) {
        separator(w);
        reportLine(w, {"WHITENESS INDEX"});
        reportLine(w, {"Formula ", "W-Indx ", "Tint"});
        static const char* const kLabels[3] = {"CIE-GANZ 82 ", "CIE-Uchida ", "CIE-HE 2007 "};
        static const char* const kObserver[3] = {"(D65/2 deg.)", "(D65/2 deg.)", "(D65/10 deg.)"};
        for (std::size_t f = 0; f < 3; ++f) {
            std::string message = s.message[f];
            if (f == 0)
                if (const auto at = message.find("&&"); at != std::string::npos) message.erase(at, 1);
            reportLine(w, {kLabels[f], num(s.CIE[f], "-#.0"), num(s.tint[f], "-#.00"), kObserver[f], message});
        }
        separator(w);
    }
    if (wh || filter) {
        separator(w);
        reportLine(w, {"BRIGHTNESS ", "(TAPPI T452, ASTM D985)"});
        if (wh) reportLine(w, {"No UV filter: ", num(s.brightness[0], "-#.0")});
        if (filter) reportLine(w, {"w/UV filter: ", num(s.brightness[1], "-#.0")});
        separator(w);
    }
    if (wh && filter) {
        separator(w);
        reportLine(w, {"FLUORESCENCE ", "(TAPPI T452, ASTM D985)"});
        reportLine(w, {"Note: Fluorescence is the brightness difference (= 'No UV filter' - 'w/UV filter')"});
        reportLine(w, {"Fluorescence: ", num(s.brightness[0] - s.brightness[1], "-#.0")});
        separator(w);
    }
    if (wh && bk) {
        separator(w);
        reportLine(w, {"OPACITY ", "(CGATS.5, ISO 2471)", "(D50/2 deg.)"});
        reportLine(w, {"Description ", "Y (of XYZ)"});
        reportLine(w, {"Paper on Wh ", num(s.xyY50[1][2], "-#.00")});
        reportLine(w, {"Paper on Bk ", num(s.xyY50[0][2], "-#.00")});
        reportLine(w, {"Opacity (Yblack/Ywhite): ", num(s.opacity, "-#.0") + "%"});
        separator(w);
    }
}

// One table of the paper measurements under one illuminant: the head before
// the first row, the held papers in the order on Wh, w/filter, on Bk, one "#" after.
void paperTable(Cgats::Writer& w, const Snapshot& s, const char* note, const char* whiteLabel, double wx, double wy,
                const std::array<Triple, 3>& xyY, const std::array<Triple, 3>& lab) {
    static const std::pair<int, const char*> kRows[3] = {{1, "Paper on Wh "}, {2, "Paper w/filter "}, {0, "Paper on Bk "}};
    bool headDone = false;
    for (const auto& [i, label] : kRows) {
        if (!s.paperHeld[static_cast<std::size_t>(i)]) continue;
        if (!headDone) {
            separator(w);
            reportLine(w, {"PAPER MEASUREMENTS ", note});
            reportLine(w, {"Description ", "x ", "y ", "Y ", "L* ", "a* ", "b* "});
            reportLine(w, {whiteLabel, num(wx, "#.0000"), num(wy, "#.0000"), num(100, "#.0"), num(100, "#.0"),
                           num(0, "#.0"), num(0, "#.0")});
            headDone = true;
        }
        const Triple& c = xyY[static_cast<std::size_t>(i)];
        const Triple& l = lab[static_cast<std::size_t>(i)];
        reportLine(w, {label, num(c[0], "-#.0000"), num(c[1], "-#.0000"), num(c[2], "-#.00"), num(l[0], "-#.0"),
                       num(l[1], "-#.00"), num(l[2], "-#.00")});
    }
    if (headDone) separator(w);
}

const char* verdict(bool fails) { return fails ? "FAIL" : "PASS"; }

void backings(Cgats::Writer& w, const Snapshot& s) {
    if (s.backingHeld[1]) {
        const Triple& lab = s.whiteBacking[0];
        const Triple& lch = s.whiteBacking[1];
        separator(w);
        reportLine(w, {"WHITE BACKING CHECK ", "(D50/2 deg.)"});
        reportLine(w, {"Requirement 1: C* shall not be larger than 3.00"});
        reportLine(w, {"L* ", "a* ", "b* ", "C* ", "h "});
        reportLine(w, {num(lab[0], "-#.0"), num(lab[1], "-#.00"), num(lab[2], "-#.00"), num(lch[1], "-#.00"),
                       num(lch[2], "-#.0")});
        reportLine(w, {"Result: ", verdict(lch[1] > 3.0)});
        separator(w);
        reportLine(w, {"Requirement 2a: The reflectance shall be higher than the prescribed min. values", ""});
        reportLine(w, {"nm ", "Rmin ", "Rmeas ", "P/F"});
        bool pointFailed = false;
        for (const Triple& r : s.whiteBackingR) {
            const bool fails = r[1] > r[2];
            pointFailed = pointFailed || fails;
            reportLine(w, {num(r[0], "#"), num(r[1], "-#.00"), num(r[2], "-#.00"), fails ? "F" : "P"});
        }
        reportLine(w, {"Result: ", verdict(pointFailed)});
        separator(w);
        reportLine(w, {"Requirement 2b: L* shall not exceed 97", ""});
        reportLine(w, {"Result: ", verdict(lab[0] > 97.0)});
        separator(w);
    }
    if (s.backingHeld[0]) {
        const double average = s.blackDensity[0], range = s.blackDensity[1];
        separator(w);
        reportLine(w, {"BLACK BACKING CHECK "});
        reportLine(w, {"Requirement 1: The average density shall be 1.50 +/- 0.20 (i.e. between 1.30 and 1.70)"});
        reportLine(w, {"Requirement 2: The density range shall be less than 5% of the average density"});
        reportLine(w, {"Avg. Density: ", num(average, "-#.00"), verdict(average < 1.3 || average > 1.7)});
        reportLine(w, {"Density Range: ", num(range, range > 99.5 ? "-#" : "-#.0") + "%", verdict(std::fabs(range) > 5.0)});
        separator(w);
    }
    separator(w);
    reportLine(w, {"UV FILTER "});
    if (s.m2Filter) reportLine(w, {"Filter name: ", "Instrument UVcut mode (M2)"});
    else reportLine(w, {"Filter name (external filter): ", s.filterName});
    separator(w);
}

void dataBlock(Cgats::Writer& w, const Snapshot& s) {
    struct Row {
        bool written;
        const char* name;
        std::size_t curve;
    };
    const Row rows[6] = {{s.curveEnabled[1], "Paper-on-Wh", 1},   {s.curveEnabled[2], "Paper_w/filter", 2},
                         {s.curveEnabled[0], "Paper-on-Bk", 0},   {s.curveEnabled[4], "White-backing", 4},
                         {!s.m2Filter, "UV-filter", 5},          {s.curveEnabled[3], "Black-backing", 3}};
    int count = 0;
    for (const Row& r : rows) count += r.written ? 1 : 0;
    w.declareKeywords({"SAMPLE_ID", "SAMPLE_NAME"});
    Fields format{"SAMPLE_ID", "SAMPLE_NAME"};
    for (int nm = 380; nm <= 730; nm += 10) format.push_back("nm" + std::to_string(nm));
    w.dataFormat(format);
    w.numberOfSets(count);
    w.beginData();
    int id = 1;
    for (const Row& r : rows) {
        if (!r.written) continue;
        Fields f{std::to_string(id++), Cgats::quoted(r.name)};
        for (double v : s.spectra[r.curve]) f.push_back(Text::formatMask(v, "-#.0000", '.'));
        w.row(f);
    }
    w.endData();
}

}  // namespace

std::optional<std::string> refusal(const std::array<bool, 6>& curveEnabled) {
    int count = 0;
    for (bool e : curveEnabled) count += e ? 1 : 0;
    if (count == 0) return std::string("There is no data to export!");
    if (count == 1 && curveEnabled[5])
        return std::string("The only data is the spectrum of the UV filter. Export it using the 'Save' button in the "
                           "'Backings / UV filter' controls group.");
    return std::nullopt;
}

std::string instrumentName(const Instrument& i) { return Instruments::displayName(canonicalDevice(i.device), i.chosen); }

std::string filterWord(const Instrument& i) {
    const std::string d = canonicalDevice(i.device);
    if (isI1ProOr2(d)) return i.uvCode == "1" ? "UVcut" : i.uvCode == "0" ? "no" : "";
    if (isI1Pro3(d)) return "no";
    return "";
}

void head(Cgats::Writer& w, const Origin& o) {
    w.formatLine();
    w.keyword("ORIGINATOR", "Orvanel Velquor, version " + o.version);
    w.keyword("LGOROWLENGTH", "1", false);
    w.line("CREATED \t" + Cgats::quoted(o.date) + "  # Time: " + o.time);
}

std::string build(const Snapshot& s, const std::string& eol) {
    Cgats::Writer w(eol);
    header(w, s);
    results(w, s);
    paperTable(w, s, "(D65/2 deg.)", "D65 Illuminant ", 0.3127, 0.329, s.xyY65, s.lab65);
    paperTable(w, s, "(D50/2 deg.)", "D50 Illuminant ", 0.3457, 0.3585, s.xyY50, s.lab50);
    backings(w, s);
    dataBlock(w, s);
    return w.text();
}

}  // namespace WhitenessReport
