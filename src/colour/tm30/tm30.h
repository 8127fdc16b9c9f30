// IES TM-30-15 and TM-30-18 colour rendition of a light source: reference
// illuminant, CAM02-UCS coordinates of the 99 colour evaluation samples,
// fidelity Rf (per sample and overall), the sixteen hue-angle bins with their
// averages, per-bin fidelity and mean chroma shift, and the gamut index Rg.
//
// Index conventions of the result arrays: side 0 the reference illuminant,
// 1 the test source (always first); coordinate c 0-2 (X, Y, Z or J', a',
// b'); sample j 0-98; hue bin b 0-15 (22.5·b ≤ h < 22.5·(b + 1) degrees).
#pragma once
#include <array>
#include <span>
#include <string>

#include "state/types.h"

namespace GlobalVariables {

// Ri(j), j 0-98: Rf,ces of sample j; Ri(99): Rf; Ri(100): Rg.
using TM30Ri = std::array<double, 101>;
// [side][X, Y, Z][sample 0-98, 99 the light's own white]: CIE 1931 2°, each
// light scaled to Y = 100 for its white.
using TM30XYZdisplay = std::array<std::array<std::array<double, 100>, 3>, 2>;
// [side][J', a', b'][sample]
using TM30JabM = std::array<std::array<std::array<double, 99>, 3>, 2>;
// [side][q][bin]: q 0, 1 mean a', b' (both sides); on side 0 only, q 2 the
// number of samples, q 3 the bin fidelity Rf,h, q 4 the mean chroma shift in
// percent; side 1 q 2-4 are 0. An empty bin gives NaN in its means.
using TM30ChromaBin = std::array<std::array<std::array<double, 16>, 5>, 2>;
// [X, Y, Z][bin]: mean 2° tristimulus values under the reference illuminant.
using TM30XYZbin = std::array<std::array<double, 16>, 3>;
// ΔE' of every sample between test source and reference illuminant.
using TM30DeltaE = std::array<double, 99>;

// testCCT: the test source's CCT (K). testSPD: its spectrum at 380, 385 ...
// 730 nm (71 values, any scale; read only). refSPD receives the reference
// illuminant's 71 values scaled to 1 lux (3.415 Σ ȳ·S = 1). Returns the
// reference's name ("3000 K", "5000 K/D50", "D65").
// The edition's sample table (CES or CES3018) must have been loaded: before
// that (all 0) every result taken from the samples is NaN, Rf and Rg too,
// while the name, refSPD and the two whites stand. The CAT02 matrix pair
// follows PrefCRI_stdCAT02. Nothing is checked but the
// spectrum sizes: fewer than 71 values in either throws std::out_of_range
// before anything is written. Values that are not finite pass through (a
// test spectrum of zero weight, a CCT of 0 or below, an empty bin).
std::string TM3015(Integer testCCT, std::span<const double> testSPD, TM30Ri& Ri, TM30XYZdisplay& XYZdisplay,
                   TM30JabM& JabM, TM30ChromaBin& ChromaBin, TM30XYZbin& XYZbin, TM30DeltaE& DeltaE,
                   std::span<double> refSPD);
std::string TM3018(Integer testCCT, std::span<const double> testSPD, TM30Ri& Ri, TM30XYZdisplay& XYZdisplay,
                   TM30JabM& JabM, TM30ChromaBin& ChromaBin, TM30XYZbin& XYZbin, TM30DeltaE& DeltaE,
                   std::span<double> refSPD);

}  // namespace GlobalVariables
