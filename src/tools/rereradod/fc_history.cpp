// What the RereRadod window keeps in its history besides its controls: the
// model its observer and formula choices computed (rows, FI, FMI, patches),
// put back with the choices kept as preferences and shown on an undo or redo.
#include <QVariant>

#include "app/widgets/window_history.h"
#include "state/GlobalVariables.h"
#include "tools/rereradod/fc_window.h"

Q_DECLARE_METATYPE(FcModel::Data)

void FC::keepHistory() {
    WindowHistory::of(this).setWindowState([this] { return QVariant::fromValue(data); },
                                           [this](const QVariant& state) {
                                               if (!state.canConvert<FcModel::Data>()) return;
                                               data = state.value<FcModel::Data>();
                                               GlobalVariables::PrefFC_Formula = FC_DeltaSel->Text().toStdString();
                                               GlobalVariables::PrefFC_Observer = observer();
                                               showData();
                                               FC_Canvas->update();
                                           });
}
