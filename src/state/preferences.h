// Persistent settings (stored in the preferences file under their own names).
#pragma once
#include <string>
#include "state/types.h"

namespace GlobalVariables {

// "0" keeps negative X, Y, Z of the conversions that take a clip flag; any other text clips.
inline std::string PrefRGBvsRGB_clipXYZ;
// Chromatic-adaptation method: "Bradford" or "CIECAT02".
inline std::string PrefRGBvsRGB_CAT;
// 1: detailed transfer curve of a space where it has one; 0: simple curve only.
inline Integer gammaMode = 0;
// 1: reference at left, sample at right; 0: reference is the mean of both.
inline Integer RefSampleMode = 0;
// Resampling of 10 nm spectra: 1 cubic spline, otherwise Lagrange.
inline Integer Pref_Interpolation = 0;
// Spectral interval of the CRI exports: "5 nm" or "10 nm".
inline std::string PrefExport_Bandwitdh;
// CAT02 matrix pair of the TM-30 computations: 0 standard, 1 gamut fix.
inline Integer PrefCRI_stdCAT02 = 0;

// The custom RGB space's primaries [R, G, B][x, y, z] and white (x, y, z).
inline Mat3 Custom_primaries{};
inline std::array<double, 3> Custom_Illuminant{};
// Code and description of the custom white.
inline std::array<std::string, 2> Custom_IlluminantStr{};

}  // namespace GlobalVariables
