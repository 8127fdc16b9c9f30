#include "tools/cri/cri_export_cgats_file.h"

#include "colour/smoothing.h"
#include "colour/xyz_conversions.h"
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
    w.formatLine();
    w.keyword("ORIGINATOR", "Orvanel Velquor, version " + version);
    w.line("CREATED\t\"" + date + "\"  # Time: " + time);
    w.keyword("MEASUREMENT_SOURCE", "Illumination=Emission");
    w.keyword("ILLUMINATION_NAME", "Emission");
    w.keyword("OBSERVER_ANGLE", "N.A.");
    w.keyword("WEIGHTING_FUNCTION", "ILLUMINANT, Emission");
    w.keyword("WEIGHTING_FUNCTION", "OBSERVER, N.A. degree");
    w.keyword("KEYWORD", "SAMPLE_ID");
    w.keyword("KEYWORD", "SAMPLE_NAME");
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

namespace {

// The xy, XYZ and u'v' lines of a source; uvPrefix is the u'v' line's own prefix.
std::string chromaticityLines(double X, double Y, double Z, char decimal, const char* uvPrefix) {
    const auto n = [&](double v, const char* mask) { return Text::formatMask(v, mask, decimal); };
    const double sum = X + Y + Z;
    std::string b = "# \txy (CIE1931): \t(" + n(X / sum, "-#.00000") + " / " + n(Y / sum, "-#.00000") + ")\n";
    b += "# \tXYZ (CIE1931): \t(" + n(X, "-#.000") + " / " + n(Y, "-#") + " / " + n(Z, "-#.000") + ")\n";
    GlobalVariables::XYZvector[0] = X;
    GlobalVariables::XYZvector[1] = Y;
    GlobalVariables::XYZvector[2] = Z;
    GlobalVariables::XYZ2LuvP("E", 2);
    b += std::string(uvPrefix) + "\tu'v' (CIE1976): \t(" + n(GlobalVariables::LuvPvector[1], "-#.00000") + " / " +
         n(GlobalVariables::LuvPvector[2], "-#.00000") + ")\n";
    return b;
}

}  // namespace

std::string perFileTestSource(const OneFileFields& f, const TestSourceRow& row, char decimal) {
    const auto n = [&](double v, const char* mask) { return Text::formatMask(v, mask, decimal); };
    std::string b = "#\n# TEST SOURCE DATA\n#\n";
    const auto line = [&](const char* label, const std::string& value) { b += std::string("# \t") + label + "\t" + value + "\n"; };
    if (f.field[1]) {
        line("CCT (kelvin): ", row.cct < 1000     ? std::string("OOR- (< 1000 K)")
                               : row.cct > 100000 ? std::string("OOR+ (> 100000 K)")
                                                  : Text::formatMask(static_cast<double>(row.cct), "#", '.'));
        b += chromaticityLines(row.X, row.Y, row.Z, decimal, "# ");
    }
    if (f.field[2]) line("Duv (CIE1960): ", row.duv == 1000 ? std::string("OOR (outside a +/- 0.05 zone)") : n(row.duv, "-#.0000"));
    if (f.field[3]) line("Brightness (lux): ", n(row.brightness, "#.000"));
    if (f.field[4]) line("LER (lm/W): ", n(row.ler, "-#.0"));
    return b + "# \n";
}

