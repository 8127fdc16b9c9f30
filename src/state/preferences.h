// Persistent settings: the properties that the preferences file keeps, each
// under its own name (the custom white's two texts excepted), in file order.
// Every setting starts at 0, the empty text or zeros; the defaults of a first
// run are set by Prefs::setDefaults.
#pragma once
#include <array>
#include <string>
#include <vector>
#include "state/types.h"

namespace GlobalVariables {

// --- Instrument ---------------------------------------------------------
// The launcher's instrument choice, by its list text ("i1Pro 3", ...).
inline std::string PrefInstrument;
inline std::string PrefDisplayType;       // "LCD" or "CRT"
inline std::string PrefMeasurements;      // colorimeter speed: "PRECISION" or "SPEED"
inline std::string Prefi1D3_CalSource;    // i1Display Pro calibration, by name
inline std::string Prefi1D3_DisplayType;  // "LCD", "CRT" or "BURST"
inline std::string Prefi1Pro2_Adaptive;   // "YES" or "NO"
inline std::string Prefi1Pro3_Adaptive;   // "YES" or "NO"
inline Integer PrefSpyder5_CalSource = 0;  // calibration matrix number
inline Integer PrefSpyderX_CalSource = 0;

// --- Open tool windows and general options ------------------------------
// ",name,name..." and the parallel ",left,..." / ",top,..." lists.
inline std::string PrefOpenedWindows;
inline std::string PrefOpenWinLeft;
inline std::string PrefOpenWinTop;
// Resampling of 10 nm spectra: 1 cubic spline, otherwise Lagrange.
inline Integer Pref_Interpolation = 0;

// --- RGB vs RGB window ---------------------------------------------------
inline double DeltaPad = 0;     // sensitivity of the decks' L*C*h pad
inline double DeltaExtent = 0;  // hue search extent of the pad and the deck matching
inline Integer DIMmode = 0;     // 1: graphs on the dimmed background
// 1: detailed transfer curve of a space where it has one; 0: simple curve only.
inline Integer gammaMode = 0;
inline Integer LChBorderMode = 0;   // 1: borders around the L*C*h pad chips
inline Integer ListBorderMode = 0;  // 1: borders around the patch-list chips
inline Integer printMode = 0;       // 1: print the data with the diagram
// 1: reference at left, sample at right; 0: reference is the mean of both.
inline Integer RefSampleMode = 0;
inline Integer hideCanvasMode = 0;  // 1: bottom canvases hidden
inline Integer C1mode = 0;          // patch-canvas layout 0-4
inline Integer SM_WinHsize = 0;     // window width and height
inline Integer SM_WinVsize = 0;
inline Integer space1ID = 0;  // RGB space row of side 1 and side 2 (0-24)
inline Integer space2ID = 0;
// Their first-run rows, also taken for a missing or out-of-range row.
inline constexpr Integer kDefaultSpace1ID = 1;   // "Adobe (1998)"
inline constexpr Integer kDefaultSpace2ID = 22;  // "sRGB"
inline Integer PrefRGBvsRGB_DeltaEmode = 0;  // row of the formula menu
inline std::string PrefMeasModeSp1;  // "Emission", "Ambient", "Reflectance", "Flash"
inline std::string PrefMeasModeSp2;
inline std::string PrefMeasCondSp1;  // "M0", "M1", "M2"
inline std::string PrefMeasCondSp2;
inline std::array<double, 3> PrefRGBvsRGB_RGBsp1{};  // last R', G', B' 0-255
inline std::array<double, 3> PrefRGBvsRGB_RGBsp2{};
inline Integer PrefLabInputSp1 = 0;  // 1: Lab-input box ticked
inline Integer PrefLabInputSp2 = 0;
inline Integer PrefRGBvsRGB_D50sp1 = 0;  // 1: D50 box ticked
inline Integer PrefRGBvsRGB_D50sp2 = 0;
inline Integer PrefRGBvsRGB_LabMenuSp1 = 0;  // 0 "L*a*b*", 1 "L*u*v*"
inline Integer PrefRGBvsRGB_LabMenuSp2 = 0;
inline std::array<double, 3> PrefRGBvsRGB_LABsp1{};  // last Lab-input values
inline std::array<double, 3> PrefRGBvsRGB_LABsp2{};
// Chromatic-adaptation method: "Bradford" or "CIECAT02".
inline std::string PrefRGBvsRGB_CAT;
// "0" keeps negative X, Y, Z of the conversions that take a clip flag; any other text clips.
inline std::string PrefRGBvsRGB_clipXYZ;

// --- Custom RGB space ------------------------------------------------------
inline std::string Custom_SpaceCode;  // two digits per choice, eight in all
inline std::string Custom_SpaceName;
// The custom RGB space's primaries [R, G, B][x, y, z] and white (x, y, z).
inline Mat3 Custom_primaries{};
// Transfer parameters: 0 offset, 1 exponent, 2 transition, 3 slope, 4 simple exponent.
inline std::array<double, 5> Custom_gamma{};
inline std::array<double, 3> Custom_Illuminant{};
// Code and description of the custom white (keys "Custom_IllumStr1", "Custom_IllumStr2").
inline std::array<std::string, 2> Custom_IlluminantStr{};

// --- Munsell window --------------------------------------------------------
inline std::string PrefMunsell_RGBspace;
inline std::array<Integer, 3> PrefMunsell_RGBin{};   // last typed R, G, B
inline std::array<double, 3> PrefMunsell_HVCin{};    // hue number, value, chroma
inline std::string PrefMunsell_Hue;                  // hue family
inline std::string PrefMunsell_Illuminant;
inline std::array<double, 3> PrefMunsell_LABin{};    // last typed L*, a*, b*
inline std::string PrefMunsell_DeltaFormula = "CIEDE2000";  // or "CIELAB"
inline std::string PrefMunsell_MeasSpace;            // "HVC" or "L*a*b* Ill-C"

// --- CRI window and its dialogs ---------------------------------------------
inline std::string PrefCRI_Metric1;
inline std::string PrefCRI_Metric2;
inline std::string PrefCRI_Select1;
inline std::string PrefCRI_Select2;
inline std::string PrefCRI_Select3;
inline std::string PrefCRI_Select4;
inline Integer PrefCRI_CIELABgraph = 0;
inline double PrefCRI_TunePeriod = 0;  // seconds
inline std::string PrefCRI_RefSpectrum;
inline Integer PrefCRI_TM3015show = 0;
inline Integer PrefCRI_TM30dispVer = 0;
inline std::string PrefCRI_HueBinDisplay;
inline Integer PrefCRI_ChromaScale = 0;
inline Integer PrefCRI_HueScale = 0;
// CAT02 matrix pair of the TM-30 computations: 0 standard, 1 gamut fix.
inline Integer PrefCRI_stdCAT02 = 0;
inline std::string PrefCRI_DataSelect;
inline Integer PrefCRI_FileOptions = 0;
// Export field selections: ticked captions joined by Tab.
inline std::string PrefCRI_TestSourceFields;
inline std::string PrefCRI_CRIfields;
inline std::string PrefCRI_CQSfields;
inline std::string PrefCRI_CRI2012fields;
inline Integer PrefCRI_TM30exportVer = 0;
inline std::string PrefCRI_TM3015fields;
inline std::string PrefCRI_GAIfields;
inline std::string PrefCRI_MCRIfields;
inline std::string PrefCRI_TM3018report;
inline std::string PrefCRI_RptManufacturer;
inline std::string PrefCRI_RptModel;
inline std::string PrefCRI_RptNotes;  // may hold line breaks
inline Integer PrefCRI_RptResolution = 0;
inline std::string PrefCRI_RptShowPerf;

// --- Density, RereRadod, Graph, ISO 3664, MI and Whiteness ---------------------
// ST_GUI_*: packed control states of the tool windows, digits at fixed positions.
inline std::string ST_GUI_D;
inline double ST_nFactor = 0;  // Yule-Nielsen n factor
inline std::string PrefMeasCondDens;
inline std::string PrefFC_Formula;
inline Integer PrefFC_Observer = 0;
inline std::string ST_GUI_Graph;
inline std::string PrefMeasModeGraph;
inline std::string PrefMeasCondGraph;
inline std::string ST_GUI_ISO;
inline std::string PrefViewCondISO;
inline Integer PrefISO_GridSelect = 0;  // 0 3x3, 1 5x5
inline std::string PrefISO_TargetFileType;
inline Integer PrefISO_MonitorWidth = 0;
inline Integer PrefISO_MonitorHeight = 0;
inline Integer PrefISO_TargetDiam = 0;
// Texts of the ISO 3664 report header forms.
inline std::string PrefISO_RptCustLoc;
inline std::string PrefISO_RptCustomer;
inline std::string PrefISO_RptGraphCard;
inline std::string PrefISO_RptLampDesc;
inline std::string PrefISO_RptLampUse;
inline std::string PrefISO_RptLightbooth;
inline std::string PrefISO_RptLocation;
inline std::string PrefISO_RptMonitor;
inline std::string PrefISO_RptNomWP;
inline std::string PrefISO_RptOS;
inline std::string PrefISO_RptProfile;
inline std::string PrefISO_RptResolution;
inline std::string PrefISO_RptUserName;
inline std::string ST_GUI_MI;
inline std::string PrefMeasCondMI;
inline std::string ST_GUI_Wh;
inline std::string PrefWhUVfilter;  // "External" or "M2"
inline std::string Wh_filterName;
// UV-filter transmission: two zeros at start, a Spectrum10nm (36 values) once set.
inline std::vector<double> Wh_UVfilter(2, 0.0);

// --- CRI export options and last folders --------------------------------------
inline std::string PrefExport_FileType;
// Spectral interval of the CRI exports: "5 nm" or "10 nm".
inline std::string PrefExport_Bandwitdh;
inline std::string PrefExport_SpectrRange;
inline std::string PrefExport_DecSeparator;  // "Period" or "Comma"
inline std::string PrefLastFolderOpenCRI;
inline std::string PrefLastFolderISO;
inline std::string PrefLastFolderMI;
inline std::string PrefLastFolderOpenMI;
inline std::string PrefLastFolderOpenUVfilter;
inline std::string PrefLastFolderSaveCRI;
inline std::string PrefLastFolderSaveUVfilter;

}  // namespace GlobalVariables
