// One deck side of the RGB vs RGB window as the deck handlers see it: its
// module state and its controls, so that each handler is written once for
// both sides (side 0 left with the D1 names, side 1 right with D2).
#pragma once
#include "state/GlobalVariables.h"
#include "tools/rgb/pad_search.h"
#include "tools/rgb/window1.h"

struct Window1::DeckSide {
    using Integer = GlobalVariables::Integer;
    using Cells = std::array<std::array<Integer, 4>, 7>;
    using Values = std::array<double, 3>;
    int s;
    Integer& mode;        // space1mode / space2mode
    Integer& illuminant;  // Deck1illuminant / Deck2illuminant
    Integer& lchPick;
    Integer& listPick;
    Array2D<double>& compare;
    Array2D<double>& convert;
    std::vector<std::string>& compareN;
    std::vector<std::string>& convertN;
    Cells& padIndex;
    Cells& patchIndex;
    RgbPad::SortTable& sort;
    Integer& arrowsPos;
    QImage& pict;
    Values &XYZ, &xyY, &Lab, &LabD50, &Luv, &LuvD50, &LCHab, &LCHabD50, &LCHuv, &LCHuvD50;
    std::array<std::string, 3>& HVC;
    PagePanel* panel;
    BevelButton* tab;
    ControlArray<Canvas>& strip;
    ControlArray<RadioButton>& view;
    ControlArray<TextField>& chipName;
    ControlArray<PopupMenu>& xyzList;
    ControlArray<TextField>& xyzBox;
    ControlArray<PopupMenu>& labList;
    ControlArray<TextField>& labBox;
    ControlArray<CheckBox>& d50;
    ControlArray<Canvas>& padCan;
    ControlArray<Canvas>& patchCan;

    // The GUImode in which this side is the Convert destination.
    Integer destinationMode() const { return s == 0 ? 2 : 1; }
    bool destination() const { return GlobalVariables::GUImode == destinationMode(); }
    // The chips the side shows: the Convert list as the destination, else its Compare deck.
    const Array2D<double>& shown() const { return destination() ? convert : compare; }
    // The cells the side shows: the pad as the destination or in pad view, else the list row.
    Cells& shownCells() const { return destination() || mode == 1 ? padIndex : patchIndex; }
    const std::vector<std::string>& shownNames() const { return destination() ? convertN : compareN; }
    long chipCount(const Array2D<double>& deck) const { return long(deck.cols()); }
};