std::string perFileReference(const OneFileFields& f, const CRIProcessing::ProcessedRow& row, char decimal) {
    std::string b = "#\n# REFERENCE SOURCE DATA (CRI/CRI2012/CQS";
    if (row.TM3015.REF_CCTstring.find('/') == std::string::npos) b += "/TM-30-15";
    if (row.TM3018.REF_CCTstring.find('/') == std::string::npos) b += "/TM-30-20";
    b += ")\n";
    if (f.field[0]) {
        if (f.tenNm)
            b += f.smooth10nm ? "# Note: The Reference source spectral data was resampled from 5 nm to 10 nm using a "
                                "triangular weighting function.\n"
                              : "# Note: The 5 nm spectral data of the Reference source was NOT resampled. Values at "
                                "every 10 nm were copied and those in between discarded.\n";
        b += "# ";
        for (int nm = f.spectral.firstNm; nm <= f.spectral.lastNm; nm += 5 * f.spectral.step)
            b += "\tnm" + std::to_string(nm);
        b += "\n# ";
        // The window's reference spectrum stays as computed: a copy is smoothed.
        CRIProcessing::Spectrum5nm s = row.REF_spectrum5nm;
        if (f.smooth10nm) GlobalVariables::TriangularSmooth(s, 2);
        for (int i = f.spectral.firstIndex; i <= f.spectral.lastIndex; i += f.spectral.step)
            b += "\t" + Text::formatMask(s[static_cast<std::size_t>(i)], "-#.00000", decimal);
        b += "\n";
    }
    b += "#\n";
    const bool daylight = row.REF_CCTstring.find('D') != std::string::npos;
    b += std::string("# \t") + (daylight ? "D-series Illuminant: " : "Blackbody: ") + "\t" + row.REF_CCTstring + "\n";
    const auto& xyz = row.CRI_XYZdisplay;
    b += chromaticityLines(xyz[0][0][14], xyz[0][1][14], xyz[0][2][14], decimal, "#");
    return b + "#\n";
}

std::string perFileCRI(const OneFileFields& f, const CRIProcessing::ProcessedRow& row, char decimal) {
    const auto on = [&](int token) { return f.field[static_cast<std::size_t>(kCRIBase + token)]; };
    const auto n = [&](double v, const char* mask) { return "\t" + Text::formatMask(v, mask, decimal); };
    std::string b = "#\n# CRI DATA\n# Color Rendering Index; CIE 13.3:1995\n";
    if (on(5)) b += "# L*a*b*: Computed using the Reference White Point.\n";
    if (on(6)) b += "# dE: DeltaE*ab (CIELAB)\n";
    if (on(0) || on(2) || on(3) || on(4)) b += "#\n";
    if (on(0)) b += "# \tRa: " + n(row.CRI_Ri[14], "-#.0") + "\n";
    if (on(2)) b += "# \tR9: " + n(row.CRI_Ri[8], "-#.0") + "\n";
    if (on(3)) b += "# \tR(9-14): " + n(row.CRI_R9R14, "-#.0") + "\n";
    if (on(4)) b += "# \tR(1-14): " + n(row.CRI_R1R14, "-#.0") + "\n";
    b += "#\n";
    if (!(on(1) || on(5) || on(6))) return b;
    b += "# \tTCS";
    if (on(1)) b += "\tRi";
    if (on(5)) b += "\tL_Ref\ta_Ref\tb_Ref\tL_Test\ta_Test\tb_Test";
    if (on(6)) b += "\tdE";
    b += "\n";
    for (std::size_t i = 0; i < 14; ++i) {
        b += "# \t" + std::to_string(i + 1);
        if (on(1)) b += n(row.CRI_Ri[i], "-#.0");
        if (on(5))
            for (std::size_t set = 0; set < 2; ++set)
                for (std::size_t c = 0; c < 3; ++c) b += n(row.CRI_Lab[set][c][i], "-#.000");
        if (on(6)) b += n(row.CRI_DeltaE[i], "-#.0");
        b += "\n";
    }
    return b + "#\n";
}

std::string perFileGAI(const OneFileFields& f, const CRIProcessing::ProcessedRow& row, char decimal) {
    const bool gai = f.field[kGAIBase], withRa = f.field[kGAIBase + 1];
    std::string b = "#\n# GAI DATA\n"
                    "# Gamut Area Index; COLOR research and application, Volume 33, Number 3, June 2008, 192-202\n";
    if (withRa)
        b += "# GAI and Ra: Arithmetic mean of GAI and Ra (of the standard CRI); OPTICS EXPRESS, 25 April 2011, Vol. "
             "19, No. 9, 8151-8166\n";
    b += "#\n";
    if (gai) b += "# \tGAI: \t" + Text::formatMask(row.GAI, "-#.0", decimal) + "\n";
    if (withRa) b += "# \tGAI and Ra: \t" + Text::formatMask(row.GAI_Ra, "-#.0", decimal) + "\n";
    return b + "#\n";
}

}  // namespace CRIExport
