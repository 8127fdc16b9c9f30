// The RGB vs RGB data report as pure text over a read-only view of the
// window's state: the header and mode block, one section per side (an RGB
// space, or a colour deck with its L*C*h pad tables in the saved report),
// the colour differences and the WCAG contrast. Kind (or printout) 0 is the
// saved report, any other value the printed text. Numbers go through the
// shared mask formatter with the system decimal mark; "\n" ends every line,
// the last included. An index outside a list throws, so no partial report
// is ever returned.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "state/types.h"
#include "tools/rgb/pad_search.h"

namespace RgbReport {

using Integer = GlobalVariables::Integer;
using Triple = std::array<double, 3>;
using Cells = std::array<std::array<Integer, 4>, 7>;

inline const std::string kRule59(59, '-');
inline const std::string kRule48(48, '-');

// One side showing an RGB working space (index 0 or 1 of the per-side arrays).
struct SpaceView {
    int side = 0;  // 0 "Space #1", any other "Space #2"
    std::string spaceName;
    bool multiParameter = false;  // gammaMode 1 and a space with a detailed curve
    Integer illuminant = 0;       // illuminant-table row; 2 is D50
    std::string illuminantName;
    std::string readingLabel;  // the text of the side's luminance and CCT label
    double readingLevel = 0;
    Integer readingCCT = 0;
    double calibrationLuminance = 0;
    Integer calibrationCCT = 0;
    Integer inputMode = 0, labMode = 0, d50mode = 0;  // the entry descriptor of the mode block
    Triple rgb{}, hsb{}, xyY{}, XYZ{}, Lab{}, LCHab{}, Luv{}, LCHuv{};
    Triple LabD50{}, LCHabD50{}, LuvD50{}, LCHuvD50{};
    std::array<std::string, 3> HVC;
};

// One side showing a colour deck (the D1 or D2 twins).
struct DeckView {
    int side = 0;              // 0 "Deck #1", any other "Deck #2"
    Integer mode = 1;          // 1 L*C*h pad view, any other value the list view
    bool destination = false;  // the Convert destination
    int popupRow = 0;          // the deck pop-up's selected row and its text
    std::string popupText;
    const std::vector<std::string>* deckNames = nullptr;
    const Array2D<Integer>* loaded = nullptr;  // the Convert index: column 0 the loaded flag
    Integer illuminant = 0;
    std::string illuminantName;
    const Cells* pad = nullptr;    // the L*C*h pad: column 0 chips, 1-3 display R'G'B'
    const Cells* patch = nullptr;  // the list view
    Integer lchPick = 0;
    const RgbPad::SortTable* sort = nullptr;
    const Array2D<double>* compare = nullptr;
    const Array2D<double>* convert = nullptr;
    const std::vector<std::string>* compareN = nullptr;
    const std::vector<std::string>* convertN = nullptr;
    std::array<std::string, 3> HVC;
    Triple xyY{}, XYZ{}, Lab{}, LCHab{}, Luv{}, LCHuv{}, LabD50{}, LCHabD50{}, LuvD50{}, LCHuvD50{};

    // More decks selected than one: a row after the deck names.
    bool multipleDecks() const;
    // The name of the Convert deck that holds chip: the only loaded deck, the
    // deck whose range holds it, else the last loaded deck; none loaded: deck 0.
    std::string deckNameFromChip(long chip) const;
};

// What the L*C*h pad report reads besides the side's deck.
struct PadSettings {
    Integer otherMode = 0;   // the other side's mode: 0 an RGB space
    Integer formulaRow = 0;  // the formula menu's row (0-13)
    std::string profileName;
};

struct DeltaView {
    Integer guiMode = 0, refSampleMode = 0;
    Integer space1mode = 0, space2mode = 0;
    Integer illuminant1 = 0, illuminant2 = 0;  // the side's row: deck or space illuminant by its mode
    std::vector<std::string> illuminantNames;  // column 0 of the illuminant table
    std::array<std::array<double, 5>, 14> delta{};
};

struct WcagView {
    Integer space1mode = 0, space2mode = 0, space1ID = 0, space2ID = 0;
    Integer illuminant1 = 0, illuminant2 = 0;
    std::array<double, 6> ratio{};
    std::array<std::array<bool, 6>, 2> AA{}, AAA{};  // first index 0 normal, 1 large text
};

struct ReportView {
    std::string version, date, time;
    Integer guiMode = 0, hideCanvasMode = 0;
    std::array<Integer, 2> spaceMode{};
    std::array<SpaceView, 2> spaces;
    std::array<DeckView, 2> decks;
    PadSettings pad[2];
    DeltaView delta;
    WcagView wcag;
};

// Sections, each ending with an empty line and two rule lines.
std::string ReportSpaceData(const SpaceView& v, int printout);
std::string ReportDeckData(const DeckView& v, int printout);
std::string ReportLchData(const DeckView& v, const PadSettings& p);
std::string ReportDeltaData(const DeltaView& v, int printout);
std::string ReportWCAG(const WcagView& v);

// The whole report.
std::string ReportGenerator(const ReportView& v, int kind);

// The formula name of a menu row; "" outside 0-13.
std::string formulaName(Integer row);

}  // namespace RgbReport
