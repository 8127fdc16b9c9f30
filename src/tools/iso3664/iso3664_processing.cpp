#include "tools/iso3664/iso3664_processing.h"

#include <cmath>

#include "colour/cct.h"
#include "colour/iso/iso23603.h"
#include "colour/rendering/cie13_cri.h"
#include "colour/spectral/spectral_colorimetry.h"
#include "colour/xyz_conversions.h"
#include "platform/number_format.h"
#include "state/work_vectors.h"
#include "tools/iso3664/iso3664_clearing.h"
#include "tools/iso3664/iso3664_evaluation.h"
#include "tools/iso3664/iso3664_positions.h"

namespace ISO3664Model {

namespace GV = GlobalVariables;

namespace {

void normaliseXYZ() {
    const double Y = GV::XYZvector[1];
    for (int c = 0; c < 3; ++c) GV::XYZvector[c] = 100 * GV::XYZvector[c] / Y;
}

std::string refusalText(Integer test) {
    return test < 2 ? "The Illuminance is less than 1 lux. Please redo this measurement."
                    : "The Luminance is less than 1 cd/m2. Please redo this measurement.";
}

}  // namespace

Integer currentPosition(const Store& s, const ReadingContext& c) {
    return c.test == 3 && c.grid5x5 ? s.ISO5x5_position : s.ISO3x3_position;
}

Integer positionCount(const ReadingContext& c) { return c.test == 3 && c.grid5x5 ? kPositions5x5 : kPositions3x3; }

double brightness(const Spectrum10nm& spectrum) {
    GV::spectrumVector = spectrum;
    GV::spectrumCOMP("E", 2, "XYZ");
    return GV::XYZvector[1] / kEqualEnergyK2 * kBrightnessFactor;
}

Outcome process(Store& s, const ReadingContext& c, const Spectrum10nm& spectrum) {
    Outcome out;
    const bool booth = c.test < 3;
    const bool g5 = c.test == 3 && c.grid5x5;
    const auto p = static_cast<std::size_t>(currentPosition(s, c));
    const auto t = static_cast<std::size_t>(c.test);
    const auto tone = static_cast<std::size_t>(c.tone);

    if (booth) s.booth[t][p].spectrum = spectrum;
    const double B = brightness(spectrum);
    out.brightness = B;
    if (booth) s.booth[t][p].Bright = B;
    else if (g5) {
        s.ISO5x5_Bright[tone][p] = B;
        for (int k = 0; k < 3; ++k) s.ISO5x5_XYZ[k][tone][p] = GV::XYZvector[k];
    } else {
        s.ISO3x3_Bright[tone][p] = B;
    }

    // A damaged file can give a brightness that is no finite number: refused too.
    if (!(std::isfinite(B) && B >= 1)) {
        out.refusal = refusalText(c.test);
        out.clearButton = booth ? 0 : (g5 ? 2 : 1);
        clearPosition(s, c, static_cast<Integer>(p), false);
        out.boxes = clearedBoxes(c);
        return out;
    }
    out.accepted = true;

    const bool white = booth || tone == 0;
    if (white) out.boxes[0] = Text::formatMask(B, "#") + (c.test < 2 ? " lux" : " cd/m2");

    if (white) {
        normaliseXYZ();
        GV::XYZ2xyY("E", 2);
        Integer cct = 0;
        double duv = 0;
        GV::xy2CCT_NIST2013(GV::xyYvector, cct, duv);
        std::array<double, 5>* uv = nullptr;
        if (booth) {
            s.booth[t][p].CCT = cct;
            uv = &s.booth[t][p].uv1976;
        } else if (g5) {
            s.ISO5x5_CCT[p] = cct;
            uv = &s.ISO5x5_uv1976[p];
        } else {
            s.ISO3x3_CCT[p] = cct;
            uv = &s.ISO3x3_uv1976[p];
        }
        out.boxes[1] = Text::formatMask(static_cast<double>(cct), "#") + " K";
        GV::spectrumCOMP("E", 10, "XYZ");
        normaliseXYZ();
        GV::XYZ2LuvP("E", 10);
        (*uv)[0] = GV::LuvPvector[1];
        (*uv)[1] = GV::LuvPvector[2];
        uvDelta(*uv, s.ISO_uvCenter);
        out.boxes[2] = Text::formatMask((*uv)[4], booth ? "#.0000" : "#.000");
    }

    if (booth) {
        BoothPosition& b = s.booth[t][p];
        b.CRIref = GV::CIE13CRI_5nm(b.CCT, c.criRef);
        out.boxes[4] = b.CRIref;
        b.CRI[0] = static_cast<double>(GV::CRIvector[0]);
        out.boxes[3] = indexText(b.CRI[0]);
        std::array<std::array<std::string, 2>, 8> rows;
        for (std::size_t k = 0; k < 8; ++k) {
            b.CRI[k + 1] = static_cast<double>(GV::CRIvector[k + 1]);
            rows[k] = {std::string(kCRISampleNames[k]), indexText(b.CRI[k + 1])};
        }
        out.criRows = rows;
        GV::spectrumVector = b.spectrum;
        b.MI = GV::ISO23603Vis(c.miRef);
        for (std::size_t j = 0; j < 6; ++j) b.MIdata[j] = std::isfinite(GV::CIE12vector[j]) ? GV::CIE12vector[j] : 0.0;
        // Without the reference pairs there is no index to show beside the grade.
        out.boxes[5] = b.MI == GV::kISO23603NotAvailable ? b.MI
                                                          : b.MI + "  (" + Text::formatMask(b.MIdata[0], "#.00") + ")";
        b.testStatus = true;
    } else if (g5) {
        s.status5x5_Bright[tone][p] = true;
    } else {
        s.status3x3_Bright[tone][p] = true;
    }
    return out;
}

TakeAllStep advanceTakeAll(Store& s, const ReadingContext& c) {
    if (s.ISO_TFmode != 1 && s.ISO_TFmode != 2) return TakeAllStep::None;
    ++s.ISO_TFposition;
    return s.ISO_TFposition == positionCount(c) ? TakeAllStep::Last : TakeAllStep::Next;
}

}  // namespace ISO3664Model
