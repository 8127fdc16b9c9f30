// Initial state of the RGB vs RGB tool, set at start-up and again whenever
// its window really closes.
#include "refdata/reference_loaders.h"
#include "state/GlobalVariables.h"
#include "state/prefs/checked_settings.h"

namespace Loaders {

void loadDefaultModes() {
    using namespace GlobalVariables;
    loadConvertMode = 0;
    graphicData = 0;
    D1DefaultRowID = 0;
    D2DefaultRowID = 0;
    D1DefaultIndex = 0;
    D2DefaultIndex = 0;
    D1CompareLoaded = false;
    D2CompareLoaded = false;
    D1ConvertLoaded = false;
    D2ConvertLoaded = false;
    D50mode[0] = 0;
    D50mode[1] = 0;
    D50modeDeck[0] = 0;
    D50modeDeck[1] = 0;
    Deck1illuminant = 3;  // D65
    Deck2illuminant = 3;
    GUImode = 0;
    for (int s = 0; s < 2; ++s)
        for (int c = 0; c < 3; ++c) spCLIP[s][c] = 0;
    LabModeDeck[0] = 0;
    LabModeDeck[1] = 0;
    // A row from the preferences file outside the table takes the first-run row.
    space1ID = Prefs::checkedSpaceRow(space1ID, kDefaultSpace1ID);
    space2ID = Prefs::checkedSpaceRow(space2ID, kDefaultSpace2ID);
    illuminantID1 = spaceIlluminant[space1ID];
    illuminantID2 = spaceIlluminant[space2ID];
    space1mode = 0;
    space2mode = 0;
    XYZmode[0] = 3;  // "L*C*h"
    XYZmode[1] = 3;
    XYZmodeDeck[0] = 1;  // "L*C*h"
    XYZmodeDeck[1] = 1;
}

}  // namespace Loaders
