// The file, copy and report commands of the window: loading reflectance
// spectra from measurement files (button and drop) into the selection
// dialog, saving the measurement file, the copy menus of the result areas
// and the metamerism report.
#include <QFileInfo>
#include <QMenu>

#include "app/desktop.h"
#include "app/drop_queue.h"
#include "app/file_types.h"
#include "app/load_progress.h"
#include "app/report_save.h"
#include "app/widgets/copy_menu.h"
#include "instruments/poll_pause.h"
#include "io/import_entry.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "state/stored_whites.h"
#include "state/version.h"
#include "tools/import_progress.h"
#include "tools/mi/mi_copy_texts.h"
#include "tools/mi/mi_import_dialog.h"
#include "tools/mi/mi_meas_file.h"
#include "tools/mi/mi_report.h"
#include "tools/mi/mi_window.h"

namespace GV = GlobalVariables;

namespace {
const std::string kFiveNm = "This tool cannot open files with 5 nm data!";
}

void MI::MI_loadData_Action(int) {
    const PollPause pause;
    try {
        std::string baseName;
        // The file's reading and its listing come under one progress.
        ImportProgress::Handover handover(this);
        if (GV::OpenFile_Custom("Open a File which contains one or more REFLECTANCE spectrum(s)",
                                GV::PrefLastFolderOpenMI, MeasFileName, baseName, true, {}, 0, {"spectrum"}, true))
            selectSpectra(kFiveNm, handover.take());
    } catch (const std::exception& e) {
        // A failure on this road is told like one on the drop road.
        Messages::show(DropQueue::openingErrorText(e, QString::fromStdString(MeasFileName)));
    }
}

void MI::processDroppedFiles() {
    const QStringList files = FolderItemArray;
    try {
        for (const QString& path : files) {
            if (!DropQueue::checkFile(path)) continue;
            MeasFileName = QFileInfo(path).fileName().toStdString();
            std::string folder, baseName;
            ImportProgress::Handover handover(this);
            if (!GV::OpenFile_Custom("", folder, MeasFileName, baseName, false, path.toStdString(), 0, {"spectrum"},
                                     true))
                continue;
            selectSpectra(kFiveNm + "\nFile name: " + MeasFileName, handover.take());
        }
    } catch (const std::exception& e) {
        Messages::show(DropQueue::openingErrorText(e, QString::fromStdString(MeasFileName)));
    }
}

void MI::selectSpectra(const std::string& fiveNmMessage, std::unique_ptr<LoadProgress> progress) {
    if (GV::spectrumBW == 5) {
        progress.reset();  // the file goes no further: its progress closes before the message
        Messages::show(fiveNmMessage);
        return;
    }
    {
        MIimport dialog(*this, std::move(progress));
        if (!dialog.listingCancelled()) Messages::modal("MIimport", [&dialog] { return dialog.exec(); });
    }
    if (!MI_importCancel) Desktop::beep();
}

void MI::applyImportChoice(const MiImport::Choice& choice) {
    for (int side = 0; side < 2; ++side) {
        if (!choice.sideChosen(side)) continue;
        MiImport::fillSide(data, side, choice, GV::Sample_spectrumArray);
        MI_input(side);
        data.MI_Instrument[side].clear();
        data.MI_Instrument_SN[side].clear();
        data.MI_InputFileName[side] = MeasFileName;
        setStatus(side, MiModel::kGreen);
    }
}

void MI::SaveMeas_Action() {
    const PollPause pause;
    MI_SaveMeas();
}

MiMeasFile::Snapshot MI::measFileSnapshot() const {
    MiMeasFile::Snapshot s;
    for (int side = 0; side < 2; ++side) s.present[side] = data.status[side] != MiModel::kRed;
    s.conditionsEnabled = MeasCondButton[0]->isEnabled();
    for (int c = 0; c < 3; ++c) s.conditionSelected[c] = MeasCondButton[c]->Value();
    s.spectrum = data.spectrum;
    s.instrument = data.MI_Instrument;
    s.serial = data.MI_Instrument_SN;
    s.fileName = data.MI_InputFileName;
    s.version = std::string(Build::versionString);
    const ReportSave::Stamp now = ReportSave::now();
    s.date = now.date;
    s.time = now.time;
    return s;
}

