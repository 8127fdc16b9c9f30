#include "dialogs/table_choices.h"

#include "state/GlobalVariables.h"
#include "state/prefs/checked_settings.h"

namespace ReferenceTables {

namespace GV = GlobalVariables;

int sideWhiteRow(int side) {
    if (side == 2) return GV::space2mode != 0 ? GV::Deck2illuminant : GV::illuminantID2;
    return GV::space1mode != 0 ? GV::Deck1illuminant : GV::illuminantID1;
}

int openingSpaceRow() {
    GV::Integer row = GV::space1ID;
    if (GV::space1mode != 0 && GV::space2mode == 0) row = GV::space2ID;
    return Prefs::checkedSpaceRow(row, 0);
}

QStringList whiteRows() {
    QStringList rows;
    for (int r = 0; r < GV::kIlluminantRows - 1; ++r) rows << QString::fromStdString(GV::illuminantIDStr[r][0]);
    rows << QStringLiteral("Custom: ") + QString::fromStdString(GV::illuminantIDStr[GV::kIlluminantRows - 1][0]);
    return rows;
}

QStringList spaceRows() {
    QStringList rows;
    for (int s = 0; s < GV::kSpaceRows - 1; ++s) rows << QString::fromStdString(GV::spaceIDStr[s]);
    rows << QStringLiteral("Custom: ") + QString::fromStdString(GV::spaceIDStr[GV::kSpaceRows - 1]);
    return rows;
}

}  // namespace ReferenceTables
