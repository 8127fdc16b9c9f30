// Window1: computing a deck side. deckCOMP chooses the side's seven cells
// (the L*C*h pad search or the list neighbours), computes the current chip's
// values and the display colour of every cell; deckSUB also carries the chip
// on to the other side in Convert mode.
#include <cmath>

#include "colour/chromatic_adaptation.h"
#include "colour/difference_parts.h"
#include "colour/lab_inverse.h"
#include "colour/xyz_conversions.h"
#include "tools/rgb/deck_side.h"

namespace GV = GlobalVariables;

Window1::DeckSide Window1::deckSide(int s) {
    using namespace GlobalVariables;
    if (s == 0)
        return {0, space1mode, Deck1illuminant, D1_LchPick, D1_ListPick, D1_Compare, D1_Convert, D1_CompareN,
                D1_ConvertN, D1PadIndex, D1PatchIndex, D1_Sort, D1arrowsPos, Deck1Pict, D1XYZ, D1xyY, D1Lab,
                D1LabD50, D1Luv, D1LuvD50, D1LCHab, D1LCHabD50, D1LCHuv, D1LCHuvD50, D1HVC, SpacePanel1, SpaceTab1,
                D1deckStrip, D1deckView, D1chipName, D1XYZlist, D1XYZbox, D1LabList, D1LabBox, D1D50, D1PadCan,
                D1PatchCan};
    return {1, space2mode, Deck2illuminant, D2_LchPick, D2_ListPick, D2_Compare, D2_Convert, D2_CompareN,
            D2_ConvertN, D2PadIndex, D2PatchIndex, D2_Sort, D2arrowsPos, Deck2Pict, D2XYZ, D2xyY, D2Lab,
            D2LabD50, D2Luv, D2LuvD50, D2LCHab, D2LCHabD50, D2LCHuv, D2LCHuvD50, D2HVC, SpacePanel2, SpaceTab2,
            D2deckStrip, D2deckView, D2chipName, D2XYZlist, D2XYZbox, D2LabList, D2LabBox, D2D50, D2PadCan,
            D2PatchCan};
}

// ---- The pair difference of the pad search ----

// The formula row the difference menu holds.
GV::Integer Window1::deltaFormulaRow() const { return GV::PrefRGBvsRGB_DeltaEmode; }

// The difference of DLxx row 1 from row 0 under the chosen formula; a row
// outside the menu leaves the five results as they were.
void Window1::DeltaCalcSort(double& DE, double& DL, double& DC, double& DH, double& Dh) {
    using namespace GlobalVariables;
    Colour::DifferenceParts p;
    if (!Colour::formulaRowParts(long(deltaFormulaRow()), DLxx[0], DLxx[1], Colour::referenceColour(GUImode, RefSampleMode),
                                 1, Colour::Ciede2000Split::Primed, p))
        return;
    DE = p.DE;
    DL = p.DL;
    DC = p.DC;
    DH = p.DH;
    Dh = p.Dh;
}

// ---- Cell searches ----

void Window1::D1LchSort() { lchSort(0); }
void Window1::D2LchSort() { lchSort(1); }
void Window1::D1ListSort() { listSort(0); }
void Window1::D2ListSort() { listSort(1); }

namespace {

template <class A, class B>
void copy3(A& to, const B& from) {
    for (int i = 0; i < 3; ++i) to[i] = from[i];
}

void chipToWork(const Array2D<double>& deck, long chip) {
    for (int i = 0; i < 3; ++i) GV::XYZvector[i] = deck(std::size_t(i + 1), std::size_t(chip));
}

// XYZvector (white of illuminantID) into the ranking space.
Colour::Triple rankingValues(bool luv) {
    Colour::Triple v;
    if (luv) {
        GV::XYZ2LuvW1();
        copy3(v, GV::LuvVector);
    } else {
        GV::XYZ2LabW1();
        copy3(v, GV::LabVector);
    }
    return v;
}

}  // namespace

