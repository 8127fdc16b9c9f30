// The CRI window's processed row and how it is shown: processing a list row
// (a refused spectrum leaves the shown results as they were), the graded
// header and pane labels with the design-intent text, clearing them, the
// redraw of every graph in its fixed order and the patch colours.
#include <cmath>

#include "app/widgets/layout_fonts.h"
#include "platform/message_service.h"
#include "platform/number_format.h"
#include "state/GlobalVariables.h"
#include "tools/cri/cri_window.h"

namespace {

const QStringList& selectRows() {
    static const QStringList rows{"Duv",          "Brightness",       "LER",         "Ref. CRI/CQS",      "Ref. TM-30-15",
                                  "Ref. TM-30-20", "CRI R9",          "CRI R(9-14)", "CRI R(1-14)",       "CQS Qf",
                                  "CQS Qg",        "GAI",             "GAI and Ra",  "MCRI Rm",           "MCRI Sa",
                                  "TM-30-15 Rf",   "TM-30-15 Rf,skin", "TM-30-15 Rg", "TM-30-20 Rf,skin", "TM-30-20 Rg"};
    return rows;
}

std::string& selectPreference(int index) {
    using namespace GlobalVariables;
    switch (index) {
    case 0: return PrefCRI_Select1;
    case 1: return PrefCRI_Select2;
    case 2: return PrefCRI_Select3;
    default: return PrefCRI_Select4;
    }
}

}  // namespace

bool CRI::input_PROCESS(Integer row) {
    std::vector<double> spectrum(71);
    for (std::size_t i = 0; i < 71; ++i) spectrum[i] = SAMPLES_spectrum5nm.at(i, static_cast<std::size_t>(row));
    // Computed apart, so that a refused spectrum changes none of the shown results.
    auto candidate = std::make_unique<CRIProcessing::ProcessedRow>();
    if (!CRIProcessing::process(spectrum, *candidate)) {
        refuseDimSpectrum();
        return false;
    }
    processed = *candidate;
    processedRow_ = row;
    return true;
}

void CRI::refuseDimSpectrum() {
    Messages::show("The Illuminance is less than 1 lux. Please redo this measurement.");
    setStatus(0xFF0000);
}

void CRI::applyGraded(QLabel& label, const CRIGrading::Graded& g) {
    // Colour, then weight, then text.
    QPalette p = label.palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(g.rgb));
    label.setPalette(p);
    label.setStyleSheet(QStringLiteral("color: #%1;").arg(g.rgb, 6, 16, QLatin1Char('0')));
    if (g.bold) {
        QFont f = label.font();
        f.setBold(*g.bold);
        label.setFont(f);
    }
    label.setText(QString::fromStdString(g.text));
}

void CRI::TM3018_categorize(CRIGrading::DesignIntent& cat) const { CRIGrading::TM3018_categorize(processed.TM3018, cat); }

// "P | V | F" with its letters and levels in the preference, vividness and
// fidelity colours, or all black (the cleared state).
void CRI::writeDesignIntent(bool coloured) {
    const QString text = QString::fromStdString(CRIGrading::designIntentText(TM3018_Cat));
    const auto run = [&](int from, std::uint32_t rgb) {
        return QStringLiteral("<span style=\"color:#%1\">%2</span>")
            .arg(rgb, 6, 16, QLatin1Char('0'))
            .arg(text.mid(from, 2).toHtmlEscaped());
    };
    const QString sep = QStringLiteral(" | ").toHtmlEscaped();
    TM3018_PerfArea->setTextFormat(Qt::RichText);
    TM3018_PerfArea->setAlignment(Qt::AlignCenter);
    if (coloured)
        TM3018_PerfArea->setText(run(0, CRIGrading::kPreferenceRgb) + sep + run(5, CRIGrading::kVividnessRgb) + sep +
                                 run(10, CRIGrading::kFidelityRgb));
    else
        TM3018_PerfArea->setText(QStringLiteral("<span style=\"color:#000000\">%1</span>").arg(text.toHtmlEscaped()));
}

void CRI::displayUpdate() {
    const CRIProcessing::ProcessedRow& p = processed;
    for (int i = 0; i < 5; ++i) applyGraded(*HeaderResult[i], CRIGrading::headerFixed(i, p));
    for (int i = 0; i < 4; ++i)
        if (const auto g = CRIGrading::headerSelectable(CRI_Select[i]->ListIndex(), p, CRIGrading::SelectRule::Refresh))
            applyGraded(*HeaderResult[5 + i], *g);
    const auto cri = CRIGrading::criLabels(p);
    for (int i = 0; i < 4; ++i) applyGraded(*CRIresultText[i], cri[i]);
    const auto cqs = CRIGrading::cqsLabels(p);
    for (int i = 0; i < 3; ++i) applyGraded(*CQSresultText[i], cqs[i]);
    applyGraded(*CRI2012resultText, CRIGrading::cri2012Label(p));
    TM3018_categorize(TM3018_Cat);
    const int version = GlobalVariables::PrefCRI_TM30dispVer;
    const auto tm = CRIGrading::tm30Labels(p, version);
    for (int i = 0; i < 4; ++i) applyGraded(*TM3015resultText[i], tm[i]);
    if (version == 0) writeDesignIntent(true);
    displayGraphsUpdate();
}

