// The CRI window's processed row and the numbers it shows: processing a list
// row (a refused spectrum leaves the shown results as they were), the five
// fixed header values, the four chosen ones and the pane labels through
// their masks, clearing them, and repainting the graph canvases.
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

QString masked(double value, const char* mask) { return QString::fromStdString(Text::formatMask(value, mask)); }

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
        Messages::show("The Illuminance is less than 1 lux. Please redo this measurement.");
        setStatus(0xFF0000);
        return false;
    }
    processed = *candidate;
    return true;
}

QString CRI::headerValue(const QString& quantity) const {
    const CRIProcessing::ProcessedRow& p = processed;
    const auto skin = [](const GlobalVariables::TM30Ri& ri) { return std::round((ri[14] + ri[17]) / 2); };
    switch (selectRows().indexOf(quantity)) {
    case 0: return p.TEST_Duv == 1000 ? QStringLiteral("OOR") : masked(p.TEST_Duv, "-#.0000");
    case 1: return masked(p.TEST_Brightness, "#") + " lux";
    case 2: return masked(std::round(p.TEST_LER), "#") + " lm/W";
    case 3: return QString::fromStdString(p.REF_CCTstring);
    case 4: return QString::fromStdString(p.TM3015.REF_CCTstring);
    case 5: return QString::fromStdString(p.TM3018.REF_CCTstring);
    case 6: return masked(p.CRI_Ri[8], "-#");
    case 7: return masked(p.CRI_R9R14, "-#");
    case 8: return masked(p.CRI_R1R14, "-#");
    case 9: return masked(p.CQS_Qi[16], "-#");
    case 10: return masked(p.CQS_Qi[17], "-#");
    case 11: return masked(p.GAI, "-#");
    case 12: return masked(p.GAI_Ra, "-#");
    case 13: return masked(p.MCRI_Rm, "-#");
    case 14: return masked(p.MCRI_Si[10], "-#.000");
    case 15: return masked(p.TM3015.Ri[99], "-#");
    case 16: return masked(skin(p.TM3015.Ri), "-#");
    case 17: return masked(p.TM3015.Ri[100], "-#");
    case 18: return masked(skin(p.TM3018.Ri), "-#");
    case 19: return masked(p.TM3018.Ri[100], "-#");
    default: return QString();
    }
}

void CRI::displayUpdate() {
    const CRIProcessing::ProcessedRow& p = processed;
    QFont bold = HeaderResult[0]->font();
    bold.setBold(true);
    QFont plain = bold;
    plain.setBold(false);
    QLabel& cct = *HeaderResult[0];
    const bool below = p.TEST_CCT < 1000, above = p.TEST_CCT > 100000;
    cct.setText(below ? "OOR-" : above ? "OOR+" : masked(double(p.TEST_CCT), "#") + " K");
    cct.setFont(below || above ? bold : plain);
    cct.setStyleSheet(below || above ? "color: rgb(255, 0, 0);" : QString());
    HeaderResult[1]->setText(masked(p.CRI_Ri[14], "-#"));
    HeaderResult[2]->setText(masked(p.CQS_Qi[15], "-#"));
    HeaderResult[3]->setText(masked(p.CRI2012_Ri[17], "-#"));
    HeaderResult[4]->setText(masked(p.TM3018.Ri[99], "-#"));
    for (int i = 0; i < 4; ++i) HeaderResult[5 + i]->setText(headerValue(CRI_Select[i]->Text()));

    const double cri[] = {p.CRI_Ri[14], p.CRI_Ri[8], p.CRI_R9R14, p.CRI_R1R14};
    for (int i = 0; i < 4; ++i) CRIresultText[i]->setText(masked(cri[i], "-#"));
    for (int i = 0; i < 3; ++i) CQSresultText[i]->setText(masked(p.CQS_Qi[15 + i], "-#"));
    CRI2012resultText->setText(masked(p.CRI2012_Ri[17], "-#"));
    const CRIProcessing::TM30Results& tm = GlobalVariables::PrefCRI_TM30dispVer == 0 ? p.TM3018 : p.TM3015;
    TM3015resultText[0]->setText(masked(tm.Ri[99], "-#"));
    TM3015resultText[1]->setText(masked(tm.ChromaBin[0][3][0], "-#"));
    TM3015resultText[2]->setText(masked(tm.Ri[100], "-#"));
    TM3015resultText[3]->setText(masked(tm.HCshift[1][0], "-#") + "%");
    displayGraphsUpdate();
}

void CRI::displayClear() {
    setStatus(0xFF0000);
    for (const auto& [i, label] : HeaderResult) {
        label->setText(QString());
        label->setStyleSheet(QString());
    }
    for (const auto* array : {&CRIresultText, &CQSresultText, &TM3015resultText})
        for (const auto& [i, label] : *array) label->setText(QString());
    CRI2012resultText->setText(QString());
    TM3018_PerfArea->setText("P- | V- | F-");
    RefPatch_Name.clear();
    displayGraphsUpdate();
}

void CRI::displayGraphsUpdate() {
    for (PictureCanvas* c : {spectrumCanvas, CRI_LabCan, CQS_LabCan, CRI_PatchCan, CQS_PatchCan, CRI_BarCan, CQS_BarCan,
                             CRI2012_JabCan, CRI2012_PatchCan, CRI2012_BarCan, TM3015_PatchCan, TM3015_JabCan,
                             TM3015_BarCan, TM3015_RgRfCan, TM3015_CVGcan, TM3015_BinBarCan})
        c->update();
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
    if (SAMPLES_Number > 0) HeaderResult[5 + index]->setText(headerValue(menu.Text()));
}

void CRI::setStatus(QRgb colour) { CRI_Status->setFill(QColor::fromRgb(colour)); }
