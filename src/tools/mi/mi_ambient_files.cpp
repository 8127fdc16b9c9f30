// Ambient lights and files: the "Load..." buttons of the ambient rows and
// files dropped on them, each taking one 10 nm spectrum of 5 lux or more
// into its slot and recomputing the sides that use the slot; the "Save..."
// buttons, writing a slot as an ambient spectrum file.
#include <QFileInfo>
#include <filesystem>

#include "app/drop_queue.h"
#include "app/file_types.h"
#include "app/report_save.h"
#include "app/widgets/copy_menu.h"
#include "colour/xyz_conversions.h"
#include "instruments/poll_pause.h"
#include "io/import_entry.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "state/stored_whites.h"
#include "state/version.h"
#include "tools/mi/mi_ambient_file.h"
#include "tools/mi/mi_window.h"

namespace GV = GlobalVariables;

void MI::MI_loadAMBIENT_Action(int slot) {
    const PollPause pause;
    std::string fileName;
    try {
        std::string baseName;
        if (GV::OpenFile_Custom("Open a File which contains one AMBIENT spectrum", GV::PrefLastFolderMI, fileName,
                                baseName, true, {}, 1, {"spectrum"}, false)) {
            if (GV::spectrumBW == 5)
                Messages::show("This tool cannot open files with 5 nm data!");
            else
                acceptAmbientFile(slot, fileName);
        }
    } catch (const std::exception& e) {
        // As on the drop road: the exception's message.
        Messages::show(DropQueue::openingErrorText(e, QString::fromStdString(fileName)));
    }
}

void MI::processDroppedFilesAmbient(int slot, const QStringList& files, bool inputWasEnabled) {
    try {
        for (const QString& path : files) {
            if (!DropQueue::checkFile(path)) continue;
            MeasFileName = QFileInfo(path).fileName().toStdString();
            std::string folder, baseName;
            if (!GV::OpenFile_Custom("", folder, MeasFileName, baseName, false, path.toStdString(), 1, {"spectrum"},
                                     false))
                continue;
            if (GV::spectrumBW == 5) {
                Messages::show("This tool cannot open files with 5 nm data!\nFile name: " + MeasFileName);
                continue;
            }
            acceptAmbientFile(slot, MeasFileName);
        }
    } catch (const std::exception& e) {
        Messages::show(DropQueue::openingErrorText(e, QString::fromStdString(MeasFileName)));
    }
    if (inputWasEnabled) {
        MI_getAMBIENT[0]->setEnabled(true);
        MI_getAMBIENT[1]->setEnabled(true);
    }
}

bool MI::acceptAmbientFile(int slot, const std::string& displayName) {
    const bool had = data.ambientStatus[slot] == MiModel::kGreen;
    for (int i = 0; i < 36; ++i) GV::spectrumVector[i] = GV::Sample_spectrumArray.at(i, 0);
    if (!MI_AMBIENTcompute(slot)) {
        std::string text = "The Illuminance of the file spectrum is less than 5 lux.\nPlease load another file.";
        if (had) text += "\nThe previous data was restored";
        Messages::show(text);
        return false;
    }
    setAmbientStatus(slot, MiModel::kGreen);
    data.AmbientFromInstrument[slot] = false;
    MI_saveAMBIENT[slot]->setEnabled(true);
    data.MI_AmbInstrument[slot].clear();
    data.MI_AmbInstrument_SN[slot].clear();
    data.MI_AmbInstrumentDevice[slot].clear();
    QLabel* file = MI_GenText[16 + slot];
    file->setText(QString::fromStdString(displayName));
    file->setStyleSheet(QStringLiteral("color: #00bf00;"));
    if (ambientSelected(slot)) recomputeSides();
    return true;
}

MiAmbientFile::Snapshot MI::ambientFileSnapshot(int slot) const {
    MiAmbientFile::Snapshot s;
    s.spectrum = GV::AmbientSpectrum[slot];
    s.XYZ = GV::Ambient_XYZwhite2[slot];
    for (int k = 0; k < 3; ++k) GV::XYZvector[k] = s.XYZ[k];
    GV::XYZ2xyY("E", 2);
    for (int k = 0; k < 3; ++k) s.xyY[k] = GV::xyYvector[k];
    s.lux = data.AmbientPhotometric[slot];
    s.cct = data.AmbientCCT[slot];
    s.cri = data.AmbientCRI[slot];
    s.criReference = data.AmbientCRIref[slot];
    s.fromInstrument = data.AmbientFromInstrument[slot];
    const MiAmbientFile::Instrument inst = MiAmbientFile::instrumentFor(
        data.MI_AmbInstrumentDevice[slot], data.MI_AmbInstrument[slot], data.MI_AmbInstrument_SN[slot],
        GV::InstrumentNameInternal, GV::PrefInstrument, GV::Instrument_SN);
    s.instrument = inst.name;
    s.serial = inst.serial;
    s.version = std::string(Build::versionString);
    const ReportSave::Stamp now = ReportSave::now();
    s.date = now.date;
    s.time = now.time;
    return s;
}

void MI::MI_saveAMBIENT_Action(int slot) {
    std::string text;
    try {
        text = MiAmbientFile::build(ambientFileSnapshot(slot), CopyMenu::lineEnding().toStdString());
    } catch (const std::exception&) {
        Messages::show(ReportSave::unknownExceptionText());
        return;
    }
    const std::string path = Messages::saveFile("", "", "Ambient_Illuminant",
                                                FileTypes::qtFilter(FileTypes::Text().displayName));
    if (path.empty()) return;
    if (ReportSave::write(path, text) != ReportSave::Outcome::Saved) return;
    QLabel* file = MI_GenText[16 + slot];
    file->setText(QString::fromStdString(std::filesystem::path(path).filename().string()));
    file->setStyleSheet(QStringLiteral("color: #00bf00;"));
}
