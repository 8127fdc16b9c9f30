// CMCCAT2000 chromatic adaptation of a batch of 15 samples between two whites.
#pragma once
#include <span>

#include "state/types.h"

namespace Colour {

// Degree of adaptation for the adapting luminances LA1 and LA2 (cd/m²), F = 1,
// clamped to 0..1.
double cmccat2000Degree(double LA1, double LA2);

}  // namespace Colour

namespace GlobalVariables {

// Adapts columns 0-14 of samples (rows 0-2: X, Y, Z) from testWhite to
// refWhite in place; other rows and columns stay untouched.
//
// Shapes are checked before anything is written: a white with fewer than 3
// elements, or samples with fewer than 3 rows or fewer than 15 columns,
// throws std::out_of_range and leaves samples unchanged.
void CMCCAT2000_COMP(std::span<const double> testWhite, std::span<const double> refWhite, double LA1, double LA2,
                     Array2D<double>& samples);

}  // namespace GlobalVariables
