// The ISO 3664 window's menu choices between runs: packing the remembered
// rows into the 18-character preference text and reading them back, and the
// rows of the three reference menus.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "tools/iso3664/iso3664_store.h"

namespace ISO3664Model {

inline constexpr std::string_view kDefaultGUI = "312060120601206009";

inline constexpr std::array<std::string_view, 4> kTestRows{
    "P1: Prints: CRITICAL comparison", "P2: Prints: PRACTICAL appraisal", "T1: Transparencies (direct viewing)",
    "Color monitors"};
inline constexpr std::array<std::string_view, 13> kTargetRows{"2856 K", "3200 K", "3500 K", "4100 K", "4700 K",
                                                              "5000 K", "D50",    "D55",    "D60",    "D65",
                                                              "D75",    "D93",    "Goal"};
inline constexpr std::array<std::string_view, 11> kCRIRows{"2856 K", "3200 K", "3500 K", "4100 K", "4700 K", "5000 K",
                                                           "D50",    "D55",    "D65",    "D75",    "Auto"};
inline constexpr std::array<std::string_view, 4> kMIRows{"D50", "D55", "D65", "D75"};

// The test row followed by the remembered rows of P1, P2, T1 (two, two and
// one digits) and the monitors' target row (two digits).
std::string packGUI(Integer testRow, const Grid<Integer, 4, 3>& viewSetting);

// Reads the remembered rows back: each field is the number its leading
// characters form (0 when none). A field whose number is no row of its menu
// takes the same field of the default text instead; the monitors' CRI and MI
// rows are not stored and read as 0.
Grid<Integer, 4, 3> restoreGUI(std::string_view packed);

// The monitor grid preference: 1 the 5x5 grid, anything else the 3x3 grid.
inline Integer gridChoice(Integer pref) { return pref == 1 ? 1 : 0; }

}  // namespace ISO3664Model
