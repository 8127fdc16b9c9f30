#include "app/report_save.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ios>

#include "platform/message_service.h"

namespace ReportSave {

namespace fs = std::filesystem;

std::string fileErrorText(const std::string& number, const std::string& displayName) {
    return "(EM-" + number + ") The < " + displayName +
           " > file may be opened in another program, or set as read-only, or hidden.\nThe data was NOT saved!";
}

std::string unknownExceptionText() {
    return "(EM-39) An unknown Exception error occured when saving the file.\nPlease contact Orvanel for help.";
}

std::string reasonLine(const Files::WriteError& error) {
    const std::string reason = error.reason();
    return reason.empty() ? std::string() : "\nReason: " + reason;
}

namespace {

// The reason line for a named pipe, device or socket of the name; empty for
// any other name.
std::string specialLine(const std::string& path) {
    const std::string why = Files::specialFileReason(path);
    return why.empty() ? std::string() : "\nReason: " + why;
}

}  // namespace

std::string refusalLine(const std::string& path) {
    if (std::string special = specialLine(path); !special.empty()) return special;
    const QFileInfo target(QString::fromStdString(path));
    const std::string checked = target.exists() ? path : target.absolutePath().toStdString();
    if (::access(checked.c_str(), W_OK) == 0 || errno != EROFS) return {};
    return "\nReason: " + std::string(std::strerror(EROFS));
}

Outcome write(const std::string& path, const std::string& text) { return write(path, text, fileErrorText); }

namespace {

// A file without any write permission counts as read-only even for a user who could override it.
bool readOnly(const std::string& path) {
    std::error_code ec;
    const fs::perms perms = fs::status(path, ec).permissions();
    return (perms & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) == fs::perms::none;
}

// The system's error for a whole write at path (a new file in its folder,
// renamed over the old one), or 0 where it would be let through.
int writeError(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return EISDIR;
        if (::access(path.c_str(), W_OK) != 0) return errno;
        if (readOnly(path)) return EACCES;
    }
    const std::string folder = QFileInfo(QString::fromStdString(path)).absolutePath().toStdString();
    if (::stat(folder.c_str(), &st) != 0) return errno;
    if (!S_ISDIR(st.st_mode)) return ENOTDIR;
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return errno;
    return 0;
}

}  // namespace

std::string deniedLine(const std::string& path) {
    if (std::string special = specialLine(path); !special.empty()) return special;
    const int error = writeError(path);
    return error == 0 ? std::string() : "\nReason: " + std::string(std::strerror(error));
}

bool writableTarget(const std::string& path) {
    if (!Files::specialFileKind(path).empty()) return false;
    const QFileInfo target(QString::fromStdString(path));
    if (target.exists() && (target.isDir() || readOnly(path) || !target.isWritable())) return false;
    const QFileInfo folder(target.absolutePath());
    return folder.isDir() && folder.isWritable();
}

Outcome write(const std::string& path, const std::string& text, const RefusalText& refusalText,
              RefusalReason reason) {
    const std::string name = fs::path(path).filename().string();
    // A pipe, device or socket of the name is told before it is opened.
    if (const std::string special = specialLine(path); !special.empty()) {
        Messages::show(refusalText("34", name) + special);
        return Outcome::Refused;
    }
    const QFileInfo target(QString::fromStdString(path));
    if (target.exists() && target.isFile() && (readOnly(path) || !target.isWritable())) {
        Messages::show(refusalText("34", name) + reason(path));
        return Outcome::Refused;
    }
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir() || !folder.isWritable() || target.isDir()) {
        Messages::show(refusalText("36", name) + reason(path));
        return Outcome::Refused;
    }
    try {
        Files::writeWhole(path, text);
    } catch (const Files::WriteError& e) {
        Messages::show(fileErrorText("35", name) + reasonLine(e));
        return Outcome::Failed;
    }
    return Outcome::Saved;
}

Outcome save(const std::function<std::string()>& build, const std::string& proposedName, const std::string& filter,
             const RefusalText& refusalText) {
    std::string name;
    try {
        const std::string text = build();
        const std::string path = Messages::saveFile("", "", proposedName, filter);
        if (path.empty()) return Outcome::Cancelled;
        name = fs::path(path).filename().string();
        return write(path, text, refusalText);
    } catch (const std::ios_base::failure&) {
        Messages::show(fileErrorText("35", name));
    } catch (const std::exception&) {
        Messages::show(unknownExceptionText());
    }
    return Outcome::Failed;
}

std::string timeOfDay(const QTime& time) {
    // The system's long pattern with its zone fields ("t" to "tttt", outside
    // quoted literals) taken out.
    const QString pattern = QLocale::system().timeFormat(QLocale::LongFormat);
    QString plain;
    bool quoted = false;
    for (const QChar ch : pattern) {
        if (ch == QLatin1Char('\'')) quoted = !quoted;
        if (quoted || ch != QLatin1Char('t')) plain += ch;
    }
    return QLocale::system().toString(time, plain.simplified()).toStdString();
}

Stamp stampOf(const QDateTime& when) {
    return {when.date().toString(QStringLiteral("yyyy-MM-dd")).toStdString(), timeOfDay(when.time())};
}

Stamp now() { return stampOf(QDateTime::currentDateTime()); }

}  // namespace ReportSave
