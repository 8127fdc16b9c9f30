// The CRI window's metric panes: which two metrics the menus show, where
// their controls stand (their upper-slot tops plus the upper slot's height
// for the lower pane) and the content height they need; the TM-30 view and
// version choices and the CIELAB graph choice.
#include <vector>

#include "state/GlobalVariables.h"
#include "tools/cri/cri_window.h"

namespace {

// Content heights of a metric's pane in the upper and in the lower slot.
int upperHeight(const QString& metric) { return metric == CRI::kMetricTM30 ? 535 : 270; }
int lowerHeight(const QString& metric) {
    if (metric == CRI::kMetricTM30) return 535;
    return metric == CRI::kMetricHide ? 35 : 270;
}

template <class T>
void append(std::vector<QWidget*>& out, const ControlArray<T>& array) {
    for (const auto& [index, control] : array) out.push_back(control);
}

std::vector<QWidget*> regularPane(const CRI& w, const QString& metric) {
    std::vector<QWidget*> out;
    if (metric == CRI::kMetricCRI) {
        append(out, w.CRItext);
        append(out, w.CRIresultText);
        out.insert(out.end(), {w.CRI_LabCan, w.CRI_PatchCan, w.CRI_BarCan, w.CRI_GroupBox});
    } else if (metric == CRI::kMetricCQS) {
        append(out, w.CQStext);
        append(out, w.CQSresultText);
        out.insert(out.end(), {w.CQS_LabCan, w.CQS_PatchCan, w.CQS_BarCan});
    } else if (metric == CRI::kMetricCRI2012) {
        out = {w.CRI2012Text, w.CRI2012resultText, w.CRI2012_JabCan, w.CRI2012_PatchCan, w.CRI2012_BarCan};
    }
    return out;
}

std::vector<QWidget*> tm30Always(const CRI& w) {
    std::vector<QWidget*> out;
    append(out, w.TM3015text);
    append(out, w.TM3015resultText);
    out.insert(out.end(), {w.TM3015_GroupBox, w.TM3015_GroupBox2});
    return out;
}
std::vector<QWidget*> tm30Graphs(const CRI& w) {
    return {w.TM3015_JabCan, w.TM3015_BinBarCan, w.TM3015_CVGcan, w.TM3015_RgRfCan, w.TM3015_BarCan};
}
std::vector<QWidget*> tm30Patches(const CRI& w) { return {w.TM3015_PatchCan, w.TM3015SampleText, w.TM3015_ShowTypes}; }

// A pane control's top in the upper slot is the top it was created at.
int upperTop(QWidget* c) {
    QVariant v = c->property("upperTop");
    if (!v.isValid()) {
        c->setProperty("upperTop", c->y());
        v = c->y();
    }
    return v.toInt();
}

void place(const std::vector<QWidget*>& controls, int offset, bool show) {
    for (QWidget* c : controls) {
        c->move(c->x(), upperTop(c) + offset);
        if (show) c->show();
    }
}

}  // namespace

void CRI::LayoutClear() {
    std::vector<QWidget*> all;
    for (const QString& m : {kMetricCRI, kMetricCQS, kMetricCRI2012}) {
        const auto pane = regularPane(*this, m);
        all.insert(all.end(), pane.begin(), pane.end());
    }
    for (const auto& part : {tm30Always(*this), tm30Graphs(*this), tm30Patches(*this)}) all.insert(all.end(), part.begin(), part.end());
    all.push_back(TM3018_PerfArea);
    for (QWidget* c : all) {
        upperTop(c);  // remembered before the first move
        c->hide();
    }
}

void CRI::placeRegularPane(const QString& metric, int offset) { place(regularPane(*this, metric), offset, true); }

void CRI::placeTM30Pane(int offset) {
    place(tm30Always(*this), offset, true);
    place(tm30Graphs(*this), offset, GlobalVariables::PrefCRI_TM3015show == 0);
    place(tm30Patches(*this), offset, GlobalVariables::PrefCRI_TM3015show != 0);
    place({TM3018_PerfArea}, offset, GlobalVariables::PrefCRI_TM30dispVer == 0);
}

