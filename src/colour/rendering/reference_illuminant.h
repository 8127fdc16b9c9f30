// Reference illuminants of the colour-rendering metrics (CIE 13.3, CQS,
// CRI2012, TM-30): the choice by a fixed text or by the test source's
// correlated colour temperature, its name, and the Planckian and CIE
// daylight spectra on the 5 nm grid (71 values, 380, 385 ... 730 nm).
#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "state/types.h"

namespace Colour {

inline constexpr std::size_t kRefPoints5nm = 71;   // 380, 385 ... 730 nm
inline constexpr std::size_t kRefPoints10nm = 36;  // 380, 390 ... 730 nm

// Radiation constants of the Planckian reference, wavelength in nm.
inline constexpr double kPlanckC1 = 0.0003741832;
inline constexpr double kPlanckC2 = 14387860;  // nm·K

// Nearest whole number, an exact half rounded up (2.5 -> 3, -2.5 -> -2).
// The one rounding rule of reference names and rounded indices.
double roundHalfUp(double x);

// "2700 K": the CCT in plain digits, a blank and K.
// "D65": D and CCT / 100 rounded half up (6449 -> D64, 6450 -> D65).
// A CCT of 0 or below has no temperature and is named "NaN K" / "DNaN".
std::string planckianReferenceName(GlobalVariables::Integer cct);
std::string daylightReferenceName(GlobalVariables::Integer cct);

// A reference name that begins with "D" stands for CIE daylight.
bool isDaylightReference(std::string_view name);

struct ReferenceIlluminant {
    std::string name;    // as the metrics return it
    double temperature;  // kelvin; NaN when the automatic choice gets a CCT of 0 or below
    bool daylight;       // CIE daylight, else Planckian radiator
};

// A CRIReferenceChoice: the fixed texts "2856 K", "3200 K", "3500 K",
// "4100 K", "4700 K", "5000 K" (Planckian) and "D50", "D55", "D65", "D75"
// (daylight at 5000, 5500, 6500, 7500 K), compared without regard to letter
// case and named by the table's own text; any other text chooses by the CCT:
// Planckian below 5000 K, daylight at the CCT itself from 5000 K up.
ReferenceIlluminant chooseReference(GlobalVariables::Integer cct, std::string_view choice);

// CIE daylight locus and the weights of S1 and S2 at temperature T (K): the
// first x_D formula up to 7000 K inclusive, the second above, no bounds.
struct DaylightLocus {
    double xD, yD, M1, M2;
};
DaylightLocus daylightLocus(double T);

// Spectra at temperature T. A T of 0 or below, or not finite, gives NaN at
// every point. Each throws std::out_of_range, writing nothing, when out has
// fewer points than it fills; further elements are left alone.
//   planckian5nm:  c1 / (λ⁵ (exp(c2 / (λT)) − 1)) at the 71 points.
//   cieDaylight10nm: S0 + M1·S1 + M2·S2 at the 36 points (100 at 560 nm).
//   cieDaylight5nm:  cieDaylight10nm resampled by InterpolateLinear.
void planckian5nm(double T, std::span<double> out);
void cieDaylight10nm(double T, std::span<double> out);
void cieDaylight5nm(double T, std::span<double> out);

// The spectrum of a chosen reference (71 points), unnormalised.
void referenceSpectrum5nm(const ReferenceIlluminant& ref, std::span<double> out);

}  // namespace Colour

namespace GlobalVariables {

// Chooses the reference for cct and choice, writes its 71-point spectrum
// (any scale: Planckian values near 1e-22, daylight 100 at 560 nm) and
// returns its name. Throws std::out_of_range for fewer than 71 elements.
std::string CRI_ReferenceSpectrum(Integer cct, std::string_view choice, std::span<double> spectrum);

}  // namespace GlobalVariables
