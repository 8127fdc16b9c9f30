// ISO 5-3 status densities of a reflectance spectrum.
#pragma once
#include <span>
#include <string_view>

namespace GlobalVariables {

// Densities of a 10 nm reflectance spectrum (380-730 nm, factors 0-1; only
// the first 36 values are read) under "Status A", "Status E", "Status I" or
// "Status T" (letter case ignored). Writes result[0..4]: red, green, blue and
// visual density (-log10 of the weighted reflectance, weights summing to 100),
// then the element number 0-3 of the largest density, the higher number
// winning a tie. A density that cannot be formed is NaN: the three colour
// densities of any other status text (the empty text included), and every
// density whose weighted sum is 0 or below. NaN never takes element 4.
// Throws std::out_of_range, writing nothing, for a spectrum of fewer than 36
// or a result of fewer than 5 elements. Keeps no state between calls.
void D_ISO(std::span<const double> spectrum, std::string_view status, std::span<double> result);

}  // namespace GlobalVariables