void CRI::LayoutSet(const QString& upperText, const QString& lowerText) {
    QString upper = upperText, lower = lowerText;
    // One metric is never shown twice: the lower pane goes.
    if (GlobalVariables::PrefCRI_Metric1 == GlobalVariables::PrefCRI_Metric2) {
        MetricMenu[1]->setListIndex(0);  // may lay out once more, nested
        GlobalVariables::PrefCRI_Metric2 = kMetricHide.toStdString();
        lower = kMetricHide;
    }
    const int E = upperHeight(upper), A = lowerHeight(lower);
    setContentHeight(E + A + 177);
    HorSeparatorMobile->move(HorSeparatorMobile->x(), E + 137);
    MetricMenu[1]->move(MetricMenu[1]->x(), E + 144);
    for (const auto& [text, offset] : {std::pair{upper, 0}, std::pair{lower, E}}) {
        if (text == kMetricTM30) placeTM30Pane(offset);
        else placeRegularPane(text, offset);
    }
}

void CRI::MetricMenu_Open(PopupMenu& menu) {
    if (ControlIndex::of(&menu) == 1) menu.AddRow(kMetricHide);
    for (const QString& m : {kMetricCRI, kMetricCQS, kMetricCRI2012, kMetricTM30}) menu.AddRow(m);
}

void CRI::MetricMenu_Change(PopupMenu& menu) {
    if (sameAsStored()) return;
    LayoutClear();
    const std::string chosen = menu.Text().toStdString();
    if (ControlIndex::of(&menu) == 0) GlobalVariables::PrefCRI_Metric1 = chosen;
    else GlobalVariables::PrefCRI_Metric2 = chosen;
    LayoutSet(QString::fromStdString(GlobalVariables::PrefCRI_Metric1),
              QString::fromStdString(GlobalVariables::PrefCRI_Metric2));
}

bool CRI::sameAsStored() const {
    return MetricMenu[0]->Text().toStdString() == GlobalVariables::PrefCRI_Metric1 &&
           MetricMenu[1]->Text().toStdString() == GlobalVariables::PrefCRI_Metric2;
}

void CRI::TM3015_ShowButton_Open(RadioButton& button) {
    if (ControlIndex::of(&button) != 0 || GlobalVariables::PrefCRI_TM3015show != 1) return;
    TM3015_ShowButton[1]->setChecked(true);
    TM3015_ShowButton[0]->setChecked(false);
}

void CRI::TM3015_ShowButton_Action(RadioButton& button) {
    GlobalVariables::PrefCRI_TM3015show = ControlIndex::of(&button);
    LayoutClear();
    LayoutSet(MetricMenu[0]->Text(), MetricMenu[1]->Text());
}

void CRI::TM30_VersionButton_Open(RadioButton& button) {
    if (ControlIndex::of(&button) != 0) return;
    const bool v20 = GlobalVariables::PrefCRI_TM30dispVer == 0;
    TM30_VersionButton[0]->setChecked(v20);
    TM30_VersionButton[1]->setChecked(!v20);
}

void CRI::TM30_VersionButton_Action(RadioButton& button) {
    GlobalVariables::PrefCRI_TM30dispVer = ControlIndex::of(&button);
    showTM30Version();
}

// The TM-30 edition saved: its performance area and held pictures, and the
// shown row processed afresh for it.
void CRI::showTM30Version() {
    const int index = static_cast<int>(GlobalVariables::PrefCRI_TM30dispVer);
    const bool tm30Shown = MetricMenu[0]->Text() == kMetricTM30 || MetricMenu[1]->Text() == kMetricTM30;
    TM3018_PerfArea->setVisible(index == 0 && tm30Shown);
    showTM30Pictures();  // the canvases show the chosen edition's held pictures
    if (SAMPLES_Number == 0) return;
    int row = 0;
    for (int r = 0; r < MeasList->ListCount(); ++r)
        if (MeasList->CellCheck(r, 0)) {
            row = r;
            break;
        }
    if (RefPatch_Name.find("CES") != std::string::npos) RefPatch_Name.clear();
    input_PROCESS(row);
    displayUpdate();
}

void CRI::CRI_LabButton_Open(RadioButton& button) {
    const int index = ControlIndex::of(&button);
    if (index != GlobalVariables::PrefCRI_CIELABgraph) return;
    for (int i = 0; i < 3; ++i) CRI_LabButton[i]->setChecked(i == index);
}

void CRI::CRI_LabButton_Action(RadioButton& button) {
    GlobalVariables::PrefCRI_CIELABgraph = ControlIndex::of(&button);
    if (LabCanvasBack.isNull()) return;  // the window is still being built
    Build_CRI_LabPict();
    CRI_LabCan->setPicture(CRI_LabPict);
    if (CRI_LabCan->isVisible()) CRI_LabCan->repaint();
}
