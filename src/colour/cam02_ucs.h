// CIECAM02 under fixed viewing conditions (LA 100 cd/m², Yb 20, average
// surround, complete adaptation) followed by the CAM02-UCS compression.
#pragma once
#include <span>

#include "state/types.h"

namespace GlobalVariables {

// Converts every column j of samples (rows 0-2: X, Y, Z on the scale of the
// white, Y = 100) seen under white (X, Y, Z) and writes J', a', b' into rows
// 0-2 of column j of result. mode 1 selects the gamut-fix CAT02 matrix pair,
// any other value the standard pair. Other cells of result stay untouched.
//
// Shapes are checked before anything is written: a white with fewer than 3
// elements, or (when there is at least one sample) samples with fewer than 3
// rows or a result with fewer than 3 rows or fewer columns than samples,
// throws std::out_of_range and leaves result unchanged. A samples array with
// no columns writes nothing.
void CAM02_UCS(std::span<const double> white, const Array2D<double>& samples, Array2D<double>& result, Integer mode);

}  // namespace GlobalVariables
