#include "tools/cri/cri_export_report.h"

#include "tools/cri/cri_export_cgats_file.h"
#include "tools/cri/cri_export_dialect.h"
#include "tools/cri/cri_export_text.h"

namespace CRIExport {

OneFileFields reportFields(const ExportPrefs& prefs) {
    OneFileFields f = OneFileFields::from(prefs);
    f.field[kCRIBase + 2] = containsToken(prefs.cri, "R9");
    return f;
}

std::string reportHeader(const std::string& name, const ReportRun& run) {
    return "CRI Report\n\nTest Source: \t" + Cgats::underscoredName(name) + "\n\nOrvanel Velquor Version: \t" + run.version +
           "\nDate: \t" + run.date + "\nTime: \t" + run.time + "\n\n\n";
}

std::string reportTestSource(const OneFileFields& f, const std::string& name, const CRIProcessing::ProcessedRow& row,
                             char decimal) {
    const TestSourceRow source = TestSourceRow::of(row, name);
    std::string b = kReport.title("TEST SOURCE DATA");
    if (f.field[0]) b += spectrumLines(f, source.spectrum, decimal, kReport, "Test");
    b += kReport.blank() + testSourceMeasures(f, source, decimal, kReport);
    if (f.field[1] || f.field[2] || f.field[3] || f.field[4]) b += kReport.blank();
    return b;
}

namespace {

std::string referenceBlock(const OneFileFields& f, const std::string& title, const CRIProcessing::Spectrum5nm& spectrum,
                           const std::string& label, const std::string& name, double X, double Y, double Z,
                           char decimal) {
    std::string b = kReport.blank() + kReport.title(title);
    if (f.field[0]) b += spectrumLines(f, spectrum, decimal, kReport, "Reference");
    b += kReport.blank() + kReport.row("\t" + label + "\t" + name);
    return b + chromaticityLines(X, Y, Z, decimal, "", "") + kReport.blank();
}

bool blended(const std::string& name) { return name.find('/') != std::string::npos; }

}  // namespace

std::string reportReferences(const OneFileFields& f, const CRIProcessing::ProcessedRow& row, int tm30Version,
                             char decimal) {
    // A TM-30 reference that is no mixture is the CIE one: named in its title.
    std::string title = "REFERENCE SOURCE DATA (CRI/CRI2012/CQS";
    if (!blended(row.TM3015.REF_CCTstring)) title += "/TM-30-15";
    if (!blended(row.TM3018.REF_CCTstring)) title += "/TM-30-20";
    title += ")";
    const auto& xyz = row.CRI_XYZdisplay;
    std::string b = referenceBlock(f, title, row.REF_spectrum5nm,
                                   containsToken(row.REF_CCTstring, "D") ? "D-series Illuminant: " : "Blackbody: ",
                                   row.REF_CCTstring, xyz[0][0][14], xyz[0][1][14], xyz[0][2][14], decimal);
    const auto tm30 = [&](const CRIProcessing::TM30Results& r, const char* heading) {
        if (!blended(r.REF_CCTstring)) return;
        const auto& w = r.XYZdisplay;
        b += referenceBlock(f, heading, r.REF_spectrum, "Mixed blackbody/D-series: ", r.REF_CCTstring, w[0][0][99],
                            w[0][1][99], w[0][2][99], decimal);
    };
    if (f.tm30 && (tm30Version == 1 || tm30Version == 2)) tm30(row.TM3015, "REFERENCE SOURCE DATA (TM-30-15)");
    if (f.tm30 && (tm30Version == 0 || tm30Version == 2)) tm30(row.TM3018, "REFERENCE SOURCE DATA (TM-30-20)");
    return b;
}

std::string reportText(const OneFileFields& f, const std::string& name, const CRIProcessing::ProcessedRow& row,
                       const CRIGrading::DesignIntent& levels, const ReportRun& run) {
    const char dec = run.decimal;
    std::string text = reportHeader(name, run);
    if (f.testSource) text += reportTestSource(f, name, row, dec);
    if (f.reference) text += reportReferences(f, row, run.tm30Version, dec);
    if (f.cie13) text += perFileCRI(f, row, dec, kReport);
    if (f.cqs) text += perFileCQS(f, row, dec, kReport);
    if (f.cri2012) text += perFileCRI2012(f, row, dec, kReport);
    text += perFileTM30(f, row, levels, run.tm30Version, run.cat02, dec, kReport);
    if (f.gai) text += perFileGAI(f, row, dec, kReport);
    if (f.mcri) text += perFileMCRI(f, row, dec, kReport);
    return text;
}

}  // namespace CRIExport
