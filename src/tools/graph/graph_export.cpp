#include "tools/graph/graph_export.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "instruments/instrument_display_name.h"
#include "io/cgats_writer.h"
#include "tools/graph/graph_spectrum_math.h"

namespace GraphExport {

namespace {

using namespace GraphMath;  // the kind tests on titles

constexpr const char* kStems[] = {"L*C*h(ab)", "L*u*v*", "L*C*h(uv)", ".XYZ", "xyY"};
constexpr const char* kLetters[] = {"LCh", "Luv", "LCh", "XYZ", "xyY"};
constexpr const char* kSmNames[] = {"", "S1_times_S2", "S1_plus_S2", "S1_and_S2_Avg", "S1_minus_S2", "S2_minus_S1"};

std::string firstBlankUnderscored(std::string s) {
    const auto p = s.find(' ');
    if (p != std::string::npos) s[p] = '_';
    return s;
}

bool d50Group(const Snapshot& s) { return !(s.twoDegrees && s.illuminant == "D50"); }

bool isPro12(const std::string& n) { return n == "i1Pro" || n == "i1ProNoAmb" || n == "i1Pro2" || n == "i1Pro2NoAmb"; }

// The source line of sample i (its value between the doubled quotes).
std::string sampleSource(const Snapshot& s, int i) {
    const std::string& title = s.titles[i];
    std::vector<std::string> items{title, "Illuminant:" + s.illuminant,
                                   s.twoDegrees ? "Observer:2_deg" : "Observer:10_deg"};
    const std::string P = photometricText(s.phot[i]);
    const std::string C = Cgats::number(s.cct[i], 0);
    auto lightItems = [&](const char* units, const char* unit) {
        items.push_back(units);
        items.push_back("Illuminance=" + P + unit);
        items.push_back("CCT=" + C + "_K");
        items.push_back("CRI=" + Cgats::number(s.cri[i], 0));
        items.push_back("CRI_Ref=" + firstBlankUnderscored(s.criRef[i]));
    };
    if (isEmission(title)) {
        items.push_back("Units=mW/nm/m2/sr");
        items.push_back("Luminance=" + P + "_cd/m2");
        if (s.cct[i] != 0) items.push_back("CCT=" + C + "_K");
    } else if (isAmbient(title)) {
        lightItems("Units=mW/nm/m2", "_lux ");
    } else if (isFlash(title)) {
        lightItems("Units=mJ/nm/m2", "_lux-sec ");
    } else {
        items.push_back("Units=Reflectance(0-1)");
    }
    items.push_back("WhiteBase=Automatic");
    items.push_back("Filter=" + filterWord(s.instrumentInternal, s.uvFilter, title));
    return Cgats::joinTabs(items);
}

// The source line of the third spectrum.
std::string thirdSource(const Snapshot& s) {
    const int m = s.mathChoice;
    std::string text = m >= Multiply && m <= SubtractS2S1 ? std::string("SM: ") + kSmNames[m] : "REF: " + s.referenceName;
    const std::string& t1 = s.titles[0];
    const std::string& t2 = s.titles[1];
    if (isReflectance(t1) && isReflectance(t2)) return text;
    const std::string v = photometricText(s.phot[2]);
    int kind = -1;  // 0 emission, 1 ambient, 2 flash
    if (m == S1vsIllum || m == S2vsIllum) {
        kind = isAmbient(m == S1vsIllum ? t1 : t2) ? 1 : 2;
    } else if (isEmission(t1) || isEmission(t2)) {
        kind = 0;
    } else if (isAmbient(t1) || isAmbient(t2)) {
        kind = 1;
    } else if (isFlash(t1) || isFlash(t2)) {
        kind = 2;
    }
    if (kind == 0) text += "\tUnits=mW/nm/m2/sr\tLuminance=" + v + "_cd/m2";
    if (kind == 1) text += "\tUnits=mW/nm/m2\tIlluminance=" + v + "_lux";
    if (kind == 2) text += "\tUnits=mJ/nm/m2\tIlluminance=" + v + "_lux-sec";
    return text;
}

std::vector<std::string> dataRow(const Snapshot& s, int id, const std::string& name, int group, int spectrumRow) {
    std::vector<std::string> f{std::to_string(id), Cgats::quoted(name)};
    const int groups = d50Group(s) ? 3 : 2;
    for (int g = 0; g < groups; ++g)
        for (double v : s.space[group + g]) f.push_back(colourText(v));
    const bool sample = spectrumRow < 2;
    for (double v : s.spectra[spectrumRow])
        f.push_back(sample ? Cgats::number(v, 4) : v < 0 ? std::string("0.0000") : Cgats::number(v, 4, false));
    return f;
}

}  // namespace

std::string photometricText(double v) {
    if (v < 0.995) return Cgats::number(v, 2);
    if (v < 9.95) return Cgats::number(v, 1);
    return Cgats::number(v, 0);
}

std::string colourText(double v) {
    const double a = std::fabs(v);
    return Cgats::number(v, a >= 100 ? 1 : a >= 10 ? 2 : a >= 1 ? 3 : 4);
}

// Each sample's own title decides the polariser, so an S1 measured without
// it is never labelled by S2's condition.
std::string filterWord(const std::string& n, const std::string& uvFilter, const std::string& title) {
    if (isPro12(n)) return uvFilter == "1" ? "UVcut" : uvFilter == "0" ? "no" : "";
    if (n == "i1Pro3(SA)" || n == "i1Pro3(SA)NoAmb") return "no";
    if (n == "i1Pro3(LA)" || n == "i1Pro3(LA)NoAmb") return title.find("M3") != std::string::npos ? "Polarized" : "no";
    return "";
}

bool hasData(const Snapshot& s) { return !isEmpty(s.titles[0]) || !isEmpty(s.titles[1]); }

std::string build(const Snapshot& s, const std::string& lineEnd) {
    Cgats::Writer w(lineEnd);
    const bool has[2] = {!isEmpty(s.titles[0]), !isEmpty(s.titles[1])};
    const bool third = s.mathChoice != NoOperation;
    const bool ref = s.mathChoice == S1vsIllum || s.mathChoice == S2vsIllum;
    const int row = std::clamp(s.spaceRow, 0, 4);
    std::string thirdName;
    if (third)
        thirdName = ref ? s.referenceName + (s.mathChoice == S1vsIllum ? "-Ref_for_S1" : "-Ref_for_S2")
                        : kSmNames[std::clamp(s.mathChoice, 1, 5)];

    w.formatLine();
    w.keyword("ORIGINATOR", "Orvanel Velquor, version " + s.version);
    w.keyword("LGOROWLENGTH", "1", false);
    w.line("CREATED \t" + Cgats::quoted(s.date) + "  # Time: " + s.time);
    w.keyword("INSTRUMENTATION ", Instruments::displayName(s.instrumentInternal, s.prefInstrument));
    w.keyword("# Instrument Serial Number: ", s.serialNumber);
    w.comment();
    // Names are written in UTF-8; the data rows carry them with "_" for blanks.
    std::string rowNames[2];
    const char* labels[2] = {"# Sample-1 (S1) name: ", "# Sample-2 (S2) name: "};
    for (int i = 0; i < 2; ++i) {
        if (!has[i]) continue;
        w.keyword(labels[i], s.names[i]);
        rowNames[i] = Cgats::underscoredName(s.names[i]);
    }
    if (third) w.keyword(ref ? "# Reference Illuminant (REF) name: " : "# Spectrum Math (SM) name: ", thirdName);
    w.comment();
    int sets = 0;
    for (int i = 0; i < 2; ++i) {
        if (!has[i]) continue;
        w.keyword("MEASUREMENT_SOURCE", sampleSource(s, i), Cgats::TabsKept);
        ++sets;
    }
    if (third) {
        w.keyword("MEASUREMENT_SOURCE", thirdSource(s), Cgats::TabsKept);
        ++sets;
    }
    w.comment();
    auto either = [&](bool (*test)(std::string_view)) { return test(s.titles[0]) || test(s.titles[1]); };
    if (either(isEmission)) {
        w.line("# Emission measurements:");
        w.line("#    Important: Only x and y are absolute coordinates.");
        w.line("#    Y and L* are relative to the calibration white Luminance for Emission measurements.");
        w.line("#    The calibration Luminance was normalized to 100.");
        w.keyword("#    Calibration white : ", Cgats::number(s.emissionLumCal, 1) + " cd/m2 (CCT: " +
                                                    std::to_string(s.emissionCCT) + " K)");
        w.comment();
    }
    const char* lightNotes[2][2] = {{"Amb", "Ambient"}, {"Flash", "Flash"}};
    for (auto& n : lightNotes) {
        if (s.titles[0].find(n[0]) == std::string::npos && s.titles[1].find(n[0]) == std::string::npos) continue;
        w.line(std::string("# ") + n[1] + " measurements:");
        w.line("#    Important: Only x and y are absolute coordinates.");
        w.line(std::string("#    Y and L* are always equal to 100 for ") + n[1] + " measurements.");
        w.comment();
    }
    w.declareKeywords({"SAMPLE_ID", "SAMPLE_NAME"});
    std::vector<std::string> fields{"SAMPLE_ID", "SAMPLE_NAME", "L*a*b*_L", "L*a*b*_a", "L*a*b*_b"};
    for (char c : std::string(kLetters[row])) fields.push_back(std::string(kStems[row]) + "_" + c);
    if (d50Group(s))
        for (const char* f : {"L*a*b*(D50-2_deg)_L", "L*a*b*(D50-2_deg)_a", "L*a*b*(D50-2_deg)_b"}) fields.push_back(f);
    for (int nm = 380; nm <= 730; nm += 10) fields.push_back("nm" + std::to_string(nm));
    w.dataFormat(fields);
    w.numberOfSets(sets);
    w.beginData();
    int id = 1;
    for (int i = 0; i < 2; ++i)
        if (has[i]) w.row(dataRow(s, id++, rowNames[i], 3 * i, i));
    if (third) w.row(dataRow(s, id, thirdName, 6, ref ? 3 : 2));
    w.endData();
    return w.text();
}

}  // namespace GraphExport
