// The CRI window's input roads: an ambient reading with the instrument
// (also repeated by tune mode), loading spectrum files through the open
// dialog, and files dropped on the list or the Load button. Every accepted
// spectrum becomes a new checked row; the launcher's button poll is paused
// while a road runs.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <exception>

#include "app/desktop.h"
#include "app/drop_queue.h"
#include "app/exception_text.h"
#include "app/load_progress.h"
#include "app/measuring_sequence.h"
#include "app/paused_dialog.h"
#include "instruments/poll_pause.h"
#include "app/top_window.h"
#include "app/tune_period_dialog.h"
#include "app/tune_timer.h"
#include "app/window_registry.h"
#include "colour/resampling.h"
#include "instruments/drivers.h"
#include "instruments/feedback.h"
#include "io/import_entry.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "tools/cri/cri_window.h"
#include "tools/import_progress.h"

namespace {

constexpr QRgb kYellow = 0xFFFF80, kGreen = 0x00FF00, kRed = 0xFF0000;

void setPoll(int mode) {
    if (TopWindow::exists()) TopWindow::instance().setTimerToolsMode(mode);
}

// 36 values at 10 nm to 71 at 5 nm, by the interpolation preference.
void to5nm(std::span<const double> tenNm, std::span<double> fiveNm) {
    if (GlobalVariables::Pref_Interpolation == 1) GlobalVariables::InterpolateCubicSpline(tenNm, fiveNm);
    else GlobalVariables::InterpolateLagrange(tenNm, fiveNm);
}

const char* kOpeningError = "(Exception error) An Exception error occured when opening the file.";

}  // namespace

// ---- Ambient reading ----

// A failed step in tune mode: its message, then tune mode ends through the
// tune button (which restarts the poll).
void CRI::stopTuneAfterFailure(const std::string& text) {
    Messages::show(text);
    stopTune();
}

void CRI::CRI_getData_Action() {
    CRIProcessing::Spectrum5nm work{};
    PollPause poll;
    CRI_TuneTimer->setMode(0);
    const auto tuning = [this] { return TuneTimer::tuning(*CRI_TuneButton); };
    if (!Measuring::instrumentConnected()) {
        poll.leaveOff();
        GlobalVariables::InstrumentNotConnected();
        return;
    }
    const Measuring::Family f = Measuring::family();
    if (f == Measuring::Family::None) return;

    std::string msg;
    if (!Measuring::setUp(f, "AmbientLightSpot", "Emissive", "Emission", "TwoDegree", msg)) {
        if (tuning()) stopTuneAfterFailure(msg + "\nThe measurement is cancelled and the 'Tune' mode will be stopped!");
        else Messages::show(msg + "\nThe measurement is cancelled!\nCheck the instrument connection with the 'Info' button.");
        return;
    }
    GlobalVariables::i1_measureMode = 1;
    if (Measuring::calibrationDue(f)) {
        if (!Measuring::calibrate(f)) {
            if (tuning()) stopTuneAfterFailure("Because calibration was not successful, the 'Tune' mode will be stopped!");
            return;
        }
        Messages::show("Now position the instrument to make your measurement. Click OK when ready.");
    }
    setStatus(kYellow);
    CRI_Status->repaint();

    const auto fail = [&](const std::string& text) {
        if (tuning()) stopTuneAfterFailure(text + "\nThe 'Tune' mode will be stopped.");
        else Messages::show(text);
    };
    int code = Measuring::trigger(f);
    if (code == Measuring::kInstrumentGone) {
        poll.leaveOff();
        if (tuning()) TuneReset();
        GlobalVariables::InstrumentNotConnected();
        return;
    }
    if (code == Measuring::kAmbientHeadMissing && f == Measuring::Family::I1Pro3) return fail(Measuring::ambientHeadText(code));
    if (code != 0) return fail(Measuring::triggerFailureText(f, code));
    std::array<double, 36> reading{};
    code = Measuring::readSpectrum(f, reading);
    if (code != 0) return fail(Measuring::readFailureText(code));

    GlobalVariables::spectrumVector = reading;
    to5nm(GlobalVariables::spectrumVector, work);
    const auto column = static_cast<std::size_t>(SAMPLES_Number);
    for (std::size_t i = 0; i < 71; ++i) SAMPLES_spectrum5nm(i, column) = work[i];
    if (!input_PROCESS(SAMPLES_Number)) {
        setStatus(SAMPLES_Number == 0 ? kRed : kGreen);
    } else {
        const int row = static_cast<int>(SAMPLES_Number);
        appendRow(QStringLiteral("Ambient-%1").arg(row + 1) + (tuning() ? QStringLiteral("-Tune") : QString()));
        displayUpdate();
        setStatus(kGreen);
        editName(row);
        MeasList->setSelected(row, true);
        MeasList->scrollToBottom();
        Desktop::beep();
    }
    if (tuning()) {
        poll.leaveOff();
        CRI_TuneTimer->setMode(2);
    }
}

