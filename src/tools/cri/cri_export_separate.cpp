// The CRI separate-file exports, a CGATS.17 file or a text report per row:
// the chosen rows each processed apart from the window (so it keeps its
// own results and spectra), the folder asked once at the first written row,
// one file per row named after the row (an unnamed row after its number),
// the question before an existing file is replaced, and every file written
// whole. A row refused by the processing (under 1 lux) is skipped and the
// skipped rows are told once at the end; so are the files that could not be
// written, while every other row is written. A long run shows a progress
// whose Cancel stops it before the next row; the files written stay.
#include "tools/cri/cri_export_separate.h"

#include <QStandardPaths>
#include <filesystem>

#include "app/desktop.h"
#include "app/exception_text.h"
#include "app/load_progress.h"
#include "app/report_save.h"
#include "platform/message_service.h"
#include "platform/number_format.h"
#include "platform/text_utilities.h"
#include "platform/whole_file.h"
#include "state/GlobalVariables.h"
#include "state/version.h"
#include "tools/cri/cri_export_cgats_file.h"
#include "tools/cri/cri_export_onefile.h"
#include "tools/cri/cri_export_report.h"
#include "tools/cri/cri_window.h"

namespace fs = std::filesystem;

namespace CRIExport {

std::optional<std::string> safeFileName(const std::string& rowName) {
    std::string out = rowName;
    for (char& c : out)
        if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '_';
    if (out.empty() || out == "." || out == "..") return std::nullopt;
    return out;
}

std::string RunNames::next(const std::string& base) {
    std::string name;
    for (int n = 1; name.empty() || used_.count(name); ++n) {
        const std::string suffix = (n == 1 ? std::string() : "_" + std::to_string(n)) + ".txt";
        name = Text::cutUtf8(base, kFileNameBytes - suffix.size()) + suffix;
    }
    used_.insert(name);
    return name;
}

}  // namespace CRIExport

namespace {

std::string notSavedLine(const std::string& name) {
    return "The < " + name + " > file may be opened in another program, or access may be restricted.";
}

// A file of the run that could not be written; the others are written all the same.
struct NotWritten {
    std::string name;
    bool inputOutput;    // the write itself failed, not the check before it
    std::string reason;  // the system's reason for a failed or refused write (ReportSave::reasonLine, refusalLine)
};

}  // namespace

