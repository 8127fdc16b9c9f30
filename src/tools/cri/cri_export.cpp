// The CRI window's one-file export: the chosen rows (selected, ticked, or
// all) are each processed apart from the window, so the window keeps its
// own results and spectra; a row refused by the processing (under 1 lux)
// is skipped and the skipped rows are told once at the end. The file's
// name is asked before the rows are processed, under a progress with
// Cancel; the file text is built whole in memory and written in one go
// through a temporary file.
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <filesystem>

#include "app/exception_text.h"
#include "app/file_types.h"
#include "app/load_progress.h"
#include "app/report_save.h"
#include "platform/message_service.h"
#include "platform/number_format.h"
#include "platform/whole_file.h"
#include "state/GlobalVariables.h"
#include "state/version.h"
#include "tools/cri/cri_export_legend.h"
#include "tools/cri/cri_export_onefile.h"
#include "tools/cri/cri_export_separate.h"
#include "tools/cri/cri_export_text.h"
#include "tools/cri/cri_window.h"

namespace {

namespace fs = std::filesystem;

std::string notSavedText(const std::string& name, const char* last) {
    return "The < " + name + " > file may be opened in another program, or access may be restricted.\n" + last;
}

}  // namespace

// The rows an export writes, in list order: every row, or the selected and
// the ticked ones.
std::vector<int> CRI::exportRows() const {
    const bool allRows = CRIExport::sameText(GlobalVariables::PrefCRI_DataSelect, "All rows");
    const int n = std::min(static_cast<int>(SAMPLES_Number), MeasList->ListCount());
    std::vector<char> chosen(static_cast<std::size_t>(std::max(n, 0)), allRows ? 1 : 0);
    for (int r : MeasList->selectedRows())
        if (r < n) chosen[static_cast<std::size_t>(r)] = 1;
    std::vector<int> rows;
    for (int r = 0; r < n; ++r)
        if (chosen[static_cast<std::size_t>(r)] || MeasList->CellCheck(r, 0)) rows.push_back(r);
    return rows;
}

// The file's name is asked first; the rows are then processed under a
// progress whose Cancel gives the save up with nothing written.
bool CRI::export_CRI_OneFile() {
    using namespace GlobalVariables;
    std::string name;
    try {
        const CRIExport::OneFileFields f = CRIExport::OneFileFields::from(CRIExport::ExportPrefs::fromGlobals(PrefCRI_ResampleBW));
        const QDateTime start = QDateTime::currentDateTime();
        const ReportSave::Stamp stamp = ReportSave::stampOf(start);
        const std::string version(Build::versionString);

        if (PrefLastFolderSaveCRI.empty())
            PrefLastFolderSaveCRI = !PrefLastFolderOpenCRI.empty()
                                        ? PrefLastFolderOpenCRI
                                        : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
        std::string folder = PrefLastFolderSaveCRI;
        const std::string suggested = CRIExport::suggestedReportName(stamp.date,
                                                                     start.time().hour(), start.time().minute());
        // The dialog asks about the .txt file the report goes to, whatever was typed.
        Messages::SaveNaming naming;
        naming.name = [](const std::string& path, const std::string&) { return CRIExport::txtTarget(path); };
        const Messages::SaveChoice choice =
            Messages::saveFileAndFilter("Save a CRI Report", "CRI Report file name", folder, suggested,
                                        FileTypes::qtFilter(FileTypes::Text().displayName), naming);
        if (choice.path.empty()) return false;
        const std::string& target = choice.path;
        name = fs::path(target).filename().string();
        if (!ReportSave::writableTarget(target)) {
            Messages::show(notSavedText(name, "The data was NOT saved!") + ReportSave::refusalLine(target));
            return false;
        }

        std::string text = CRIExport::oneFileHeader(f.cgats, version, stamp.date, stamp.time);
        text += CRIExport::legend(f, static_cast<int>(PrefCRI_TM30exportVer), static_cast<int>(PrefCRI_stdCAT02));
        CRIExport::OneFileBuilder builder(f, static_cast<int>(PrefCRI_TM30exportVer),
                                          CRIExport::exportDecimal(PrefExport_DecSeparator, Text::systemDecimalSeparator()));
        const std::vector<int> rows = exportRows();
        LoadProgress progress(this, QStringLiteral("Saving the data in < %1 >…").arg(QString::fromStdString(name)),
                              static_cast<int>(rows.size()), QStringLiteral("Saving"));
        std::vector<std::string> skipped;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const int r = rows[k];
            if (r >= MeasList->ListCount() || r >= static_cast<int>(SAMPLES_Number)) break;
            std::vector<double> spectrum(71);
            for (std::size_t i = 0; i < 71; ++i) spectrum[i] = SAMPLES_spectrum5nm.at(i, static_cast<std::size_t>(r));
            auto row = std::make_unique<CRIProcessing::ProcessedRow>();
            const std::string rowName = MeasList->Cell(r, 2).toStdString();
            if (!CRIProcessing::process(spectrum, *row)) {
                skipped.push_back(rowName);
            } else {
                CRIGrading::DesignIntent levels{"-", "-", "-"};
                CRIGrading::TM3018_categorize(row->TM3018, levels);
                builder.add(rowName, *row, levels);
            }
            if (!progress.advance(static_cast<int>(k + 1))) return false;
        }
        text = builder.text(text);
        if (!skipped.empty()) {
            std::string names;
            for (const std::string& s : Messages::firstEntries(skipped)) names += (names.empty() ? "" : ", ") + s;
            Messages::show("The Illuminance is less than 1 lux. Please redo this measurement.\nNot exported: " + names);
        }
        Files::writeWhole(target, text);
        // Remembered once the report is there, never for a save that failed.
        PrefLastFolderSaveCRI = fs::path(target).parent_path().string();
        return true;
    } catch (const Files::WriteError& e) {
        Messages::show(notSavedText(name, "The file was NOT saved!") + ReportSave::reasonLine(e));
    } catch (const std::exception& e) {
        Errors::showReport(Errors::exceptionReport("(Exception error) An Exception error occured when saving the file.", e));
    }
    return false;
}
