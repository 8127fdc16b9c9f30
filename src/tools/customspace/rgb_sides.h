// What OK asks of the RGB vs RGB window when the custom space changes: its
// two sides' space and deck-white popups, side modes and recomputation.
// Side 0 is the left side (side 1 of the window), side 1 the right side.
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
    virtual void recalc(int side) = 0;
};

// The sides that OK carries over. Until the window's sides exist, the least
// form stands in: the sides' space rows (space1ID, space2ID), modes and deck
// whites of the module, with the deck-white change adapting loaded chips.
// The RGB vs RGB window can install its own; an empty function restores the
// least form. The accessor creates the window (hidden) when it is missing.
void setRgbSides(std::function<RgbSides&()> accessor);
RgbSides& rgbSides();

// Adapts the loaded deck chips of a side (Convert and Compare tables) from
// white row a to white row b and makes b the side's deck white; with
// convert/compare false that table is left alone.
void adaptDecks(int side, int a, int b);

// OK's carry-over, around the commit: park releases the sides from the old
// custom space and white, attach puts them on the new one.
struct ParkedSides {
    bool space[2] = {false, false};
    bool deckWhite[2] = {false, false};
};
ParkedSides parkSides(RgbSides& sides);
void attachSides(RgbSides& sides, const ParkedSides& parked);

}  // namespace CustomSpace
