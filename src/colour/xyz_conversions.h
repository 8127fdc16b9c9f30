// Conversions from XYZ to xyY, CIELAB, CIELUV and L* u' v', and xyY to XYZ,
// through the module's work vectors (elements 0-2 only).
#pragma once
#include <string_view>
#include "state/types.h"

namespace GlobalVariables {

// By code: the white of the IlluminantCode and observer (XnYnZn).
void XYZ2Lab(std::string_view code, Integer observer);   // XYZvector -> LabVector
void XYZ2Luv(std::string_view code, Integer observer);   // XYZvector -> LuvVector
void XYZ2LuvP(std::string_view code, Integer observer);  // XYZvector -> LuvPvector
void XYZ2xyY(std::string_view code, Integer observer);   // XYZvector -> xyYvector

// By table row: the white of illuminant-table row illuminantID. A row
// outside 0-7 gives NaN results.
void XYZ2LabW1();
void XYZ2LuvW1();
void XYZ2xyYW1();

void xyY2XYZ();  // xyYvector -> XYZvector

}  // namespace GlobalVariables

namespace Colour {

// CIELAB lightness constants: threshold 216/24389 and slope 24389/27.
inline constexpr double kLabEpsilon = 216.0 / 24389.0;
inline constexpr double kLabKappa = 24389.0 / 27.0;

// The illuminant-table row illuminantID, or nullptr when it is outside 0-7.
const std::array<double, 3>* currentIlluminantRow();

}  // namespace Colour
