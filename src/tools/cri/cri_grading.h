// How the CRI window grades its numbers: one table of looks (colour and
// weight), the rules that give each header value and each metric result
// label its text and look, and the TM-30-20 design-intent levels with their
// "P | V | F" text. No Qt: the window applies what these return, and the
// reports and exports reuse the levels.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "tools/cri/cri_processing.h"

namespace CRIGrading {

// The looks of a graded label. Each stands for one colour and, where the
// rule sets one, one weight.
enum class Look { Plain, Fail, Marginal, Middle, Good, GoodAfterChange, Purple };

struct LookStyle {
    std::uint32_t rgb;  // 0xRRGGBB
    bool bold;
};
// red (255,0,0), orange (233,112,0), black, blue (0,100,255), green
// (0,121,30), the popup change's green (64,128,0) and purple (128,0,255);
// only Plain is regular.
LookStyle style(Look look);

// A label's new state: text, colour, and the weight unless the rule keeps
// the label's own (layout) weight.
struct Graded {
    std::string text;
    std::uint32_t rgb = 0;
    std::optional<bool> bold;
};
Graded graded(std::string text, Look look, bool setsWeight = true);

// Rounding of the whole system: to the nearest whole number, halves away
// from zero, a negative zero made positive.
double rounded(double v);

// Header values 0-4: CCT, Ra, Qa, Ra,2012 and TM-30-20 Rf.
Graded headerFixed(int index, const CRIProcessing::ProcessedRow& row);

// The two rules of the selectable header values: the refresh after
// processing, and a popup's own change handler (TM-30-20 Rf,skin green
// 64,128,0 and the TM-30-20 Rg red band below 88).
enum class SelectRule { Refresh, Change };
inline constexpr int kSelectItems = 20;
// The value of popup item `item` (0-19); none for an item outside them.
std::optional<Graded> headerSelectable(int item, const CRIProcessing::ProcessedRow& row, SelectRule rule);

// The metric result labels: CIE 13.3 Ra, R9, R(9-14), R(1-14); CQS Qa, Qf,
// Qg; CRI2012 Ra,2012; TM-30 Rf, Rf,h1, Rg, Rcs,h1 of the version shown
// (0 TM-30-20, anything else TM-30-15).
std::array<Graded, 4> criLabels(const CRIProcessing::ProcessedRow& row);
std::array<Graded, 3> cqsLabels(const CRIProcessing::ProcessedRow& row);
Graded cri2012Label(const CRIProcessing::ProcessedRow& row);
std::array<Graded, 4> tm30Labels(const CRIProcessing::ProcessedRow& row, int version);

// TM-30-20 design-intent levels: Preference, Vividness, Fidelity, each
// "1", "2", "3" or "-", from the rounded Rf, Rg, Rcs,h1 and Rf,h1.
using DesignIntent = std::array<std::string, 3>;
void TM3018_categorize(const CRIProcessing::TM30Results& tm, DesignIntent& cat);
// "P" + level 0 + " | " + "V" + level 1 + " | " + "F" + level 2.
std::string designIntentText(const DesignIntent& cat);
// Characters 0-1, 5-6 and 10-11 of that text carry these colours.
inline constexpr std::uint32_t kPreferenceRgb = 0x0064FF, kVividnessRgb = 0x8000FF, kFidelityRgb = 0x00791E;

}  // namespace CRIGrading
