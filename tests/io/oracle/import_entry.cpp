// The import as it was before its fast paths, kept as the oracle of the
// import tests (a copy with its namespaces renamed; not part of the program).
#include "io/oracle/import_entry.h"
#include "platform/error_number.h"

#include <QByteArray>
#include <iconv.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "io/oracle/cgats_reader.h"
#include "io/oracle/import_text.h"
#include "io/oracle/text_reader.h"
#include "platform/message_service.h"
#include "state/import_arrays.h"

namespace OracleGV {
using namespace ::GlobalVariables;
namespace {

using OracleText::kLineEnd;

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
    return OracleText::fileError(displayName, " > is larger than " +
                                                  std::to_string(kImportFileSizeLimit / (1024 * 1024)) +
                                                  " MB and cannot be imported.");
}

// True when bytes are well-formed UTF-8 (no overlong forms, surrogates or
// code points above U+10FFFF).
bool isUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t len;
        unsigned lo = 0x80, hi = 0xBF;  // range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        if (i + len > n || p[i + 1] < lo || p[i + 1] > hi) return false;
        for (std::size_t k = 2; k < len; ++k)
            if (p[i + k] < 0x80 || p[i + k] > 0xBF) return false;
        i += len;
    }
    return true;
}

// The whole file as text, decoded as a text stream does by default (UTF-8,
// or the encoding its byte-order mark names). Well-formed UTF-8 without a
// byte-order mark is already that text and is kept as read, so that a large
// file is held once; anything else is decoded piece by piece.
std::string readWholeFile(QFile& file, const std::string& displayName) {
    std::string bytes;
    bytes.resize(std::size_t(std::max<qint64>(file.size(), 0)));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const qint64 n = file.read(bytes.data() + got, qint64(bytes.size() - got));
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

    if (!bytes.starts_with("\xEF\xBB\xBF") && isUtf8(bytes)) return bytes;

    const QByteArray head = QByteArray::fromRawData(bytes.data(), qsizetype(std::min<std::size_t>(bytes.size(), 4)));
    // Since the mend of texts read as other text: no byte-order mark and not
    // UTF-8 is Windows-1252, byte by byte through the system's own table
    // (iconv); its five undefined bytes are the Latin-1 C1 controls. Since
    // the mend of mixed files, line by line: a line (with its CR or LF) that
    // is UTF-8 stays as it is.
    if (!QStringConverter::encodingForData(head)) {
        iconv_t cd = iconv_open("UTF-8", "WINDOWS-1252");
        if (cd == iconv_t(-1)) throw std::runtime_error("no WINDOWS-1252 in iconv");
        std::string text;
        std::vector<std::string> lines(1);
        for (const char byte : bytes) {
            lines.back() += byte;
            if (byte == '\r' || byte == '\n') lines.emplace_back();
        }
        for (const std::string& line : lines) {
            if (isUtf8(line)) {
                text += line;
                continue;
            }
            for (const char byte : line) {
                char in = byte, out[8];
                char* inp = &in;
                char* outp = out;
                std::size_t inLeft = 1, outLeft = sizeof out;
                if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == std::size_t(-1))
                    text += QString(QChar(char16_t(static_cast<unsigned char>(byte)))).toStdString();
                else
                    text.append(out, std::size_t(outp - out));
            }
        }
        iconv_close(cd);
        return text;
    }
    const auto encoding = QStringConverter::encodingForData(head).value_or(QStringConverter::Utf8);
    QStringDecoder decoder(encoding);
    // UTF-8 pieces end behind an ASCII byte, where no sequence is open, so
    // that they decode exactly as the whole would; other encodings in one piece.
    const std::size_t pieceSize = encoding == QStringConverter::Utf8 ? std::size_t(1) << 20 : bytes.size();
    std::string text;
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t end = std::min(bytes.size(), at + pieceSize);
        while (end < bytes.size() && static_cast<unsigned char>(bytes[end - 1]) >= 0x80) ++end;
        const QString piece = decoder.decode(QByteArrayView(bytes.data() + at, qsizetype(end - at)));
        text += piece.toStdString();
        at = end;
    }
    const QString rest = decoder.decode(QByteArrayView());
    text += rest.toStdString();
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

        // A file above the limit is refused before it is read.
        if (QFileInfo(path).size() > kImportFileSizeLimit) {
            Messages::show(tooLarge(displayName));
            return false;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            Messages::show(notReadable("EM-46", displayName));
            return false;
        }
        const std::string text = readWholeFile(file, displayName);
        file.close();

        if (OracleText::icontains(text, "BEGIN_DATA_FORMAT"))
            return OpenCGATS_Custom(text, displayName, requiredCount, acceptedTypes, checkScale);
        return OpenTEXT_Custom(text, displayName, requiredCount, acceptedTypes, checkScale);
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

}  // namespace OracleGV
