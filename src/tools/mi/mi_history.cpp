// What the Metamerism Index window keeps in its history besides its
// controls: the model its illuminant, observer, condition, formula and CII
// choices computed, put back with the condition kept as a preference and
// shown on an undo or redo.
#include <QVariant>

#include "app/widgets/window_history.h"
#include "state/GlobalVariables.h"
#include "tools/mi/mi_window.h"

Q_DECLARE_METATYPE(MiModel::Data)

void MI::keepHistory() {
    WindowHistory::of(this).setWindowState([this] { return QVariant::fromValue(data); },
                                           [this](const QVariant& state) {
                                               if (!state.canConvert<MiModel::Data>()) return;
                                               data = state.value<MiModel::Data>();
                                               for (int c = 0; c < 3; ++c)
                                                   if (conditionChosen() && MeasCondButton[c]->Value())
                                                       GlobalVariables::PrefMeasCondMI = "M" + std::to_string(c);
                                               showData();
                                           });
}
