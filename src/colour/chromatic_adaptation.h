// Chromatic adaptation between two whites (Bradford or CIECAT02, complete
// von Kries scaling) through the module matrix CAT_matrix.
#pragma once
#include <string_view>
#include "state/types.h"

namespace GlobalVariables {

// CAT_matrix = inverse · diag(ρ2/ρ1) · M for the whites of two IlluminantCodes.
void Bradford_make(std::string_view source, std::string_view destination, Integer observer);
void CIECAT02_make(std::string_view source, std::string_view destination, Integer observer);

// Whites as illuminant-table rows (row 7: the custom white through "Amb").
// Picks the method from PrefRGBvsRGB_CAT (rewriting any value but "Bradford"
// to "CIECAT02"); when apply, adapts XYZvector with PrefRGBvsRGB_clipXYZ.
void CAT_make(Integer sourceRow, Integer destinationRow, Integer observer, bool apply);
// Whites as codes; when apply, adapts XYZvector with the clip flag "1".
void CAT_makeST(std::string_view source, std::string_view destination, Integer observer, bool apply);

// Applies CAT_matrix in place to elements 0-2 of xyz; black rule, then
// clipping of negatives unless the flag is "0".
void CAT_COMP(double* xyz, std::string_view clip);
template <std::size_t N>
void CAT_COMP(std::array<double, N>& xyz, std::string_view clip) {
    static_assert(N >= 3, "an XYZ array has at least three elements");
    CAT_COMP(xyz.data(), clip);
}

}  // namespace GlobalVariables
