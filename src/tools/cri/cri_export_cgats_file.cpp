#include "tools/cri/cri_export_cgats_file.h"

#include <array>
#include <vector>

#include "colour/smoothing.h"
#include "io/cgats_writer.h"
#include "platform/number_format.h"
#include "state/GlobalVariables.h"

namespace CRIExport {

OneFileFields perFileFields(const ExportPrefs& prefs) {
    OneFileFields f = OneFileFields::from(prefs);
    f.testSource = f.field[1] || f.field[2] || f.field[3] || f.field[4];
    f.field[kCRIBase + 2] = containsToken(prefs.cri, "R9");
    f.cgats = true;
    f.prefix = "# \t";
    return f;
}

std::string perFileHeader(const OneFileFields& f, const std::string& version, const std::string& date,
                          const std::string& time) {
    Cgats::Writer w;
    cgatsHeaderKeywords(w, version, date, time);
    if (f.field[1]) w.line("# Test source xyY and XYZ (CIE1931): XYY_X, XYY_Y, XYY_CAPY, XYZ_X, XYZ_Y, XYZ_Z");
    if (f.field[0] && f.tenNm)
        w.line(f.smooth10nm ? "# Note: The Test source spectral data was resampled from 5 nm to 10 nm using a triangular "
                              "weighting function."
                            : "# Note: The 5 nm spectral data of the Test source was NOT resampled. Values at every "
                              "10 nm were copied and those in between discarded.");
    std::vector<std::string> names{"SAMPLE_ID", "SAMPLE_NAME"};
    if (f.field[1])
        for (const char* n : {"XYY_X", "XYY_Y", "XYY_CAPY", "XYZ_X", "XYZ_Y", "XYZ_Z"}) names.emplace_back(n);
    if (f.field[0])
        for (int nm = f.spectral.firstNm; nm <= f.spectral.lastNm; nm += 5 * f.spectral.step)
            names.push_back("nm" + std::to_string(nm));
    w.keyword("NUMBER_OF_FIELDS", std::to_string(names.size()), false);
    w.line("BEGIN_DATA_FORMAT");
    w.line(Cgats::joinTabs(names));
    w.line("END_DATA_FORMAT");
    w.keyword("NUMBER_OF_SETS", "1", false);
    w.beginData();
    return w.text();
}

std::string perFileDataSet(const OneFileFields& f, const TestSourceRow& row, char decimal) {
    const auto n = [&](double v, const char* mask) { return "\t" + Text::formatMask(v, mask, decimal); };
    std::string line = "1\t" + fieldName(row.name, true);
    if (f.field[1]) {
        const double sum = row.X + row.Y + row.Z;
        line += n(row.X / sum, "-#.00000") + n(row.Y / sum, "-#.00000") + n(row.brightness, "#.000");
        line += n(row.X, "-#.000") + n(row.Y, "-#.000") + n(row.Z, "-#.000");
    }
    if (f.field[0]) {
        // The row's own spectrum stays as measured: a copy is smoothed.
        CRIProcessing::Spectrum5nm s = row.spectrum;
        if (f.smooth10nm) GlobalVariables::TriangularSmooth(s, 2);
        for (int i = f.spectral.firstIndex; i <= f.spectral.lastIndex; i += f.spectral.step)
            line += n(s[static_cast<std::size_t>(i)], "-#.00000");
    }
    return line + "\nEND_DATA\n";
}

std::string testSourceMeasures(const OneFileFields& f, const TestSourceRow& row, char decimal, const Dialect& d) {
    const auto n = [&](double v, const char* mask) { return Text::formatMask(v, mask, decimal); };
    std::string b;
    const auto line = [&](const char* label, const std::string& value) { b += d.row(std::string("\t") + label + "\t" + value); };
    if (f.field[1]) {
        line("CCT (kelvin): ", row.cct < 1000     ? std::string("OOR- (< 1000 K)")
                               : row.cct > 100000 ? std::string("OOR+ (> 100000 K)")
                                                  : Text::formatMask(static_cast<double>(row.cct), "#", '.'));
        b += chromaticityLines(row.X, row.Y, row.Z, decimal, d.lead, d.lead);
    }
    if (f.field[2]) line("Duv (CIE1960): ", row.duv == 1000 ? std::string("OOR (outside a +/- 0.05 zone)") : n(row.duv, "-#.0000"));
    if (f.field[3]) line("Brightness (lux): ", n(row.brightness, "#.000"));
    if (f.field[4]) line("LER (lm/W): ", n(row.ler, "-#.0"));
    return b;
}

std::string perFileTestSource(const OneFileFields& f, const TestSourceRow& row, char decimal) {
    return "#\n# TEST SOURCE DATA\n#\n" + testSourceMeasures(f, row, decimal, kComments) + "# \n";
}

std::string perFileReference(const OneFileFields& f, const CRIProcessing::ProcessedRow& row, char decimal) {
    std::string b = "#\n# REFERENCE SOURCE DATA (CRI/CRI2012/CQS";
    if (row.TM3015.REF_CCTstring.find('/') == std::string::npos) b += "/TM-30-15";
    if (row.TM3018.REF_CCTstring.find('/') == std::string::npos) b += "/TM-30-20";
    b += ")\n";
    if (f.field[0]) b += spectrumLines(f, row.REF_spectrum5nm, decimal, kComments, "Reference");
    b += "#\n";
    const bool daylight = row.REF_CCTstring.find('D') != std::string::npos;
    b += std::string("# \t") + (daylight ? "D-series Illuminant: " : "Blackbody: ") + "\t" + row.REF_CCTstring + "\n";
    const auto& xyz = row.CRI_XYZdisplay;
    b += chromaticityLines(xyz[0][0][14], xyz[0][1][14], xyz[0][2][14], decimal, "# ", "#");
    return b + "#\n";
}

std::string perFileTM30References(const OneFileFields& f, const CRIProcessing::ProcessedRow& row, int version,
                                  char decimal) {
    std::string b;
    const auto block = [&](const CRIProcessing::TM30Results& r, const char* heading, const char* uvPrefix) {
        // Only a blended reference has a block of its own; the others are named
        // in the reference block's heading.
        if (r.REF_CCTstring.find('/') == std::string::npos) return;
        b += std::string("#\n") + heading + "\n";
        b += f.field[0] ? spectrumLines(f, r.REF_spectrum, decimal, kComments, "Reference") + "#\n" : "\n";
        b += "# \tMixed blackbody/D-series: \t" + r.REF_CCTstring + "\n";
        const auto& xyz = r.XYZdisplay;
        b += chromaticityLines(xyz[0][0][99], xyz[0][1][99], xyz[0][2][99], decimal, "# ", uvPrefix);
        b += "#\n";
    };
    if (!f.tm30) return b;
    if (version == 1 || version == 2) block(row.TM3015, "# REFERENCE SOURCE DATA (TM-30-15)", "# ");
    if (version == 0 || version == 2) block(row.TM3018, "# REFERENCE SOURCE DATA (TM-30-20)", "#");
    return b;
}

namespace {

// The CIE 13.3 and CQS blocks share one shape: title lines, the notes of
// the chosen columns, the chosen summary lines and a sample table.
struct SampleBlockTokens {
    bool index, lab, dE;
};
// The notes of the colour and difference columns and the six colour column names.
struct SampleBlockTexts {
    const char* labNote;
    const char* dENote;
    const char* labColumns;
};
constexpr SampleBlockTexts kCielabTexts{"L*a*b*: Computed using the Reference White Point.", "dE: DeltaE*ab (CIELAB)",
                                        "\tL_Ref\ta_Ref\tb_Ref\tL_Test\ta_Test\tb_Test"};
struct SummaryLine {
    bool on;
    const char* label;
    double value;
};

template <class Lab, class Index, class DeltaE>
std::string sampleBlock(const Dialect& d, const std::vector<const char*>& titles, SampleBlockTokens t,
                        const SampleBlockTexts& texts, const std::vector<SummaryLine>& summary,
                        const char* sampleColumn, const char* indexColumn, std::size_t count, const Index& index,
                        const Lab& lab, const DeltaE& dE, char decimal) {
    const auto n = [&](double v, const char* mask) { return "\t" + Text::formatMask(v, mask, decimal); };
    std::string b = d.blank();
    for (const char* title : titles) b += d.title(title);
    if (t.lab) b += d.title(texts.labNote);
    if (t.dE) b += d.title(texts.dENote);
    bool anySummary = false;
    for (const SummaryLine& l : summary) anySummary = anySummary || l.on;
    if (anySummary) b += d.blank();
    for (const SummaryLine& l : summary)
        if (l.on) b += d.row(std::string("\t") + l.label + n(l.value, "-#.0"));
    b += d.blank();
    if (!(t.index || t.lab || t.dE)) return b;
    std::string head = std::string("\t") + sampleColumn;
    if (t.index) head += std::string("\t") + indexColumn;
    if (t.lab) head += texts.labColumns;
    if (t.dE) head += "\tdE";
    b += d.row(head);
    for (std::size_t i = 0; i < count; ++i) {
        std::string line = "\t" + std::to_string(i + 1);
        if (t.index) line += n(index[i], "-#.0");
        if (t.lab)
            for (std::size_t set = 0; set < 2; ++set)
                for (std::size_t c = 0; c < 3; ++c) line += n(lab[set][c][i], "-#.000");
        if (t.dE) line += n(dE[i], "-#.0");
        b += d.row(line);
    }
    return b + d.blank();
}

}  // namespace

std::string perFileCRI(const OneFileFields& f, const CRIProcessing::ProcessedRow& row, char decimal, const Dialect& d) {
    const auto on = [&](int token) { return f.field[static_cast<std::size_t>(kCRIBase + token)]; };
    return sampleBlock(d, {"CRI DATA", "Color Rendering Index; CIE 13.3:1995"}, {on(1), on(5), on(6)}, kCielabTexts,
                       {{on(0), "Ra: ", row.CRI_Ri[14]},
                        {on(2), "R9: ", row.CRI_Ri[8]},
                        {on(3), "R(9-14): ", row.CRI_R9R14},
                        {on(4), "R(1-14): ", row.CRI_R1R14}},
                       "TCS", "Ri", 14, row.CRI_Ri, row.CRI_Lab, row.CRI_DeltaE, decimal);
}

std::string perFileCQS(const OneFileFields& f, const CRIProcessing::ProcessedRow& row, char decimal, const Dialect& d) {
    const auto on = [&](int token) { return f.field[static_cast<std::size_t>(kCQSBase + token)]; };
    return sampleBlock(d,
                       {"CQS DATA", "Color Quality Scale; NIST Version 9.0.3 (2013/01); Optical Engineering, "
                                    "March 2010, Vol. 49(3), 033602-1 to -16"},
                       {on(1), on(4), on(5)}, kCielabTexts,
                       {{on(0), "Qa: ", row.CQS_Qi[15]}, {on(2), "Qf: ", row.CQS_Qi[16]}, {on(3), "Qg: ", row.CQS_Qi[17]}},
                       "VS", "Qi", 15, row.CQS_Qi, row.CQS_Lab, row.CQS_DeltaE, decimal);
}

std::string perFileCRI2012(const OneFileFields& f, const CRIProcessing::ProcessedRow& row, char decimal,
                           const Dialect& d) {
    const auto on = [&](int token) { return f.field[static_cast<std::size_t>(kCRI2012Base + token)]; };
    static constexpr SampleBlockTexts texts{
        "J'a'b': Computed using the respective Reference and Test White Points.",
        "dE: DeltaE' = SQRT((Delta J')^2 + (Delta a'M)^2 + (Delta b'M)^2)",
        "\tJ_Ref\ta_Ref\tb_Ref\tJ_Test\ta_Test\tb_Test"};
    return sampleBlock(d,
                       {"CRI2012 DATA", "A proposal for updating the CIE colour rendering index; nCRI Version 12.0; "
                                        "Lighting Res. Technol., 2013, 45: 689-709"},
                       {on(1), on(2), on(3)}, texts, {{on(0), "Ra_2012: ", row.CRI2012_Ri[17]}}, "HL", "Ri_2012", 17,
                       row.CRI2012_Ri, row.CRI2012_JabM, row.CRI2012_DeltaE, decimal);
}

std::string perFileGAI(const OneFileFields& f, const CRIProcessing::ProcessedRow& row, char decimal, const Dialect& d) {
    const bool gai = f.field[kGAIBase], withRa = f.field[kGAIBase + 1];
    std::string b = d.blank() + d.title("GAI DATA") +
                    d.title("Gamut Area Index; COLOR research and application, Volume 33, Number 3, June 2008, 192-202");
    // The report's citation ends with a full stop, the comment's does not.
    if (withRa)
        b += d.title(std::string("GAI and Ra: Arithmetic mean of GAI and Ra (of the standard CRI); OPTICS EXPRESS, 25 "
                                 "April 2011, Vol. 19, No. 9, 8151-8166") +
                     (d.report ? "." : ""));
    b += d.blank();
    if (gai) b += d.row("\tGAI: \t" + Text::formatMask(row.GAI, "-#.0", decimal));
    if (withRa) b += d.row("\tGAI and Ra: \t" + Text::formatMask(row.GAI_Ra, "-#.0", decimal));
    return b + d.blank();
}

std::string perFileMCRI(const OneFileFields& f, const CRIProcessing::ProcessedRow& row, char decimal, const Dialect& d) {
    static const std::array<const char*, 10> objects{"Apple",           "Banana",         "Orange",
                                                     "Lavender",        "Smurf",          "Strawberry yoghurt",
                                                     "Sliced cucumber", "Cauliflower",    "Caucasian skin",
                                                     "N4 Munsell gray"};
    const bool rm = f.field[kMCRIBase], sa = f.field[kMCRIBase + 1], si = f.field[kMCRIBase + 2];
    std::string b = d.blank() + d.title("MCRI DATA") +
                    d.title("Memory Color Rendering Index; Energy and Buildings, 2012, Vol. 49, 216-225");
    if (rm || sa) b += d.blank();
    if (rm) b += d.row("\tRm: \t" + Text::formatMask(row.MCRI_Rm, "-#.0", decimal));
    if (sa) b += d.row("\tSa: \t" + Text::formatMask(row.MCRI_Si[10], "-#.000", decimal));
    b += d.blank();
    if (!si) return b;
    b += d.row("\tID\tSi\tObject");
    for (std::size_t i = 0; i < objects.size(); ++i)
        b += d.row("\t" + std::to_string(i + 1) + "\t" + Text::formatMask(row.MCRI_Si[i], "-#.000", decimal) + "\t" +
                   objects[i]);
    return b + d.blank();
}

std::string perFileText(const OneFileFields& f, const std::string& header, const std::string& name,
                        const CRIProcessing::ProcessedRow& row, const CRIGrading::DesignIntent& levels,
                        int tm30Version, int cat02, char decimal) {
    const TestSourceRow source = TestSourceRow::of(row, name);
    std::string text = header + perFileDataSet(f, source, decimal);
    if (f.testSource) text += perFileTestSource(f, source, decimal);
    if (f.reference) text += perFileReference(f, row, decimal) + perFileTM30References(f, row, tm30Version, decimal);
    if (f.cie13) text += perFileCRI(f, row, decimal);
    if (f.cqs) text += perFileCQS(f, row, decimal);
    if (f.cri2012) text += perFileCRI2012(f, row, decimal);
    text += perFileTM30(f, row, levels, tm30Version, cat02, decimal);
    if (f.gai) text += perFileGAI(f, row, decimal);
    if (f.mcri) text += perFileMCRI(f, row, decimal);
    return text;
}

}  // namespace CRIExport
