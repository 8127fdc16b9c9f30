// Whether the tools can compute with measured values: a spectrum (or the
// X, Y, Z an instrument reports) is taken only when every value is finite
// and no larger in size than kLargestValue. Values beyond it are no
// measurement in any unit (sunlight in photons per second, square metre and
// nanometre is about 1e19); the sums of such values overflow, or what is
// computed from them runs out of range: a reflectance of 1e306 gives an L*
// of 1.2e104, whose seventh power (CIEDE2000) is infinite and whose whole
// number no notation can hold. Up to the limit L* stays below 1.2e12 and
// every formula of the tools finite.
#pragma once
#include <cmath>
#include <span>

namespace ComputableValues {

inline constexpr double kLargestValue = 1e30;

// The reason of a refusal, shared by the file and instrument messages.
inline constexpr const char* kTooLargeReason = "values too large to be summed as finite numbers";

inline bool computable(double value) { return std::fabs(value) <= kLargestValue; }  // NaN fails too
bool computable(std::span<const double> values);

}  // namespace ComputableValues
