#include "tools/cri/cri_export_legend.h"

namespace CRIExport {

std::string legend(const OneFileFields& f, int tm30Version, int stdCAT02) {
    std::string text;
    const auto note = [&](const std::string& s) { text += f.prefix + s + "\n"; };
    const auto end = [&] { text += f.prefix + "\n"; };
    const auto on = [&](int flag) { return f.field[static_cast<std::size_t>(flag)]; };
    const auto resamplingNote = [&](const char* source) {
        if (!on(0) || !f.tenNm) return;
        if (f.smooth10nm)
            note(std::string("The ") + source + " source spectral data was resampled from 5 nm to 10 nm using a triangular weighting function.");
        else
            note(std::string("The 5 nm spectral data of the ") + source +
                 " source was NOT resampled. Values at every 10 nm were copied and those in between discarded.");
    };
    if (f.testSource) {
        resamplingNote("Test");
        if (on(1)) {
            note("CCT: Correlated Color Temperature of the Test source (and Reference), in kelvin. Range: 1000 K to 100,000 K.");
            if (f.cgats) {
                note("Test source xyY and XYZ (CIE1931): XYY_X, XYY_Y, XYY_CAPY, XYZ_X, XYZ_Y, XYZ_Z (XYY_CAPY is the brightness in lux)");
                note("Test source u'v' (CIE1976): LUVP_U, LUVP_V");
            } else {
                note("Test source xyY and XYZ (CIE1931): x_Test, y_Test, Y_Lux, X_Test, Y_Test, Z_Test (Y_Lux is the brightness in lux)");
                note("Test source u'v' (CIE1976): uP_Test, vP_Test");
            }
        }
        if (on(2))
            note("Duv: Distance in the CIE 1960 (u, v) Chromaticity Diagram between the Test source and the Planckian locus. "
                 "Range: -0.05 to +0.05 (OOR: Out-Of-Range).");
        if (on(3)) note("Brightness: lux");
        if (on(4)) note("LER: Light Efficiency Ratio; lm/W");
        end();
    }
    if (f.reference) {
        resamplingNote("Reference");
        note("Reference (CRI/CRI2012/CQS): A blackbody if CCT < 5000 K; a D-series illuminant if CCT >= 5000 K.");
        if (f.tm30 && (tm30Version == 1 || tm30Version == 2))
            note("Reference (TM-30-15): A blackbody if CCT <= 4500 K; a D-series illuminant if CCT >= 5500 K; "
                 "a mixed blackbody/D-series illuminant between 4500 K and 5500 K.");
        if (f.tm30 && (tm30Version == 0 || tm30Version == 2))
            note("Reference (TM-30-20): A blackbody if CCT <= 4000 K; a D-series illuminant if CCT >= 5000 K; "
                 "a mixed blackbody/D-series illuminant between 4000 K and 5000 K.");
        note("Reference source xy and XYZ (CIE1931): x_Ref, y_Ref, X_Ref, Y_Ref, Z_Ref");
        note("Reference source u'v' (CIE1976): uP_Ref, vP_Ref");
        end();
    }
    if (f.cie13) {
        note("CRI: Color Rendering Index; CIE 13.3:1995");
        if (on(kCRIBase + 5)) note("L*a*b*: Computed using the Reference White Point.");
        if (on(kCRIBase + 6)) note("dE: DeltaE*ab (CIELAB)");
        end();
    }
    if (f.cqs) {
        note("CQS: Color Quality Scale; NIST Version 9.0.3 (2013/01); Optical Engineering, March 2010, Vol. 49(3), 033602-1 to -16");
        if (on(kCQSBase + 4)) note("L*a*b*: Computed using the Reference White Point.");
        if (on(kCQSBase + 5)) note("dE: DeltaE*ab (CIELAB)");
        end();
    }
    if (f.cri2012) {
        note("CRI2012: A proposal for updating the CIE colour rendering index; nCRI Version 12.0; "
             "Lighting Res. Technol., 2013, 45: 689-709");
        if (on(kCRI2012Base + 2)) note("J'a'b': Computed using the respective Reference and Test White Points.");
        if (on(kCRI2012Base + 3)) note("dE: DeltaE' = SQRT((Delta J')^2 + (Delta a'M)^2 + (Delta b'M)^2)");
        end();
    }
    if (f.tm30) {
        note(tm30Version == 0   ? "TM-30-20: IES Method for Evaluating Light Source Color Rendition"
             : tm30Version == 1 ? "TM-30-15: IES Method for Evaluating Light Source Color Rendition"
                                : "TM-30-15 and TM-30-20: IES Methods for Evaluating Light Source Color Rendition");
        note(stdCAT02 == 0 ? "CIECAT02: Standard matrix" : "CIECAT02: Fixed matrix (without yellow-to-blue gamut problem)");
        if (on(kTM30Base + 2)) note("Rf_skin: The Fidelity index for skin tones (average Rf of CES 15 and CES 18).");
        if (on(kTM30Base + 8) && tm30Version != 1)
            note("CR_P | CR_V | CR_F: Color Rendition performance in terms of design intent "
                 "(Preference | Vividness | Fidelity); as per TM-30-20 Annex E.");
        if (on(kTM30Base + 3)) note("Rf_ces: The Fidelity index for each of the 99 Color Evaluation Samples (CES).");
        if (on(kTM30Base + 4)) {
            note("dE: CAM02-UCS color difference between each CES under the Test source and Reference illuminant.");
            note("dE: DeltaE' = SQRT((Delta J')^2 + (Delta a'M)^2 + (Delta b'M)^2)");
        }
        if (on(kTM30Base + 5) || on(kTM30Base + 6) || on(kTM30Base + 7))
            note("BinX_Qty: The number of CES samples within Hue Angle Bin number \"X\".");
        if (on(kTM30Base + 5))
            note("Rf_h: The Fidelity index for the average of the data points within each of the 16 Hue Angle Bins.");
        if (on(kTM30Base + 6))
            note("Rcs_h: The Chroma Shift, in percent (%), for the average of the data points within each of the 16 Hue Angle Bins.");
        if (on(kTM30Base + 7))
            note("Rhs_h: The Hue Shift, in radian, for the average of the data points within each of the 16 Hue Angle Bins.");
        end();
    }
    if (f.gai) {
        note("GAI: Gamut Area Index; COLOR research and application, Volume 33, Number 3, June 2008, 192-202");
        if (on(kGAIBase + 1))
            note("GAI and Ra: Arithmetic mean of GAI and Ra (of the standard CRI); OPTICS EXPRESS, 25 April 2011, Vol. 19, No. 9, 8151-8166.");
        end();
    }
    if (f.mcri) {
        note("MCRI: Memory Color Rendering Index; Energy and Buildings, 2012, Vol. 49, 216-225");
        end();
    }
    text += "\n";
    return text;
}

}  // namespace CRIExport
