#include "tools/cri/cri_export_dialect.h"

#include "colour/smoothing.h"
#include "colour/xyz_conversions.h"
#include "platform/number_format.h"
#include "state/GlobalVariables.h"

namespace CRIExport {

std::string chromaticityLines(double X, double Y, double Z, char decimal, const std::string& lead,
                              const std::string& uvLead) {
    const auto n = [&](double v, const char* mask) { return Text::formatMask(v, mask, decimal); };
    const double sum = X + Y + Z;
    std::string b = lead + "\txy (CIE1931): \t(" + n(X / sum, "-#.00000") + " / " + n(Y / sum, "-#.00000") + ")\n";
    b += lead + "\tXYZ (CIE1931): \t(" + n(X, "-#.000") + " / " + n(Y, "-#") + " / " + n(Z, "-#.000") + ")\n";
    GlobalVariables::XYZvector[0] = X;
    GlobalVariables::XYZvector[1] = Y;
    GlobalVariables::XYZvector[2] = Z;
    GlobalVariables::XYZ2LuvP("E", 2);
    b += uvLead + "\tu'v' (CIE1976): \t(" + n(GlobalVariables::LuvPvector[1], "-#.00000") + " / " +
         n(GlobalVariables::LuvPvector[2], "-#.00000") + ")\n";
    return b;
}

std::string spectrumLines(const OneFileFields& f, const CRIProcessing::Spectrum5nm& spectrum, char decimal,
                          const Dialect& d, const char* whose) {
    std::string b;
    if (f.tenNm)
        b += d.title(f.smooth10nm ? std::string("Note: The ") + whose +
                                        " source spectral data was resampled from 5 nm to 10 nm using a triangular "
                                        "weighting function."
                                  : std::string("Note: The 5 nm spectral data of the ") + whose +
                                        " source was NOT resampled. Values at every 10 nm were copied and those in "
                                        "between discarded.");
    const auto line = [&](const std::string& tabbed) { return d.report ? tabbed.substr(1) + "\n" : d.row(tabbed); };
    std::string labels;
    for (int nm = f.spectral.firstNm; nm <= f.spectral.lastNm; nm += 5 * f.spectral.step)
        labels += "\tnm" + std::to_string(nm);
    CRIProcessing::Spectrum5nm s = spectrum;
    if (f.smooth10nm) GlobalVariables::TriangularSmooth(s, 2);
    std::string values;
    for (int i = f.spectral.firstIndex; i <= f.spectral.lastIndex; i += f.spectral.step)
        values += "\t" + Text::formatMask(s[static_cast<std::size_t>(i)], "-#.00000", decimal);
    return b + line(labels) + line(values);
}

}  // namespace CRIExport
