// RGB working spaces: matrices from primaries and white, and the conversions
// between XYZvector, linear RGBvector and encoded RGBprime (0-255 scales) in
// the space spaceID, and from RGBprime to HSBvector. Elements 0-2 only.
#pragma once
#include "state/types.h"

namespace GlobalVariables {

// RGB_to_XYZ (white at R = G = B = 1 with Y = 1) and its inverse XYZ_to_RGB
// from primaries [R, G, B][x, y, z] and a white (x, y, z) at any scale; z is
// taken as given. A white with y = 0 or dependent primaries give non-finite
// matrices.
void makeXYZ2RGB(const Mat3& primaries, const Vec3& white);

// result[i] = Σj matrix[i][j] · vector[j], summed in the order j = 0, 1, 2.
// result may be the same array as vector.
void MatrixMult33_31(const Mat3& matrix, const Vec3& vector, Vec3& result);

// The four conversions below read the tables at row spaceID. A spaceID
// outside 0-24 reads no table: every output element becomes NaN (and
// XYZ2RGB flags all three channels in CLIPstatus).

// RGBvector -> XYZvector; X = Z = 0 when Y is exactly 0; then, unless
// PrefRGBvsRGB_clipXYZ is "0", negative components become 0.
void RGB2XYZ();
// XYZvector -> RGBvector clamped into 0-255; CLIPstatus[c] = 1 for a channel
// outside -0.001 to 255.001 (or not a number, which stays as it is);
// CLIPstatus[3] = 0.
void XYZ2RGB();
// RGBvector -> RGBprime by the space's transfer curve (the detailed curve
// when it has one and gammaMode is not 0, else the simple power).
void RGB2RGBprime();
// RGBprime -> RGBvector, the inverse curve; nothing is clipped.
void RGBprime2RGB();
// RGBprime -> HSBvector (hue degrees 0 to below 359.5, saturation and
// brightness 0-100). Rescales RGBprime 0-2 to 0-1 in place.
void RGBprime2HSB();

}  // namespace GlobalVariables
