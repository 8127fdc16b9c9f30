// Colour inconstancy index of a sample between a reference and a test illuminant.
#pragma once
#include <string_view>
#include "state/types.h"

namespace GlobalVariables {

// The colour difference (by a DeltaEFormulaName) between the sample of
// spectrumVector under the reference illuminant and its XYZ under the test
// illuminant (XYZvector 0-2, set by the caller) carried to the reference
// white by Bradford or CIECAT02 (PrefRGBvsRGB_CAT, left unchanged).
// Leaves DLxx rows 0/1, XYZvector (adapted), spaceVector, LabVector and
// CAT_matrix as it computed them; an unknown formula name gives 0.
double CII_CIECAT02(std::string_view reference, std::string_view test, Integer observer,
                    std::string_view formula);

}  // namespace GlobalVariables
