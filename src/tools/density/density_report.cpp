#include "tools/density/density_report.h"

#include "tools/density/density_report_sections.h"

namespace DensityReport {

namespace {

constexpr char kTab = '\t';
const std::string kQuote = "\"";

std::string quoted(const std::string& s) { return kQuote + s + kQuote; }

void frame(Lines& out, const char* title) {
    out.blank();
    out.line("_ _ _ _ _ _ _ _ _ _ _ _ _ ");
    out.line(title);
    out.blank();
}

}  // namespace

std::string conditionTag(const std::array<bool, 3>& selected) {
    std::string tag;
    for (int i = 0; i < 3; ++i)
        if (selected[i]) tag = "M" + std::to_string(i);
    return tag;
}

std::optional<std::string> filterWord(const std::string& deviceName, const std::string& uvFilter) {
    if (deviceName != "i1Pro" && deviceName != "i1ProNoAmb" && deviceName != "i1Pro2" && deviceName != "i1Pro2NoAmb")
        return std::nullopt;
    return uvFilter == "1" ? "UVcut" : uvFilter == "0" ? "no" : "";
}

std::string formulaName(Integer test, Integer formula) {
    static const char* const kDotArea[] = {"Murray-Davies", "Yule-Nielson", "SCTV"};
    static const char* const kTrap[] = {"Preucil (GATF)", "Brunner"};
    if (test == 1 && formula >= 0 && formula < 3) return kDotArea[formula];
    if (test == 2 && formula >= 0 && formula < 2) return kTrap[formula];
    return "";
}

std::string scopeQuestion(const std::string& condition, const std::string& testName) {
    return "(" + condition + ") Do you want to export the data for ALL 'Measurement types' or just for the '" +
           testName + "' measurements?";
}

std::string scopeExplanation() {
    return "If you select 'All', measured data from 'Reflection density' - 'Dot/Tone' - etc. will be exported.";
}

std::string fileName(const std::string& condition) { return "Density_Report-" + condition; }

bool hasData(const DensityData::DensityDataSet& set, Scope scope, Integer test) {
    if (scope == Scope::Current) return DensityData::completeCount(set, test) > 0;
    for (int t = 0; t < DensityData::kTests; ++t)
        if (DensityData::completeCount(set, t) > 0) return true;
    return false;
}

std::string build(const DensityData::DensityDataSet& set, const Header& h, Scope scope, const Settings& s) {
    Lines out;
    out.line("Density Report");
    out.blank();
    out.line(std::string("Orvanel Velquor Version: ") + kTab + h.version);
    out.line(std::string("Date: ") + kTab + h.date);
    out.line(std::string("Time: ") + kTab + h.time);
    out.line(std::string("Instrumentation: ") + kTab + quoted(h.instrument));
    out.line(std::string("Instrument Serial Number: ") + kTab + quoted(h.serial));
    if (h.filter) out.line(std::string("Instrument filter: ") + kTab + quoted(*h.filter));
    out.blank();
    out.line(std::string("Density standard: ") + kTab + quoted(h.status));
    out.line(std::string("Note: ") + kTab +
             quoted("The densities were determined from spectral data as specified in ISO 5-3:2009"));
    out.line(std::string("ISO 13655 Measurement Condition: ") + kTab + quoted(h.condition));

    for (int t = 0; t < DensityData::kTests; ++t) {
        const int complete = DensityData::completeCount(set, t);
        // The current test always; the others in the scope "All" once they hold data.
        if (t != s.test && !(scope == Scope::All && complete > 0)) continue;
        switch (t) {
            case 0: frame(out, "REFLECTION DENSITY"), reflectionDensity(out, set, s, complete); break;
            case 1:
                // The test's own formula decides, never the popup that may list another test's.
                if (s.formula[1] == 2) frame(out, "DOT AREA / TONE VALUE"), spotColourToneValue(out, set, complete);
                else frame(out, "DOT / TONE (DOT AREA)"), dotArea(out, set, s, complete);
                break;
            case 2: frame(out, "APPARENT TRAP"), apparentTrap(out, set, s, complete); break;
            case 3: frame(out, "PRINT CONTRAST"), printContrast(out, set, s, complete); break;
            case 4: frame(out, "HUE - GRAYNESS - SATURATION"), hueGraynessSaturation(out, set, s, complete); break;
        }
    }
    return out.text();
}

}  // namespace DensityReport
