#include "tools/rgb/custom_space_sides.h"

#include "state/GlobalVariables.h"
#include "tools/rgb/deck_loading.h"
#include "tools/rgb/window1.h"

namespace GV = GlobalVariables;

namespace {

void select(PopupMenu& popup, int row) {
    if (popup.ListIndex() != row) popup.setListIndex(row);
}

}  // namespace

int CustomSpaceSides::spaceRow(int side) { return (side == 0 ? w_.Sp1SpaceList : w_.Sp2SpaceList)->ListIndex(); }

void CustomSpaceSides::selectSpaceRow(int side, int row) { select(*(side == 0 ? w_.Sp1SpaceList : w_.Sp2SpaceList), row); }

int CustomSpaceSides::sideMode(int side) { return int(side == 0 ? GV::space1mode : GV::space2mode); }

int CustomSpaceSides::deckWhiteRow(int side, int page) { return (side == 0 ? w_.D1illumList : w_.D2illumList)[page]->ListIndex(); }

void CustomSpaceSides::selectDeckWhiteRow(int side, int page, int row) {
    select(*(side == 0 ? w_.D1illumList : w_.D2illumList)[page], row);
}

// As the deck-white popups do: "Custom" stands for the white of the custom
// space, and the chips are derived anew from their values as read.
void CustomSpaceSides::adaptDeckWhite(int side, int row) {
    const int custom = int(GV::kIlluminantRows) - 1;
    (side == 0 ? GV::Deck1illuminant : GV::Deck2illuminant) =
        row == custom ? GV::spaceIlluminant[std::size_t(GV::kSpaceRows - 1)] : row;
    RgbDecks::adaptToIlluminant(side);
}

void CustomSpaceSides::recalc(int side) { side == 0 ? w_.recalcLeft() : w_.recalcRight(); }
