// Work vectors and selectors through which one colour at a time travels
// between the tools and the colour library. Not stored in the preferences.
#pragma once
#include <string>
#include "state/types.h"

namespace GlobalVariables {

inline std::array<double, 4> XYZvector{};    // X, Y, Z (Y = 100 for the white)
inline std::array<double, 4> xyYvector{};    // x, y, Y
inline std::array<double, 3> LabVector{};    // L*, a*, b*
inline std::array<double, 4> LuvVector{};    // L*, u*, v*
inline std::array<double, 3> LuvPvector{};   // L*, u', v'
inline std::array<double, 3> LCHabVector{};  // L*, C*ab, hab (degrees)
inline std::array<double, 3> LCHuvVector{};  // L*, C*uv, huv (degrees)
inline std::array<double, 4> RGBvector{};    // linear R, G, B, 0-255
inline std::array<double, 4> RGBprime{};     // encoded R', G', B', 0-255
inline std::array<double, 4> HSBvector{};    // hue, saturation, brightness
inline std::array<double, 3> spaceVector{};  // result of the last spectral colorimetry
inline std::array<double, 36> spectrumVector{};  // current Spectrum10nm

// Munsell hue, value and chroma texts of the last Munsell conversion.
inline std::array<std::string, 3> Munsell_vector{};
// Daylight-simulator metamerism index: 0 the index, 1-5 the five pair differences.
inline std::array<double, 6> CIE12vector{};
// Quick CIE 13.3 index of spectrumVector: 0 Ra, 1-8 R1-R8, rounded.
inline std::array<Integer, 9> CRIvector{};

// The two CIELAB colours a colour difference compares: [row][L*, a*, b*].
inline std::array<std::array<double, 3>, 2> DLxx{};

inline Mat3 CAT_matrix{};   // last chromatic-adaptation matrix built
inline Mat3 RGB_to_XYZ{};   // last matrices derived from primaries and white
inline Mat3 XYZ_to_RGB{};

// 0-2: channel clamped by XYZ2RGB; 3: outside the display gamut.
inline std::array<Integer, 4> CLIPstatus{};
// Gamut-alarm colour of the colour-management library, stored by each window.
inline std::array<Integer, 16> AlarmCodesRGB{};

// Selectors of the table-based conversions.
inline Integer illuminantID = 0;  // illuminant-table row 0-7
inline Integer spaceID = 0;       // RGB space index 0-24
// Mode of the RGB vs RGB window: 0 Compare, 1 Convert left to right, 2 right to left.
inline Integer GUImode = 0;

}  // namespace GlobalVariables
