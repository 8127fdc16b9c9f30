// What OK asks of the RGB vs RGB window when the custom space changes: its
// two sides' space and deck-white popups, side modes, deck whites and
// recomputation. Side 0 is the left side (side 1 of the window), side 1 the
// right side.
#pragma once
#include <functional>

namespace CustomSpace {

class RgbSides {
public:
    virtual ~RgbSides() = default;
    virtual int spaceRow(int side) = 0;
    // Selects a row of the side's space popup; its change handler runs when
    // the selection changes.
    virtual void selectSpaceRow(int side, int row) = 0;
    // 0 the space page, 1 the first deck page, 2 the second.
    virtual int sideMode(int side) = 0;
    virtual int deckWhiteRow(int side, int page) = 0;
    // Selects a row of a deck-white popup (page 0 or 1); its change handler
    // adapts the side's loaded chips when the selection changes.
    virtual void selectDeckWhiteRow(int side, int page, int row) = 0;
    // Adapts the side's loaded deck chips to white row `row` and makes it the
    // side's deck white, leaving the popups as they are (a side on its space page).
    virtual void adaptDeckWhite(int side, int row) = 0;
    virtual void recalc(int side) = 0;
};

// The sides that OK carries over: the RGB vs RGB window installs its own
// when it is built. rgbSides() reaches the window through its accessor, which
// creates it (hidden) when it was never opened. setRgbSides returns the
// sides it replaces.
std::function<RgbSides&()> setRgbSides(std::function<RgbSides&()> accessor);
RgbSides& rgbSides();

// OK's carry-over, around the commit: park releases the sides from the old
// custom space and white, attach puts them on the new one.
struct ParkedSides {
    bool space[2] = {false, false};
    bool deckWhite[2] = {false, false};
};
ParkedSides parkSides(RgbSides& sides);
void attachSides(RgbSides& sides, const ParkedSides& parked);

}  // namespace CustomSpace
