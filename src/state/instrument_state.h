// Connected instrument and display white point. Not stored in the preferences;
// written by the instrument drivers, the instrument panel and the white-point
// measurement.
#pragma once
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include "state/types.h"

namespace GlobalVariables {

using DateTime = std::optional<std::chrono::system_clock::time_point>;  // none at start

// Internal name of the connected device ("i1Pro2", "i1Pro3(SA)", "i1Pro2NoAmb", ...);
// empty while none is connected.
inline std::string InstrumentNameInternal;
inline std::string InstrumentType;  // "colorimeter" or "spectrocolorimeter"
inline std::string Instrument_SN;
// "1": i1Pro / i1Pro 2 with the UV-cut condition only, "0" other i1Pro family, empty otherwise.
inline std::string Instrument_UVfilter;
// True until a calibration succeeds; set again on connecting and after a lamp restore.
inline bool InstrumentCalRequired = true;
// Last set-up: 0 emission, 1 ambient, 2 reflectance, 3 ambient scan.
inline Integer i1_measureMode = 0;
inline Integer i1Pro2_Handle = 0;  // 0: none open
inline Integer i1Pro3_Handle = 0;
inline Integer i1D3_Handle = 0;
inline DateTime i1D3_LastCalDate;
inline DateTime Spyder5_LastCalDate;
inline DateTime SpyderX_LastCalDate;
inline std::string Spyder5_SN, Spyder5_HV, Spyder5_DV;
inline std::string SpyderX_SN, SpyderX_HV, SpyderX_DV;

// Display white point.
inline std::array<double, 3> EmissionXYZw2{};  // 2°, Y = 100
inline Integer EmissionCCT = 0;                 // kelvin
inline double i1_EmissionLumCal2 = 0;           // cd/m², 2° and 10°
inline double i1_EmissionLumCal10 = 0;
inline double i1_EmissionK2 = 0;                // scale factors, 2° and 10°
inline double i1_EmissionK10 = 0;
inline bool CalWPsuccess = false;
inline Integer WP_CalReturnCode1 = 0;
inline Integer WP_CalReturnCode2 = 0;
inline Integer WhitePointCalDisplay = 0;
inline std::string WhitePointCalPos;  // "LEFT", "RIGHT" or "OTHER"

}  // namespace GlobalVariables
