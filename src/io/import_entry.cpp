#include "io/import_entry.h"
#include "platform/error_number.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "colour/spectral/computable_values.h"
#include "io/cgats_reader.h"
#include "io/import_steps.h"
#include "io/import_text.h"
#include "io/text_reader.h"
#include "platform/busy_work.h"
#include "platform/legacy_text.h"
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

// A file above the size limit, found while reading (it grew after the test).
struct FileTooLarge : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string tooLarge(const std::string& displayName) {
    return ImportText::fileError(displayName, " > is larger than " +
                                                  std::to_string(kImportFileSizeLimit / (1024 * 1024)) +
                                                  " MB and cannot be imported.");
}

using LegacyText::isUtf8;
using LegacyText::toUtf8;

// The whole file as text: UTF-8, or UTF-16 or UTF-32 where its byte-order
// mark names them. A file whose bytes (behind a UTF-8 byte-order mark, which
// changes nothing of this) are not UTF-8 as a whole comes, at least in part,
// from a spreadsheet or an instrument program of the Windows world, or has
// a line written in another editor: its well-formed UTF-8 sequences are
// read as UTF-8 and each other byte as Windows-1252, so that its names
// arrive as written, a name with one stray byte too. Well-formed UTF-8 is already that text and is kept as read
// (its mark taken off), so that a large file is held once.
std::string readWholeFile(QFile& file, const std::string& displayName) {
    std::string bytes;
    bytes.resize(std::size_t(std::max<qint64>(file.size(), 0)));
    std::size_t got = 0;
    // In pieces, each a step of the import.
    constexpr std::size_t kPiece = std::size_t(1) << 16;
    while (got < bytes.size()) {
        ImportSteps::step(ImportSteps::Stage::Reading, got, bytes.size());
        const qint64 n = file.read(bytes.data() + got, qint64(std::min(kPiece, bytes.size() - got)));
        if (n < 0) throw FileReadError(file.errorString().toStdString());
        if (n == 0) break;
        got += std::size_t(n);
    }
    bytes.resize(got);
    char more[65536];
    for (qint64 n; (n = file.read(more, sizeof more)) != 0;) {
        if (n < 0) throw FileReadError(file.errorString().toStdString());
        if (std::int64_t(bytes.size()) + n > kImportFileSizeLimit) throw FileTooLarge(tooLarge(displayName));
        bytes.append(more, std::size_t(n));
    }
    if (file.error() != QFileDevice::NoError) throw FileReadError(file.errorString().toStdString());

    const std::size_t mark = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    const std::string_view body = std::string_view(bytes).substr(mark);
    if (isUtf8(body)) {
        bytes.erase(0, mark);
        return bytes;
    }
    if (mark != 0) return toUtf8(body);

    const QByteArray head = QByteArray::fromRawData(bytes.data(), qsizetype(std::min<std::size_t>(bytes.size(), 4)));
    const auto marked = QStringConverter::encodingForData(head);
    if (!marked) return toUtf8(bytes);
    // UTF-16 or UTF-32, by its mark.
    QStringDecoder decoder(*marked);
    QString text = decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    text += decoder.decode(QByteArrayView());
    return text.toStdString();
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
            QString folder = QString::fromStdString(lastFolder);
            if (!QFileInfo(folder).isDir()) folder = documentsFolder();
            path = QString::fromStdString(Messages::openFile(prompt, folder.toStdString(), kOpenFilter));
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

        // Only a regular file is opened: open() and read() on a named pipe or a
        // device (such as /dev/zero) would wait or run without end. A path that
        // names nothing goes on to the open, which reports it.
        const QFileInfo info(path);
        if (info.exists() && !info.isFile()) {
            Messages::show(ImportText::fileError(displayName, " > is not a regular file and cannot be imported."));
            return false;
        }
        // A file above the limit is refused before it is read.
        if (info.size() > kImportFileSizeLimit) {
            Messages::show(tooLarge(displayName));
            return false;
        }
        const ImportSteps::Reading reading(displayName);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            Messages::show(notReadable("EM-46", displayName));
            return false;
        }
        const std::string text = readWholeFile(file, displayName);
        file.close();
        // The folder is remembered once a file of it was read, never for one that could not be.
        if (useDialog) lastFolder = QDir::toNativeSeparators(QFileInfo(path).absolutePath()).toStdString();

        const bool read = ImportText::icontains(text, "BEGIN_DATA_FORMAT")
                              ? OpenCGATS_Custom(text, displayName, requiredCount, acceptedTypes, checkScale)
                              : OpenTEXT_Custom(text, displayName, requiredCount, acceptedTypes, checkScale);
        return read && computableSpectra(displayName);
    } catch (const ImportSteps::Cancelled&) {
        // Given up in its progress: nothing of the file is kept, nothing said.
        SampleSet_RowLength = 0;
        spectrumBW = 0;
        Sample_IDarray.clear();
        Sample_NameArray.clear();
    } catch (const FileTooLarge& e) {
        Messages::show(e.what());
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
