#include "platform/typed_save_name.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>

#include "platform/whole_file.h"

namespace Messages {
namespace {

TypedTarget refused(const QString& reason) { return {TypedTarget::Kind::Refused, {}, reason}; }

// The most bytes a file name may have in folder.
long longestName(const QString& folder) {
    const long most = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return most > 0 ? most : 255;
}

}  // namespace

TypedTarget typedTarget(const QString& typed, const QString& folder) {
    if (typed.isEmpty()) return {};
    QString name = typed;
    const QString trimmed = typed.trimmed();
    if (trimmed.size() >= 2 && trimmed.startsWith(QLatin1Char('"')) && trimmed.endsWith(QLatin1Char('"')))
        name = trimmed.mid(1, trimmed.size() - 2);
    if (name.trimmed().isEmpty())
        return refused(QStringLiteral("The file name holds only blanks.\nPlease type a name for the file."));
    if (name.contains(QLatin1Char('"')))
        return refused(QStringLiteral("A file name cannot hold quotation marks (\"); only one file is saved here.\n"
                                      "Please type one name, with or without quotation marks around it."));
    if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')))
        return refused(QStringLiteral("A file name cannot hold \"*\" or \"?\": they stand for any text, and one "
                                      "file is saved here.\nPlease type the name without them."));
    if (name == QLatin1String("~") || name.startsWith(QLatin1String("~/"))) name.replace(0, 1, QDir::homePath());
    const bool absolute = name.startsWith(QLatin1Char('/'));
    // Joined by hand: QDir takes a name beginning with ":" for a resource path.
    const QString path = QDir::cleanPath(absolute ? name : folder + QLatin1Char('/') + name);
    if (QFileInfo(path).isDir()) return {TypedTarget::Kind::Folder, path, {}};
    if (name.endsWith(QLatin1Char('/')))
        return refused(QStringLiteral("There is no folder \"%1\".\nA name ending in \"/\" names a folder; please "
                                      "type the name of the file, or of a folder that exists.")
                           .arg(path));
    return {TypedTarget::Kind::File, path, {}};
}

QString unwritableReason(const std::vector<std::string>& files) {
    for (const std::string& f : files) {
        const QFileInfo file(QString::fromStdString(f));
        const QString folder = file.absolutePath();
        if (!QFileInfo(folder).isDir())
            return QStringLiteral("There is no folder \"%1\".\nA file can be saved only in a folder that exists.")
                .arg(folder);
        if (file.isDir())
            return QStringLiteral("\"%1\" is a folder.\nPlease type another name for the file.").arg(file.fileName());
        if (const std::string special = Files::specialFileKind(f); !special.empty())
            return QStringLiteral("\"%1\" is %2, not a file.\nPlease type another name for the file.")
                .arg(file.fileName(), QString::fromStdString(special));
        if (file.fileName().toUtf8().size() > longestName(folder))
            return QStringLiteral("The name \"%1\" is too long for a file: a file name may have at most %2 bytes.")
                .arg(file.fileName())
                .arg(longestName(folder));
    }
    return {};
}

}  // namespace Messages
