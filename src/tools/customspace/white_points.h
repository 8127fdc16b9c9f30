// The whites of the "Custom illuminant" dialog: a black body and the CIE
// daylight locus at a temperature, the four further CIE illuminants, the
// 10 nm CIE 1931 observer they are summed against, the temperature field's
// digit filter and the names the whites are handed on with.
#pragma once
#include <array>
#include <string>

#include "state/types.h"

namespace CustomSpace {

// Rows x-bar, y-bar, z-bar at 380, 390 ... 730 nm.
using Observer10nm = std::array<std::array<double, 36>, 3>;
const Observer10nm& stdObs2deg();

// x, y, z (z = 1 - x - y) of a Planckian radiator at T kelvin: Planck's law
// summed against the observer, no wavelength step factor.
GlobalVariables::Vec3 blackbodyWhite(double T);
// x, y, z of the CIE daylight locus at T kelvin (the lower formula up to
// 7000 K inclusive; T is not rescaled).
GlobalVariables::Vec3 daylightWhite(double T);

struct OtherIlluminant {
    const char* name;
    const char* description;
    double x, y;
};
// B, F2, F7 and F11.
const std::array<OtherIlluminant, 4>& otherIlluminants();

// The digit filter of the temperature field: drops every byte that is not
// an ASCII digit, caps the value at upper (and lower), writes it without
// leading zeros. Returns the caret position, or 99 for "leave it".
int cleanPosInt(std::string& text, float lower, float upper);

// The white's name for the space dialog: "D" and T/100 rounded half up
// (D40 below 4000 K), or T and "K" (1000K below 1000 K).
std::string daylightName(double T);
std::string blackbodyName(double T);

}  // namespace CustomSpace
