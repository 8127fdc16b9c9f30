// The side-to-side colour differences of the RGB vs RGB window: the 14
// formula rows (seven formulas on the sides' own whites and on D50) with
// their five columns DE, DL, DC, DH, Dh, and the read-out's texts.
#pragma once
#include <array>
#include <string>

#include "colour/difference_parts.h"

namespace RgbDelta {

using Table = std::array<std::array<double, 5>, 14>;

// One side's colour on the four bases.
struct SideColour {
    Colour::Triple lab, luv, labD50, luvD50;
};

// All 14 rows. Signed columns read side 2 minus side 1, side 1 minus side 2
// in Convert right to left (guiMode 2); CIEDE2000 rows split their total by
// the rotation of the ΔC′-ΔH′ plane.
void computeTable(const SideColour& one, const SideColour& two, long guiMode, long refSampleMode, Table& out);

// Rows computed on the sides' own whites: "N.A." when the whites differ.
bool ownWhiteRow(long row);

// A read-out value: two decimals below 9.995 in magnitude, else one.
std::string readoutText(double v);

// The formula menu's rows, in formula-index order.
extern const char* const kFormulaRows[14];

// A stored formula row outside 0-13 (a hand-edited file) counts as 0.
long validFormulaRow(long row);

}  // namespace RgbDelta
