// The custom RGB space's code (Custom_SpaceCode) and the matrices of a space
// of its own, shared by the start-up loader of space 24 and the custom-space
// editor so that both read a code the same way.
//
// A code has eight characters in four fields of two digits: the space (a
// built-in row 00-23, or 99 for a space of the user's own), then, after 99,
// the white (rows 00-07 of the white table, 07 and 99 naming the custom
// white), the primaries set (00-20, 20 and 99 the custom set) and the tone
// curve set (00-10, 10 and 99 the custom curve). A built-in space is
// followed by "NANANA".
#pragma once
#include <string>

#include "state/types.h"

namespace CustomSpaceCode {

inline constexpr int kOwn = 99;          // a field naming the custom row of its table
inline constexpr int kBuiltInSpaces = 24;
inline constexpr int kCustomWhite = 7;   // last row of the white table
inline constexpr int kCustomPrimaries = 20;
inline constexpr int kCustomGamma = 10;
inline constexpr int kFallbackSpace = 22;  // sRGB, when the code gives no usable space

// The fields of a code; -1 marks a field that names no row. After a built-in
// space the three other fields are -1 and unused.
struct Fields {
    int space = -1;
    int white = -1;
    int primaries = -1;
    int gamma = -1;
};

Fields decode(const std::string& code);

// The matrices of a space of its own: RGB to XYZ (white at R = G = B = 1
// with Y = 1) and its inverse. False, leaving both untouched, when the white
// has y <= 0 or a value that is not finite, or the primaries are dependent
// (the matrix is singular or not finite).
bool ownSpaceMatrices(const GlobalVariables::Mat3& primaries, const GlobalVariables::Vec3& white,
                      GlobalVariables::Mat3& toXYZ, GlobalVariables::Mat3& toRGB);

// The white row that a decoded own space uses, or -1 when its field is bad.
int whiteRow(const Fields& f);

// The code that space 24 really stands for at start: the stored code when
// it is sound; "22NANANA" where the loader falls back to sRGB (bad space or
// white field, an own space without usable matrices, as ownSpaceUsable
// tells); a bad primaries or tone-curve field, and the rows 07, 20 and 10,
// become 99, the custom row of their table.
std::string effectiveCode(const std::string& code, bool ownSpaceUsable);

// Whether the custom-space settings in the module (Custom_primaries and the
// white row that the code names) give usable matrices.
bool ownSpaceUsable(const Fields& f);

}  // namespace CustomSpaceCode
