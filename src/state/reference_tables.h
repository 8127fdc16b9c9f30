// Reference tables filled once at start by the loaders.
#pragma once
#include <string>
#include "state/types.h"

namespace GlobalVariables {

// Illuminant table: row r holds x, y, z of its white; rows 0 "A", 1 "C",
// 2 "D50", 3 "D65", 4 "E", 5 "ACES", 6 "DCI P3 Th.", 7 the custom white.
inline constexpr int kIlluminantRows = 8;
inline std::array<std::array<double, 3>, kIlluminantRows> illuminant{};
inline std::array<std::array<std::string, 2>, kIlluminantRows> illuminantIDStr{};  // code, description

// RGB working spaces, rows 0-23 built in, 24 the custom space.
inline constexpr int kSpaceRows = 25;
inline std::array<Mat3, kSpaceRows> RGBtoXYZ{};  // [space][X,Y,Z][R,G,B], white Y = 1
inline std::array<Mat3, kSpaceRows> XYZtoRGB{};  // [space][R,G,B][X,Y,Z]
// Transfer parameters: 0 offset a, 1 detailed exponent, 2 transition, 3 slope, 4 simple exponent.
inline std::array<std::array<double, 5>, kSpaceRows> gamma{};
inline std::array<Integer, kSpaceRows> spaceIlluminant{};  // illuminant-table row of each white

// Planckian table of the CCT search: row 0 T (K), rows 1, 2 CIE 1960 u, v.
inline constexpr int kCCTColumns = 1848;
inline std::array<std::array<double, kCCTColumns>, 3> CCTuv{};

}  // namespace GlobalVariables
