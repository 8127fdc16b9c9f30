// The display white-point readings of an emission calibration, one per
// instrument family: each clears CalWPsuccess and WP_CalReturnCode2, takes one
// reading of the white patch through the vendor library, tells the user of a
// failure, and hands a good reading to WP_evaluate (white_point.h).
#pragma once
#include <string>

namespace GlobalVariables {

// i1Pro / i1Pro 2 (i1Pro SDK, i1Pro2_Handle) and i1Pro 3 (i1Pro 3 SDK,
// i1Pro3_Handle): one emission reading, its spectrum integrated with the CIE
// 1931 and 1964 functions at 10 nm into X, Y, Z, the luminance (6.83 x the Y
// sum) and the factors i1_EmissionK2 and i1_EmissionK10. Trigger result 1 or
// spectrum result 1 (not connected) end silently with WP_CalReturnCode2 1;
// trigger result 13 (too bright) resets the white point; other codes are
// shown and kept in WP_CalReturnCode2. A library that cannot be bound counts
// as the instrument not answering (code 1, no message).
void WhitePatchi1Pro2_input();
void WhitePatchi1Pro3_input();

// i1Display Pro (i1D3_Handle; both timing settings 0.8 s first), SpyderX and
// Spyder5 (precision 120): one X, Y, Z reading, Y in cd/m2. A failure is
// shown; WP_CalReturnCode2 stays 0 and the white point as it was. A library
// that cannot be bound ends the reading without a message.
void WhitePatchi1D3_input();
void WhitePatchSpyderX_input();
void WhitePatchSpyder5_input();

}  // namespace GlobalVariables

namespace WhitePoint {

// The measurement of the instrument named as the launcher's list names it
// ("i1Display Pro", "i1Pro / i1Pro 2 (XRGA)", "i1Pro 3", "Spyder5",
// "SpyderX", letter case ignored); false, with nothing run, for another name.
bool measureWith(const std::string& prefInstrument);

}  // namespace WhitePoint
