// What the RGB vs RGB window's history keeps of the window beside its kit
// controls' values: the module state its handlers compute from the controls
// (each side's colour in every notation, the display patches, what GO
// applied, the working spaces, modes and inputs, the custom space that a
// side on it is computed in (its dialog's OK changes it), the differences, the
// diagram points, the deck sides' chips and picks, the preferences that
// follow them) and what it shows outside the kit controls (the clip marks,
// the reading labels, which inputs are enabled). Nothing the window reads
// from the screen is kept (the display patches, their gamut flags, the swatch
// colours, a deck cell's display colour): the window computes those afresh
// for the screen it is on. The history gets the state as a list of parts,
// one per value, so that a step keeps only the parts it changed; the deck
// tables and the pad rankings are large and change seldom: consecutive
// states share one copy.
#pragma once
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <array>
#include <memory>
#include <type_traits>
#include <vector>

#include "state/GlobalVariables.h"
#include "tools/rgb/deck_loading.h"
#include "tools/rgb/pad_search.h"

// The module variables of every step's state, by name (not the places the
// paints keep: a strip's marker row, a diagram point's pixel, nor a side's
// largest channel, a scratch value each use computes afresh, nor the display
// values: sRGBpatch, sRGBclip, sp1color, sp2color, CLIPstring).
#define RGB_WINDOW_MODULE_STATE(X)                                                                                  \
    X(GUImode) X(space1mode) X(space2mode) X(space1ID) X(space2ID) X(illuminantID1) X(illuminantID2) X(InputMode)  \
    X(GObutton) X(spRGB) X(spCLIP) X(XYZ)                                                                      \
    X(xyY) X(Lab) X(LabD50) X(Luv) X(LuvD50) X(LCHab) X(LCHabD50) X(LCHuv) X(LCHuvD50) X(HSB)                     \
    X(HVC) X(D50mode) X(LabMode) X(XYZmode) X(i1_EmissionMode) X(i1_EmissionCCT2) X(i1_EmissionLum2)              \
    X(i1_EmissionCCT2temp) X(i1_EmissionLum2temp) X(Delta) X(drawdata) X(PrefRGBvsRGB_RGBsp1)                     \
    X(PrefRGBvsRGB_RGBsp2) X(PrefRGBvsRGB_LABsp1) X(PrefRGBvsRGB_LABsp2) X(PrefLabInputSp1) X(PrefLabInputSp2)    \
    X(PrefRGBvsRGB_D50sp1) X(PrefRGBvsRGB_D50sp2) X(PrefRGBvsRGB_LabMenuSp1) X(PrefRGBvsRGB_LabMenuSp2)           \
    X(PrefRGBvsRGB_DeltaEmode) X(PrefMeasModeSp1) X(PrefMeasModeSp2) X(PrefMeasCondSp1) X(PrefMeasCondSp2)        \
    X(Deck1illuminant) X(Deck2illuminant) X(D1_ListPick) X(D2_ListPick) X(D1_LchPick) X(D2_LchPick) X(D1PadIndex) \
    X(D2PadIndex) X(D1PatchIndex) X(D2PatchIndex) X(D1XYZ) X(D1xyY) X(D1Lab)        \
    X(D1LabD50) X(D1Luv) X(D1LuvD50) X(D1LCHab) X(D1LCHabD50) X(D1LCHuv) X(D1LCHuvD50) X(D2XYZ) X(D2xyY) X(D2Lab) \
    X(D2LabD50) X(D2Luv) X(D2LuvD50) X(D2LCHab) X(D2LCHabD50) X(D2LCHuv) X(D2LCHuvD50) X(D1HVC) X(D2HVC)          \
    X(D50modeDeck) X(LabModeDeck) X(XYZmodeDeck) X(Custom_SpaceCode) X(Custom_SpaceName) X(Custom_primaries)   \
    X(Custom_gamma) X(Custom_Illuminant) X(Custom_IlluminantStr)

// The decks each side has loaded.
#define RGB_WINDOW_DECK_TABLES(X)                                                                                 \
    X(D1_Compare) X(D2_Compare) X(D1_CompareN) X(D2_CompareN) X(D1_Convert) X(D2_Convert) X(D1_ConvertN)         \
    X(D2_ConvertN) X(D1_ConvertIndex) X(D2_ConvertIndex) X(D1_loadedConvert) X(D2_loadedConvert) X(D1ConLoadMenu) \
    X(D2ConLoadMenu) X(D1CompareLoaded) X(D2CompareLoaded) X(D1ConvertLoaded) X(D2ConvertLoaded) X(D1DefaultIndex) \
    X(D2DefaultIndex) X(D1DefaultRowID) X(D2DefaultRowID)

namespace RgbWindowState {

#define RGB_WINDOW_FIELD(name) std::remove_cvref_t<decltype(GlobalVariables::name)> name;

struct DeckTables {
    RGB_WINDOW_DECK_TABLES(RGB_WINDOW_FIELD)
    std::array<RgbDecks::HeldChips, 2> heldCompare, heldConvert;  // the chips as read, per side
    bool operator==(const DeckTables& o) const;
};

struct Rankings {
    RgbPad::SortTable D1_Sort, D2_Sort;
    bool operator==(const Rankings& o) const;
};

// A large part of the state, shared by the states that hold the same value.
template <class T>
struct Shared {
    std::shared_ptr<const T> value;
    bool operator==(const Shared& o) const { return value == o.value || (value && o.value && *value == *o.value); }
};

struct State {
    RGB_WINDOW_MODULE_STATE(RGB_WINDOW_FIELD)
    Shared<DeckTables> decks;
    Shared<Rankings> rankings;
    // Shown outside the kit controls.
    std::array<bool, 6> clipMarks{};       // the R, G, B clip marks of both sides lit
    std::array<QString, 2> readingLabels;  // the luminance and CCT of a reading
    std::vector<bool> enabled;             // the inputs whose enabling the handlers decide
    bool operator==(const State& o) const;
};

#undef RGB_WINDOW_FIELD

// The module state now; a large part equal to the one in kept is shared
// with it (and kept becomes the latest).
State live(State& kept);
// Writes the module state back (the display values stay as they are).
void put(const State& state);

// The state as the history keeps it, one entry per part, each comparing by
// value; and back (false when the list is not such a state).
QVariant parts(const State& state);
bool fromParts(const QVariant& kept, State& state);

}  // namespace RgbWindowState

Q_DECLARE_METATYPE(RgbWindowState::State)
