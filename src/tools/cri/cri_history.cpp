// What the CRI window keeps in its history besides its controls: the graded
// results of the four chosen metrics in the header. An undo or a redo puts
// them back after the controls, saves the choices the controls show, lays
// the metric panes out again, processes the shown row afresh for a TM-30
// edition put back, and redraws the pictures that follow the choices.
#include "app/widgets/window_history.h"
#include "state/GlobalVariables.h"
#include "tools/cri/cri_window.h"

namespace {

int checkedIndex(const ControlArray<RadioButton>& buttons) {
    for (const auto& [i, b] : buttons)
        if (b->Value()) return i;
    return 0;
}

}  // namespace

QVariantList CRI::selectableHeader() const {
    QVariantList headers;
    for (int i = 5; i < 9; ++i)
        headers << HeaderResult[i]->text() << HeaderResult[i]->styleSheet() << HeaderResult[i]->font().bold();
    return headers;
}

void CRI::putSelectableHeader(const QVariantList& headers) {
    for (int i = 5; i < 9 && headers.size() >= 12; ++i) {
        QLabel& label = *HeaderResult[i];
        const qsizetype k = qsizetype(3 * (i - 5));
        const QString style = headers[k + 1].toString();
        label.setStyleSheet(style);
        // The colour of the style sheet ("color: #rrggbb;") in the palette as well, as the grading sets both.
        if (const qsizetype hash = style.indexOf(QLatin1Char('#')); hash >= 0) {
            QPalette p = label.palette();
            p.setColor(QPalette::WindowText, QColor(style.mid(hash, 7)));
            label.setPalette(p);
        }
        QFont f = label.font();
        f.setBold(headers[k + 2].toBool());
        label.setFont(f);
        label.setText(headers[k].toString());
    }
}

QVariant CRI::historyState() const { return selectableHeader() << QVariant::fromValue(processedRow_); }

void CRI::putHistoryState(const QVariant& state) {
    using namespace GlobalVariables;
    std::string* selects[4] = {&PrefCRI_Select1, &PrefCRI_Select2, &PrefCRI_Select3, &PrefCRI_Select4};
    for (int i = 0; i < 4; ++i) *selects[i] = CRI_Select[i]->Text().toStdString();
    PrefCRI_Metric1 = MetricMenu[0]->Text().toStdString();
    PrefCRI_Metric2 = MetricMenu[1]->Text().toStdString();
    PrefCRI_TM3015show = TM3015_ShowButton[1]->Value() ? 1 : 0;
    PrefCRI_CIELABgraph = checkedIndex(CRI_LabButton);
    const Integer version = TM30_VersionButton[0]->Value() ? 0 : 1;
    const bool otherEdition = version != PrefCRI_TM30dispVer;
    PrefCRI_TM30dispVer = version;
    LayoutClear();
    LayoutSet(MetricMenu[0]->Text(), MetricMenu[1]->Text());
    if (otherEdition) showTM30Version();
    if (const QVariantList headers = state.toList(); headers.size() == 13) putSelectableHeader(headers);
    if (LabCanvasBack.isNull()) return;
    Build_CRI_LabPict();
    CRI_LabCan->setPicture(CRI_LabPict);
    Build_TM3015_PatchPict();
    Build_TM3018_PatchPict();
    showTM30Pictures();
}
