// CIE 13.3:1995 colour rendering index of a light source: the special
// indices R1-R14 of the test-colour samples and the general index Ra.
#pragma once
#include <array>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "state/types.h"

namespace GlobalVariables {

// [0 reference, 1 test][X, Y, Z or L*, a*, b*][sample]
template <std::size_t N>
using SampleTable3 = std::array<std::array<std::array<double, N>, 3>, 2>;

using CIE13Indices = std::array<double, 15>;  // 0-13 R1-R14, 14 Ra
using CIE13SampleXYZ = SampleTable3<15>;      // samples 0-13, 14 the light's white (Y = 100)
using CIE13SampleLab = SampleTable3<14>;      // row 1 adapted to the reference white

// Rates testSpectrum (a Spectrum5nm, any scale) against the reference that
// cct and referenceChoice select (a CRIReferenceChoice) and returns the
// reference name. Writes, in this order: ler (lm/W), the test white, the
// reference spectrum scaled so that 3.415 Σ S ȳ = 1, the reference white,
// the sample XYZ, the reference CIELAB row, then per sample the adapted
// CIELAB row and its index, and Ra last. 2° observer throughout.
// Leaves XYZw2_AmbTransfer = the reference white and the work vectors with
// the adapted TCS14. Needs TCS loaded (load_CRI_TCS); before that every
// sample value and index is NaN.
// A test spectrum whose ȳ-weighted sum is 0 or not finite makes every
// output that depends on it NaN; a CCT of 0 or below with the automatic
// choice makes the reference and every index NaN. Throws std::out_of_range,
// writing nothing, for fewer than 71 values in either spectrum.
std::string CIE13CRI(Integer cct, std::string_view referenceChoice, std::span<const double> testSpectrum,
                     CIE13Indices& indices, CIE13SampleXYZ& sampleXYZ, CIE13SampleLab& sampleLab, double& ler,
                     std::span<double> refSpectrum);

// Ra and R1-R8 of the Spectrum10nm in spectrumVector, resampled to 5 nm by
// cubic spline (Pref_Interpolation 1) or Lagrange, against the reference of
// cct and referenceChoice, from a built-in copy of TCS01-TCS08 (TCS is not
// read). Writes CRIvector: 0 Ra (mean of the unrounded R1-R8), 1-8 R1-R8,
// each rounded to a whole number, an exact half up. An index that is not a
// finite number becomes Colour::kNoIndex. Returns the reference name.
std::string CIE13CRI_5nm(Integer cct, std::string_view referenceChoice);

}  // namespace GlobalVariables

namespace Colour {

// CRIvector's mark for an index that has no finite value.
inline constexpr GlobalVariables::Integer kNoIndex = std::numeric_limits<GlobalVariables::Integer>::min();

}  // namespace Colour