void CRI::displayClear() {
    setStatus(0xFF0000);
    for (const auto& [i, label] : HeaderResult) label->setText(QString());
    for (const auto* array : {&CRIresultText, &CQSresultText, &TM3015resultText})
        for (const auto& [i, label] : *array) label->setText(QString());
    CRI2012resultText->setText(QString());
    TM3018_Cat = {"-", "-", "-"};
    writeDesignIntent(false);
    RefPatch_Name.clear();

    CRIProcessing::ProcessedRow& p = processed;
    for (auto* s : {&p.REF_spectrum5nm, &p.TM3015.REF_spectrum, &p.TM3018.REF_spectrum, &p.TEST_spectrum5nm}) s->fill(0);
    CRI_RGB.fillGrey();
    CQS_RGB.fillGrey();
    CRI2012_RGB.fillGrey();
    TM3015_RGB.fillGrey();
    TM3018_RGB.fillGrey();
    for (auto* bins : {&TM3015_RGBbin, &TM3018_RGBbin}) *bins = {};
    for (CRIProcessing::TM30Results* tm : {&p.TM3015, &p.TM3018}) {
        tm->XYZdisplay = {};
        tm->XYZbin = {};
        tm->Ri = {};
        tm->DeltaE = {};
        tm->JabM = {};
        tm->ChromaBin = {};
        tm->CVG = {};
        tm->HCshift = {};
    }
    p.CRI_Ri = {};
    p.CRI_DeltaE = {};
    p.CQS_DeltaE = {};
    p.CQS_Qi = {};
    p.CRI2012_Ri = {};
    p.CRI2012_DeltaE = {};
    p.CRI_Lab = {};
    p.CQS_Lab = {};
    p.CRI2012_JabM = {};
    displayGraphsUpdate();
}

namespace {

// A canvas repainted at once with its new picture (when it is on screen).
void refresh(PictureCanvas* canvas, const QImage& picture) {
    canvas->setPicture(picture);
    if (canvas->isVisible()) canvas->repaint();
}

}  // namespace

void CRI::displayGraphsUpdate() {
    Build_spectrumPict();
    spectrumCanvas->setPicture(spectrumPict);
    Build_CRI_LabPict();
    refresh(CRI_LabCan, CRI_LabPict);
    Build_CQS_LabPict();
    refresh(CQS_LabCan, CQS_LabPict);
    Build_CRI2012_JabPict();
    refresh(CRI2012_JabCan, CRI2012_JabPict);
    Build_TM3015_JabPict();
    Build_TM3018_JabPict();
    refresh(TM3015_JabCan, TM30Picture(TM3015_JabCan));
    displayRGB();
    Build_CRI_PatchPict();
    refresh(CRI_PatchCan, CRI_PatchPict);
    Build_CQS_PatchPict();
    refresh(CQS_PatchCan, CQS_PatchPict);
    Build_CRI2012_PatchPict();
    refresh(CRI2012_PatchCan, CRI2012_PatchPict);
    Build_TM3015_PatchPict();
    Build_TM3018_PatchPict();
    refresh(TM3015_PatchCan, TM30Picture(TM3015_PatchCan));
    Build_CRI_BarPict();
    refresh(CRI_BarCan, CRI_BarPict);
    Build_CQS_BarPict();
    refresh(CQS_BarCan, CQS_BarPict);
    Build_CRI2012_BarPict();
    refresh(CRI2012_BarCan, CRI2012_BarPict);
    Build_TM3015_BarPict();
    Build_TM3018_BarPict();
    refresh(TM3015_BarCan, TM30Picture(TM3015_BarCan));
    Build_TM3015_BinBarPict();
    Build_TM3015_ChromaPict();
    Build_TM3015_HuePict();
    Build_TM3018_BinBarPict();
    Build_TM3018_ChromaPict();
    Build_TM3018_HuePict();
    refresh(TM3015_BinBarCan, TM30Picture(TM3015_BinBarCan));
    Build_TM3015_CVGpict();
    Build_TM3018_CVGpict();
    refresh(TM3015_CVGcan, TM30Picture(TM3015_CVGcan));
    Build_TM3015_RgRfPict();
    Build_TM3018_RgRfPict();
    refresh(TM3015_RgRfCan, TM30Picture(TM3015_RgRfCan));
}

void CRI::displayRGB() {
    if (SAMPLES_Number == 0) return;
    const Lcms::DisplayTransforms& t = display_.transforms();
    const CRIProcessing::ProcessedRow& p = processed;
    CRIPatches::convertSet(p.CRI_XYZdisplay, 14, 15, t, CRI_RGB);
    CRIPatches::convertSet(p.CQS_XYZdisplay, 15, 15, t, CQS_RGB);
    CRIPatches::convertSet(p.CRI2012_XYZdisplay, 17, 17, t, CRI2012_RGB);
    CRIPatches::convertSet(p.TM3015.XYZdisplay, 99, 99, t, TM3015_RGB);
    CRIPatches::convertBins(p.TM3015.XYZbin, t, TM3015_RGBbin);
    CRIPatches::convertSet(p.TM3018.XYZdisplay, 99, 99, t, TM3018_RGB);
    CRIPatches::convertBins(p.TM3018.XYZbin, t, TM3018_RGBbin);
}

void CRI::CRI_Select_Open(PopupMenu& menu) {
    for (const QString& row : selectRows()) menu.AddRow(row);
    const int index = ControlIndex::of(&menu);
    QString saved = QString::fromStdString(selectPreference(index));
    saved.replace("30-18", "30-20");
    int row = selectRows().indexOf(saved);
    if (row < 0) row = std::array{0, 10, 12, 18}[index];
    menu.setListIndex(row);
}

void CRI::CRI_Select_Change(PopupMenu& menu) {
    const int index = ControlIndex::of(&menu);
    selectPreference(index) = menu.Text().toStdString();
    if (SAMPLES_Number == 0) return;
    if (const auto g = CRIGrading::headerSelectable(menu.ListIndex(), processed, CRIGrading::SelectRule::Change))
        applyGraded(*HeaderResult[5 + index], *g);
}

void CRI::setStatus(QRgb colour) { CRI_Status->setFill(QColor::fromRgb(colour)); }
