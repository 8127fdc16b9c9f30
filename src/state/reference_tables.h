// Reference tables filled once at start by the loaders, and the sample
// tables of the colour-quality metrics.
#pragma once
#include <string>
#include <vector>
#include "state/types.h"

namespace GlobalVariables {

// Illuminant table: row r holds x, y, z of its white; rows 0 "A", 1 "C",
// 2 "D50", 3 "D65", 4 "E", 5 "ACES", 6 "DCI P3 Th.", 7 the custom white.
inline constexpr int kIlluminantRows = 8;
inline std::array<std::array<double, 3>, kIlluminantRows> illuminant{};
// Tables of strings are left without "{}": their strings start empty all the
// same, and clang 14 crashes on that initialiser in C++20.
inline std::array<std::array<std::string, 2>, kIlluminantRows> illuminantIDStr;  // code, description

// RGB working spaces, rows 0-23 built in, 24 the custom space.
inline constexpr int kSpaceRows = 25;
inline std::array<std::string, kSpaceRows> spaceIDStr{};  // display names
// Primaries [space][R, G, B][x, y, z], single precision as stored.
inline std::array<std::array<std::array<float, 3>, 3>, kSpaceRows> primaries{};
inline std::array<Mat3, kSpaceRows> RGBtoXYZ{};  // [space][X,Y,Z][R,G,B], white Y = 1
inline std::array<Mat3, kSpaceRows> XYZtoRGB{};  // [space][R,G,B][X,Y,Z]
// Transfer parameters: 0 offset a, 1 detailed exponent, 2 transition, 3 slope, 4 simple exponent.
inline std::array<std::array<double, 5>, kSpaceRows> gamma{};
inline std::array<Integer, kSpaceRows> spaceIlluminant{};  // illuminant-table row of each white
// Names of the RGB profiles that measurement files may name.
inline std::array<std::string, 4> RGBprofiles_list{};

// CIE 1931 spectrum locus outline: row 0 x, row 1 y; columns 0-45 used.
inline std::array<std::array<float, 47>, 3> CIEdata{};

// Planckian table of the CCT search: row 0 T (K), rows 1, 2 CIE 1960 u, v.
inline constexpr int kCCTColumns = 1848;
inline std::array<std::array<double, kCCTColumns>, 3> CCTuv{};

// Colour checker [illuminant C, D50, D65][x, y][patch 0-17, 18 the white].
inline std::array<std::array<std::array<float, 19>, 2>, 3> Macbeth{};
// CMYK gamut corners [x, y][cyan, blue, magenta, red, yellow, green][set 0-7].
inline std::array<std::array<std::array<float, 8>, 6>, 2> CMYKdata{};
inline std::array<std::string, 8> CMYKdataName{};  // legend names of the sets
// Planckian locus points; empty until the loader gives them 21 values.
inline std::vector<double> PlanckX;
inline std::vector<double> PlanckY;

// Colour-deck names: entry i names the deck whose rowID is i + 1 (at most ten).
inline constexpr int kMaxDecks = 10;
inline std::vector<std::string> DeckNames(kMaxDecks);
// The ten Munsell hue families, in hue-circle order.
inline std::array<std::string, 10> HVC_HueName{};
// Munsell renotation rows: field (0 L, 1 a, 2 b, 3 H1, 4 H2, 5 V, 6 C) by row.
inline Array2D<double> HVC_Data(7, 651);
// Working table of the Munsell conversion: the renotation entries nearest
// to the colour being converted.
inline std::array<std::array<double, 8>, 8> HVC_Raw{};

// Sample reflectances, one Spectrum5nm (380-730 nm) per column: [wavelength][sample].
inline constexpr int kSpectrum5nm = 71;
inline std::array<std::array<double, 99>, kSpectrum5nm> CES{};      // TM-30-15 CES01-CES99
inline std::array<std::array<double, 99>, kSpectrum5nm> CES3018{};  // TM-30-18 CES01-CES99
inline std::array<std::array<double, 14>, kSpectrum5nm> TCS{};      // CIE 13.3 TCS01-TCS14
inline std::array<std::array<double, 15>, kSpectrum5nm> VS{};       // CQS VS1-VS15
inline std::array<std::array<double, 17>, kSpectrum5nm> HL17{};     // CRI2012 samples

}  // namespace GlobalVariables
