// Real-colour test: whether a chromaticity lies inside the spectral locus and
// the line of purples of a standard observer, with the two array conversions
// it uses.
#pragma once
#include <array>
#include <string_view>
#include <vector>
#include "state/types.h"

namespace GlobalVariables {

// True when the colour is real. kind 0: colour holds x, y, Y; kind 1: X, Y, Z
// (Y = 100 for the white); kind 2: L*, a*, b* relative to the illuminant's
// white. Any other kind gives False. The observer code "2" or "10" selects the
// CIE 1931 2° or CIE 1964 10° locus (letter case ignored); a chromaticity in
// the central region is accepted whatever the code, and outside it any other
// code gives False.
bool RealCIE(const std::array<double, 3>& colour, std::string_view illuminant, std::string_view observerCode,
             Integer kind);

// XYZ to x, y, Y. Black (X + Y + Z = 0) takes the chromaticity of the white of
// code and observer, with Y = 0.
void XYZ2xyY_new(const std::array<double, 3>& XYZ, std::array<double, 3>& xyY, std::string_view code,
                 Integer observer);

// L*a*b* to XYZ in place, with the white of code and observer. Negative
// components are kept, and X and Z are kept when Y comes out 0.
void Lab2XYZnoClip(std::array<double, 3>& Lab, std::string_view code, Integer observer);

}  // namespace GlobalVariables

namespace Colour {

// A border of the chromaticity region: points (x[i], y[i]) with y monotone.
struct LocusChain {
    std::vector<double> x, y;
};

// Boundary of the real colours for one observer. A: left side above
// y = 0.33333 (y rising), B: left side below (falling), C: right side above
// (rising), D: red end (falling), E: right side of the violet tip (falling).
// The line of purples is y = slope·x − intercept.
struct RealColourBoundary {
    LocusChain A, B, C, D, E;
    double yMax, yMin, yRed, yViolet, slope, intercept;
};

// The boundary of observer code "2" or "10" (letter case ignored), or nullptr
// for any other code. Built once, on first use.
const RealColourBoundary* realColourBoundary(std::string_view observerCode);

}  // namespace Colour
