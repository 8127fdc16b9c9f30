#include "tools/rereradod/fc_report.h"

namespace FcReport {

namespace {

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

std::string withoutBlanks(std::string s) {
    std::erase(s, ' ');
    return s;
}

}  // namespace

std::string build(const FcModel::Data& d, const Header& h, const std::string& eol) {
    const bool ref = d.measured[0], sam = d.measured[1], both = ref && sam;
    const std::string obs = h.observer2 ? "2" : "10";
    std::string r = "Fluorescence Analysis Report" + eol + eol;
    r += "Orvanel Velquor Version: \t" + h.version + eol;
    r += "Date: \t" + h.date + eol;
    r += "Time: \t" + h.time + eol;
    r += "Instrumentation: \t" + quoted(h.instrument) + eol;
    r += "Instrument Serial Number: \t" + quoted(h.serial) + eol;
    r += "Instrument filter: \t" + quoted("no") + eol;
    r += "ISO 13655 Measurement Conditions: \t" + quoted("M0, M1, M2") + eol + eol;
    r += "Standard Observer: \t" + quoted(h.observer2 ? "2 deg. (CIE1931)" : "10 deg. (CIE1964)") + eol;
    r += "FI (Fluorescence Index) color-difference formula: \t" + quoted(withoutBlanks(h.formula));
    if (both) {
        r += eol + "FMI (Fluorescence Metamerism Index) method: \t" + quoted("HunterLab Metamerism Index");
        r += eol + "FMI color-difference formula: \t" + quoted("CIELAB");
        r += eol + "Note: \t" +
             quoted("The FMI is determined for either the M0 or M1 Measurement Conditions (M2/UV-cut is the "
                    "reference in both cases)");
    }
    const std::string separator = eol + eol + std::string(59, '-') + eol;
    for (int side = 0; side < 2; ++side) {
        if (!d.measured[side]) continue;
        const char* title = !both ? "FLUORESCENCE INDEX (FI)"
                            : side == 0 ? "REFERENCE FLUORESCENCE INDEX (FI)"
                                        : "SAMPLE FLUORESCENCE INDEX (FI)";
        r += separator + title + eol + eol + FcModel::fiBlock(d, side, 0, obs, h.formula, eol) + eol + eol +
             FcModel::fiBlock(d, side, 1, obs, h.formula, eol);
    }
    if (both)
        r += separator + "FLUORESCENCE METAMERISM INDEX (FMI)" + eol + eol +
             FcModel::fmiBlock(d, 0, obs, h.formula, eol) + eol + eol + FcModel::fmiBlock(d, 1, obs, h.formula, eol);
    r += separator;
    r += both ? "REFERENCE and SAMPLE patches spectrums:" : ref ? "REFERENCE patch spectrum:" : "SAMPLE patch spectrum:";
    r += eol + eol + "Spectrum units: \t\"reflectance, 0 to 1\"" + eol + "NAME";
    for (int w = 380; w <= 730; w += 10) r += "\tnm" + std::to_string(w);
    r += eol;
    for (int side = 0; side < 2; ++side) {
        if (!d.measured[side]) continue;
        for (int k : {0, 2, 1}) {
            r += (side == 0 ? "Ref_M" : "Sam_M") + std::to_string(k);
            for (double v : d.spectrum[3 * side + k]) r += "\t" + FcModel::formatted(v, "-#.000000");
            r += eol;
        }
    }
    return r;
}

}  // namespace FcReport
