// CIELAB and CIELUV back to XYZ, their polar forms L*C*h, and the
// CIELAB-type transforms of tristimulus values (spot colour tone value).
#pragma once
#include <string_view>
#include "state/types.h"

namespace GlobalVariables {

// LabVector -> XYZvector with the white of code and observer. The clip flag
// "0" keeps negative X, Y, Z; any other text sets them to 0. X and Z become 0
// when the computed Y is exactly 0 (tested before clipping).
void Lab2XYZ(std::string_view code, Integer observer, std::string_view clip);
// The same with the white of illuminant-table row illuminantID (NaN outside 0-7).
void Lab2XYZW1(std::string_view clip);
// LuvVector -> XYZvector with the white of row illuminantID (NaN outside 0-7).
void Luv2XYZ(std::string_view clip);

void Lab2LCh();  // LabVector -> LCHabVector
void Luv2LCh();  // LuvVector -> LCHuvVector

// 116·f(r) − 16 of X/Xn, Y/100, Z/Zn against the 2° D50 white, into result[0..2].
void XYZ2Vxyz(const std::array<double, 3>& xyz, std::array<double, 3>& result);

}  // namespace GlobalVariables
