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

// A file above the size limit, found while reading (it grew after the test).
struct FileTooLarge : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string tooLarge(const std::string& displayName) {
    return ImportText::fileError(displayName, " > is larger than " +
                                                  std::to_string(kImportFileSizeLimit / (1024 * 1024)) +
                                                  " MB and cannot be imported.");
}

// True when bytes are well-formed UTF-8 (no overlong forms, surrogates or
// code points above U+10FFFF).
bool isUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < n;) {
        // Runs of ASCII, eight bytes at a time.
        while (i + 8 <= n) {
            std::uint64_t word;
            std::memcpy(&word, p + i, 8);
            if (word & 0x8080808080808080ull) break;
            i += 8;
        }
        if (i >= n) break;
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

// Appends Windows-1252 bytes as UTF-8. The bytes 0xA0-0xFF are
// U+00A0-U+00FF, as in Latin-1 (which Windows-1252 holds); 0x80-0x9F are
// Windows-1252's own characters, and its five undefined bytes (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) keep their Latin-1 meaning, the C1 controls of the same
// number, so that no byte is lost or replaced.
void appendWindows1252(std::string& out, std::string_view bytes) {
    static constexpr char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        const char16_t u = c < 0x80 ? c : c < 0xA0 ? high[c - 0x80] : c;
        if (u < 0x80) {
            out.push_back(char(u));
        } else if (u < 0x800) {
            out.push_back(char(0xC0 | (u >> 6)));
            out.push_back(char(0x80 | (u & 0x3F)));
        } else {
            out.push_back(char(0xE0 | (u >> 12)));
            out.push_back(char(0x80 | ((u >> 6) & 0x3F)));
            out.push_back(char(0x80 | (u & 0x3F)));
        }
    }
}

// A text that is not UTF-8 as a whole (its UTF-8 byte-order mark, if any,
// taken off before), as UTF-8, line by line: a line that is well-formed
// UTF-8 is kept as it is, any other is read as Windows-1252. So a line
// written in another editor (a stray degree sign) changes only its own
// bytes, not every correctly written name of the file. CR and LF are ASCII
// in both, so no line end splits a character.
std::string linesToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t end = at;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
        end = std::min(end + 1, bytes.size());  // with its line end
        const std::string_view line = bytes.substr(at, end - at);
        if (isUtf8(line))
            out.append(line);
        else
            appendWindows1252(out, line);
        at = end;
    }
    return out;
}

// The whole file as text: UTF-8, or UTF-16 or UTF-32 where its byte-order
// mark names them. A file whose bytes (behind a UTF-8 byte-order mark, which
// changes nothing of this) are not UTF-8 as a whole comes, at least in part,
// from a spreadsheet or an instrument program of the Windows world, or has
// a line written in another editor: each of its lines that is not UTF-8 is
// read as Windows-1252, so that its names arrive as written, and each UTF-8
// line as it is. Well-formed UTF-8 is already that text and is kept as read
// (its mark taken off), so that a large file is held once.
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

    const std::size_t mark = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    const std::string_view body = std::string_view(bytes).substr(mark);
    if (isUtf8(body)) {
        bytes.erase(0, mark);
        return bytes;
    }
    if (mark != 0) return linesToUtf8(body);

    const QByteArray head = QByteArray::fromRawData(bytes.data(), qsizetype(std::min<std::size_t>(bytes.size(), 4)));
    const auto marked = QStringConverter::encodingForData(head);
    if (!marked) return linesToUtf8(bytes);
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
        for (std::size_t c = 0; c < s.cols(); ++c)
            if (!ComputableValues::computable(s(r, c))) {
                Messages::show(ImportText::valuesTooLarge(displayName));
                SampleSet_RowLength = 0;
                Sample_IDarray.clear();
                Sample_NameArray.clear();
                return false;
            }
    return true;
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
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            Messages::show(notReadable("EM-46", displayName));
            return false;
        }
        const std::string text = readWholeFile(file, displayName);
        file.close();

        const bool read = ImportText::icontains(text, "BEGIN_DATA_FORMAT")
                              ? OpenCGATS_Custom(text, displayName, requiredCount, acceptedTypes, checkScale)
                              : OpenTEXT_Custom(text, displayName, requiredCount, acceptedTypes, checkScale);
        return read && computableSpectra(displayName);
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
