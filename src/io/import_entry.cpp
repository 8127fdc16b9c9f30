#include "io/import_entry.h"
#include "platform/error_number.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QTextStream>
#include <array>
#include <stdexcept>
#include <system_error>

#include "io/cgats_reader.h"
#include "io/import_text.h"
#include "io/text_reader.h"
#include "platform/message_service.h"
#include "state/import_arrays.h"

namespace GlobalVariables {
namespace {

using ImportText::kLineEnd;

// An I/O error while opening or reading the file.
struct FileReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

QString documentsFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

// The file types of the open dialog: all files, text, text/CSV.
constexpr const char* kOpenFilter = "All Files (*);;text (*.txt);;text/CSV (*.csv)";

std::string notReadable(const char* code, const std::string& displayName) {
    return std::string("(") + code + ") The < " + displayName +
           " > file may be opened in another program, or set as read-only." + kLineEnd + "The data was NOT loaded!";
}

// The whole file as text, decoded as a text stream does by default (UTF-8,
// or the encoding its byte-order mark names).
std::string readWholeFile(QFile& file) {
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) throw FileReadError(file.errorString().toStdString());
    QTextStream stream(bytes);
    return stream.readAll().toStdString();
}

bool refusedExtension(const QString& extension) {
    static const std::array<const char*, 19> refused = {".cxf", ".xml", ".kzq", ".bmp", ".doc", ".dmg", ".dng",
                                                        ".exe", ".htm", ".gif", ".jpg", ".pct", ".pdf", ".png",
                                                        ".psd", ".sit", ".tif", ".xls", ".zip"};
    for (const char* r : refused)
        if (extension.compare(QLatin1String(r), Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

bool OpenFile_Custom(const std::string& prompt, std::string& lastFolder, std::string& fileName, std::string& baseName,
                     bool useDialog, const std::string& droppedFile, Integer requiredCount,
                     const std::vector<std::string>& acceptedTypes, bool checkScale) {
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
            QString folder = QString::fromStdString(lastFolder);
            if (!QFileInfo(folder).isDir()) folder = documentsFolder();
            path = QString::fromStdString(Messages::openFile(prompt, folder.toStdString(), kOpenFilter));
            if (path.isEmpty()) return false;
            const QFileInfo chosen(path);
            fileName = chosen.fileName().toStdString();
            lastFolder = QDir::toNativeSeparators(chosen.absolutePath()).toStdString();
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

        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            Messages::show(notReadable("EM-46", displayName));
            return false;
        }
        const std::string text = readWholeFile(file);
        file.close();

        if (ImportText::icontains(text, "BEGIN_DATA_FORMAT"))
            return OpenCGATS_Custom(text, displayName, requiredCount, acceptedTypes, checkScale);
        return OpenTEXT_Custom(text, displayName, requiredCount, acceptedTypes, checkScale);
    } catch (const FileReadError&) {
        Messages::show("(Error Code: OFC-1) An IOException occured while opening file" + std::string(1, kLineEnd) +
                       "< " + displayName + " >." + kLineEnd +
                       "The file may be opened in another program or set as read-only." + kLineEnd +
                       "Import was cancelled.");
    } catch (const std::exception& e) {
        Messages::show("(Error Code: OFC-2) An Exception error occured while opening file" + std::string(1, kLineEnd) +
                       "< " + displayName + " >." + kLineEnd + e.what() +
                       " Error No.: " + std::to_string(Errors::errorNumber(e)) + kLineEnd +
                       "Import was cancelled. Please contact Orvanel for help.");
    }
    return false;
}

}  // namespace GlobalVariables
