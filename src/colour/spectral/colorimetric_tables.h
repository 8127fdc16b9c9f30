// Constant tables of spectral colorimetry: the CIE 1931 2° and CIE 1964 10°
// observers at 10 nm (36 points) and 5 nm (71 points) from 380 to 730 nm,
// the white spectra with their normalising constants, and the weighting sets.
// Built once, on first use, from the compiled data tables.
#pragma once
#include <array>
#include <cstddef>
#include <string_view>

#include "state/types.h"

namespace Colour {

inline constexpr std::size_t kPoints10nm = 36;  // 380, 390 ... 730 nm
inline constexpr std::size_t kPoints5nm = 71;   // 380, 385 ... 730 nm

using Row10nm = std::array<double, kPoints10nm>;
using Row5nm = std::array<double, kPoints5nm>;

template <class Row>
struct ObserverTable {
    Row x, y, z;  // x̄, ȳ, z̄
};

// A relative spectral power distribution and its constants k = 100 / Σ S·ȳ.
struct WhiteSpectrum {
    Row10nm S;
    double k2;   // CIE 1931 2°
    double k10;  // CIE 1964 10°
    // Observer 2 takes k2, every other value k10.
    double k(GlobalVariables::Integer observer) const { return observer == 2 ? k2 : k10; }
};

// Weights with white, observer and normalisation folded in.
struct WeightingSet {
    Row10nm x, y, z;
};

// Observer 2 or 10; nullptr for any other value.
const ObserverTable<Row10nm>* observerTable10nm(GlobalVariables::Integer observer);
const ObserverTable<Row5nm>* observerTable5nm(GlobalVariables::Integer observer);

// "A", "B", "C", "D60", "D93", "E" (any letter case); nullptr for other codes.
const WhiteSpectrum* whiteSpectrum(std::string_view code);

// "D50", "D55", "D65", "D75", "F2", "F7", "F11" (any letter case): the 2° set
// for observer 2, the 10° set for every other value; nullptr for other codes.
const WeightingSet* weightingSet(std::string_view code, GlobalVariables::Integer observer);

// Constant of the equal-energy white for a 71-point sum: observer 2 the 2°
// constant, every other value the 10° one.
double equalEnergyConstant5nm(GlobalVariables::Integer observer);

// The formulas behind the computed white rows.

// CIE standard illuminant A (Planckian, 2848 K, c2 = 1.435e7 nm·K), 100 at 560 nm, unrounded.
double illuminantA(double nm);

// D60 and D93 come from CIE daylight: Colour::daylightLocus and
// Colour::cieDaylight10nm (colour/rendering/reference_illuminant.h).

}  // namespace Colour
