// The Graph tool's data and its pure computations: the two samples S1 and S2
// (rows 0 and 1; row 2 the spectrum-math result, row 3 its reference
// illuminant), their y scales and plot points, the colorimetry and photometry
// of a reading, the texts that the window shows and the packed control state.
// Nothing here touches a widget, so every rule is testable on its own.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "state/types.h"

namespace GraphModel {

using GlobalVariables::Integer;

inline constexpr int kPoints = 36;  // 380-730 nm at 10 nm
inline constexpr int kRows = 4;     // S1, S2, math result, math reference

// Measurement modes, the rows of the mode menu when all four are offered.
enum Mode : Integer { Emission = 0, Ambient = 1, Reflectance = 2, Flash = 3 };

// The rows of the window's menus.
inline constexpr std::array<std::string_view, 13> kIlluminants = {"A",   "B",   "C", "D50", "D55", "D60", "D65",
                                                                  "D75", "D93", "E", "F2",  "F7",  "F11"};
inline constexpr std::array<std::string_view, 5> kSpaces = {"L*C*h (ab)", "L*u*v*", "L*C*h (uv)", "XYZ", "xyY"};
inline constexpr std::array<std::string_view, 6> kDeltaFormulas = {"CIELAB",    "CIE94",     "CIE94 tex.",
                                                                   "CMC (2:1)", "CMC (1:1)", "CIEDE2000"};
inline constexpr std::array<std::string_view, 4> kModeNames = {"Emission", "Ambient", "Reflectance", "Flash"};

// Equal-energy normalisations of the 10 nm observers (100 / Σ ȳ).
inline constexpr double kEqualEnergy2 = 9.3586471387;
inline constexpr double kEqualEnergy10 = 8.5733880016;

// Plot margins of both canvases: 350 nm at x = 38, 750 nm at x = W - 30, the
// axis top 30 pixels below the canvas top.
inline constexpr int kLeft = 38;
inline constexpr int kRight = 30;
inline constexpr int kTop = 30;

// Everything the window keeps about its spectra (its history keeps each
// field as a part: graph_history.cpp lists them).
struct GraphData {
    std::array<std::array<double, kPoints>, kRows> GraphSpectrum{};
    std::array<std::array<std::array<int, kPoints>, 2>, kRows> GraphSpectrumCanvas{};
    std::array<double, 3> GraphPhot{};
    std::array<Integer, 3> GraphCCT{};
    std::array<Integer, 2> GraphCRI{};
    std::array<std::string, 2> GraphCRIref;
    std::array<std::array<double, 3>, 9> GraphSpaceData{};
    std::array<double, 2> Graph_K2{};
    std::array<double, 2> Graph_K10{};
    std::array<std::array<double, 3>, 2> Graph_XYZw2{};
    std::array<std::array<double, 3>, 2> Graph_XYZw10{};
    std::array<double, kRows> S_Yrange{};
    std::array<double, kRows> S_Ymax{};
    std::array<double, kRows> S_Ynorm{};
    std::array<double, kRows> S_YautoRange{};
    std::array<double, 3> S_Ymag{};
    std::array<bool, 2> dark{};  // the side's emissive reading had Y = 0
    // The kind of each side's reading: empty, "Emission", "Ambient", "Flash"
    // or "Reflectance (Mx)"; the side's title is rendered from it.
    std::array<std::string, 2> kind;
    bool operator==(const GraphData&) const = default;
};

// The title of a side: "Sample #1 (S1)" while empty, else "S1: " and the kind.
std::string sideTitle(const GraphData& d, int side);
// The mode of a side's kind; -1 for an empty side.
Integer kindMode(const GraphData& d, int side);

// The settings of the window that a reading is computed under.
struct ReadingSetup {
    Integer mode = Reflectance;
    std::string condition;              // "M0".."M3" for a reflectance reading
    bool absolute = true;               // the side's "Abs." button
    Integer observer = 2;               // 2 or 10
    std::string illuminant = "D50";     // a row of kIlluminants
    std::string space = "L*C*h (ab)";   // the row of the colour-space menu
    int width = 448, height = 120;      // the sample plot
};

// The texts a reading gives its side.
struct ReadingTexts {
    std::string modeText;  // "Emission", "Reflectance (M1)", ...
    std::string summary;   // photometric summary beside the plot
    std::string unit;      // y-axis unit above the plot
    std::string lab;       // first data line
    std::string space;     // second data line
};

// Top of an absolute y axis for a curve maximum x: the next of 1, 1.5, 2, 3,
// 5, 7.5 and 10 times the power of ten of x. 1 for x <= 0 or not finite.
double getYrange(double x);

// The sample's plotted scale after a change of its scale buttons or a reading:
// the range, divisor and unit label of the side's row.
std::string applyScale(GraphData& d, int row, Integer mode, bool absolute);

// Plot points of row from its spectrum and scale, on a W x H canvas.
void spectrumRecalc(GraphData& d, int row, int width, int height);

// Stores spectrumVector as sample side and computes it (the reading's core).
// Reads and writes the colour library's work vectors and EmiTransfer factors.
ReadingTexts inputSample(GraphData& d, int side, const ReadingSetup& setup, double emissionK2, double emissionK10);

// The two data lines of a measured side under the illuminant, observer and
// space of setup (mode from the side's kind); empty texts for a side whose
// reading had no light (Y = 0).
void dataTexts(GraphData& d, int side, Integer mode, const ReadingSetup& setup, double emissionK2,
               double emissionK10, std::string& lab, std::string& space);
// The second line alone, in setup's space, with its row of GraphSpaceData;
// the L*a*b* rows stay as they are.
std::string spaceText(GraphData& d, int side, Integer mode, const ReadingSetup& setup, double emissionK2,
                      double emissionK10);

// Colour difference of S1 and S2 (rows 0 and 3 of GraphSpaceData) by the
// row of the formula menu.
double deltaE(const GraphData& d, int formulaRow);

// Texts of the readout and the summaries.
std::string photometricText(double value);                                  // "#.00", "#.0", "#"
std::string summaryText(const GraphData& d, int side, const std::string& title);  // by the kind in the title
std::string readoutNumber(double v);  // "-#.0000" below 0.0095, "-#.000" below 0.095, else "-#.00"
std::string readoutValue(double v);   // readoutNumber, "(-x)" below 0, "N.A." when not finite
// The readout of both sides for pointer x on a canvas of width W; false when
// x lies outside the axis and the labels stay as they are.
bool readout(const GraphData& d, const std::array<bool, 2>& hasData, int x, int width, std::array<std::string, 2>& texts);

// The copy text of a row of GraphSpaceData: the L*a*b* row (lab) or the row
// of the colour-space menu's space, values joined by Tabs; empty for a space
// that has no copy format.
std::string copyText(const std::array<double, 3>& v, bool lab, std::string_view space);

// The sample name after a reading: the condition suffix follows the mode.
std::string nameWithCondition(const std::string& name, Integer mode, const std::string& condition);

// The characters a sample name cannot hold: a typed one is refused.
inline constexpr std::string_view kRefusedInSampleName = ",;\"";

// Clean-up of an edited sample name: commas, semicolons and double quotes and
// leading white space removed, the caret moved back and kept in the text,
// an emptied name back to its default (then selected).
struct NameCleanup {
    std::string text;
    int caret = 0;
    int alerts = 0;
    bool selectAll = false;
};
NameCleanup cleanSampleName(const std::string& text, int caret, int index);

// The packed control state "MIIOLD": mode row, illuminant row (two digits),
// observer, colour-space row, formula row.
struct PackedState {
    Integer mode = 2, illuminant = 3, observer = 0, space = 0, formula = 1;
};
inline constexpr std::string_view kDefaultPackedState = "203001";
// Missing or non-digit fields read 0; a number beyond its menu's rows takes
// the field of the default.
PackedState readPackedState(std::string_view packed);
std::string writePackedState(const PackedState& s);

}  // namespace GraphModel
