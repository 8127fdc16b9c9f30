// What the Metamerism Index window keeps in its history besides its
// controls: the model its illuminant, observer, condition, formula and CII
// choices computed, put back with the condition kept as a preference and
// shown on an undo or redo. The patches' display colours and gamut marks are
// read from the screen: none is kept, and an undo or a redo computes them
// afresh for the screen the window is on.
#include <QVariant>

#include "app/widgets/window_history.h"
#include "state/GlobalVariables.h"
#include "tools/mi/mi_window.h"

Q_DECLARE_METATYPE(MiModel::Data)

namespace {

// The model without what the display gives it: the patches' colours and marks.
MiModel::Data withoutDisplay(MiModel::Data d) {
    const MiModel::Data none;
    d.PatchColor = none.PatchColor;
    d.MI_PatchText = none.MI_PatchText;
    d.PatchTextColor = none.PatchTextColor;
    return d;
}

}  // namespace

// The patches of both sides by the display road's own computation, on a copy
// of the model: only their colours and marks are taken from it.
void MI::patchesAfresh() {
    MiModel::Data fresh = data;
    for (int side = 0; side < 2; ++side) MiModel::MI_CIIcompute(fresh, side, settings(), patchConverter());
    data.PatchColor = fresh.PatchColor;
    data.MI_PatchText = fresh.MI_PatchText;
    data.PatchTextColor = fresh.PatchTextColor;
}

// The model, and the labels that name where each ambient light came from
// (a file's name, an instrument's reading): a light loaded again with the
// same spectrum from another file is still a change of the window.
void MI::keepHistory() {
    WindowHistory::of(this).setWindowState(
        [this] {
            QVariantList state{QVariant::fromValue(withoutDisplay(data))};
            for (int slot = 0; slot < 2; ++slot)
                state << MI_GenText[16 + slot]->text() << MI_GenText[16 + slot]->styleSheet();
            return QVariant(state);
        },
        [this](const QVariant& kept) {
            const QVariantList state = kept.toList();
            if (state.size() != 5 || !state[0].canConvert<MiModel::Data>()) return;
            data = state[0].value<MiModel::Data>();
            for (int slot = 0; slot < 2; ++slot) {
                MI_GenText[16 + slot]->setText(state[1 + 2 * slot].toString());
                MI_GenText[16 + slot]->setStyleSheet(state[2 + 2 * slot].toString());
            }
            patchesAfresh();
            for (int c = 0; c < 3; ++c)
                if (conditionChosen() && MeasCondButton[c]->Value())
                    GlobalVariables::PrefMeasCondMI = "M" + std::to_string(c);
            showData();
        });
}
