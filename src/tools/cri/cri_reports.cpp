// The CRI window's TM-30-20 reports: the reports button, the report panel
// builders (each replaces its picture on every report) and the three pages,
// which show the results of the row processed and shown last.
#include <QDate>

#include "instruments/poll_pause.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "state/version.h"
#include "tools/cri/cri_report_pages.h"
#include "tools/cri/cri_report_panels.h"
#include "tools/cri/cri_report_save.h"
#include "tools/cri/cri_report_selector.h"
#include "tools/cri/cri_window.h"

using namespace TM30Report;

namespace {

int resolution() { return GlobalVariables::PrefCRI_RptResolution; }

PageTexts pageTexts(const CRIGrading::DesignIntent& cat) {
    using namespace GlobalVariables;
    PageTexts t;
    t.source = QString::fromStdString(PrefCRI_RptSource);
    t.date = QString::fromStdString(PrefCRI_RptDate);
    t.time = QString::fromStdString(PrefCRI_RptTime);
    t.manufacturer = QString::fromStdString(PrefCRI_RptManufacturer);
    t.model = QString::fromStdString(PrefCRI_RptModel);
    t.notes = QString::fromStdString(PrefCRI_RptNotes);
    t.showPerformance = PrefCRI_RptShowPerf == "1";
    t.levels = cat;
    t.version = QString::fromUtf8(Build::versionString.data(), static_cast<int>(Build::versionString.size()));
    return t;
}

void savePage(const QImage& page, const QDate& date, const char* level, const char* levelPart, std::string& chosen) {
    save_TM3018_Report(page, resolution(), date, QString::fromStdString(GlobalVariables::PrefCRI_RptSource),
                       QStringLiteral("Save a TM-30-20 Color Rendition Report - %1 report").arg(QLatin1String(level)),
                       QString::fromLatin1(levelPart), chosen);
}

}  // namespace

void CRI::ReportsButton_Action() {
    if (MeasList->ListCount() == 0) {
        Messages::show("There is no measurement data!");
        return;
    }
    PollPause poll;
    CRI_reportCancel = false;
    {
        CRI_TM3018reports dialog(CRI_reportCancel, [this]() -> std::optional<QString> {
            for (int r = 0; r < MeasList->ListCount(); ++r)
                if (MeasList->CellCheck(r, 0)) return MeasList->Cell(r, 2);
            return std::nullopt;
        }, this);
        bool shown = false;
        const int result = Messages::modal("CRI_TM3018reports", [&] {
            shown = true;
            return dialog.exec();
        });
        if (!shown) result == QDialog::Accepted ? dialog.OKbutton_Action() : dialog.PushButton1_Action();
    }
    if (CRI_reportCancel) return;
    if (GlobalVariables::PrefCRI_DataSelect == "Selected rows") {
        bool any = false;
        for (int r = 0; r < MeasList->ListCount() && !any; ++r) any = MeasList->Selected(r) || MeasList->CellCheck(r, 0);
        if (!any) {
            Messages::show("Export is to be done only on selected rows but there is no row selected!");
            return;
        }
    }
    const std::string& level = GlobalVariables::PrefCRI_TM3018report;
    if (level == "Full")
        report_TM3018_Full();
    else if (level == "Intermediate")
        report_TM3018_Intermediate();
    else
        report_TM3018_Simple();
}

// ---- Panels ----

void CRI::Build_TM3018_spectrumPictRPT() {
    TM3018_spectrumPictRPT =
        spectrumPanel(resolution(), processed.TEST_spectrum5nm, processed.TM3018.REF_spectrum, input_Yrange());
}

void CRI::Build_TM3018_CVGpictRPT() { TM3018_CVGpictRPT = colourVectorGraphic(resolution(), processed); }

void CRI::Build_TM3018_ChromaPictRPT() {
    TM3018_ChromaPictRPT =
        shiftChart(resolution(), Shift::Chroma, processed.TM3018.HCshift[1], GlobalVariables::PrefCRI_ChromaScale);
}

void CRI::Build_TM3018_HuePictRPT() {
    TM3018_HuePictRPT = shiftChart(resolution(), Shift::Hue, processed.TM3018.HCshift[0], GlobalVariables::PrefCRI_HueScale);
}

void CRI::Build_TM3018_BinBarPictRPT() {
    TM3018_BinBarPictRPT = binFidelityChart(resolution(), processed.TM3018.ChromaBin[0][3]);
}

void CRI::Build_TM3018_BarPictRPT() {
    TM3018_BarPictRPT = sampleFidelityChart(resolution(), processed.TM3018.Ri, TM3018_RGB);
}

void CRI::Build_TM3018_xyuvDataRPT() {
    const auto& xyz = processed.CRI_XYZdisplay[1];
    TM3018_xyuvPictRPT = chromaticityPanel(resolution(), xyz[0][14], xyz[1][14], xyz[2][14]);
}

void CRI::Build_TM3018_CRIdataRPT() {
    TM3018_CRIdataRPT = cie13Panel(resolution(), processed.CRI_Ri[14], processed.CRI_Ri[8]);
}

// ---- Pages ----

void CRI::report_TM3018_Simple() {
    underReportHandler([this](std::string& chosen) {
        const QDate date = QDate::currentDate();
        Build_TM3018_CVGpictRPT();
        const QImage page = composeSimple(resolution(), pageTexts(TM3018_Cat), TM3018_CVGpictRPT);
        savePage(page, date, "Simple", "_Simple-report_", chosen);
    });
}

void CRI::report_TM3018_Intermediate() {
    underReportHandler([this](std::string& chosen) {
        const QDate date = QDate::currentDate();
        Build_TM3018_CVGpictRPT();
        Build_TM3018_ChromaPictRPT();
        Build_TM3018_HuePictRPT();
        const QImage page = composeIntermediate(resolution(), pageTexts(TM3018_Cat), TM3018_CVGpictRPT,
                                                TM3018_ChromaPictRPT, TM3018_HuePictRPT);
        savePage(page, date, "Intermediate", "_Intermediate-report_", chosen);
    });
}

void CRI::report_TM3018_Full() {
    underReportHandler([this](std::string& chosen) {
        const QDate date = QDate::currentDate();
        Build_TM3018_spectrumPictRPT();
        Build_TM3018_CVGpictRPT();
        Build_TM3018_ChromaPictRPT();
        Build_TM3018_HuePictRPT();
        Build_TM3018_BinBarPictRPT();
        Build_TM3018_BarPictRPT();
        Build_TM3018_xyuvDataRPT();
        Build_TM3018_CRIdataRPT();
        const FullPanels panels{TM3018_spectrumPictRPT, TM3018_CVGpictRPT, TM3018_ChromaPictRPT, TM3018_HuePictRPT,
                                TM3018_BinBarPictRPT,   TM3018_BarPictRPT, TM3018_xyuvPictRPT,   TM3018_CRIdataRPT};
        const QImage page = composeFull(resolution(), pageTexts(TM3018_Cat), panels);
        savePage(page, date, "Full", "_Full-report_", chosen);
    });
}
