// What the RAL DESIGN window does with results and files: the copy menu of
// the result cells, "Save to file..." (the measurement report), and the
// batch conversion of measurement files, loaded with "Load file..." or
// dropped on it, into CGATS.17 files of L*a*b* and HLC per sample.
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMimeData>
#include <algorithm>

#include "app/exception_text.h"
#include "app/file_types.h"
#include "app/report_save.h"
#include "app/window_registry.h"
#include "colour/spectral/spectral_colorimetry.h"
#include "instruments/poll_pause.h"
#include "io/import_entry.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "state/version.h"
#include "tools/ral/ral_files.h"
#include "tools/ral/ral_notation.h"
#include "tools/ral/ral_window.h"

namespace {

namespace GV = GlobalVariables;

std::string eol() { return CopyMenu::lineEnding().toStdString(); }

std::string textFilter() { return FileTypes::qtFilter(FileTypes::Text().displayName); }

}  // namespace

std::array<std::string, 9> RAL::shownCells() const {
    std::array<std::string, 9> cells;
    for (int i = 0; i < 9; ++i) cells[static_cast<std::size_t>(i)] = RALdata[i]->text().toStdString();
    return cells;
}

// ---- Copy menu ----

bool RAL::RALdata_ConstructContextualMenu(int index, QMenu& menu) {
    for (const std::string& item : RalFiles::copyItems(index, hasMeasurement(), RAL_MeasCond)) {
        if (item == "-") {
            copyMenu_.addSeparator(menu);
        } else {
            const std::string caption = item;
            copyMenu_.add(menu, QString::fromStdString(item), [this, caption] {
                return QString::fromStdString(RalFiles::copyText(caption, shownCells(), eol()));
            });
        }
    }
    return true;
}

bool RAL::RALdata_ContextualMenuAction(QAction* item) {
    // "(no data to copy)" and unknown captions leave the clipboard as it was.
    copyMenu_.choose(item);
    return false;
}

// ---- Measurement report ----

void RAL::Export_Action() {
    const PollPause pause;  // the poll runs again on every way out
    RAL_export();
}

void RAL::RAL_export() {
    if (!hasMeasurement()) {
        Messages::show("There is no data to export!");
        return;
    }
    const auto build = [this] {
        const ReportSave::Stamp c = ReportSave::now();
        RalFiles::ReportInput in;
        in.version = std::string(Build::versionString);
        in.date = c.date;
        in.time = c.time;
        in.instrument = measuredInstrument;
        in.serial = measuredSerial;
        in.measCond = RAL_MeasCond;
        in.cells = shownCells();
        in.spectra = RALspectrum;
        return RalFiles::report(in, eol());
    };
    ReportSave::save(build, "RAL-DESIGN_Report", textFilter());
}

// ---- Batch conversion ----

void RAL::convertSamples() {
    const std::size_t n = GV::Sample_spectrumArray.cols();
    batch.clear();
    batch.reserve(n);
    std::array<std::string, 3> texts;
    for (std::size_t j = 0; j < n; ++j) {
        for (std::size_t w = 0; w < 36; ++w) GV::spectrumVector[w] = GV::Sample_spectrumArray(w, j);
        GV::spectrumCOMP("D65", 10, "L*a*b*");
        RalFiles::Sample s;
        s.lab = {GV::LabVector[0], GV::LabVector[1], GV::LabVector[2]};
        s.notation = RalNotation::Lab2RAL(GV::LabVector.data(), texts.data());
        s.hlc = texts;
        batch.push_back(std::move(s));
    }
    RAL_SaveFile();
}

void RAL::RAL_SaveFile() {
    const auto build = [this] {
        const ReportSave::Stamp c = ReportSave::now();
        RalFiles::BatchInput in;
        in.version = std::string(Build::versionString);
        in.date = c.date;
        in.time = c.time;
        in.fileName = MeasFileNameNE;
        in.rowLength = static_cast<int>(GV::SampleSet_RowLength);
        in.measCondTag = GV::MeasCondTag;
        in.devCalStd = GV::DEVCALSTD;
        in.ids.assign(GV::Sample_IDarray.begin(), GV::Sample_IDarray.end());
        in.names = GV::Sample_NameArray;
        in.samples = batch;
        return RalFiles::cgats(in, eol());
    };
    ReportSave::save(build, MeasFileNameNE + "-RAL", textFilter());
}

void RAL::RAL_loadData_Action() {
    const PollPause pause;
    try {
        std::string fileName;
        if (GV::OpenFile_Custom("Open a File which contains one or more REFLECTANCE spectrum(s)",
                                GV::PrefLastFolderOpenMI, fileName, MeasFileNameNE, true, {}, 0, {"spectrum"}, true)) {
            if (GV::spectrumBW == 5)
                Messages::show("This tool cannot open files with 5 nm data!");
            else
                convertSamples();
        }
    } catch (const std::exception& e) {
        // As on the drop road: the exception's message.
        Messages::show(DropQueue::openingErrorText(e, QString::fromStdString(MeasFileNameNE)));
    }
}

void RAL::wireDropQueue() {
    DropTimer->Begin = [this] {
        if (GV::frontmostTool() != kTitle.toStdString()) Show();
        dropPause_.emplace();
    };
    DropTimer->LoadFile = [this](const QString& path) { loadDroppedFile(path); };
    DropTimer->End = [this] { dropPause_.reset(); };
}

void RAL::loadDroppedFile(const QString& path) {
    if (!DropQueue::checkFile(path)) return;
    std::string folder, fileName = QFileInfo(path).fileName().toStdString();
    if (!GV::OpenFile_Custom("", folder, fileName, MeasFileNameNE, false, path.toStdString(), 0, {"spectrum"}, true))
        return;
    if (GV::spectrumBW == 5) {
        Messages::show("This tool cannot open files with 5 nm data!\nFile name: " + fileName);
        return;
    }
    convertSamples();
}

bool RAL::RAL_loadData_DropObject(const QList<QUrl>& urls) {
    // A drop that carries no file changes nothing.
    if (std::none_of(urls.begin(), urls.end(), [](const QUrl& u) { return u.isLocalFile(); })) return false;
    return DropTimer->drop(urls);
}

bool RAL::overLoadButton(QPoint windowPos) const {
    return QRect(RAL_loadData->mapTo(this, QPoint(0, 0)), RAL_loadData->size()).contains(windowPos);
}

void RAL::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void RAL::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasUrls() && overLoadButton(event->position().toPoint())) event->acceptProposedAction();
    else event->ignore();
}

void RAL::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasUrls() || !overLoadButton(event->position().toPoint())) return;
    event->acceptProposedAction();
    Errors::guarded(Errors::kHandlerHeadline, [&] { RAL_loadData_DropObject(event->mimeData()->urls()); });
}
