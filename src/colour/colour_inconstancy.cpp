#include "colour/colour_inconstancy.h"

#include "colour/chromatic_adaptation.h"
#include "colour/codes.h"
#include "colour/colour_difference.h"
#include "colour/spectral/spectral_colorimetry.h"
#include "colour/xyz_conversions.h"
#include "state/GlobalVariables.h"

namespace GlobalVariables {

double CII_CIECAT02(std::string_view reference, std::string_view test, Integer observer,
                    std::string_view formula) {
    // The test colour first: the colorimetry below overwrites XYZvector.
    std::array<double, 3> testXYZ{XYZvector[0], XYZvector[1], XYZvector[2]};

    spectrumCOMP(reference, observer, "L*a*b*");
    DLxx[0] = {spaceVector[0], spaceVector[1], spaceVector[2]};

    if (Colour::sameCode(PrefRGBvsRGB_CAT, "Bradford")) Bradford_make(test, reference, observer);
    else CIECAT02_make(test, reference, observer);
    CAT_COMP(testXYZ, "1");

    XYZvector[0] = testXYZ[0];
    XYZvector[1] = testXYZ[1];
    XYZvector[2] = testXYZ[2];
    XYZ2Lab(reference, observer);
    DLxx[1] = {LabVector[0], LabVector[1], LabVector[2]};

    using Colour::sameCode;
    if (sameCode(formula, "CIELAB")) return CIELAB();
    if (sameCode(formula, "CIE94")) return CIE94(1, 1);
    if (sameCode(formula, "CIE94 tex.")) return CIE94(2, 1);
    if (sameCode(formula, "CIE94 (2:2)")) return CIE94(2, 2);
    if (sameCode(formula, "CMC (2:1)")) return CMC(2);
    if (sameCode(formula, "CMC (1:1)")) return CMC(1);
    if (sameCode(formula, "CIEDE2000")) return CIEDE2000();
    return 0;
}

}  // namespace GlobalVariables
