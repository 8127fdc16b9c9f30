// OK's carry-over of the RGB vs RGB sides: every side on the custom space
// passes through row 0 and back, so that its change handler recomputes it
// with the new definition; deck chips adapted to the custom white are parked
// on D65 while the white changes and brought back under the new one.
#include <utility>

#include "state/GlobalVariables.h"
#include "tools/customspace/rgb_sides.h"
#include "tools/rgb/window1.h"

namespace CustomSpace {
namespace {

using namespace GlobalVariables;

constexpr int kCustomSpace = kSpaceRows - 1;
constexpr int kCustomWhite = kIlluminantRows - 1;
constexpr int kParkingWhite = 3;  // D65

std::function<RgbSides&()>& accessor() {
    static std::function<RgbSides&()> a;
    return a;
}

bool decksLoaded(int side) { return side == 0 ? (D1ConvertLoaded || D1CompareLoaded) : (D2ConvertLoaded || D2CompareLoaded); }

}  // namespace

std::function<RgbSides&()> setRgbSides(std::function<RgbSides&()> a) { return std::exchange(accessor(), std::move(a)); }

RgbSides& rgbSides() {
    Window1::instance();  // OK carries the window over even when it was never opened
    return accessor()();
}

ParkedSides parkSides(RgbSides& sides) {
    ParkedSides parked;
    for (int side = 0; side < 2; ++side) {
        if (sides.spaceRow(side) == kCustomSpace) {
            sides.selectSpaceRow(side, 0);
            parked.space[side] = true;
        }
        const int mode = sides.sideMode(side);
        if (mode == 0 && sides.deckWhiteRow(side, 0) == kCustomWhite) {
            if (decksLoaded(side)) {  // the popups are left as they are
                sides.adaptDeckWhite(side, kParkingWhite);
                parked.deckWhite[side] = true;
            }
        } else if ((mode == 1 || mode == 2) && sides.deckWhiteRow(side, mode - 1) == kCustomWhite) {
            sides.selectDeckWhiteRow(side, mode - 1, kParkingWhite);
            parked.deckWhite[side] = true;
        }
    }
    return parked;
}

void attachSides(RgbSides& sides, const ParkedSides& parked) {
    for (int side = 0; side < 2; ++side) {
        if (parked.space[side]) sides.selectSpaceRow(side, kCustomSpace);
        const int mode = sides.sideMode(side);
        if (parked.deckWhite[side]) {
            if (mode == 0)
                sides.adaptDeckWhite(side, kCustomWhite);
            else
                sides.selectDeckWhiteRow(side, mode - 1, kCustomWhite);
        } else if (mode != 0 && parked.space[side] && GUImode != (side == 0 ? 2 : 1)) {
            sides.recalc(side);
        }
    }
}

}  // namespace CustomSpace
