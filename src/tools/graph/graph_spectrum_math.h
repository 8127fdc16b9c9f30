// The Graph tool's spectrum math: which operations the two samples allow,
// the operation itself column by column, the reference illuminant of the
// "vs Illum." choices, the photometric value and colour data of the result,
// and the texts of the math plot's readout. Pure over GraphModel::GraphData
// (the colour library's work vectors are used as scratch), so every rule is
// testable without the window.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "tools/graph/graph_model.h"

namespace GraphMath {

using GlobalVariables::Integer;

// The rows of the graphMath radio buttons.
enum Op : int {
    NoOperation = 0,
    Multiply = 1,
    Add = 2,
    Average = 3,
    SubtractS1S2 = 4,
    SubtractS2S1 = 5,
    S1vsIllum = 6,
    S2vsIllum = 7
};
inline constexpr std::array<std::string_view, 8> kCaptions = {
    "No operation",        "Multiply: (S1 x S2)", "Add: (S1 + S2)", "Avg.: (S1 + S2) / 2",
    "Subtract: (S1 - S2)", "Subtract: (S2 - S1)", "S1 vs Illum.",   "S2 vs Illum."};
// The rows of the reference-illuminant menu; the last is the automatic choice.
inline constexpr std::array<std::string_view, 11> kReferences = {
    "2856 K", "3200 K", "3500 K", "4100 K", "4700 K", "5000 K", "D50", "D55", "D65", "D75", "Auto"};

// Kind tests on a side's title, byte-exact and case-sensitive.
bool isEmpty(std::string_view title);  // begins with "Sample"
bool isEmission(std::string_view title);
bool isAmbient(std::string_view title);
bool isFlash(std::string_view title);
bool isReflectance(std::string_view title);

// Which of the eight choices the two titles allow (row 0 always).
std::array<bool, 8> enabledChoices(std::string_view title1, std::string_view title2);
// The choice kept after enabling: the current one, or "No operation" when it
// is no longer allowed.
int keptChoice(int current, const std::array<bool, 8>& enabled);

// The name of the reference illuminant: a fixed menu row as it stands; for
// any other choice below 3951 K the CCT rounded to a multiple of 50 and " K",
// else "D" and CCT / 100 rounded (halves up).
std::string planckD(Integer cct, std::string_view choice);

// The reference's spectrum at the 36 points (380-730 nm), unscaled: the
// Planckian radiator for a name in kelvin, CIE daylight for a "D" name.
// Zeros for a CCT of 0 or below with the automatic choice.
std::array<double, GraphModel::kPoints> referenceSpectrum(Integer cct, std::string_view choice);

// Row 2 of the result: the combination of rows 0 and 1, column by column.
void combine(Op op, const std::array<double, GraphModel::kPoints>& s1,
             const std::array<double, GraphModel::kPoints>& s2, std::array<double, GraphModel::kPoints>& out);

// The photometric value of a light spectrum: 6.83 × Y / 9.3586471387 of the
// equal-energy weighting, 2°.
double photometric(const std::array<double, GraphModel::kPoints>& spectrum);

// What spectrumMath needs of the window besides its data.
struct MathSetup {
    Op op = NoOperation;
    std::string titles[2];
    std::string reference = "Auto";  // the Graph_vsSel row
    GraphModel::ReadingSetup reading;  // illuminant, observer, space, plot size
    double emissionK2 = 1, emissionK10 = 1;
};
struct MathResult {
    std::string referenceName;     // GraphData(5) under the "vs Illum." choices
    std::string text9, text10;     // the readout put back
    std::array<std::string, 4> data;  // GraphMathData: L*a*b*, space, L*a*b* D50-2°, kind word
    bool light = false;            // the result is a light, not a reflectance
};

// Computes the result of setup.op into rows 2 and 3 of d: the spectra, the
// scale (S_Ymax, S_YautoRange, S_Yrange, S_Ynorm, plot points), GraphPhot(2),
// GraphCCT(2) and GraphSpaceData rows 6-8. absolute: the math plot's "Abs.".
// "No operation" or a choice whose sides are empty clears rows 2 and 3.
MathResult spectrumMath(GraphModel::GraphData& d, const MathSetup& setup, bool absolute, bool whiteAdapt);

// The readout put back when the pointer leaves the math plot (56.204); a
// label that does not change keeps the text passed in.
void exitTexts(const GraphModel::GraphData& d, Op op, std::string_view title1, std::string_view title2,
               bool whiteAdapt, std::string& text9, std::string& text10);
// The readout under the pointer at x on a plot of width W; false when
// nothing is written (no operation, x outside the axis).
bool hoverTexts(const GraphModel::GraphData& d, Op op, int x, int width, std::string& text9, std::string& text10);
// The spectral value text of the math readout: "-#.0000", "-#.000", "-#.00".
std::string spectralText(double v);

}  // namespace GraphMath
