#include "tools/rgb/side_reading.h"

#include <span>

#include "colour/cct.h"
#include "colour/chromatic_adaptation.h"
#include "colour/rgb_spaces.h"
#include "colour/xyz_conversions.h"
#include "state/GlobalVariables.h"

namespace RgbMeasure {

const char* refusalText(Refusal r) {
    switch (r) {
        case Refusal::WhiteNotMeasured: return "The display white has not been measured.";
        case Refusal::TooDark: return "The reading is too dark.";
        default: return "";
    }
}

Refusal takeReading(int s, long long whiteRow, std::array<double, 3>& values, bool& write) {
    using namespace GlobalVariables;
    const std::array<double, 3> xyz{XYZvector[0], XYZvector[1], XYZvector[2]};
    const Integer kind = i1_measureMode;
    // Nothing to scale by: the boxes would turn a non-finite text into a
    // plausible reading.
    if (kind == 0 && !(i1_EmissionLumCal2 > 0)) return Refusal::WhiteNotMeasured;
    if (kind == 1 && !(xyz[1] > 0)) return Refusal::TooDark;
    const std::size_t side = std::size_t(s);
    std::array<double, 3> scaled = xyz;
    if (kind == 0) {
        for (double& v : scaled) v = v * 100 / i1_EmissionLumCal2;
    } else if (kind == 1) {
        for (std::size_t i = 0; i < 3; ++i) XYZvector[i] = xyz[i] * 0.1 / xyz[1];
        const Integer keepSpace = spaceID;
        spaceID = s == 0 ? space1ID : space2ID;
        XYZ2RGB();
        std::size_t top = 0;
        for (std::size_t i = 1; i < 3; ++i)
            if (RGBvector[i] > RGBvector[top]) top = i;
        if (!(RGBvector[top] > 0)) {
            spaceID = keepSpace;
            for (std::size_t i = 0; i < 3; ++i) XYZvector[i] = xyz[i];
            return Refusal::TooDark;
        }
        const double k = 255 / RGBvector[top];
        for (std::size_t i = 0; i < 3; ++i) RGBvector[i] *= k;
        RGB2XYZ();
        for (std::size_t i = 0; i < 3; ++i) scaled[i] = XYZvector[i];
    }
    // Luminance and CCT for the side's next GO.
    if (kind != 2) {
        i1_EmissionMode[side] = kind + 10;
        i1_EmissionLum2temp[side] = xyz[1];
        i1_EmissionCCT2temp[side] = 0;
        const double sum = xyz[0] + xyz[1] + xyz[2];
        if (xyz[1] > 1 && sum != 0) {
            xyYvector[0] = xyz[0] / sum;
            xyYvector[1] = xyz[1] / sum;
            Integer cct = 0;
            double duv = 0;
            if (xy2CCT_NIST2013(std::span<const double>(xyYvector.data(), 2), cct, duv)) i1_EmissionCCT2temp[side] = cct;
        }
    } else {
        i1_EmissionCCT2temp[side] = 0;
        i1_EmissionLum2temp[side] = 0;
    }
    for (std::size_t i = 0; i < 3; ++i) XYZvector[i] = scaled[i];
    const bool d50 = D50mode[side] != 0;
    if (kind != 2 && d50) {
        source = whiteRow;
        destination = 2;
        CAT_make(whiteRow, 2, 2, true);
    } else if (kind == 2 && whiteRow == 4 && !d50) {
        source = 3;  // measured under D65, shown under E
        destination = 4;
        CAT_make(3, 4, 2, true);
    }
    illuminantID = d50 ? 2 : whiteRow;
    write = LabMode[side] == 0 || LabMode[side] == 1;
    if (LabMode[side] == 0) {
        XYZ2LabW1();
        values = {LabVector[0], LabVector[1], LabVector[2]};
    } else if (LabMode[side] == 1) {
        XYZ2LuvW1();
        values = {LuvVector[0], LuvVector[1], LuvVector[2]};
    }
    return Refusal::None;
}

}  // namespace RgbMeasure
