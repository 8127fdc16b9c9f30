// Colorimetry of a spectrum: CIE XYZ under a white and observer, then the
// result space ("XYZ", "xyY", "L*a*b*", "L*C*h (ab)", "L*u*v*", "L*u'v'",
// "L*C*h (uv)"), as numbers in the work vectors and as one text
// "n1 / n2 / n3". An unknown result space gives " /  / " and writes no numbers.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "state/types.h"

namespace GlobalVariables {

// 36-point spectrum of spectrumVector (380-730 nm, 10 nm). code: a built-in
// white ("A" ... "F11"), "Amb", "Amb-1", "Amb-2", or "Emi" followed by the
// code of the white for the conversions (the spectrum is then the light
// itself). Observer 2: CIE 1931; 10: CIE 1964; any other value finds no
// observer table (white spectra give zeros) but takes the 10° weighting sets.
// Writes XYZvector 0-2 and, for a known space, spaceVector 0-2.
std::string spectrumCOMP(std::string_view code, Integer observer, std::string_view space);

// 71-point spectrum (380-730 nm, 5 nm; further elements ignored) under "E",
// "Emi..." or "Amb"; observers other than 2 and 10 give zeros. The three
// numbers go into values[0..2] instead of spaceVector. Throws
// std::out_of_range for fewer than 71 spectrum values, or fewer than 3
// values for a known space.
// "Emi": the 10 nm constant k2_/k10_EmiTransfer rescaled by the ratio of the
// 5 nm to the 10 nm equal-energy constant. "Amb": spectrumVectorAmb on the
// 5 nm grid (linear interpolation) with k = 100 / Σ S·ȳ over the 71 points.
std::string spectrumCOMP_5nm(std::span<const double> spectrum, std::string_view code, Integer observer,
                             std::string_view space, std::span<double> values);

}  // namespace GlobalVariables
