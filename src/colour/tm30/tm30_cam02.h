// CAM02-UCS of a batch of samples under one white, arranged for speed: each
// stage runs over the whole batch before the next begins, so that the
// independent power, arc-tangent and cosine evaluations of different samples
// overlap and the plain arithmetic runs on vector registers. Every value is
// computed by the same operations in the same order as
// GlobalVariables::CAM02_UCS, so the results are identical to the bit (a test
// holds the two together).
#pragma once
#include <array>
#include <cstddef>

#include "state/types.h"

namespace Colour::TM30 {

// 99 samples and one spare column, which keeps the batch a multiple of the
// vector width; whatever it holds is converted like the others.
inline constexpr std::size_t kCam02Batch = 100;

// xyz[c][j]: X, Y, Z of sample j on the white's scale (Y = 100 for the
// white); jab[c][j] receives J', a', b'. mode 1 the gamut-fix CAT02 pair,
// any other value the standard pair.
using Cam02Columns = std::array<std::array<double, kCam02Batch>, 3>;
void cam02ucsColumns(const std::array<double, 3>& white, const Cam02Columns& xyz, Cam02Columns& jab,
                     GlobalVariables::Integer mode);

}  // namespace Colour::TM30
