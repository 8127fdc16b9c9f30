// Triangular smoothing of a spectrum to a coarser step, in place.
#pragma once
#include <span>
#include "state/types.h"

namespace GlobalVariables {

// Replaces every N-th value (positions 0, N, 2N ... up to the last multiple
// of N) by the triangular-weighted mean of the 2N - 1 values around it and
// sets every other position to 0. At both ends the window repeats the end
// value. N = 2 on a 5 nm spectrum gives the 10 nm values at the even
// positions (weights 1/4, 1/2, 1/4).
// Throws std::invalid_argument, leaving the spectrum unchanged, when N < 1,
// the spectrum is empty, or N >= 2 and the spectrum holds N values or fewer.
// N = 1 (single weight 1) returns any non-empty spectrum unchanged, a single
// value included.
void TriangularSmooth(std::span<double> spectrum, Integer N);

}  // namespace GlobalVariables