void CRI::Calibrate_Action() {
    if (!Measuring::instrumentConnected()) {
        GlobalVariables::InstrumentNotConnected();
        return;
    }
    PollPause poll;
    const Measuring::Family f = Measuring::family();
    if (f == Measuring::Family::None) return;
    std::string msg;
    if (!Measuring::setUp(f, "AmbientLightSpot", "Emissive", "Emission", "TwoDegree", msg)) {
        Messages::show(msg + "\nCalibration cannot proceed!\nCheck the instrument connection with the 'Info' button.");
        return;
    }
    GlobalVariables::i1_measureMode = 1;
    Measuring::calibrate(f);
}

// ---- Tune mode ----

void CRI::CRI_TuneButton_Action() {
    if (TuneTimer::tuning(*CRI_TuneButton)) {
        CRI_TuneTimer->setMode(0);
        setPoll(2);
        TuneReset();
        return;
    }
    if (!Measuring::instrumentConnected()) {
        GlobalVariables::InstrumentNotConnected();
        return;
    }
    CRI_TuneButton->setText("Stop tuning");
    TunePeriodDialog::Setup setup;
    setup.title = "CRI Tune Mode Set";
    setup.instruction = "Set the time interval between each measurement.\n"
                        "To stop the measurements, push the 'Stop tuning' button.";
    TunePeriodDialog dialog(*CRI_TuneTimer, GlobalVariables::PrefCRI_TunePeriod, setup, this);
    // The poll is off while the dialog is up; Tune hands over to the tune
    // timer, every other way out gives the poll and the caption back.
    PausedDialog::Ways ways;
    ways.pollAfterOk = false;
    ways.accepted = [this] {
        CRI_TuneTimer->setMode(2);
        CRI_getData->hide();
        CRI_loadData->setEnabled(false);
        Calibrate->setEnabled(false);
    };
    ways.cancelled = [this] { CRI_TuneButton->setText("Tune"); };
    PausedDialog::run("CRI_TuneSet", [&dialog] { return dialog.exec(); }, ways);
}

void CRI::CRI_TuneTimer_Action() { CRI_getData->click(); }

void CRI::TuneReset() {
    CRI_TuneButton->setText("Tune");
    CRI_getData->show();
    CRI_loadData->setEnabled(true);
    Calibrate->setEnabled(true);
}

// ---- Loading ----

void CRI::keepLoadStart() {
    auto k = std::make_unique<LoadStart>();
    k->rows = SAMPLES_Number;
    k->spectra = SAMPLES_spectrum5nm;
    k->selection = MeasList->selectionModel()->selection();
    k->checked = checkedRow();
    k->current = MeasList->currentRow();
    k->processed = processed;
    k->processedRow = processedRow_;
    k->status = CRI_Status->fill().rgb() & 0xFFFFFF;
    loadStart_ = std::move(k);
}

// The list, the store, the selection, the checked and current rows, the
// results and the light as they were when the load started.
void CRI::restoreLoadStart() {
    if (!loadStart_) return;
    LoadStart& k = *loadStart_;
    MeasList->KeepRows(static_cast<int>(k.rows));
    SAMPLES_Number = k.rows;
    SAMPLES_spectrum5nm = std::move(k.spectra);
    if (k.checked >= 0) checkOnly(k.checked);
    MeasList->selectionModel()->select(k.selection, QItemSelectionModel::ClearAndSelect);
    MeasList->setCurrentRow(k.current);
    processed = std::move(k.processed);
    processedRow_ = k.processedRow;
    setStatus(k.status);
    loadStart_.reset();
}

void CRI::progressFor(const std::string& fileName) {
    const QString label = QStringLiteral("Loading the spectra of < %1 >…").arg(QString::fromStdString(fileName));
    const int n = static_cast<int>(GlobalVariables::Sample_spectrumArray.cols());
    if (loadProgress_) loadProgress_->next(label, n);
    else loadProgress_ = std::make_unique<LoadProgress>(this, label, n);
}