void MI::MI_SaveMeas() {
    const std::string noData = "There is no data to export!\nPlease acquire at least one data set.";
    if (data.status[0] == MiModel::kRed && data.status[1] == MiModel::kRed) {
        Messages::show(noData);
        return;
    }
    const MiMeasFile::Snapshot snapshot = measFileSnapshot();
    const MiMeasFile::Conditions conditions = MiMeasFile::chooseConditions(snapshot);
    // A file without a saved condition would declare rows it does not hold.
    if (conditions.count == 0) {
        Messages::show(noData);
        return;
    }
    ReportSave::save([&] { return MiMeasFile::build(snapshot, conditions, CopyMenu::lineEnding().toStdString()); },
                     "MI-Measurements_CGATS", FileTypes::qtFilter(FileTypes::Text().displayName));
}
MiReport::Snapshot MI::reportSnapshot() const {
    MiReport::Snapshot s;
    s.version = std::string(Build::versionString);
    const ReportSave::Stamp now = ReportSave::now();
    s.date = now.date;
    s.time = now.time;
    for (int side = 0; side < 2; ++side) s.present[side] = data.status[side] != MiModel::kRed;
    s.conditionsEnabled = MeasCondButton[0]->isEnabled();
    for (int c = 0; c < 3; ++c) s.conditionSelected[c] = MeasCondButton[c]->Value();
    for (int n = 0; n < 2; ++n) s.illuminant[n] = MI_illuminSel[n]->Text().toStdString();
    s.ciiReference = MI_illuminCII->Text().toStdString();
    s.formula = MI_DeltaSel->Text().toStdString();
    s.observer2 = MI_Observer[0]->Value();
    s.cat = GV::PrefRGBvsRGB_CAT;
    for (int n = 0; n < 2; ++n) {
        s.ambientLoaded[n] = data.ambientStatus[n] != MiModel::kRed;
        s.ambientLabel[n] = MI_GenText[16 + n]->text().toStdString();
        s.ambientLabelIsFile[n] = MI_GenText[16 + n]->styleSheet().contains(QLatin1String("#00bf00"));
    }
    s.ambientXYZ2 = GV::Ambient_XYZwhite2;
    s.ambientXYZ10 = GV::Ambient_XYZwhite10;
    s.ambientSpectrum = GV::AmbientSpectrum;
    s.data = data;
    return s;
}

void MI::MI_export() {
    if (data.status[0] == MiModel::kRed && data.status[1] == MiModel::kRed) {
        Messages::show("There is no data to export!\nPlease acquire at least one data set.");
        return;
    }
    const MiReport::Snapshot snapshot = reportSnapshot();
    ReportSave::save([&] { return MiReport::build(snapshot, CopyMenu::lineEnding().toStdString()); },
                     "Metamerism_Report", FileTypes::qtFilter(FileTypes::Text().displayName));
}

MiCopy::Context MI::copyContext() const {
    MiCopy::Context c;
    c.observer = MI_Observer[0]->Value() ? "2" : "10";
    for (int n = 0; n < 2; ++n) {
        c.illuminant[n] = MI_illuminSel[n]->Text().toStdString();
        c.unloaded[n] = data.unloadedAmbient(c.illuminant[n]);
    }
    c.ciiReference = MI_illuminCII->Text().toStdString();
    c.ciiReferenceUnloaded = data.unloadedAmbient(c.ciiReference);
    c.formula = MI_DeltaSel->Text().toStdString();
    c.condition = 0;
    for (int m = 0; m < 3; ++m)
        if (MeasCondButton[m]->Value()) c.condition = m;
    c.eol = CopyMenu::lineEnding().toStdString();
    return c;
}

