// Application flags, caption, layout constants, fonts, graph colours and
// shared scratch texts. The start-up assigns the layout, font and colour
// values; all start at 0, empty or false.
#pragma once
#include <string>
#include <vector>
#include "state/color_value.h"
#include "state/types.h"

namespace GlobalVariables {

// True when windows really close (quit road, fatal start-up error); never reset.
inline bool RealQuit = false;
inline std::string winCaption;  // the launcher's title

// Layout of the RGB vs RGB window.
inline Integer SM_CYshift = 0;
inline Integer SM_MinHsize = 0;
inline Integer SM_MinVsize = 0;
inline Integer slidPosX = 0, slidPosY = 0, slidDX = 0;
inline Integer sep = 0;
inline Integer dispPosX = 0, dispPosY = 0, dispDX = 0, dispDY = 0;

// Fonts of printed data and graphs, their sizes in points and boldness.
inline std::string fontDataPrint;
inline std::string fontGrAxis, fontGrLegend, fontGrScale, fontGrSmText;
inline Integer FS_DataPrint = 0, FS_GrAxis = 0, FS_GrLegend = 0, FS_GrScale = 0, FS_GrSmText = 0;
inline bool FW_DataPrint = false, FW_GrAxis = false, FW_GrScale = false, FW_GrSmText = false;

inline Color grColorDim = 0;  // dimmed graph background
inline Color grColor = 0;     // graph background, follows DIMmode
// Overlay of the chromaticity diagrams: 0 none, 1-3 checker, 4-11 CMYK set, 12 Planckian locus.
inline Integer graphicData = 0;

inline std::vector<std::string> displayProfilesName;  // empty until listed
inline std::vector<std::string> displayProfilesPath;
inline std::string PrinterSettings;

// Source, date and time of the TM-30 report form; kept for the run only.
inline std::string PrefCRI_RptSource;
inline std::string PrefCRI_RptDate;
inline std::string PrefCRI_RptTime;

// Scratch texts of the input validation: the text being checked and its form before.
inline std::string aString;
inline std::string bString;

}  // namespace GlobalVariables
