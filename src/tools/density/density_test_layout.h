// What a change of test and a change of the dot / tone formula do to the
// Density window, as tables: one row per test (and per dot / tone formula),
// applied by the window's handlers in their fixed step order. Plain data so
// that the tables themselves can be checked.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace DensityLayout {

using Text = std::optional<std::string>;  // nullopt: the step leaves it as it is

inline constexpr int kListFirstColumn = 40;
inline constexpr int kListColumn = 90;
inline constexpr int kListHeight = 112;
inline constexpr int kListHeightSCTV = 46;

enum class WhiteBase { Restore, ForcePaper };
enum class FilterMode { Restore, ForceAuto, Unchanged };

struct TestLayout {
    int lastPatch;                       // the updateFlags argument
    int listWidth;                       // 310 or 400
    std::array<Text, 3> headings;        // columns 2, 3, 4
    int filterGroupLeft;                 // 370 or 460
    std::vector<std::string> formulas;   // rows of the formula popup; empty: unchanged
    bool formulaGroupVisible;
    int formulaGroupHeight;              // when visible
    std::array<Text, 3> getCaptions;     // densityGet(0..2); nullopt: unchanged or by formula
    std::array<bool, 3> getVisible;      // patch 0 is never hidden
    std::array<Text, 3> flagTags;        // nextD_flag(0..2); nullopt: by the formula
    std::array<std::string, 4> dataLabels;  // D_measText(0..3)
    std::array<bool, 4> dataVisible;     // densityData(0..3)
    std::array<Text, 3> patchLabels;     // D_measText(4..6); nullopt: by the formula
    std::array<bool, 2> statusColumns;   // D_MEASstatus of patches 1 and 2
    bool copyToAllVisible;
    WhiteBase whiteBase;
    FilterMode filterMode;
};

// Rows 0-4 of the test popup.
const std::array<std::string, 5>& testNames();
const TestLayout& forTest(int test);  // test 0-4

// Rows of the status popup.
const std::array<std::string, 4>& statusNames();

struct FormulaLayout {
    int labelWidth;
    std::string label;
    bool labelCentred;                   // else right-aligned
    bool boxVisible;
    int listHeight;
    std::string firstRowLabel;
    std::array<std::string, 3> headings;  // columns 2, 3, 4
    std::array<std::string, 2> getCaptions;
    std::array<std::string, 3> flagTags;
    std::array<std::string, 3> patchLabels;
    std::string copyCaption;
    std::string patchName;               // in the copy-to-all question
};

// Dot / tone formula rows 0 "Murray-Davies", 1 "Yule-Nielson", 2 "SCTV".
const FormulaLayout& forFormula(int row);

}  // namespace DensityLayout
