// State of the RGB vs RGB window kept in the module: per-side colours, modes
// and colour decks. Index 0 is side 1 and index 1 side 2 in every per-side
// array. Not stored in the preferences; the default display modes reset it.
#pragma once
#include <array>
#include <string>
#include <vector>
#include "state/color_value.h"
#include "state/types.h"

namespace GlobalVariables {

// GUImode (0 Compare, 1 Convert left to right, 2 right to left) is declared
// with the work vectors.
inline Integer space1mode = 0;  // 0: RGB working space, otherwise a colour deck
inline Integer space2mode = 0;
inline Integer illuminantID1 = 0;  // illuminant-table row of each side
inline Integer illuminantID2 = 0;
inline Integer SPindex = 0;  // side being entered or measured (1 or 2)
inline Integer source = 0;       // side converted from
inline Integer destination = 0;  // side converted to
inline std::array<Integer, 2> InputMode{};  // per side: RGB or L*a*b* input
inline Integer multiInput = 0;  // several boxes set together
inline Integer redrawLab = 0;   // L*a*b* boxes must be redrawn
inline Integer redrawRGB = 0;   // RGB boxes and diagram must be redrawn
inline std::array<Integer, 3> GObutton{};

// Per-side values [side][component]; shapes as declared (0..2, 0..3) etc.
inline std::array<std::array<double, 4>, 3> spRGB{};      // R', G', B'
inline std::array<std::array<Integer, 4>, 3> spCLIP{};    // clip flags of R, G, B
inline std::array<std::array<double, 4>, 3> sRGBpatch{};  // display RGB of the swatch
inline std::array<std::array<Integer, 4>, 3> sRGBclip{};  // display-gamut clip flags
inline Color sp1color = 0;
inline Color sp2color = 0;
inline std::array<std::string, 2> CLIPstring{};  // "!" marks a clipped colour
inline double MAXsp1 = 0;
inline double MAXsp2 = 0;
inline std::array<std::array<double, 4>, 3> XYZ{};
inline std::array<std::array<double, 4>, 3> xyY{};
inline std::array<std::array<double, 4>, 3> Lab{};
inline std::array<std::array<double, 4>, 3> LabD50{};
inline std::array<std::array<double, 4>, 3> Luv{};
inline std::array<std::array<double, 4>, 3> LuvD50{};
inline std::array<std::array<double, 3>, 2> LCHab{};
inline std::array<std::array<double, 3>, 2> LCHabD50{};
inline std::array<std::array<double, 3>, 2> LCHuv{};
inline std::array<std::array<double, 3>, 2> LCHuvD50{};
inline std::array<std::array<double, 4>, 3> HSB{};
inline std::array<std::array<std::string, 3>, 2> HVC;  // no "{}": clang 14 crashes on it in C++20
inline std::array<Integer, 3> D50mode{};  // 1: boxes show D50 values
inline std::array<Integer, 3> LabMode{};  // entry of the L*a*b* list
// Entry of the XYZ list: 0 "Hex #", 1 "HSB", 2 Munsell, 3 "L*C*h", 4 "xyY", 5 "XYZ".
inline std::array<Integer, 3> XYZmode{};
inline std::array<Integer, 2> i1_EmissionMode{};
inline std::array<Integer, 2> i1_EmissionCCT2{};  // K
inline std::array<double, 2> i1_EmissionLum2{};   // cd/m²
inline std::array<Integer, 2> i1_EmissionCCT2temp{};
inline std::array<double, 2> i1_EmissionLum2temp{};
// Differences between the sides, one row per formula-list entry (14);
// column 0 the difference, 1-4 dL*, dC*, dH*, dh.
inline std::array<std::array<double, 5>, 14> Delta{};
inline std::array<std::array<float, 8>, 4> drawdata{};  // diagram points of both sides

// Colour decks. Chip arrays: row 0 the chip's rowID, rows 1-3 X, Y, Z; one
// column per chip, declared for 651 chips and resized by the deck loaders.
inline constexpr std::size_t kDeckChips = 651;
inline Integer Deck1illuminant = 0;
inline Integer Deck2illuminant = 0;
inline Array2D<double> D1_Compare{4, kDeckChips};
inline Array2D<double> D2_Compare{4, kDeckChips};
inline std::vector<std::string> D1_CompareN(kDeckChips);
inline std::vector<std::string> D2_CompareN(kDeckChips);
inline Array2D<double> D1_Convert{4, kDeckChips};
inline Array2D<double> D2_Convert{4, kDeckChips};
inline std::vector<std::string> D1_ConvertN(kDeckChips);
inline std::vector<std::string> D2_ConvertN(kDeckChips);
// One row per deck loaded for Convert: identification and range of its chips.
inline Array2D<Integer> D1_ConvertIndex{3, 3};
inline Array2D<Integer> D2_ConvertIndex{3, 3};
inline std::vector<Integer> D1_loadedConvert(3, 0);
inline std::vector<Integer> D2_loadedConvert(3, 0);
inline Integer D1ConLoadMenu = 0;
inline Integer D2ConLoadMenu = 0;
inline bool D1CompareLoaded = false;
inline bool D2CompareLoaded = false;
inline bool D1ConvertLoaded = false;
inline bool D2ConvertLoaded = false;
inline Integer D1DefaultIndex = 0;
inline Integer D2DefaultIndex = 0;
inline Integer D1DefaultRowID = 0;
inline Integer D2DefaultRowID = 0;
inline Integer D1_ListPick = 0;
inline Integer D2_ListPick = 0;
inline Integer D1_LchPick = 0;
inline Integer D2_LchPick = 0;
inline std::array<std::array<Integer, 4>, 7> D1PadIndex{};
inline std::array<std::array<Integer, 4>, 7> D2PadIndex{};
inline std::array<std::array<Integer, 4>, 7> D1PatchIndex{};
inline std::array<std::array<Integer, 4>, 7> D2PatchIndex{};
// Nearest chips to the other side's colour: chip index, difference, components; at most 201.
inline std::array<std::array<double, 201>, 8> D1_Sort{};
inline std::array<std::array<double, 201>, 8> D2_Sort{};
inline Integer D1arrowsPos = 0;
inline Integer D2arrowsPos = 0;
// Colour of the chip that each side shows.
inline std::array<double, 3> D1XYZ{}, D1xyY{}, D1Lab{}, D1LabD50{}, D1Luv{}, D1LuvD50{},
    D1LCHab{}, D1LCHabD50{}, D1LCHuv{}, D1LCHuvD50{};
inline std::array<double, 3> D2XYZ{}, D2xyY{}, D2Lab{}, D2LabD50{}, D2Luv{}, D2LuvD50{},
    D2LCHab{}, D2LCHabD50{}, D2LCHuv{}, D2LCHuvD50{};
inline std::array<std::string, 3> D1HVC{};
inline std::array<std::string, 3> D2HVC{};
inline std::array<Integer, 2> D50modeDeck{};
inline std::array<Integer, 2> LabModeDeck{};  // 0 "L*a*b*", 1 "L*u*v*"
// Entry of the deck XYZ list: 0 Munsell, 1 "L*C*h", 2 "xyY", 3 "XYZ".
inline std::array<Integer, 2> XYZmodeDeck{};
inline Integer loadConvertMode = 0;  // 0 lets the Convert deck resets take effect
inline bool resetMenu = false;       // deck menus being refilled

}  // namespace GlobalVariables