bool CRI::exportSeparateFiles(const RowText& rowText) {
    using namespace GlobalVariables;
    std::vector<std::string> skipped;
    std::vector<NotWritten> notWritten;
    // One message at the end names the files that could not be written
    // (the first ones of many, and how many more).
    const auto tellNotWritten = [&] {
        if (notWritten.empty()) return;
        std::vector<std::string> lines;
        bool allInputOutput = true;
        for (const NotWritten& n : notWritten) {
            lines.push_back(notSavedLine(n.name) + n.reason);
            allInputOutput = allInputOutput && n.inputOutput;
        }
        std::string text;
        for (const std::string& line : Messages::firstEntries(lines)) text += line + "\n";
        Messages::show(text + (allInputOutput ? "The file was NOT saved!" : "The data was NOT saved!"));
        notWritten.clear();
    };
    const auto tellSkipped = [&] {
        if (skipped.empty()) return;
        std::string names;
        for (const std::string& s : Messages::firstEntries(skipped)) names += (names.empty() ? "" : ", ") + s;
        Messages::show("The Illuminance is less than 1 lux. Please redo this measurement.\nNot exported: " + names);
        skipped.clear();
    };
    try {
        bool folderChosen = false, overwriteAll = false;
        std::string chosenFolder;  // remembered once a file is written there
        CRIExport::RunNames names;
        const std::vector<int> rows = exportRows();
        // The folder's question and the overwrite questions stop its clock.
        LoadProgress progress(this, QStringLiteral("Saving the data in separate files…"), static_cast<int>(rows.size()),
                              QStringLiteral("Saving"));
        for (std::size_t k = 0; k < rows.size(); ++k) {
            if (k > 0 && !progress.advance(static_cast<int>(k))) {
                tellSkipped();
                tellNotWritten();
                return false;
            }
            const int r = rows[k];
            if (r >= static_cast<int>(SAMPLES_Number) || r >= MeasList->ListCount()) break;
            const std::string rowName = MeasList->Cell(r, 2).toStdString();
            std::vector<double> spectrum(71);
            for (std::size_t i = 0; i < 71; ++i) spectrum[i] = SAMPLES_spectrum5nm.at(i, static_cast<std::size_t>(r));
            auto row = std::make_unique<CRIProcessing::ProcessedRow>();
            if (!CRIProcessing::process(spectrum, *row)) {
                skipped.push_back(rowName);
                continue;
            }
            CRIGrading::DesignIntent levels{"-", "-", "-"};
            CRIGrading::TM3018_categorize(row->TM3018, levels);
            const std::string text = rowText(rowName, *row, levels);

            if (!folderChosen) {
                if (PrefLastFolderSaveCRI.empty())
                    PrefLastFolderSaveCRI =
                        !PrefLastFolderOpenCRI.empty()
                            ? PrefLastFolderOpenCRI
                            : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
                std::string start = PrefLastFolderSaveCRI;
                const std::string folder = Messages::chooseFolder("Select a FOLDER to save the separate files", start,
                                                                  "Do not select a file or write a file name!");
                if (folder.empty()) {
                    tellSkipped();
                    return false;
                }
                chosenFolder = folder;
                folderChosen = true;
            }
            // A name that makes no file (empty, "." or "..") gives way to the
            // list's name for an unnamed row, made from its row number.
            const std::string name =
                names.next(CRIExport::safeFileName(rowName).value_or(defaultName(r).toStdString()));
            const std::string target = (fs::path(chosenFolder) / name).string();
            if (!ReportSave::writableTarget(target)) {
                notWritten.push_back({name, false, ReportSave::refusalLine(target)});
                continue;
            }
            std::error_code missing;
            if (fs::exists(target, missing) && !overwriteAll) {
                Desktop::beep();
                const int answer = Messages::ask(Messages::Icon::Caution,
                                                 "File < " + name + " > already exists. Click 'Continue' to overwrite.",
                                                 "Click 'Overwrite ALL!' to overwrite other duplicate files.",
                                                 {"Continue", "Overwrite ALL!", "Cancel"}, 0, 2);
                if (answer == 2) {
                    tellSkipped();
                    tellNotWritten();
                    return false;
                }
                if (answer == 1) overwriteAll = true;
            }
            try {
                Files::writeWhole(target, text);
                PrefLastFolderSaveCRI = chosenFolder;
            } catch (const Files::WriteError& e) {
                notWritten.push_back({name, true, ReportSave::reasonLine(e)});
            }
        }
        tellSkipped();
        const bool whole = notWritten.empty();
        tellNotWritten();
        return whole;
    } catch (const std::exception& e) {
        Errors::showReport(Errors::exceptionReport("(Exception error) An Exception error occured when saving the file.", e));
    }
    return false;
}

bool CRI::export_CRI_CGATS() {
    using namespace GlobalVariables;
    try {
    const CRIExport::OneFileFields f = CRIExport::perFileFields(CRIExport::ExportPrefs::fromGlobals(PrefCRI_ResampleBW));
    const ReportSave::Stamp start = ReportSave::now();
    const std::string header = CRIExport::perFileHeader(f, std::string(Build::versionString), start.date, start.time);
    const char decimal = CRIExport::exportDecimal(PrefExport_DecSeparator, Text::systemDecimalSeparator());
    return exportSeparateFiles([&](const std::string& name, const CRIProcessing::ProcessedRow& row,
                                   const CRIGrading::DesignIntent& levels) {
        return CRIExport::perFileText(f, header, name, row, levels, static_cast<int>(PrefCRI_TM30exportVer),
                                      static_cast<int>(PrefCRI_stdCAT02), decimal);
    });
    } catch (const std::exception& e) {
        Errors::showReport(Errors::exceptionReport("(Exception error) An Exception error occured when saving the file.", e));
        return false;
    }
}

bool CRI::export_CRI_PlainText() {
    using namespace GlobalVariables;
    try {
        const CRIExport::OneFileFields f =
            CRIExport::reportFields(CRIExport::ExportPrefs::fromGlobals(PrefCRI_ResampleBW));
        // One moment and one set of choices for every report of the export.
        const ReportSave::Stamp start = ReportSave::now();
        CRIExport::ReportRun run;
        run.version = Build::versionString;
        run.date = start.date;
        run.time = start.time;
        run.tm30Version = static_cast<int>(PrefCRI_TM30exportVer);
        run.cat02 = static_cast<int>(PrefCRI_stdCAT02);
        run.decimal = CRIExport::exportDecimal(PrefExport_DecSeparator, Text::systemDecimalSeparator());
        return exportSeparateFiles([&](const std::string& name, const CRIProcessing::ProcessedRow& row,
                                       const CRIGrading::DesignIntent& levels) {
            return CRIExport::reportText(f, name, row, levels, run);
        });
    } catch (const std::exception& e) {
        Errors::showReport(Errors::exceptionReport("(Exception error) An Exception error occured when saving the file.", e));
        return false;
    }
}
