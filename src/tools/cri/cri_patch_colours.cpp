#include "tools/cri/cri_patch_colours.h"

#include <cmath>

#include "colour/chromatic_adaptation.h"
#include "colour/display_colour.h"
#include "state/GlobalVariables.h"

namespace CRIPatches {

void adaptFrom(const double white[3]) {
    using namespace GlobalVariables;
    for (int c = 0; c < 3; ++c) XYZw2_AmbTransfer[c] = white[c];
    CAT_makeST("Amb", "D50", 2, false);
}

bool convertXYZ(const double xyz[3], const Lcms::DisplayTransforms& t, double rgb[3], bool& outside) {
    using namespace GlobalVariables;
    outside = false;
    bool ok = std::isfinite(xyz[0]) && std::isfinite(xyz[1]) && std::isfinite(xyz[2]);
    if (ok) {
        for (int c = 0; c < 3; ++c) XYZvector[c] = xyz[c];
        CAT_COMP(XYZvector, "1");
        ok = XYZ2RGBprime_Display(t.colour, t.alarm);
        for (int c = 0; c < 3 && ok; ++c) ok = std::isfinite(RGBprime[c]);
    }
    if (!ok) {
        for (int c = 0; c < 3; ++c) rgb[c] = kFailedGrey;
        return false;
    }
    for (int c = 0; c < 3; ++c) rgb[c] = RGBprime[c];
    outside = CLIPstatus[3] == 1;
    return true;
}

void convertBins(const std::array<std::array<double, 16>, 3>& xyz, const Lcms::DisplayTransforms& t, BinColours& out) {
    for (int b = 0; b < 16; ++b) {
        const double v[3] = {xyz[0][b], xyz[1][b], xyz[2][b]};
        double rgb[3];
        bool outside = false;
        convertXYZ(v, t, rgb, outside);
        for (int c = 0; c < 3; ++c) out[c][b] = rgb[c];
    }
}

}  // namespace CRIPatches
