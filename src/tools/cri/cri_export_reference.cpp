#include "tools/cri/cri_export_reference.h"

#include "colour/smoothing.h"
#include "colour/xyz_conversions.h"
#include "platform/number_format.h"
#include "state/GlobalVariables.h"
#include "tools/cri/cri_export_text.h"

namespace CRIExport {

bool referencePresent(const OneFileFields& f, int tm30Version, Reference which) {
    if (!f.reference) return false;
    switch (which) {
        case Reference::CIE: return true;
        case Reference::TM15: return f.tm30 && (tm30Version == 1 || tm30Version == 2);
        case Reference::TM20: break;
    }
    return f.tm30 && (tm30Version == 0 || tm30Version == 2);
}

std::string referenceHeader(const OneFileFields& f, Reference which) {
    const char* title = which == Reference::CIE    ? "REFERENCE SOURCE DATA (CRI/CRI2012/CQS)"
                        : which == Reference::TM15 ? "REFERENCE SOURCE DATA (TM-30-15)"
                                                   : "REFERENCE SOURCE DATA (TM-30-20)";
    std::string text = f.prefix + title + "\n" + f.prefix + "ID\tName";
    if (f.field[0])
        for (int nm = f.spectral.firstNm; nm <= f.spectral.lastNm; nm += 5 * f.spectral.step)
            text += "\tnm" + std::to_string(nm);
    return text + "\tReference\tx_Ref\ty_Ref\tX_Ref\tY_Ref\tZ_Ref\tuP_Ref\tvP_Ref";
}

std::string referenceLine(const OneFileFields& f, Reference which, int id, const std::string& name,
                          const CRIProcessing::ProcessedRow& row, char decimal) {
    const auto n = [&](double v, const char* mask) { return "\t" + Text::formatMask(v, mask, decimal); };
    CRIProcessing::Spectrum5nm s{};
    std::string referenceName;
    double X = 0, Y = 0, Z = 0;
    if (which == Reference::CIE) {
        s = row.REF_spectrum5nm;
        referenceName = row.REF_CCTstring;
        X = row.CRI_XYZdisplay[0][0][14];
        Y = row.CRI_XYZdisplay[0][1][14];
        Z = row.CRI_XYZdisplay[0][2][14];
    } else {
        const CRIProcessing::TM30Results& tm = which == Reference::TM15 ? row.TM3015 : row.TM3018;
        s = tm.REF_spectrum;
        referenceName = tm.REF_CCTstring;
        X = tm.XYZdisplay[0][0][99];
        Y = tm.XYZdisplay[0][1][99];
        Z = tm.XYZdisplay[0][2][99];
    }
    std::string line = f.prefix + std::to_string(id) + "\t" + fieldName(name, f.cgats);
    if (f.field[0]) {
        if (f.smooth10nm) GlobalVariables::TriangularSmooth(s, 2);
        for (int i = f.spectral.firstIndex; i <= f.spectral.lastIndex; i += f.spectral.step)
            line += n(s[static_cast<std::size_t>(i)], "-#.00000");
    }
    line += "\t" + referenceName;
    const double sum = X + Y + Z;
    line += n(X / sum, "-#.00000") + n(Y / sum, "-#.00000") + n(X, "-#.000") + n(Y, "-#.000") + n(Z, "-#.000");
    GlobalVariables::XYZvector[0] = X;
    GlobalVariables::XYZvector[1] = Y;
    GlobalVariables::XYZvector[2] = Z;
    GlobalVariables::XYZ2LuvP("E", 2);
    return line + n(GlobalVariables::LuvPvector[1], "-#.00000") + n(GlobalVariables::LuvPvector[2], "-#.00000");
}

}  // namespace CRIExport
