// The RGB working space of a side: the space list (24 built-in spaces, the
// custom space and "Define custom space..."), the label naming its white,
// and a choice that recomputes the window from the side whose input is
// converted (the side itself, or the source of the Convert mode).
#include <cmath>
#include <tuple>

#include "app/paused_dialog.h"
#include "app/widgets/layout_fonts.h"
#include "app/widgets/window_history.h"
#include "state/GlobalVariables.h"
#include "tools/rgb/flag_hold.h"
#include "tools/rgb/window1.h"

namespace GV = GlobalVariables;

namespace {

constexpr int kCustomRow = int(GV::kSpaceRows) - 1;  // 24

QString whiteText(GV::Integer space) {
    const GV::Integer white = GV::spaceIlluminant[std::size_t(space)];
    return QStringLiteral("Illuminant: ") + QString::fromStdString(GV::illuminantIDStr[std::size_t(white)][0]);
}

// The custom space's definition, which the dialog's OK commits.
auto customSpace() {
    using namespace GlobalVariables;
    return std::make_tuple(Custom_SpaceCode, Custom_SpaceName, Custom_primaries, Custom_gamma, Custom_Illuminant,
                           Custom_IlluminantStr);
}

}  // namespace

void Window1::fillSpaceList(int s) {
    const SpaceSide sd = side(s);
    for (int row = 0; row < kCustomRow; ++row) sd.spaceList->AddRow(QString::fromStdString(GV::spaceIDStr[row]));
    sd.spaceList->AddRow(QStringLiteral("Custom space"));
    sd.spaceList->AddRow(QStringLiteral("Define custom space..."));
    sd.spaceList->setListIndex(int(sd.spaceID));
}

void Window1::showSpaceWhite(int s) {
    const SpaceSide sd = side(s);
    sd.illumBox->setText(whiteText(sd.spaceID));
    LayoutFonts::fitCaption(*sd.illumBox);
}

void Window1::Sp1SpaceList_Change(PopupMenu&) { spaceListChanged(0); }
void Window1::Sp2SpaceList_Change(PopupMenu&) { spaceListChanged(1); }

void Window1::spaceListChanged(int s) {
    using namespace GlobalVariables;
    SpaceSide sd = side(s);
    PopupMenu& list = *sd.spaceList;
    if (list.List(list.ListIndex()) == QLatin1String("Define custom space...")) {
        const auto space = customSpace();
        PausedDialog::show("SpaceDefine");
        // A dialog that left the custom space as it was (its Cancel, its
        // close box) changed nothing: the side's move onto the custom space
        // is the person's choice, which Ctrl+Z takes back.
        if (customSpace() == space) WindowHistory::of(&list).resumeStep();
        list.setListIndex(kCustomRow);  // runs this handler for the custom space
    }
    const int row = list.ListIndex();
    spaceID = row;
    if (!display_.transforms().colour.isValid()) return;  // still being built
    if (row == sd.spaceID && row != kCustomRow) return;
    sd.spaceID = row;
    sd.illuminantID = spaceIlluminant[std::size_t(row)];
    showSpaceWhite(s);
    auto& point = drawdata[std::size_t(s + 1)];
    point[0] = float(sd.spaceID);
    point[1] = float(sd.illuminantID);
    point[3] = float(xyY[s][0]);
    point[4] = float(xyY[s][1]);
    point[5] = 400;
    point[6] = 200;

    const int from = s == 0 ? (GUImode == 2 ? 1 : 0) : (GUImode == 1 ? 0 : 1);
    if (from != s && side(from).spaceMode != 0) {
        recomputeDeckSide(from);
    } else if (InputMode[from] == 0) {
        rewriteRGBboxes(from);
    } else {
        convertLabSource(from);
    }
}
