// The display white point: the shared evaluation of a white-point reading
// (normalised to Y = 100, CCT and its limits, the luminance floor of 1 cd/m2,
// the launcher's label, the user's messages, the success flag) and its reset
// to D65 at 160 cd/m2. The white lives in the instrument globals
// (EmissionXYZw2, EmissionCCT, i1_EmissionLumCal2, i1_EmissionK2/K10,
// CalWPsuccess) for the run only.
#pragma once
#include <functional>
#include <string>

class QLabel;

namespace WhitePoint {

// The labels the evaluation writes, supplied by the windows that own them:
// the launcher's WP_LumCCT, and the RGB vs RGB window's i1_LumCCT(0) and (1),
// which reaching may create that window (hidden). A label that is not
// supplied is not written.
void setLauncherLabel(std::function<QLabel*()> label);
void setRgbLabels(std::function<QLabel*(int index)> label);

// Text colours of WP_LumCCT: a measured white and the default one.
inline constexpr unsigned kMeasuredColour = 0x00BF00;
inline constexpr unsigned kDefaultColour = 0xFF0000;

// The CCT shown for a white whose chromaticity cannot be computed (its Y was
// 0 or a value was not a finite number): no number, in the label and the result box.
inline constexpr const char* kNoCCT = "--";

}  // namespace WhitePoint

namespace GlobalVariables {

// Evaluates the white that a measurement left in EmissionXYZw2 (any common
// scale) and i1_EmissionLumCal2 (cd/m2): normalises it to Y = 100 (also into
// XYZvector, its chromaticity into xyYvector), computes EmissionCCT, checks the
// CCT and Duv limits, and below 1 cd/m2 resets the white point. Otherwise it
// shows the white in the launcher's label (green) and in a result box. A
// warning is shown last; without one the RGB vs RGB luminance labels that
// show a luminance are emptied and CalWPsuccess becomes True.
// A Y of 0 or a chromaticity that is not finite is never divided by or
// turned into a CCT: EmissionCCT becomes 0 and the CCT shows as "--".
void WP_evaluate();

// D65 at 160 cd/m2 with the spectral factors of such a white, its CCT, and
// the launcher's label in red under "WP (default)". Shows nothing; leaves
// CalWPsuccess, WP_CalReturnCode2, WhitePointCalPos and the RGB vs RGB labels.
void WP_reset();

}  // namespace GlobalVariables
