// CAM02-UCS of a batch of samples under one white, arranged for speed: each
// stage runs over the whole batch before the next begins, so that the
// independent power, arc-tangent and cosine evaluations of different samples
// overlap and the plain arithmetic runs on vector registers. J' is computed
// by the same operations in the same order as GlobalVariables::CAM02_UCS and
// is identical to the bit; a' and b' take the hue's cosine and sine as a/r and
// b/r rather than through the angle (except near the axes, at zero chroma
// and for values that are not finite, where they take the library's path),
// and agree with the library within 1e-12 relative (a test holds the two
// together).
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