bool MI::MI_dataMI_ConstructContextualMenu(QMenu& menu) {
    if (MI_dataMI->text().isEmpty()) return noDataMenu(menu);
    const bool all = MeasCondButton[0]->isEnabled();
    auto item = [this, &menu](const char* caption, std::function<std::string(const MiCopy::Context&)> text) {
        copyMenu_.add(menu, QString::fromLatin1(caption),
                      [this, text] { return QString::fromStdString(text(copyContext())); });
    };
    item("Copy MI (HunterLab) value", [this](const MiCopy::Context& c) { return MiCopy::hunterLabValue(data, c); });
    if (all)
        item("Copy MI (HunterLab) values for M0, M1, and M2",
             [this](const MiCopy::Context& c) { return MiCopy::hunterLabValues(data, c); });
    copyMenu_.addSeparator(menu);
    item("Copy All Metamerism Index data", [this](const MiCopy::Context& c) { return MiCopy::allData(data, c, false); });
    if (all)
        item("Copy All Metamerism Index data for M0, M1, and M2",
             [this](const MiCopy::Context& c) { return MiCopy::allData(data, c, true); });
    return true;
}

bool MI::MI_dataSMI_ConstructContextualMenu(int area, QMenu& menu) {
    if (MI_dataSMI[area]->text().isEmpty()) return noDataMenu(menu);
    const bool all = MeasCondButton[0]->isEnabled();
    for (const std::string& caption : MiCopy::smiCaptions(copyContext(), area, all)) {
        if (caption == "-") {
            copyMenu_.addSeparator(menu);
            continue;
        }
        copyMenu_.add(menu, QString::fromStdString(caption), [this, area, caption] {
            const MiCopy::Context c = copyContext();
            const bool three = caption.find("M0, M1, and M2") != std::string::npos;
            auto has = [&caption](const char* part) { return caption.find(part) != std::string::npos; };
            std::string text;
            if (has("Copy DeltaE*/SMI value") || has("Copy MI (CIE15)"))
                text = three ? MiCopy::smiValues(data, c, area) : MiCopy::smiValue(data, c, area);
            else if (has("Copy DeltaE*/SMI data"))
                text = MiCopy::smiData(data, c, area, three);
            else
                text = MiCopy::allData(data, c, three);
            return QString::fromStdString(text);
        });
    }
    return true;
}

bool MI::MI_data_ConstructContextualMenu(int area, QMenu& menu) {
    if (MI_data[area]->text().isEmpty()) return noDataMenu(menu);
    const int opposite = area < 2 ? 1 : 0;
    const bool oppositeData = data.status[opposite] != MiModel::kRed;
    for (const std::string& caption :
         MiCopy::dataCaptions(copyContext(), area, MeasCondButton[0]->isEnabled(), oppositeData)) {
        if (caption == "-") {
            copyMenu_.addSeparator(menu);
            continue;
        }
        copyMenu_.add(menu, QString::fromStdString(caption), [this, area, caption] {
            const MiCopy::Context c = copyContext();
            const bool three = caption.find("M0, M1, and M2") != std::string::npos;
            std::string text;
            if (caption.find("Reference") != std::string::npos || caption.find("Sample") != std::string::npos)
                text = MiCopy::sideData(data, c, area, three);
            else if (caption.find("Copy DeltaE*/SMI data") != std::string::npos)
                text = MiCopy::smiData(data, c, MiCopy::smiAreaOf(area), three);
            else
                text = MiCopy::allData(data, c, three);
            return QString::fromStdString(text);
        });
    }
    return true;
}

bool MI::MI_CIIText_ConstructContextualMenu(int label, QMenu& menu) {
    if (MI_CIIText[label]->text() == QLatin1String("CII:")) return noDataMenu(menu);
    for (const std::string& caption : MiCopy::ciiCaptions(copyContext(), label, MeasCondButton[0]->isEnabled())) {
        copyMenu_.add(menu, QString::fromStdString(caption), [this, label, caption] {
            const MiCopy::Context c = copyContext();
            if (caption.find("M0, M1, and M2") != std::string::npos)
                return QString::fromStdString(MiCopy::ciiValues(data, c, label));
            // A label that shows no value copies what it shows.
            if (MI_CIIText[label]->text().endsWith(QLatin1String("N.A.")))
                return QString::fromStdString(MiModel::kNotAvailable);
            return QString::fromStdString(MiCopy::ciiValue(data, c, label));
        });
    }
    return true;
}

bool MI::noDataMenu(QMenu& menu) {
    copyMenu_.addNoData(menu);
    return true;
}
