// What the RereRadod window keeps in its history besides its controls: the
// model its observer and formula choices computed (rows, FI, FMI), put back
// with the choices kept as preferences and shown on an undo or redo. The
// patches' display colours and marks are read from the screen: none is kept,
// and an undo or a redo computes them afresh for the screen the window is on.
#include <QVariant>

#include "app/widgets/window_history.h"
#include "state/GlobalVariables.h"
#include "tools/rereradod/fc_window.h"

Q_DECLARE_METATYPE(FcModel::Data)

namespace {

// The model without what the display gives it: the patches' colours and marks.
FcModel::Data withoutDisplay(FcModel::Data d) {
    const FcModel::Data none;
    d.patchColor = none.patchColor;
    d.patchMark = none.patchMark;
    d.patchMarkColor = none.patchMarkColor;
    return d;
}

}  // namespace

// The patches of the measured sides by the display road's own computation
// (only their colours and marks are taken from it); an unmeasured side's
// are grey and unmarked.
void FC::patchesAfresh() {
    FcModel::Data fresh = data;
    const int obs = static_cast<int>(observer());
    for (int side = 0; side < 2; ++side) {
        if (!sideMeasured(side)) continue;
        for (int k = 0; k < 4; ++k) {
            const int row = 4 * side + k;
            FcModel::computeRow(data, side, k, obs);
            FC_COMPcolor(row, FcModel::illuminantOf(k));
            fresh.patchColor[row] = data.patchColor[row];
            fresh.patchMark[row] = data.patchMark[row];
            fresh.patchMarkColor[row] = data.patchMarkColor[row];
        }
    }
    data = fresh;
}

void FC::keepHistory() {
    WindowHistory::of(this).setWindowState([this] { return QVariant::fromValue(withoutDisplay(data)); },
                                           [this](const QVariant& state) {
                                               if (!state.canConvert<FcModel::Data>()) return;
                                               data = state.value<FcModel::Data>();
                                               patchesAfresh();
                                               GlobalVariables::PrefFC_Formula = FC_DeltaSel->Text().toStdString();
                                               GlobalVariables::PrefFC_Observer = observer();
                                               showData();
                                               FC_Canvas->update();
                                           });
}