// The pad around the side's picked chip (Compare, or the source of Convert)
// or around the other side's colour (the Convert destination, over every
// deck loaded for converting).
void Window1::lchSort(int s) {
    using namespace GlobalVariables;
    DeckSide d = deckSide(s);
    const bool bestMatch = d.destination();
    const Array2D<double>& deck = d.shown();
    const long n = d.chipCount(deck);
    for (auto& cell : d.padIndex) cell[0] = RgbPad::kNoChip;
    if (n == 0) return;
    Integer row = deltaFormulaRow();
    if (row < 0 || row > 13) row = 0;
    const bool luv = row == 1 || row == 3;

    Colour::Triple reference;
    if (!bestMatch) {
        if (d.lchPick < 0 || d.lchPick >= n) d.lchPick = 0;
        chipToWork(deck, long(d.lchPick));
        illuminantID = d.illuminant;
        reference = rankingValues(luv);
    } else {
        const int o = 1 - s;
        const DeckSide other = deckSide(o);
        const bool otherDeck = other.mode != 0;
        source = otherDeck ? other.illuminant : (o == 0 ? illuminantID1 : illuminantID2);
        destination = d.illuminant;
        if (source == destination) {
            if (otherDeck) copy3(reference, luv ? other.Luv : other.Lab);
            else copy3(reference, luv ? Luv[std::size_t(o)] : Lab[std::size_t(o)]);
        } else {
            if (otherDeck) copy3(XYZvector, other.XYZ);
            else copy3(XYZvector, XYZ[std::size_t(o)]);
            CAT_make(source, destination, 2, true);
            illuminantID = destination;
            reference = rankingValues(luv);
        }
    }

    if (padChips_.size() < std::size_t(n)) padChips_.resize(std::size_t(n));
    illuminantID = d.illuminant;
    for (long i = 0; i < n; ++i) {
        chipToWork(deck, i);
        padChips_[std::size_t(i)] = rankingValues(luv);
    }
    DLxx[0] = reference;
    DLxx[1] = padChips_[std::size_t(n - 1)];

    RgbPad::Settings settings;
    settings.formulaRow = long(row);
    settings.reference = Colour::referenceColour(GUImode, RefSampleMode);
    settings.deltaPad = DeltaPad;
    settings.deltaExtent = DeltaExtent;
    const RgbPad::Cells cells = padSearch_.run(reference, padChips_.data(), std::size_t(n), settings, d.sort);
    for (int k = 0; k < 7; ++k) d.padIndex[std::size_t(k)][0] = cells[std::size_t(k)];
    if (cells[0] != RgbPad::kNoChip) d.lchPick = cells[0];
}

// The picked chip of the list and the three chips before and after it.
void Window1::listSort(int s) {
    DeckSide d = deckSide(s);
    const long last = d.chipCount(d.compare) - 1;
    auto& t = d.patchIndex;
    if (last < 0) {
        for (auto& cell : t) cell[0] = RgbPad::kNoChip;
        return;
    }
    t[0][0] = d.listPick;
    for (int i = 1; i <= 3; ++i) {
        const GV::Integer c = d.listPick + i - 4;
        t[std::size_t(i)][0] = c < 0 ? RgbPad::kNoChip : c;
    }
    for (int i = 4; i <= 6; ++i) {
        const GV::Integer c = d.listPick + i - 3;
        t[std::size_t(i)][0] = c > last ? RgbPad::kNoChip : c;
    }
}

// ---- Chip values ----

void Window1::D1COMP() { deckValues(0); }
void Window1::D2COMP() { deckValues(1); }

