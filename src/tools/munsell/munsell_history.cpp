// What the Munsell window keeps in its history besides its controls: the
// values read from the boxes, the labels the conversions write, the
// difference formula and the units of the measured results, and the choices
// kept as preferences, one part each. The three patches and their gamut
// marks are read from the screen: an undo or a redo puts the rest back after
// the controls and computes the patches afresh for the screen the window is
// on; no handler runs, so no box is written again.
#include <QVariant>

#include "app/widgets/history_values.h"
#include "app/widgets/window_history.h"
#include "state/GlobalVariables.h"
#include "tools/munsell/munsell_window.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

QVariant Munsell::historyState() const {
    QVariantList labels;
    for (int i = 1; i <= 3; ++i) labels << NaC_label[i]->text();
    labels << DeltaText[1]->text() << DeltaText[2]->text() << RGBspaceLabel->text() << LabIllumLabel->text();
    return QVariantList{HistoryValues::list(RGBin),
                        HistoryValues::list(LABin),
                        HistoryValues::list(HVCin),
                        labels,
                        q(GlobalVariables::PrefMunsell_DeltaFormula),
                        q(GlobalVariables::PrefMunsell_MeasSpace)};
}

void Munsell::putHistoryState(const QVariant& state) {
    using namespace GlobalVariables;
    const QVariantList s = state.toList();
    if (s.size() != 6) return;
    HistoryValues::read(s[0], RGBin);
    HistoryValues::read(s[1], LABin);
    HistoryValues::read(s[2], HVCin);
    const QVariantList labels = s[3].toList();
    if (labels.size() == 7) {
        for (int i = 1; i <= 3; ++i) NaC_label[i]->setText(labels[i - 1].toString());
        DeltaText[1]->setText(labels[3].toString());
        DeltaText[2]->setText(labels[4].toString());
        RGBspaceLabel->setText(labels[5].toString());
        LabIllumLabel->setText(labels[6].toString());
    }
    PrefMunsell_DeltaFormula = s[4].toString().toStdString();
    PrefMunsell_MeasSpace = s[5].toString().toStdString();
    // The choices kept as preferences follow the controls put back.
    PrefMunsell_RGBin = RGBin;
    PrefMunsell_LABin = LABin;
    PrefMunsell_HVCin = HVCin;
    PrefMunsell_RGBspace = RGBspaceList->Text().toStdString();
    PrefMunsell_Illuminant = illuminSel->Text().toStdString();
    PrefMunsell_Hue = HueMenu->Text().toStdString();
    // A neutral notation has no hue number nor chroma to type or step.
    const bool neutral = HueMenu->Text() == QStringLiteral("N");
    for (int i : {0, 2}) {
        HVCbox[i]->setEnabled(!neutral);
        HVCarrows[i]->setVisible(!neutral);
    }
    patchesAfresh();
    for (Canvas* c : {PatchCanvas1, PatchCanvas2, PatchCanvas3}) c->update();
}

void Munsell::keepHistory() {
    WindowHistory::of(this).setWindowState([this] { return historyState(); },
                                           [this](const QVariant& state) { putHistoryState(state); });
}
