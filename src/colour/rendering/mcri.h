// Memory colour rendering index (MCRI, Smet et al., Energy and Buildings
// 2012, Vol. 49, 216-225): ten objects under the test source, CAT02 to D65
// with D = 0.9, IPT, and their similarity to each object's memory colour.
#pragma once
#include <span>

namespace GlobalVariables {

// spectrum: a Spectrum5nm (71 values, any scale). Writes Si of the ten
// objects into similarities[0..9], their geometric mean Sa into [10] and
// Rm (0-100) into index; later elements are left alone. A spectrum whose
// ȳ10-weighted sum is 0 or not finite gives NaN everywhere. Throws
// std::out_of_range, writing nothing, for fewer than 71 spectrum values or
// fewer than 11 similarities.
void MCRI(std::span<const double> spectrum, std::span<double> similarities, double& index);

}  // namespace GlobalVariables

namespace Colour {

// Rm of a mean similarity Sa: 0 below 0.5, else
// 100 (2 / (exp(21.7016 |ln Sa|^4.2106) + 1))^2.4154.
double mcriIndex(double Sa);

}  // namespace Colour
