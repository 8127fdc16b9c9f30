#include "tools/rgb/delta_table.h"

#include <cmath>

#include "platform/number_format.h"

namespace RgbDelta {

const char* const kFormulaRows[14] = {"DeltaE*ab", "DeltaE*uv",       "DeltaE*ab D50", "DeltaE*uv D50", "CIE94",
                                      "CIE94-textile", "CIE94       D50", "CIE94-tex D50", "CMC(2:1)",   "CMC(1:1)",
                                      "CMC(2:1)  D50", "CMC(1:1)  D50", "DE2000",        "DE2000    D50"};

void computeTable(const SideColour& one, const SideColour& two, long guiMode, long refSampleMode, Table& out) {
    const double s = guiMode == 2 ? -1.0 : 1.0;
    const Colour::ReferenceColour ref = Colour::referenceColour(guiMode, refSampleMode);
    for (long row = 0; row < 14; ++row) {
        const Colour::Triple SideColour::*base;
        switch (row) {
            case 1: base = &SideColour::luv; break;
            case 3: base = &SideColour::luvD50; break;
            default: base = ownWhiteRow(row) ? &SideColour::lab : &SideColour::labD50; break;
        }
        Colour::DifferenceParts p;
        Colour::formulaRowParts(row, one.*base, two.*base, ref, s, Colour::Ciede2000Split::Rotated, p);
        out[std::size_t(row)] = {p.DE, p.DL, p.DC, p.DH, p.Dh};
    }
}

bool ownWhiteRow(long row) {
    switch (row) {
        case 0: case 1: case 4: case 5: case 8: case 9: case 12: return true;
        default: return false;
    }
}

std::string readoutText(double v) { return Text::formatMask(v, std::fabs(v) < 9.995 ? "-#.00" : "-#.0"); }

long validFormulaRow(long row) { return row >= 0 && row <= 13 ? row : 0; }

}  // namespace RgbDelta
