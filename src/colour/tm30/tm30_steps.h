// The steps of the TM-30 computation that have a meaning of their own: the
// blended reference illuminant, the fidelity conversion, the hue bin of a
// sample and the signed area of the sixteen bin points. TM3015 and TM3018
// (tm30.h) run them in their fixed order.
#pragma once
#include <array>
#include <string>

#include "state/types.h"

namespace Colour::TM30 {

inline constexpr std::size_t kPoints = 71;   // 380, 385 ... 730 nm
inline constexpr std::size_t kSamples = 99;  // colour evaluation samples
inline constexpr std::size_t kBins = 16;     // hue-angle bins of 22.5°

using Spectrum = std::array<double, kPoints>;

// What sets the two editions apart. Planckian at or below lower, CIE daylight
// at or above upper, a mix strictly between.
struct Edition {
    GlobalVariables::Integer lower, upper;
    double scale;  // c of the fidelity conversion
    const std::array<std::array<double, kSamples>, kPoints>* samples;
};
const Edition& edition15();  // IES TM-30-15: 4500-5500 K, 7.54, CES
const Edition& edition18();  // IES TM-30-18: 4000-5000 K, 6.73, CES3018

// The reference illuminant of a test source of CCT T: its name ("3000 K",
// "5000 K/D50", "D65"), its spectrum S at the scale of its branch, and the
// 2° and 10° ȳ-weighted sums of S (no wavelength step). A mix blends the
// Planckian and daylight spectra, each first divided by its 2° ȳ-weighted
// sum, with Planckian weight (upper − T) / 1000. A T of 0 or below gives the
// name "NaN K" and a spectrum that is NaN everywhere.
struct Reference {
    std::string name;
    Spectrum S;
    double Y2, Y10;
};
void referenceIlluminant(GlobalVariables::Integer T, const Edition& e, Reference& out);

// F(x) = 10 ln(exp((100 − c·x) / 10) + 1), unrounded and unclamped.
double fidelity(double deltaE, double scale);

// Bin index 0-15 of a reference hue (a', b'): bin b holds 22.5·b ≤ h <
// 22.5·(b + 1) degrees. Zero chroma, a hue that is not a number and a hue so
// little below 0° that it rounds to 360° all go to bin 0.
int hueBin(double a, double b);

// Signed (shoelace) area of the polygon through the sixteen points (a[k],
// b[k]) in bin order; positive when they run anticlockwise.
double signedArea(const std::array<double, kBins>& a, const std::array<double, kBins>& b);

}  // namespace Colour::TM30