// Every spectrum of the file just imported: brought to 5 nm, processed, and
// a new row when it is accepted; the new rows end selected, the last one
// checked. The caller redraws once, for the last accepted row, after all
// of them (a redraw per spectrum made a file of many spectra take minutes).
// A file with values too large to compute with never arrives here: the
// import refuses it.
bool CRI::addImportedSpectra(const std::string& baseName, LoadProgress& progress) {
    using namespace GlobalVariables;
    const Feedback::WaitCursor wait;
    const std::size_t n = Sample_spectrumArray.cols();
    // A spectrum of the file brought to 5 nm.
    const auto at5nm = [this](std::size_t i, CRIProcessing::Spectrum5nm& s) {
        if (spectrumBW == 10) {
            for (std::size_t w = 0; w < 36; ++w) spectrumVector[w] = Sample_spectrumArray.at(w, i);
            to5nm(spectrumVector, s);
        } else {
            for (std::size_t w = 0; w < 71; ++w) s[w] = Sample_spectrumArray.at(w, i);
        }
    };
    const bool named = !(Sample_NameArray.empty() || (Sample_NameArray.size() == 1 && Sample_NameArray[0].empty()));
    const int firstRow = MeasList->ListCount();
    // The rows taken so far get their upkeep also when an error stops the
    // file; it goes in steps of the load's progress (a Cancel then is late:
    // the rows are whole), but for an error on its way out.
    struct Upkeep {
        CRI& w;
        int firstRow;
        Integer rowsBefore;
        LoadProgress& progress;
        int errors = std::uncaught_exceptions();
        ~Upkeep() {
            if (w.SAMPLES_Number == rowsBefore) return;
            const bool unwinding = std::uncaught_exceptions() > errors;
            w.finishAppending(firstRow, [&] {
                if (!unwinding) (void)progress.advance(static_cast<int>(w.SAMPLES_Number - rowsBefore));
            });
        }
    } upkeep{*this, firstRow, SAMPLES_Number, progress};
    // Processed in batches (each brought to 5 nm as it comes, so that no
    // pass over the whole file holds the window), so that the TM-30
    // editions run beside the other metrics; each spectrum is then stored
    // and listed in file order.
    constexpr std::size_t kBatch = 64;
    std::vector<CRIProcessing::ProcessedRow> rows(std::min(n, kBatch));
    std::vector<CRIProcessing::Spectrum5nm> spectra(std::min(n, kBatch));
    std::vector<char> taken;
    for (std::size_t first = 0; first < n; first += kBatch) {
        if (!progress.advance(static_cast<int>(first))) return false;
        if (first == 0) {
            // A store that holds its free column makes room for every
            // spectrum at once: each growth during the load would copy it whole.
            const auto room = static_cast<std::size_t>(SAMPLES_Number) + n + 1;
            if (SAMPLES_spectrum5nm.cols() > static_cast<std::size_t>(SAMPLES_Number) && SAMPLES_spectrum5nm.cols() < room)
                resizeStore(room, [&progress] { (void)progress.advance(0); });
            if (progress.cancelled()) return false;
        }
        const auto batch = std::span<CRIProcessing::Spectrum5nm>(spectra).first(std::min(kBatch, n - first));
        for (std::size_t k = 0; k < batch.size(); ++k) at5nm(first + k, batch[k]);
        CRIProcessing::processAll(batch, rows, taken);
        for (std::size_t k = 0; k < batch.size(); ++k) {
            const std::size_t i = first + k;
            if (k > 0 && !progress.advance(static_cast<int>(i))) return false;
            const auto column = static_cast<std::size_t>(SAMPLES_Number);
            for (std::size_t w = 0; w < 71; ++w) SAMPLES_spectrum5nm.at(w, column) = batch[k][w];
            if (!taken[k]) {
                refuseDimSpectrum();
                continue;
            }
            processed = rows[k];
            processedRow_ = SAMPLES_Number;  // the row appended below
            QString name;
            if (n == 1) name = QString::fromStdString(baseName);
            else if (named && i < Sample_NameArray.size()) name = QString::fromStdString(Sample_NameArray[i]);
            else name = QStringLiteral("Spectrum-%1").arg(i + 1);
            appendLoadedRow(name);
            setStatus(kGreen);
        }
    }
    return true;
}