// Every value of the chip in XYZvector (white of the deck illuminant):
// own-white values, D50 values, Munsell under C and the display swatch.
// RGBprime keeps the chip's display colour for the caller.
void Window1::deckValues(int s) {
    using namespace GlobalVariables;
    DeckSide d = deckSide(s);
    copy3(d.XYZ, XYZvector);
    illuminantID = d.illuminant;
    XYZ2xyYW1();
    copy3(d.xyY, xyYvector);
    XYZ2LabW1();
    copy3(d.Lab, LabVector);
    Lab2LCh();
    copy3(d.LCHab, LCHabVector);
    XYZ2LuvW1();
    copy3(d.Luv, LuvVector);
    Luv2LCh();
    copy3(d.LCHuv, LCHuvVector);

    source = d.illuminant;
    destination = 2;
    CAT_make(d.illuminant, 2, 2, true);
    illuminantID = 2;
    XYZ2LabW1();
    copy3(d.LabD50, LabVector);
    Lab2LCh();
    copy3(d.LCHabD50, LCHabVector);
    XYZ2LuvW1();
    copy3(d.LuvD50, LuvVector);
    Luv2LCh();
    copy3(d.LCHuvD50, LCHuvVector);

    copy3(XYZvector, d.XYZ);
    source = d.illuminant;
    destination = 1;
    CAT_make(d.illuminant, 1, 2, true);
    illuminantID = 1;
    XYZ2LabW1();
    Munsell_Convert();
    copy3(d.HVC, Munsell_vector);

    deckChipDisplay(s);
}

// The display R'G'B' and gamut flags of the side's chip (its XYZ under the
// deck illuminant), for the screen the window is on.
void Window1::deckChipDisplay(int s) {
    using namespace GlobalVariables;
    const DeckSide d = deckSide(s);
    copy3(XYZvector, d.XYZ);
    source = d.illuminant;
    RGB_COMPcolor();
    for (int e = 0; e < 4; ++e) sRGBclip[std::size_t(s)][std::size_t(e)] = CLIPstatus[std::size_t(e)];
    copy3(sRGBpatch[std::size_t(s)], RGBprime);
}

// ---- One deck side ----

namespace {

GV::Integer roundedHalfUp(double v) { return GV::Integer(std::floor(v + 0.5)); }

}  // namespace

void Window1::deckCOMP() {
    using namespace GlobalVariables;
    const int s = SPindex == 0 ? 0 : 1;
    DeckSide d = deckSide(s);
    const bool pad = d.destination() || d.mode == 1;
    const Array2D<double>& deck = d.shown();
    DeckSide::Cells& t = pad ? d.padIndex : d.patchIndex;
    pad ? lchSort(s) : listSort(s);
    // An empty deck: every cell without a chip and no chip values.
    if (t[0][0] == RgbPad::kNoChip) return;
    chipToWork(deck, long(t[0][0]));
    deckValues(s);
    deckCellsDisplay(s);
}

// The display R'G'B' of the cells the side shows: the first cell's is the
// chip's, each other's its own chip's.
void Window1::deckCellsDisplay(int s) {
    using namespace GlobalVariables;
    const DeckSide d = deckSide(s);
    const Array2D<double>& deck = d.shown();
    DeckSide::Cells& t = d.shownCells();
    for (int j = 0; j < 3; ++j) t[0][std::size_t(j + 1)] = roundedHalfUp(sRGBpatch[std::size_t(s)][std::size_t(j)]);
    for (std::size_t k = 1; k < 7; ++k) {
        if (t[k][0] == RgbPad::kNoChip) continue;
        chipToWork(deck, long(t[k][0]));
        source = d.illuminant;
        RGB_COMPcolor();
        for (int j = 0; j < 3; ++j) t[k][std::size_t(j + 1)] = roundedHalfUp(RGBprime[std::size_t(j)]);
    }
}

// Every display value of both sides for the screen the window is on, from
// the colour state: each side's patch and gamut flags, a deck side's cells
// and the two swatch colours.
void Window1::displayValues() {
    using namespace GlobalVariables;
    for (int s = 0; s < 2; ++s) {
        if (side(s).spaceMode == 0) {
            deriveDisplay(s);
        } else if (deckSide(s).shownCells()[0][0] != RgbPad::kNoChip) {  // an empty deck has no chip to show
            deckChipDisplay(s);
            deckCellsDisplay(s);
        }
    }
    setSwatchColours();
}

void Window1::deckSUB() {
    using namespace GlobalVariables;
    deckCOMP();
    if (GUImode != 0 && (SPindex == 0 || SPindex == 1)) carryOver();
    setSwatchColours();
}
