// Constants of the CIECAM02 model as the colour library uses them: the CAT02
// matrix with its published six-decimal inverse (used as it stands, never
// recomputed), the gamut-fix pair, the Hunt-Pointer-Estévez matrix and the
// fixed viewing conditions of CAM02-UCS.
#pragma once
#include "state/types.h"

namespace Colour::Cam02 {

using GlobalVariables::Mat3;

inline constexpr double kPi = 3.141592653589793;

inline constexpr Mat3 kCAT02 = {{{0.7328, 0.4296, -0.1624}, {-0.7036, 1.6975, 0.0061}, {0.0030, 0.0136, 0.9834}}};
inline constexpr Mat3 kCAT02Inverse = {
    {{1.096124, -0.278869, 0.182745}, {0.454369, 0.473533, 0.072098}, {-0.009628, -0.005698, 1.015326}}};
// Gamut fix: the blue row is (1e-20, 1e-20, 1), kept non-zero as published.
inline constexpr Mat3 kCAT02Fix = {{{0.7328, 0.4296, -0.1624}, {-0.7036, 1.6975, 0.0061}, {1e-20, 1e-20, 1.0}}};
inline constexpr Mat3 kCAT02FixInverse = {{{1.097856663, -0.27784343, 0.179986767},
                                           {0.455052694, 0.473937769, 0.071009537},
                                           {-1.55291e-20, -1.96094e-21, 1.0}}};
// Hunt-Pointer-Estévez, XYZ to cone responses.
inline constexpr Mat3 kHPE = {{{0.38971, 0.68898, -0.07868}, {-0.22981, 1.18340, 0.04641}, {0, 0, 1}}};

// Viewing conditions: adapting luminance, background, average surround, complete adaptation.
inline constexpr double kLA = 100;
inline constexpr double kYb = 20;
inline constexpr double kC = 0.69;
inline constexpr double kNc = 1.0;
inline constexpr double kD = 1;

}  // namespace Colour::Cam02
