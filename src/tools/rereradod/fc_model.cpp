#include "tools/rereradod/fc_model.h"

#include <cmath>

#include "colour/colour_difference.h"
#include "colour/spectral/spectral_colorimetry.h"
#include "instruments/display/display_colour.h"
#include "platform/number_format.h"
#include "platform/text_utilities.h"
#include "state/GlobalVariables.h"

namespace FcModel {

namespace GV = GlobalVariables;

const std::array<const char*, 7>& formulas() {
    static const std::array<const char*, 7> names{"CIELAB",    "CIE94",     "CIE94 tex.", "CIE94 (2:2)",
                                                  "CMC (2:1)", "CMC (1:1)", "CIEDE2000"};
    return names;
}

int formulaRowFor(const std::string& name) {
    for (int r = 0; r < 7; ++r)
        if (name == formulas()[r]) return r;
    return 6;
}

int spectrumRowOf(int side, int k) { return 3 * side + (k == 3 ? 2 : k); }
const char* illuminantOf(int k) { return (k == 0 || k == 2) ? "A" : "D50"; }

void computeRow(Data& d, int side, int k, int observer) {
    const int row = 4 * side + k;
    // M2 under D50 evaluates the M2 spectrum that M2 under A loaded.
    if (k != 3) GV::spectrumVector = d.spectrum[spectrumRowOf(side, k)];
    d.text[row] = GV::spectrumCOMP(illuminantOf(k), observer, "L*a*b*");
    for (int c = 0; c < 3; ++c) {
        d.XYZ[row][c] = GV::XYZvector[c];
        d.Lab[row][c] = GV::spaceVector[c];
    }
}

double colourDifference(int formula) {
    switch (formula) {
        case 0: return GV::CIELAB();
        case 1: return GV::CIE94(1, 1);
        case 2: return GV::CIE94(2, 1);
        case 3: return GV::CIE94(2, 2);
        case 4: return GV::CMC(2);
        case 5: return GV::CMC(1);
        default: return GV::CIEDE2000();
    }
}

bool computeFI(Data& d, int formula) {
    if (formula < 0 || formula > 6) return false;
    for (int side = 0; side < 2; ++side) {
        if (!d.hasText(side)) continue;
        for (int j = 0; j < 2; ++j) {
            GV::DLxx[0] = d.Lab[4 * side + j + 2];  // M2 under the same illuminant
            GV::DLxx[1] = d.Lab[4 * side + j];
            const double fi = colourDifference(formula);
            d.FIvalue[2 * side + j] = fi;
            d.FItext[2 * side + j] = "FI: " + index2(fi);
        }
    }
    return true;
}

void computeFMI(Data& d) {
    if (!d.hasText(0) || !d.hasText(1)) {
        d.FMItext = {"", ""};
        return;
    }
    for (int i = 0; i < 2; ++i) {
        const int u = i, m = 2 + i;  // the reading with ultraviolet, and M2, under one illuminant
        double sum = 0;
        for (int c = 0; c < 3; ++c) {
            const double diff = (d.Lab[4 + u][c] - d.Lab[u][c]) - (d.Lab[4 + m][c] - d.Lab[m][c]);
            sum += diff * diff;
        }
        d.FMIvalue[i] = std::sqrt(sum);
        d.FMItext[i] = index2(d.FMIvalue[i]);
    }
}

void clearSide(Data& d, int side) {
    for (int k = 0; k < 4; ++k) {
        const int row = 4 * side + k;
        d.text[row].clear();
        d.patchColor[row] = kGrey;
        d.patchMark[row].clear();
    }
    d.measured[side] = false;
    d.FItext[2 * side] = d.FItext[2 * side + 1] = "FI:";
}

std::string index2(double value) { return Text::formatMask(value, "#.00"); }
std::string formatted(double value, const char* mask) { return Text::formatMask(value, mask); }

unsigned markColour(const Data& d) {
    double sum = 0;
    for (int i = 0; i < 8; ++i) sum += d.text[i].empty() ? 75.3 : d.XYZ[i][1];
    return sum / 8 < 18.4 ? 0xFFFFFF : 0x000000;
}

void setPatch(Data& d, int row, bool transformed, const std::array<double, 3>& rgbPrime, bool outOfGamut,
              double adaptedY) {
    unsigned colour = 0x808080;
    if (transformed)
        colour = (unsigned(DisplayColour::channel(rgbPrime[0])) << 16) |
                 (unsigned(DisplayColour::channel(rgbPrime[1])) << 8) | unsigned(DisplayColour::channel(rgbPrime[2]));
    d.patchColor[row] = colour;
    patchMarkOf(transformed && outOfGamut, adaptedY, colour, d.patchMark[row], d.patchMarkColor[row]);
}

void patchMarkOf(bool outOfGamut, double adaptedY, unsigned patchColour, std::string& mark, unsigned& colour) {
    if (outOfGamut) {
        mark = " ! ";
        colour = adaptedY < 18.4 ? 0xFFFFFF : 0x000000;
    } else {
        mark.clear();
        colour = patchColour;
    }
}

// ---- Copy menus ----

namespace {

const char* sideName(int side) { return side == 0 ? "Reference" : "Sample"; }

std::string areaEntry(int area) {
    static const char* kinds[4] = {"M0 data (Ill-A)", "M1 data (D50)", "M2 data (Ill-A)", "M2 data (D50)"};
    return std::string("Copy ") + sideName(area / 4) + " " + kinds[area % 4];
}

// j 0: under A (M0 vs M2), 1: under D50 (M1 vs M2).
std::string fiEntry(int side, int j) {
    return std::string("Copy ") + sideName(side) + (j == 0 ? " FI data (M0 vs M2; Ill-A)" : " FI data (M1 vs M2; D50)");
}
std::string allFiEntry(int side) { return std::string("Copy All ") + sideName(side) + " FI data"; }
std::string fmiEntry(int c) { return c == 0 ? "Copy FMI(M0) data (Ill-A)" : "Copy FMI(M1) data (D50)"; }

// The illuminant of an area: 0 under A (k 0 and 2), 1 under D50 (k 1 and 3).
int illuminantIndex(int k) { return k % 2; }

}  // namespace

std::vector<std::string> dataMenu(int area, const std::array<bool, 2>& measured) {
    const int side = area / 4, j = illuminantIndex(area % 4);
    if (!measured[side]) return {kNoData};
    std::vector<std::string> items{areaEntry(area), fiEntry(side, j), allFiEntry(side)};
    if (measured[1 - side]) items.insert(items.end(), {"-", fmiEntry(j), kCopyAll});
    return items;
}

std::vector<std::string> fiMenu(int label, const std::array<bool, 2>& measured) {
    const int side = label / 2;
    if (!measured[side]) return {kNoData};
    return {kCopyFIvalue, fiEntry(side, label % 2), allFiEntry(side)};
}

std::vector<std::string> fmiMenu(int index, const std::array<bool, 2>& measured) {
    if (!measured[0] || !measured[1]) return {kNoData};
    return {kCopyFMIvalue, fmiEntry(index), kCopyAll};
}

// ---- Copy texts ----

namespace {

std::string cells(const Data& d, int area) { return GV::FormatDataForExport(d.text[area]); }

std::string line(std::initializer_list<std::string> parts) {
    std::string out;
    bool first = true;
    for (const std::string& p : parts) {
        if (!first) out += '\t';
        out += p;
        first = false;
    }
    return out;
}

}  // namespace

std::string fiBlock(const Data& d, int side, int j, const std::string& observer, const std::string& formula,
                    const std::string& eol) {
    const std::string title = j == 0 ? "Fluorescence Index (M0 vs M2, Illuminant-A, " + observer + " deg. Obs.)"
                                     : "Fluorescence Index (M1 vs M2, D50, " + observer + " deg. Obs.)";
    return title + eol + line({"Mx", "L*", "a*", "b*"}) + eol + line({j == 0 ? "M0" : "M1", cells(d, 4 * side + j)}) +
           eol + line({"M2", cells(d, 4 * side + 2 + j)}) + eol +
           line({"FI(" + formula + "): ", index2(d.FIvalue[2 * side + j])});
}

std::string fmiBlock(const Data& d, int c, const std::string& observer, const std::string& formula,
                     const std::string& eol) {
    const std::string title = c == 0 ? "Fluorescence Metamerism Index (M0, Illuminant-A, " + observer + " deg. Obs.)"
                                     : "Fluorescence Metamerism Index (M1, D50, " + observer + " deg. Obs.)";
    const std::string m = c == 0 ? "M0" : "M1";
    return title + eol +
           line({"Patch", m + "_L*", m + "_a*", m + "_b*", "M2_L*", "M2_a*", "M2_b*", "FI(" + formula + ")"}) + eol +
           line({"Ref.", cells(d, c), cells(d, 2 + c), index2(d.FIvalue[c])}) + eol +
           line({"Sample", cells(d, 4 + c), cells(d, 6 + c), index2(d.FIvalue[2 + c])}) + eol +
           line({c == 0 ? "FMI(M0): " : "FMI(M1): ", index2(d.FMIvalue[c])});
}

std::string copyText(const Data& d, const std::string& caption, const std::string& observer,
                     const std::string& formula, const std::string& eol) {
    for (int area = 0; area < 8; ++area)
        if (caption == areaEntry(area)) return cells(d, area);
    for (int side = 0; side < 2; ++side) {
        for (int j = 0; j < 2; ++j)
            if (caption == fiEntry(side, j)) return fiBlock(d, side, j, observer, formula, eol);
        if (caption == allFiEntry(side))
            return fiBlock(d, side, 0, observer, formula, eol) + eol + eol + fiBlock(d, side, 1, observer, formula, eol);
    }
    for (int c = 0; c < 2; ++c)
        if (caption == fmiEntry(c)) return fmiBlock(d, c, observer, formula, eol);
    if (caption == kCopyAll)
        return fmiBlock(d, 0, observer, formula, eol) + eol + eol + fmiBlock(d, 1, observer, formula, eol);
    return {};
}

}  // namespace FcModel
