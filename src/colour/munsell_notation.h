// Munsell notation (hue, value, chroma) to L*a*b* and XYZ under illuminant C
// (2° observer), by interpolation in the renotation data: the hue-ordered
// table of value groups, the four neighbours of a notation on a hue page
// pair, and the chroma, hue and value interpolation. No widgets; the white
// of C comes from the colour library's whites.
#pragma once
#include <array>
#include <string>

#include "state/types.h"

namespace Colour::MunsellNotation {

using GlobalVariables::Integer;
using GlobalVariables::Vec3;

inline constexpr int kGroups = 14;  // 0.2, 0.4, 0.6, 0.8, 1 ... 9, 10
inline constexpr std::array<double, kGroups> kLevels{0.2, 0.4, 0.6, 0.8, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// The renotation table re-indexed: fields 0 L*, 1 a*, 2 b*, 3 hue on the
// 0-100 scale (10 x family + hue number), 4 value, 5 chroma; one column per
// source row. Groups 0-12 are the runs of chromatic rows of the values 0.2
// to 9, sorted by hue inside their run; group 13 is the value-10 neutral row
// (-1 when the data have none) and is never consulted. Rows of no group hold
// zeros.
struct Table {
    Array2D<double> data{6, 0};
    std::array<Integer, kGroups> start{};
    std::array<Integer, kGroups> end{};
    std::array<double, kGroups> levels = kLevels;
    // Empty when the table can be used; otherwise why it cannot.
    std::string problem;
    bool usable() const { return problem.empty(); }
};

// Builds the table from the renotation rows (fields L*, a*, b*, H1, H2, V,
// C). The groups are found in the data: 13 runs of consecutive chromatic
// rows (C > 0) of one value, in ascending order 0.2 ... 9, each with at
// least two hue pages. Data that do not fit keep the table unusable with the
// reason in problem.
Table reorder(const Array2D<double>& source);

// The four neighbours of a notation in one value group: columns 0 lower
// page / lower chroma, 1 upper page / lower chroma, 2 lower page / upper
// chroma, 3 upper page / upper chroma. hvc rows: hue (0-100), value, chroma;
// lab rows: L*, a*, b*.
using Corners = std::array<std::array<double, 4>, 3>;

// Fills the corners for the target chroma from the lower page ending at
// lowerLast and the upper page starting at upperFirst, never leaving the
// group levelFirst..levelLast. A page outside the group keeps its columns.
void parseHVC(const Table& table, Integer lowerLast, Integer upperFirst, Integer levelFirst, Integer levelLast,
              double chroma, Corners& hvc, Corners& lab);

// Y (perfect diffuser 100) of Munsell value V by ASTM D1535.
double yOfValue(double V);

struct Result {
    bool available = false;  // false: the table is unusable
    bool neutral = false;
    Vec3 lab{};  // L*a*b* under C
    Vec3 xyz{};  // XYZ under C, white Y = 100
};

// The colour of a notation: family 0 "R" ... 9 "RP", 10 "N"; hue number
// 0-10, value 0-10, chroma. clipXYZ is the preference text: anything but
// "0" sets negative XYZ components to 0. Uses the module's work vectors.
Result toLab(const Table& table, int family, double hueNumber, double value, double chroma,
             const std::string& clipXYZ);

}  // namespace Colour::MunsellNotation
