// The observer and formula choices and the recomputation of L*a*b*, FI and
// FMI from the stored spectra; the model computes, these handlers show.
#include "state/GlobalVariables.h"
#include "tools/rereradod/fc_window.h"

// The side state of the menus, the report and the recomputations, kept with the data.
bool FC::sideMeasured(int side) const { return data.measured[side]; }

void FC::setStatus(int side, unsigned colour) {
    data.measured[side] = colour != FcModel::kRed;
    FC_status[side]->setFill(QColor::fromRgb(colour));
    FC_status[side]->repaint();
}

void FC::showData() {
    for (int i = 0; i < 8; ++i) {
        FC_data[i]->setText(QString::fromStdString(data.text[i]));
        QLabel* mark = FC_PatchText[i];
        QPalette p = mark->palette();
        p.setColor(QPalette::WindowText, QColor::fromRgb(data.patchMarkColor[i]));
        mark->setPalette(p);
        mark->setText(QString::fromStdString(data.patchMark[i]));
    }
    for (int i = 0; i < 4; ++i) FC_FItext[i]->setText(QString::fromStdString(data.FItext[i]));
    for (int i = 0; i < 2; ++i) FC_FMIdata[i]->setText(QString::fromStdString(data.FMItext[i]));
}

void FC::FC_input(int side) {
    const int obs = static_cast<int>(observer());
    for (int k = 0; k < 4; ++k) {
        FcModel::computeRow(data, side, k, obs);
        FC_COMPcolor(4 * side + k, FcModel::illuminantOf(k));
    }
    computeIndices();
}

void FC::computeIndices() {
    FcModel::computeFI(data, FC_DeltaSel->ListIndex());
    FcModel::computeFMI(data);
    showData();
}

void FC::FC_FIcompute() {
    FcModel::computeFI(data, FC_DeltaSel->ListIndex());
    showData();
}

void FC::FC_FMIcompute() {
    FcModel::computeFMI(data);
    showData();
}

void FC::FC_DeltaSel_Open() {
    for (const char* name : FcModel::formulas()) FC_DeltaSel->AddRow(QString::fromLatin1(name));
    FC_DeltaSel->setListIndex(FcModel::formulaRowFor(GlobalVariables::PrefFC_Formula));
}

void FC::FC_DeltaSel_Change() {
    GlobalVariables::PrefFC_Formula = FC_DeltaSel->Text().toStdString();
    FC_FIcompute();
}

void FC::FC_Observer_Open() {
    const int selected = GlobalVariables::PrefFC_Observer == 10 ? 1 : 0;
    QSignalBlocker b0(FC_Observer[0]), b1(FC_Observer[1]);  // opening selects without recomputing
    FC_Observer[selected]->setValue(true);
}

void FC::FC_Observer_Action(int index) {
    GlobalVariables::PrefFC_Observer = index == 0 ? 2 : 10;
    for (int side = 0; side < 2; ++side)
        if (sideMeasured(side)) FC_input(side);
}
