// CIE 2012 colour fidelity index: the HL17 samples under the test source and
// its reference, in CAM02-UCS with the CIE 1964 10° observer.
#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "colour/rendering/cie13_cri.h"
#include "state/types.h"

namespace GlobalVariables {

using CRI2012Scores = std::array<double, 18>;  // 0-16 R1-R17, 17 Ra,2012
using CRI2012SampleXYZ = SampleTable3<18>;     // 2°: 0-16 samples, 17 the white
using CRI2012SampleJab = SampleTable3<17>;     // J', a', b', 10°
using CRI2012DeltaE = std::array<double, 17>;  // ΔE' per sample

// Indices of TestSpectrum (a Spectrum5nm, any scale) against the reference
// of TestCCT and RefChoice; returns the reference name. Needs HL17 generated
// (load_CRI2012_HL17); before that every sample value and index is NaN.
// Ra,2012 is the scaled RMS of the 17 differences.
// A ȳ-weighted sum of 0 or not finite, or a CCT of 0 or below with the
// automatic choice, makes every dependent output NaN. Throws
// std::out_of_range, writing nothing, for fewer than 71 spectrum values.
std::string CRI2012(Integer TestCCT, std::string_view RefChoice, std::span<const double> TestSpectrum,
                    CRI2012Scores& Rscores, CRI2012SampleXYZ& SampleXYZ, CRI2012SampleJab& SampleJab,
                    CRI2012DeltaE& SampleDeltaE);

}  // namespace GlobalVariables

namespace Colour {

// 100 (2 / (exp(ΔE'^1.5 / 55) + 1))²: 100 at 0, falling as ΔE' grows.
double cri2012Scale(double deltaE);

}  // namespace Colour
