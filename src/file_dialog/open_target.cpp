#include "file_dialog/open_target.h"

#include <QDir>
#include <QFileInfo>

#include "file_dialog/type_filters.h"
#include "file_dialog/unnamed_entry.h"

namespace FileDialog {

QString typedPath(const QString& typed, const QString& folder) {
    QString name = typed;
    const QString trimmed = typed.trimmed();
    if (trimmed.size() >= 2 && trimmed.startsWith(QLatin1Char('"')) && trimmed.endsWith(QLatin1Char('"')))
        name = trimmed.mid(1, trimmed.size() - 2);
    if (name == QLatin1String("~") || name.startsWith(QLatin1String("~/"))) name.replace(0, 1, QDir::homePath());
    // Joined by hand: QDir takes a name beginning with ":" for a resource path.
    return QDir::cleanPath(name.startsWith(QLatin1Char('/')) ? name : folder + QLatin1Char('/') + name);
}

OpenTarget openTarget(const QString& typed, const QString& folder, bool folders) {
    if (typed.isEmpty()) return {};
    if (isNamePattern(typed) && !typed.contains(QLatin1Char('/'))) return {OpenTarget::Kind::Pattern, typed, {}};
    const QString path = typedPath(typed, folder);
    const QFileInfo info(path);
    if (info.isDir()) return {OpenTarget::Kind::Folder, path, {}};
    if (!folders && info.exists()) return {OpenTarget::Kind::File, path, {}};
    // As the toolkit's dialogs word it, the name as it was typed last.
    const QString name = info.fileName().isEmpty() ? typed : info.fileName();
    // A name listed with bytes that are not UTF-8 is shown with "\uFFFD" in
    // their place, and no file has the name shown: said so, not as missing.
    if (mayBeUnnamed(name) && QFileInfo(info.absolutePath()).isDir())
        return {OpenTarget::Kind::Missing, path, unnamedRefusal(name, folders, QStringLiteral("opened"))};
    const QString reason =
        folders ? QStringLiteral("%1\nDirectory not found.\nPlease verify the correct directory name was given.")
                : QStringLiteral("%1\nFile not found.\nPlease verify the correct file name was given.");
    return {OpenTarget::Kind::Missing, path, reason.arg(name)};
}

}  // namespace FileDialog
