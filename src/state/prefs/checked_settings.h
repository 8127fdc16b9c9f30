// Checked use of settings read from the preferences file. The reader stores
// what the file holds, so a hand-edited or damaged file can carry any row,
// mode or length; every use that indexes a table, a menu, a list or a text
// position goes through one of these and never leaves the range.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>
#include "state/types.h"

namespace Prefs {

using GlobalVariables::Integer;

// value when it lies in 0 .. count - 1, else fallback.
Integer checkedIndex(Integer value, Integer count, Integer fallback);

// A row of the RGB space tables (0-24, 24 the custom space), else fallback.
Integer checkedSpaceRow(Integer value, Integer fallback);

// The number in the digits [pos, pos + len) of a packed control-state text
// (ST_GUI_D, ST_GUI_MI, ...) when it lies in lo .. hi; fallback when the
// text is too short, a character there is not a digit or the number is out of range.
Integer packedDigits(std::string_view packed, std::size_t pos, std::size_t len, Integer lo, Integer hi,
                     Integer fallback);

// One entry of the saved window list with its position; placed is false
// when a position list lacks the entry's field.
struct WindowPlace {
    std::string name;
    Integer left = 0;
    Integer top = 0;
    bool placed = false;
};

// The names of PrefOpenedWindows (",name,name...") with field n of the two
// position lists, whatever the lengths of the three lists.
std::vector<WindowPlace> openedWindows(std::string_view names, std::string_view lefts, std::string_view tops);

// True when the UV filter holds a whole Spectrum10nm (36 values).
bool isSpectrum10nm(const std::vector<double>& values);

}  // namespace Prefs