void CRI::CRI_loadData_Action() {
    PollPause poll;
    // One redraw when the file gave rows, for the last accepted spectrum (a
    // refused one leaves the shown results alone), also after an error.
    const Integer rowsBefore = SAMPLES_Number;
    const auto redraw = [&] {
        if (SAMPLES_Number == rowsBefore) return;
        const Feedback::WaitCursor wait;
        displayUpdate();
    };
    try {
        std::string fileName, baseName;
        // The file's reading and parsing come under the load's progress.
        ImportProgress::Handover handover(this);
        if (!GlobalVariables::OpenFile_Custom("Open a File which contains one or more AMBIENT spectrum(s)",
                                              GlobalVariables::PrefLastFolderOpenCRI, fileName, baseName, true, "", 0,
                                              {"spectrum"}, false))
            return;
        keepLoadStart();
        setStatus(kYellow);
        CRI_Status->repaint();
        MeasList->clearSelection();
        if (!loadProgress_) loadProgress_ = handover.take();
        progressFor(fileName);
        const bool done = addImportedSpectra(baseName, *loadProgress_);
        // The rows' upkeep and the redraw each hold the window for a while
        // after a large file: one more step of the progress between them
        // answers a reader's requests (the load is whole: a Cancel now is late).
        if (done) (void)loadProgress_->advance(static_cast<int>(GlobalVariables::Sample_spectrumArray.cols()));
        loadProgress_.reset();
        // A cancel, or a file of which nothing was taken, leaves the list as it was.
        if (!done || SAMPLES_Number == rowsBefore) {
            restoreLoadStart();
            if (!done) return;
        }
        loadStart_.reset();
        redraw();
        setStatus(SAMPLES_Number == 0 ? kRed : kGreen);
        MeasList->scrollToBottom();
        Desktop::beep();
    } catch (const std::exception& e) {
        loadProgress_.reset();
        loadStart_.reset();
        Errors::showReport(Errors::exceptionReport(kOpeningError, e));
        redraw();
        setStatus(SAMPLES_Number == 0 ? kRed : kGreen);
    }
}

// ---- Drops ----

void CRI::wireDropQueue() {
    DropTimer->Begin = [this] {
        rowsBeforeDrop_ = SAMPLES_Number;
        if (GlobalVariables::frontmostTool() != "CRI") Show();
        if (TuneTimer::tuning(*CRI_TuneButton)) {
            CRI_TuneTimer->setMode(0);
            TuneReset();
        }
        setPoll(0);
        InputWasEnabled = CRI_getData->isEnabled();
        if (InputWasEnabled) {
            CRI_getData->setEnabled(false);
            CRI_TuneButton->setEnabled(false);
        }
    };
    // Cancel during any file of a drop puts back the state before the drop.
    DropTimer->Start = [this] {
        loadCancelled_ = false;
        keepLoadStart();
        MeasList->clearSelection();
    };
    DropTimer->LoadFile = [this](const QString& path) { loadDroppedFile(path); };
    DropTimer->Finish = [this] {
        if (loadCancelled_) return;
        // Nothing taken: the list, its selection and the light as they were.
        if (SAMPLES_Number == rowsBeforeDrop_) return restoreLoadStart();
        MeasList->scrollToBottom();
        setStatus(SAMPLES_Number == 0 ? kRed : kGreen);
    };
    DropTimer->End = [this] {
        loadProgress_.reset();
        loadStart_.reset();
        // One redraw for all the dropped files, also when an error stopped them.
        if (SAMPLES_Number != rowsBeforeDrop_) {
            const Feedback::WaitCursor wait;
            displayUpdate();
        }
        setPoll(2);
        if (InputWasEnabled) {
            CRI_getData->setEnabled(true);
            CRI_TuneButton->setEnabled(true);
        }
    };
}

void CRI::loadDroppedFile(const QString& path) {
    if (loadCancelled_) return;
    setStatus(kYellow);
    CRI_Status->repaint();
    if (!DropQueue::checkFile(path)) return;
    std::string folder, fileName, baseName;
    ImportProgress::Handover handover(this, loadProgress_.get());
    if (!GlobalVariables::OpenFile_Custom("", folder, fileName, baseName, false, path.toStdString(), 0, {"spectrum"},
                                          false)) {
        // Given up while the file was read: the drop ends as by its load's Cancel.
        if (handover.givenUp()) {
            restoreLoadStart();
            loadCancelled_ = true;
        }
        return;
    }
    if (!loadProgress_) loadProgress_ = handover.take();
    progressFor(fileName);
    if (!addImportedSpectra(baseName, *loadProgress_)) {
        restoreLoadStart();
        loadCancelled_ = true;
    }
}

bool CRI::dropFiles(const QList<QUrl>& urls) { return DropTimer->drop(urls); }

bool CRI::overDropTarget(QPoint windowPos) const {
    for (const QWidget* target : {static_cast<const QWidget*>(MeasList), static_cast<const QWidget*>(CRI_loadData)})
        if (QRect(target->mapTo(this, QPoint(0, 0)), target->size()).contains(windowPos)) return true;
    return false;
}

void CRI::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CRI::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasUrls() && overDropTarget(event->position().toPoint())) event->acceptProposedAction();
    else event->ignore();
}

void CRI::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasUrls() || !overDropTarget(event->position().toPoint())) return;
    event->acceptProposedAction();
    Errors::guarded(Errors::kHandlerHeadline, [&] { dropFiles(event->mimeData()->urls()); });
}
