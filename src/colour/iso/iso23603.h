// ISO 23603 visible-range metamerism index of a daylight simulator.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "colour/iso/iso23603_pairs.h"

namespace GlobalVariables {

// Grade text returned when the reference pairs are not available (see
// Colour::iso23603PairsProblem for the reason); CIE12vector then holds NaN.
inline constexpr std::string_view kISO23603NotAvailable = "n/a";

// Grades the source whose 10 nm spectrum is in spectrumVector (any positive
// scale) as a simulator of "D50", "D55", "D65" or "D75" (letter case
// ignored). Resamples it to 5 nm (Pref_Interpolation 1: cubic spline, else
// Lagrange), writes the source's white (10°, Y = 100) into XYZcustomWP10 0
// and 2, then CIE12vector 1-5 the CIELAB differences of the five pairs under
// the source and 0 their mean, the index; returns the grade "A" to "E".
// Leaves XYZvector, LabVector and DLxx with the values of pair 5.
// Another illuminant text returns the empty text and writes nothing.
// Without reference pairs: the white is written, CIE12vector is all NaN and
// the result is kISO23603NotAvailable.
std::string ISO23603Vis(std::string_view illuminant);

}  // namespace GlobalVariables

namespace Colour {

// Grade of an index: "A" up to 0.25, "B" up to 0.5, "C" up to 1, "D" up to 2,
// otherwise (also NaN) "E".
std::string iso23603Grade(double index);

// The CIE 1964 10° colour-matching functions 380-730 nm at 5 nm (six
// significant digits): [row][x̄10, ȳ10, z̄10].
const std::array<std::array<double, 3>, kISO23603Rows>& iso23603CMF10();

}  // namespace Colour
