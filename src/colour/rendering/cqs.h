// NIST colour quality scale (CQS): the fifteen VS samples under the test
// source and under its reference, CMCCAT2000 to the reference white, CIELAB.
#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "colour/rendering/cie13_cri.h"
#include "state/types.h"

namespace GlobalVariables {

using CQSScores = std::array<double, 18>;  // 0-14 Qi, 15 Qa, 16 Qf, 17 Qg
using CQSSampleXYZ = SampleTable3<16>;     // 0-14 samples (test row unadapted), 15 the white
using CQSSampleLab = SampleTable3<15>;     // row 1 adapted to the reference white
using CQSDeltaE = std::array<double, 15>;  // ΔE*ab per sample

// Scores of TestSpectrum (a Spectrum5nm, any scale) against the reference
// of TestCCT and RefChoice; returns the reference name. 2° observer. Needs
// VS loaded (load_CQS_VS). Leaves XYZw2_AmbTransfer = the reference white,
// XYZvector and LabVector with the adapted VS15. No CCT factor, no clipping.
// A ȳ-weighted sum of 0 or not finite, or a CCT of 0 or below with the
// automatic choice, makes every dependent output NaN. Throws
// std::out_of_range, writing nothing, for fewer than 71 spectrum values.
std::string CQS_NIST(Integer TestCCT, std::string_view RefChoice, std::span<const double> TestSpectrum,
                     CQSScores& Qscores, CQSSampleXYZ& SampleXYZ, CQSSampleLab& SampleLab, CQSDeltaE& SampleDeltaE);

}  // namespace GlobalVariables

namespace Colour {

// 10 ln(exp((100 − factor·difference) / 10) + 1): 3.2 for Qi and Qa, the
// fidelity factor for Qf.
inline constexpr double kCQSFactor = 3.2;
inline constexpr double kCQSFidelityFactor = 3.0304990000000003;
double cqsScore(double difference, double factor);

// The colour difference with a chroma increase forgiven up to 10 units:
// √(ΔE² − min(max(ΔC, 0), 10)²), a negative rounding residue taken as 0.
double cqsSaturationDifference(double deltaE, double deltaC);

}  // namespace Colour
