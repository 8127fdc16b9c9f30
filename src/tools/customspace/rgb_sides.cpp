#include "tools/customspace/rgb_sides.h"

#include "colour/chromatic_adaptation.h"
#include "state/GlobalVariables.h"
#include "tools/rgb/window1.h"

namespace CustomSpace {
namespace {

using namespace GlobalVariables;

constexpr int kCustomSpace = kSpaceRows - 1;
constexpr int kCustomWhite = kIlluminantRows - 1;
constexpr int kParkingWhite = 3;  // D65

Integer& deckWhite(int side) { return side == 0 ? Deck1illuminant : Deck2illuminant; }

// The least form of the sides: the module's state of the RGB vs RGB window.
class ModuleSides : public RgbSides {
public:
    int spaceRow(int side) override { return static_cast<int>(side == 0 ? space1ID : space2ID); }
    void selectSpaceRow(int side, int row) override { (side == 0 ? space1ID : space2ID) = row; }
    int sideMode(int side) override { return static_cast<int>(side == 0 ? space1mode : space2mode); }
    int deckWhiteRow(int side, int) override { return static_cast<int>(deckWhite(side)); }
    void selectDeckWhiteRow(int side, int, int row) override {
        if (row != deckWhite(side)) adaptDecks(side, static_cast<int>(deckWhite(side)), row);
    }
    void recalc(int) override {}
};

std::function<RgbSides&()>& accessor() {
    static std::function<RgbSides&()> a;
    return a;
}

void adaptTable(Array2D<double>& chips) {
    for (std::size_t c = 0; c < chips.cols(); ++c) {
        for (int k = 0; k < 3; ++k) XYZvector[k] = chips(1 + k, c);
        CAT_COMP(XYZvector, PrefRGBvsRGB_clipXYZ);
        for (int k = 0; k < 3; ++k) chips(1 + k, c) = XYZvector[k];
    }
}

}  // namespace

void setRgbSides(std::function<RgbSides&()> a) { accessor() = std::move(a); }

RgbSides& rgbSides() {
    if (accessor()) return accessor()();
    static ModuleSides least;
    Window1::instance();  // OK carries the window over even when it was never opened
    return least;
}

void adaptDecks(int side, int a, int b) {
    const bool convert = side == 0 ? D1ConvertLoaded : D2ConvertLoaded;
    const bool compare = side == 0 ? D1CompareLoaded : D2CompareLoaded;
    if (convert || compare) {
        source = a;
        destination = b;
        CAT_make(a, b, 2, false);
        if (convert) adaptTable(side == 0 ? D1_Convert : D2_Convert);
        if (compare) adaptTable(side == 0 ? D1_Compare : D2_Compare);
    }
    deckWhite(side) = b;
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
            const bool loaded = side == 0 ? (D1ConvertLoaded || D1CompareLoaded) : (D2ConvertLoaded || D2CompareLoaded);
            if (loaded) {  // the popups are left as they are
                adaptDecks(side, kCustomWhite, kParkingWhite);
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
                adaptDecks(side, kParkingWhite, kCustomWhite);
            else
                sides.selectDeckWhiteRow(side, mode - 1, kCustomWhite);
        } else if (mode != 0 && parked.space[side] && GUImode != (side == 0 ? 2 : 1)) {
            sides.recalc(side);
        }
    }
}

}  // namespace CustomSpace
