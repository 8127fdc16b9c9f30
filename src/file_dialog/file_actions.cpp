#include "file_dialog/file_actions.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace FileDialog {
namespace {

QString systemReason(int number) { return QString::fromLocal8Bit(std::strerror(number)); }

// A name the system cannot take whole: none, a folder separator, "." or "..".
QString badName(const QString& name) {
    if (name.trimmed().isEmpty()) return QStringLiteral("A name cannot be empty.\nPlease type a name.");
    if (name.contains(QLatin1Char('/')))
        return QStringLiteral("\"%1\" cannot be a name: a name cannot hold \"/\".\nPlease type another name.").arg(name);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("\"%1\" cannot be a name.\nPlease type another name.").arg(name);
    return {};
}

}  // namespace

QString entryPath(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString newFolderName(const QString& folder) {
    const QString base = QStringLiteral("New Folder");
    QString name = base;
    for (int n = 2; QFileInfo::exists(entryPath(folder, name)) || QFileInfo(entryPath(folder, name)).isSymLink(); ++n)
        name = QStringLiteral("%1 %2").arg(base).arg(n);
    return name;
}

QString makeFolder(const QString& folder, const QString& name) {
    if (const QString bad = badName(name); !bad.isEmpty()) return bad;
    if (::mkdir(QFile::encodeName(entryPath(folder, name)).constData(), 0777) == 0) return {};
    const int number = errno;
    return QStringLiteral("The folder \"%1\" could not be made in \"%2\".\n%3.").arg(name, folder, systemReason(number));
}

QString renameEntry(const QString& folder, const QString& from, const QString& to) {
    if (const QString bad = badName(to); !bad.isEmpty()) return bad;
    if (from == to) return {};
    // Never over an entry of the new name, even one made meanwhile.
    if (::renameat2(AT_FDCWD, QFile::encodeName(entryPath(folder, from)).constData(), AT_FDCWD,
                    QFile::encodeName(entryPath(folder, to)).constData(), RENAME_NOREPLACE) == 0)
        return {};
    int number = errno;
    // A file system that cannot be asked not to replace (NFS, SMB and many
    // FUSE shares) refuses the flag itself: there the new name is looked
    // for first, then the entry renamed.
    if (number == EINVAL || number == ENOSYS) {
        const QByteArray target = QFile::encodeName(entryPath(folder, to));
        struct stat taken {};
        if (::lstat(target.constData(), &taken) == 0) number = EEXIST;
        else if (errno != ENOENT) number = errno;
        else if (::rename(QFile::encodeName(entryPath(folder, from)).constData(), target.constData()) == 0) return {};
        else number = errno;
    }
    if (number == EEXIST)
        return QStringLiteral("\"%1\" could not be renamed: \"%2\" already exists.\nPlease type another name.")
            .arg(from, to);
    return QStringLiteral("\"%1\" could not be renamed to \"%2\".\n%3.").arg(from, to, systemReason(number));
}

QString deleteEntry(const QString& path, bool isFolder) {
    const QByteArray native = QFile::encodeName(path);
    if ((isFolder ? ::rmdir(native.constData()) : ::unlink(native.constData())) == 0) return {};
    const int number = errno;
    return QStringLiteral("\"%1\" could not be deleted.\n%2.").arg(QFileInfo(path).fileName(), systemReason(number));
}

}  // namespace FileDialog
