// The RGB vs RGB window's two sides as the custom space dialog's OK carries
// them over to a new custom space: the space and deck-white popups (a
// selection from code runs their change handlers only when it changes the
// row), the side modes, the deck whites and the side recomputations.
#pragma once
#include "tools/customspace/rgb_sides.h"

class Window1;

class CustomSpaceSides : public CustomSpace::RgbSides {
public:
    explicit CustomSpaceSides(Window1& window) : w_(window) {}
    int spaceRow(int side) override;
    void selectSpaceRow(int side, int row) override;
    int sideMode(int side) override;
    int deckWhiteRow(int side, int page) override;
    void selectDeckWhiteRow(int side, int page, int row) override;
    void adaptDeckWhite(int side, int row) override;
    void recalc(int side) override;

private:
    Window1& w_;
};
