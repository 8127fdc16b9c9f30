// The L*C*h pad report of a deck side: the heading (centre, reference,
// formula, display profile) and three tables over the seven cells of the pad,
// in the order Center, +lum., -lum., +sat., -sat., +hue, -hue.
#include <optional>

#include "platform/text_utilities.h"
#include "tools/rgb/data_report.h"

namespace RgbReport {

namespace {

struct PadRow {
    const char* label;
    std::size_t cell;
};
constexpr PadRow kRows[7] = {{"Center  :", 0}, {"(+lum.) :", 2}, {"(-lum.) :", 5}, {"(+sat.) :", 1},
                             {"(-sat.) :", 4}, {"(+hue)  :", 3}, {"(-hue)  :", 6}};

// The first column of the sort table whose row 0 holds the chip; the pad
// search puts every pad chip among its current columns, from column 0 on.
std::optional<std::size_t> sortColumn(const RgbPad::SortTable& sort, Integer chip) {
    for (std::size_t c = 0; c < sort[0].size(); ++c)
        if (sort[0][c] == double(chip)) return c;
    return std::nullopt;
}

using GlobalVariables::TextTable;

void table1(std::string& t, const DeckView& v, Integer chip, const char* label) {
    const auto col = sortColumn(*v.sort, chip);
    if (!col) return;  // cannot happen while the pad and the table come from one search
    t += label + TextTable((*v.sort)[1][*col], 0, 0, 0, 0, 0, 8.2, 0, 0, 0, 0, 0);
    if (v.destination) t += "  " + v.convertN->at(std::size_t(chip)) + " - " + v.deckNameFromChip(long(chip));
    else t += "  " + v.compareN->at(std::size_t(chip));
    t += "\n";
}

}  // namespace

std::string formulaName(Integer row) {
    switch (row) {
    case 0: case 2: return "DeltaE*ab";
    case 1: case 3: return "DeltaE*uv";
    case 4: case 6: return "CIE94";
    case 5: case 7: return "CIE94-textile";
    case 8: case 10: return "CMC(2:1)";
    case 9: case 11: return "CMC(1:1)";
    case 12: case 13: return "DE2000";
    default: return "";
    }
}

std::string ReportLchData(const DeckView& v, const PadSettings& p) {
    const std::string self = v.side == 0 ? "Deck #1" : "Deck #2";
    const std::string other = v.side == 0 ? (p.otherMode == 0 ? "Space #2" : "Deck #2")
                                          : (p.otherMode == 0 ? "Space #1" : "Deck #1");
    const bool luv = p.formulaRow == 1 || p.formulaRow == 3;
    const Cells& pad = *v.pad;

    std::string t = self + (v.destination ? " : L*C*h pad (Best_match + nearest L*C*h)\n"
                                          : " : L*C*h pad (Selected_chip + nearest L*C*h)\n");
    t += v.destination ? " - Reference : " + other + "\n" : " - Reference : Center patch of " + self + " L*C*h pad\n";
    t += " - DeltaE* (DE*) : from " + formulaName(p.formulaRow) + " with " + self + " illuminant\n";
    t += std::string(" - L*C*h : from ") + (luv ? "L*u*v*" : "L*a*b*") + " with " + self + " illuminant\n";
    t += " - R'G'B' : Display profile : " + p.profileName + "\n";
    t += " - R'G'B' : Rendering Intent : Relative Colorimetric\n";
    t += " - R'G'B' : Black Point Compensation (BPC) : OFF\n";
    t += " - Warning : R'G'B' values can be clipped\n\n";

    // Table-1: the difference and the chip of each cell.
    if (v.destination) {
        t += "Table-1 :    DE*             Chip_ID - Deck_Name\n";
        t += "------- :  ------  ---------------------------------------\n";
    } else {
        t += "Table-1 :    DE*      Chip_ID\n";
        t += "------- :  ------  -------------\n";
    }
    for (std::size_t i = 0; i < 7; ++i) {
        const Integer chip = pad[kRows[i].cell][0];
        if (i > 0 && chip == RgbPad::kNoChip) t += std::string(kRows[i].label) + "     -    N.A.\n";
        else table1(t, v, chip, kRows[i].label);
    }
    t += "\n";

    // Table-2: L*, C*, h of each cell and its differences. The centre values
    // are the deck colour's L*C*h in the space of the differences (L*u*v*
    // under the two DeltaE*uv rows), so that the neighbours' values stay in
    // one space.
    const Triple& centre = luv ? v.LCHuv : v.LCHab;
    t += "Table-2 :    L*      C*       h      DL*     DC*       Dh\n";
    t += "------- :  ------  ------  ------  ------  -------  -------\n";
    double cDL = 0, cDC = 0, cDh = 0;
    for (std::size_t i = 0; i < 7; ++i) {
        const Integer chip = pad[kRows[i].cell][0];
        if (i > 0 && chip == RgbPad::kNoChip) {
            t += std::string(kRows[i].label) + "     -       -       -       -        -        -\n";
            continue;
        }
        const auto col = sortColumn(*v.sort, chip);
        if (!col) continue;
        const auto& s = *v.sort;
        const double dL = s[2][*col], dC = s[3][*col], dh = s[4][*col];
        double L = centre[0], C = centre[1], h = centre[2];
        if (i == 0) {
            cDL = dL, cDC = dC, cDh = dh;
        } else {
            L = (dL + centre[0]) - cDL;
            C = (dC + centre[1]) - cDC;
            h = (dh + centre[2]) - cDh;
        }
        t += kRows[i].label + TextTable(L, C, h, dL, dC, dh, 8.2, 8.2, 8.2, 8.2, 9.2, 9.2) + "\n";
    }
    t += "\n";

    // Table-3: X, Y, Z of the chip and the display R'G'B' of the cell.
    const Array2D<double>& chips = v.destination ? *v.convert : *v.compare;
    t += "Table-3 :     X       Y       Z       R'      G'      B'\n";
    t += "------- :  ------  ------  ------    ---     ---     ---\n";
    for (std::size_t i = 0; i < 7; ++i) {
        const auto& cell = pad[kRows[i].cell];
        const Integer chip = cell[0];
        if (i > 0 && chip == RgbPad::kNoChip) {
            t += std::string(kRows[i].label) + "     -       -       -       -       -       -\n";
            continue;
        }
        const std::size_t k = std::size_t(chip);
        t += kRows[i].label + TextTable(chips.at(1, k), chips.at(2, k), chips.at(3, k), double(cell[1]),
                                        double(cell[2]), double(cell[3]), 8.2, 8.2, 8.2, 7.0, 8.0, 8.0) + "\n";
    }
    return t + "\n" + kRule59 + "\n" + kRule59 + "\n";
}

}  // namespace RgbReport
