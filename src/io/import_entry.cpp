#include "io/import_entry.h"
#include "platform/error_number.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "colour/spectral/computable_values.h"
#include "io/cgats_reader.h"
#include "io/import_steps.h"
#include "io/import_text.h"
#include "io/text_reader.h"
#include "platform/busy_work.h"
#include "platform/chosen_file.h"
#include "platform/legacy_text.h"
#include "platform/message_service.h"
#include "state/import_arrays.h"

namespace GlobalVariables {
namespace {

using ImportText::kLineEnd;

QString documentsFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

// The file types of the open dialog: all files, text, text/CSV.
constexpr const char* kOpenFilter = "All Files (*);;text (*.txt);;text/CSV (*.csv)";

std::string notReadable(const char* code, const std::string& displayName) {
    return std::string("(") + code + ") The < " + displayName +
           " > file may be opened in another program, or set as read-only." + kLineEnd + "The data was NOT loaded!";
}

std::string tooLarge(const std::string& displayName) {
    return ImportText::fileError(displayName, " > is larger than " +
                                                  std::to_string(kImportFileSizeLimit / (1024 * 1024)) +
                                                  " MB and cannot be imported.");
}

std::string readFailed(const std::string& displayName) {
    return "(Error Code: OFC-1) An IOException occured while opening file" + std::string(1, kLineEnd) + "< " +
           displayName + " >." + kLineEnd + "The file may be opened in another program or set as read-only." +
           kLineEnd + "Import was cancelled.";
}

// The message of a file that was not read, by why.
std::string refusal(const Files::ReadRefused& refused, const std::string& displayName) {
    using Why = Files::ReadRefused::Why;
    switch (refused.why) {
    case Why::CannotOpen:
        return notReadable("EM-46", displayName);
    case Why::NotRegular:
        return ImportText::fileError(displayName, " > is not a regular file and cannot be imported.");
    case Why::SystemFile:
        return ImportText::fileError(displayName, " > is a file that the system makes as it is read (under /proc "
                                                  "or /sys), not a measurement file, and cannot be imported.");
    case Why::NoAnswer:
        return ImportText::fileError(displayName, " > does not answer a read at once (it waits for data that may "
                                                  "never come) and cannot be imported.");
    case Why::TooLarge:
        return tooLarge(displayName);
    case Why::CannotRead:
        break;
    }
    return readFailed(displayName);
}

// The whole file as text, read and decoded piece by piece, each piece a
// step of the import (LegacyText::Decoder: UTF-8, or UTF-16 or UTF-32 where
// its byte-order mark names them; a file whose bytes, behind a UTF-8 mark,
// are not UTF-8 throughout comes, at least in part, from a spreadsheet or
// an instrument program of the Windows world, or has a line written in
// another editor: its well-formed UTF-8 sequences are read as UTF-8 and
// each other byte as Windows-1252, so that its names arrive as written, a
// name with one stray byte too). The text is held once, the file's bytes
// only a piece at a time: each piece is read into the text itself, where
// UTF-8 stays as it was read.
std::string readWholeFile(Files::ChosenFile& file) {
    std::string text;
    LegacyText::Decoder decoder(text);
    decoder.expect(std::size_t(file.size()));
    file.readInto([&decoder](std::size_t most) { return decoder.room(most); },
                  [&decoder](std::size_t got) { decoder.took(got); },
                  [](std::uint64_t done, std::uint64_t size) {
                      ImportSteps::step(ImportSteps::Stage::Reading, std::size_t(done), std::size_t(size));
                  });
    decoder.finish();
    return text;
}

bool refusedExtension(const QString& extension) {
    static const std::array<const char*, 19> refused = {".cxf", ".xml", ".kzq", ".bmp", ".doc", ".dmg", ".dng",
                                                        ".exe", ".htm", ".gif", ".jpg", ".pct", ".pdf", ".png",
                                                        ".psd", ".sit", ".tif", ".xls", ".zip"};
    for (const char* r : refused)
        if (extension.compare(QLatin1String(r), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The spectra as the tools receive them (after the scale question) are
// values the tools can compute with; else the file is refused whole, once.
bool computableSpectra(const std::string& displayName) {
    const Array2D<double>& s = Sample_spectrumArray;
    for (std::size_t r = 0; r < s.rows(); ++r)
        for (std::size_t c = 0; c < s.cols(); ++c) {
            if (c % 256 == 0) ImportSteps::step(ImportSteps::Stage::Parsing, 1, 1);  // the parse's end, checked
            if (!ComputableValues::computable(s(r, c))) {
                Messages::show(ImportText::valuesTooLarge(displayName));
                SampleSet_RowLength = 0;
                Sample_IDarray.clear();
                Sample_NameArray.clear();
                return false;
            }
        }
    return true;
}

}  // namespace

bool OpenFile_Custom(const std::string& prompt, std::string& lastFolder, std::string& fileName, std::string& baseName,
                     bool useDialog, const std::string& droppedFile, Integer requiredCount,
                     const std::vector<std::string>& acceptedTypes, bool checkScale) {
    // Asked while other long work runs (its data may sit in these arrays):
    // refused, the arrays untouched. Held until the arrays are filled.
    if (BusyWork::turnAway()) return false;
    const BusyWork::Scope busy;
    // Reset the import, also for a call that the user then cancels.
    SampleSet_RowLength = 0;
    spectrumBW = 0;
    Sample_IDarray.clear();
    Sample_NameArray.clear();

    std::string displayName;
    try {
        QString path;
        if (useDialog) {
            if (lastFolder.empty()) lastFolder = QDir::toNativeSeparators(documentsFolder()).toStdString();
            // A folder no longer there opens Documents (the message service
            // looks, on a thread: the folder may be on a share that no
            // longer answers).
            path = QString::fromStdString(Messages::openFile(prompt, lastFolder, kOpenFilter));
            if (path.isEmpty()) return false;
            const QFileInfo chosen(path);
            fileName = chosen.fileName().toStdString();
            if (!chosen.isReadable()) {
                Messages::show(notReadable("EM-44", chosen.fileName().toStdString()));
                return false;
            }
        } else {
            path = QString::fromStdString(droppedFile);
        }

        const QString name = QFileInfo(path).fileName();
        displayName = name.toStdString();
        fileName = displayName;

        // The extension: the name's last four characters.
        const QString extension = name.right(4);
        if (refusedExtension(extension)) {
            Messages::show("Files with < " + extension.toStdString() + " > extensions cannot be opened.");
            return false;
        }
        if (extension.compare(QLatin1String(".txt"), Qt::CaseInsensitive) == 0 ||
            extension.compare(QLatin1String(".csv"), Qt::CaseInsensitive) == 0) {
            baseName = name.left(name.size() - 4).toStdString();
        } else if (const qsizetype dot = extension.indexOf(QLatin1Char('.')); dot >= 0) {
            baseName = name.left(name.size() - extension.size() + dot).toStdString();
        } else {
            baseName = displayName;
        }

        // Only a regular file of a real file system is opened, and it is
        // read without waiting (platform/chosen_file.h): a named pipe, a
        // device (/dev/zero), a kernel file (/proc/kmsg), a file above the
        // limit or one that would make a read wait is refused with its
        // reason, and no open or read holds the program.
        std::optional<ImportSteps::Reading> reading;  // from the reading to the arrays
        std::string text;
        {
            Files::ChosenFile file(path.toStdString(), kImportFileSizeLimit);
            reading.emplace(displayName);
            text = readWholeFile(file);
        }
        // The folder is remembered once a file of it was read, never for one that could not be.
        if (useDialog) lastFolder = QDir::toNativeSeparators(QFileInfo(path).absolutePath()).toStdString();

        const bool read = ImportText::ifindInSteps(text, "BEGIN_DATA_FORMAT") != ImportText::npos
                              ? OpenCGATS_Custom(text, displayName, requiredCount, acceptedTypes, checkScale)
                              : OpenTEXT_Custom(text, displayName, requiredCount, acceptedTypes, checkScale);
        return read && computableSpectra(displayName);
    } catch (const ImportSteps::Cancelled&) {
        // Given up in its progress: nothing of the file is kept, nothing said.
        SampleSet_RowLength = 0;
        spectrumBW = 0;
        Sample_IDarray.clear();
        Sample_NameArray.clear();
    } catch (const Files::ReadRefused& refused) {
        Messages::show(refusal(refused, displayName));
    } catch (const std::exception& e) {
        Messages::show("(Error Code: OFC-2) An Exception error occured while opening file" + std::string(1, kLineEnd) +
                       "< " + displayName + " >." + kLineEnd + e.what() +
                       " Error No.: " + std::to_string(Errors::errorNumber(e)) + kLineEnd +
                       "Import was cancelled. Please contact Orvanel for help.");
    }
    return false;
}

}  // namespace GlobalVariables
