// The TM-30 block of the per-row files (CGATS comments and text report):
// one heading for the block, then each chosen version's summary, sample
// table and hue-bin table. The two tables' heads are written again for the
// second version so that each version reads on its own.
#include <string>

#include "platform/number_format.h"
#include "tools/cri/cri_export_cgats_file.h"
#include "tools/cri/cri_export_tm30.h"

namespace CRIExport {

namespace {

bool on(const OneFileFields& f, int flag) { return f.field[static_cast<std::size_t>(flag)]; }

std::string tm30Heading(const OneFileFields& f, int version, int cat02, const Dialect& d) {
    std::string b = d.blank();
    b += d.title(version == 0 ? "TM-30-20 DATA" : version == 1 ? "TM-30-15 DATA" : "TM-30-15 AND TM-30-20 DATA");
    b += d.title("IES Method for Evaluating Light Source Color Rendition");
    b += d.title(cat02 == 0 ? "CIECAT02: Standard matrix" : "CIECAT02: Fixed matrix (without yellow-to-blue gamut problem)");
    if (on(f, kSkin)) b += d.title("Rf_skin: The Fidelity index for skin tones (average Rf of CES 15 and CES 18).");
    if (on(f, kLevels) && version != 1)
        b += d.title("CR_perf: Color Rendition performance in terms of design intent (Preference | Vividness | "
                     "Fidelity); as per TM-30-20 Annex E.");
    if (on(f, kCes)) b += d.title("Rf_ces: The Fidelity index for each of the 99 Color Evaluation Samples (CES).");
    if (on(f, kDeltaE)) {
        b += d.title("dE: CAM02-UCS color difference between each CES under the Test source and Reference illuminant.");
        b += d.title("dE: DeltaE' = SQRT((Delta J')^2 + (Delta a'M)^2 + (Delta b'M)^2)");
    }
    if (on(f, kRfh) || on(f, kRcsh) || on(f, kRhsh))
        b += d.title("BinQty: The number of CES samples within a given Hue Angle Bin.");
    if (on(f, kRfh))
        b += d.title("Rf_h: The Fidelity index for the average of the data points within each of the 16 Hue Angle Bins.");
    if (on(f, kRcsh))
        b += d.title("Rcs_h: The Chroma Shift, in percent (%), for the average of the data points within each of the 16 "
                     "Hue Angle Bins.");
    if (on(f, kRhsh))
        b += d.title("Rhs_h: The Hue Shift, in radian, for the average of the data points within each of the 16 Hue "
                     "Angle Bins.");
    return b;
}

// One version: its summary, then its sample and hue-bin tables.
std::string tm30Version(const OneFileFields& f, TM30Edition e, const CRIProcessing::TM30Results& r,
                        const CRIGrading::DesignIntent& levels, int version, char decimal, const Dialect& d) {
    const auto n = [&](double v, const char* mask) { return "\t" + Text::formatMask(v, mask, decimal); };
    const bool tm20 = e == TM30Edition::TM20;
    std::string b;
    if (on(f, kRf) || on(f, kRg) || on(f, kSkin) || (tm20 && on(f, kLevels))) b += d.blank();
    if (version == 2) b += d.title(tm20 ? "TM-30-20 DATA" : "TM-30-15 DATA") + d.blank();
    if (on(f, kRf)) b += d.row("\tRf: " + n(r.Ri[99], "-#.0"));
    if (on(f, kRg)) b += d.row("\tRg: " + n(r.Ri[100], "-#.0"));
    if (on(f, kSkin)) b += d.row("\tRf_skin: " + n(skinFidelity(r), "-#.0"));
    // The levels are a text: no mask and no decimal mark.
    if (tm20 && on(f, kLevels)) b += d.row("\tCR_perf: \t" + CRIGrading::designIntentText(levels));
    b += d.blank();

    if (on(f, kCes) || on(f, kDeltaE)) {
        b += d.row(std::string("\tCES") + (on(f, kCes) ? "\tRf_ces" : "") + (on(f, kDeltaE) ? "\tdE" : ""));
        for (std::size_t i = 0; i < 99; ++i) {
            std::string line = "\t" + std::to_string(i + 1);
            if (on(f, kCes)) line += n(r.Ri[i], "-#.0");
            if (on(f, kDeltaE)) line += n(r.DeltaE[i], "-#.0");
            b += d.row(line);
        }
        b += d.blank();
    }
    if (on(f, kRfh) || on(f, kRcsh) || on(f, kRhsh)) {
        b += d.row(std::string("\tBin#\tBinQty") + (on(f, kRfh) ? "\tRf_h" : "") + (on(f, kRcsh) ? "\tRcs_h" : "") +
                   (on(f, kRhsh) ? "\tRhs_h" : ""));
        for (std::size_t k = 0; k < 16; ++k) {
            std::string line = "\t" + std::to_string(k + 1) + n(r.ChromaBin[0][2][k], "-#");
            if (on(f, kRfh)) line += n(r.ChromaBin[0][3][k], "-#.0");
            if (on(f, kRcsh)) line += n(r.HCshift[1][k], "-#.0");
            if (on(f, kRhsh)) line += n(r.HCshift[0][k], "-#.00");
            b += d.row(line);
        }
        b += d.blank();
    }
    return b;
}

}  // namespace

std::string perFileTM30(const OneFileFields& f, const CRIProcessing::ProcessedRow& row,
                        const CRIGrading::DesignIntent& levels, int version, int cat02, char decimal, const Dialect& d) {
    // A version outside 0-2 (a hand-edited preference) writes no block.
    if (!f.tm30 || version < 0 || version > 2) return {};
    std::string b = tm30Heading(f, version, cat02, d);
    for (TM30Edition e : {TM30Edition::TM15, TM30Edition::TM20})
        if (tm30Group(f, version, e)) b += tm30Version(f, e, tm30Results(row, e), levels, version, decimal, d);
    return b;
}

}  // namespace CRIExport
