// Correlated colour temperature and Duv of a chromaticity (Ohno 2013: nearest
// point of the Planckian table CCTuv, then triangular or parabolic solution).
#pragma once
#include <span>
#include "state/types.h"

namespace GlobalVariables {

// xy: element 0 is x, element 1 is y (further elements are not read).
// Writes CCT (whole kelvin, halfway values rounded away from zero) and Duv
// (positive above the Planckian locus) on every return; True when both hold
// computed values. Needs the table of Loaders::load_CCTuv.
//   nearest table point below about 1000 K:      CCT 999,    Duv 1000, False
//   nearest table point above about 100000 K:    CCT 100001, Duv 1000, False
//   no u, v (x or y not finite, 12y - 2x + 3 = 0,
//   or fewer than two elements):                 CCT 100001, Duv 1000, False
//   a solved temperature outside the table or not
//   a number (a point so far off that rounding
//   hides its distances):                        CCT 100001, Duv 1000, False
//   |Duv| above 0.05:                            computed CCT, Duv 1000, False
bool xy2CCT_NIST2013(std::span<const double> xy, Integer& CCT, double& Duv);

}  // namespace GlobalVariables
