#include "platform/file_name_kinds.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>

namespace Messages {
namespace {

// The file's kind from the patterns of its name alone (the database's
// lookup by name neither looks at the file nor reads it).
QMimeType byName(const QFileInfo& info) {
    static const QMimeDatabase db;
    const QList<QMimeType> matches = db.mimeTypesForFileName(info.fileName());
    return matches.isEmpty() ? QMimeType() : matches.constFirst();
}

bool isDrive(const QFileInfo& info) { return info.isDir() && info.isRoot(); }

}  // namespace

FileNameKinds::FileNameKinds() {
    // A folder's own icon would be read from a file inside it.
    setOptions(QAbstractFileIconProvider::DontUseCustomDirectoryIcons);
}

QIcon FileNameKinds::icon(const QFileInfo& info) const {
    if (isDrive(info)) return icon(QAbstractFileIconProvider::Drive);
    if (info.isDir()) return icon(QAbstractFileIconProvider::Folder);
    const QMimeType kind = byName(info);
    if (kind.isValid() && !kind.isDefault()) {
        const QIcon themed = QIcon::fromTheme(kind.iconName(), QIcon::fromTheme(kind.genericIconName()));
        if (!themed.isNull()) return themed;
    }
    return icon(QAbstractFileIconProvider::File);
}

QString FileNameKinds::type(const QFileInfo& info) const {
    if (isDrive(info)) return QStringLiteral("Drive");
    if (info.isDir()) return QStringLiteral("Folder");
    const QMimeType kind = byName(info);
    if (kind.isValid() && !kind.isDefault() && !kind.comment().isEmpty()) return kind.comment();
    const QString suffix = info.suffix();
    return suffix.isEmpty() ? QStringLiteral("File") : QStringLiteral("%1 File").arg(suffix.toUpper());
}

}  // namespace Messages
