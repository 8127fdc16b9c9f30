// Resampling of a 10 nm spectrum (36 values, 380-730 nm) to 5 nm (71 values).
// The 36 values are copied to the even target positions and the 35 midpoints
// (385, 395 ... 725 nm) are filled; nothing is clipped.
#pragma once
#include <span>

namespace GlobalVariables {

// All three read source[0..35] and write target[0..70]; further elements of
// either are left alone. A source of fewer than 36 or a target of fewer than
// 71 elements throws std::invalid_argument before anything is written.

// Natural cubic spline through the 36 values.
void InterpolateCubicSpline(std::span<const double> source, std::span<double> target);

// Quadratic Lagrange polynomial in the two end intervals, cubic in between.
void InterpolateLagrange(std::span<const double> source, std::span<double> target);

// Mean of the two neighbouring values.
void InterpolateLinear(std::span<const double> source, std::span<double> target);

}  // namespace GlobalVariables
