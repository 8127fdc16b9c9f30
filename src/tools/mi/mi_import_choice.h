// The choice of the spectrum selection dialog, without widgets: which of
// the six condition columns ("Ref-M0" .. "Sam-M2", column k = 3 x side +
// condition) may be used, which list row each column holds, the colour of
// every cell and what a click does; and the transfer of the chosen spectra
// of the import arrays into a side of the MI data.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "state/types.h"
#include "tools/mi/mi_model.h"

namespace MiImport {

inline constexpr unsigned kUnusable = 0x000000;  // column not allowed
inline constexpr unsigned kFree = 0xFFFFFF;      // column without a check
inline constexpr unsigned kChecked = 0x00FF00;   // the checked cell
inline constexpr unsigned kTaken = 0x808080;     // another row of the column is checked
inline constexpr unsigned kConditionKnown = 0x008000;  // "M0", "M1" or "M2" declared
inline constexpr unsigned kConditionOther = 0xFF0000;

struct Choice {
    std::array<int, 6> columnChecked{};  // list row by column, -1 none
    std::array<bool, 6> MxSelected{};    // the column may be used

    // Opening: condition c is usable when its button is enabled or, being
    // disabled, is the chosen one; every column starts without a check.
    void open(const std::array<bool, 3>& enabled, const std::array<bool, 3>& chosen);
    unsigned cellColour(int row, int k) const;
    // A click on row of column k: checks it (moving the column's check
    // there) or releases it; false when the column cannot be used.
    bool click(int row, int k);
    bool anyChecked() const;
    bool sideChosen(int side) const;
};

// The name shown in row r: the file's name, or "Spectrum-" r + 1 when the
// file gives no names.
std::string rowName(const std::vector<std::string>& names, int r);
// The declared condition as shown and its colour.
std::string conditionText(const std::string& tag);
unsigned conditionColour(const std::string& tag);

// Replaces the spectra of side: the checked spectrum of each condition,
// zeros for a condition without a check.
void fillSide(MiModel::Data& d, int side, const Choice& choice, const Array2D<double>& spectra);

}  // namespace MiImport
