#include "platform/file_name_kinds.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStringList>

namespace Messages {
namespace {

const QMimeDatabase& database() {
    static const QMimeDatabase db;
    return db;
}

// The kind of a file name from the patterns of its name alone (the
// database's lookup by name neither looks at the file nor reads it).
QString lookedUp(const QString& fileName) {
    const QList<QMimeType> matches = database().mimeTypesForFileName(fileName);
    if (matches.isEmpty()) return {};
    const QMimeType& kind = matches.constFirst();
    return kind.isValid() && !kind.isDefault() ? kind.name() : QString();
}

// A pattern that a name's ending alone decides: "*." and a suffix without
// wildcards ("*.txt", "*.tar.gz").
bool endingPattern(const QString& pattern) {
    if (!pattern.startsWith(QLatin1String("*.")) || pattern.size() < 3) return false;
    for (const QChar c : QStringView(pattern).mid(2))
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('[')) return false;
    return true;
}

// Every other pattern of the kinds (a whole name, a start, a wildcard in a
// suffix), as one expression that takes a name whatever its letter case:
// wider than the database's own matching, so that no name those patterns
// decide is ever judged by its ending.
QRegularExpression otherPatternsOfTheDatabase() {
    QStringList alternatives;
    for (const QMimeType& kind : database().allMimeTypes())
        for (const QString& pattern : kind.globPatterns())
            if (!endingPattern(pattern))
                alternatives << QRegularExpression::wildcardToRegularExpression(
                    pattern, QRegularExpression::UnanchoredWildcardConversion);
    if (alternatives.isEmpty()) return QRegularExpression(QStringLiteral("(?!)"));
    QRegularExpression any(QStringLiteral("\\A(?:%1)\\z").arg(alternatives.join(QLatin1Char('|'))),
                           QRegularExpression::CaseInsensitiveOption);
    any.optimize();
    return any.isValid() ? any : QRegularExpression(QStringLiteral("[\\s\\S]"));
}

// Made once: the database does not change while the program runs.
const QRegularExpression& otherPatterns() {
    static const QRegularExpression any = otherPatternsOfTheDatabase();
    return any;
}

// The part of a name that decides its ending patterns: from its first dot
// (every "*.ext" that a name ends in lies within it); a name without a dot
// is its own ending.
QString endingOf(const QString& fileName) {
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.mid(dot);
}

bool isDrive(const QFileInfo& info) { return info.isDir() && info.isRoot(); }

}  // namespace

FileNameKinds::FileNameKinds() {
    // A folder's own icon would be read from a file inside it.
    setOptions(QAbstractFileIconProvider::DontUseCustomDirectoryIcons);
}

FileNameKinds& FileNameKinds::shared() {
    // Never destroyed: its icons may outlive the application object.
    static FileNameKinds* const kinds = new FileNameKinds;
    return *kinds;
}

QString FileNameKinds::kindName(const QString& fileName) const {
    if (otherPatterns().match(fileName).hasMatch()) return lookedUp(fileName);
    QMutexLocker lock(&guard_);
    const QString ending = endingOf(fileName);
    if (const auto known = byEnding_.constFind(ending); known != byEnding_.constEnd()) return *known;
    if (byEnding_.size() >= kMostKept) byEnding_.clear();
    // No other pattern takes the name: its kind is its ending's.
    return *byEnding_.insert(ending, lookedUp(fileName));
}

FileNameKinds::Kind FileNameKinds::kind(const QString& name) const {
    QMutexLocker lock(&guard_);
    if (const auto known = kinds_.constFind(name); known != kinds_.constEnd()) return *known;
    if (kinds_.size() >= kMostKept) kinds_.clear();
    Kind k;
    const QMimeType found = database().mimeTypeForName(name);
    if (found.isValid()) {
        k.icon = QIcon::fromTheme(found.iconName(), QIcon::fromTheme(found.genericIconName()));
        k.type = found.comment();
    }
    return *kinds_.insert(name, k);
}

QIcon FileNameKinds::icon(const QFileInfo& info) const {
    if (isDrive(info)) return icon(QAbstractFileIconProvider::Drive);
    return iconOfName(info.fileName(), info.isDir());
}

QIcon FileNameKinds::iconOfName(const QString& fileName, bool folder) const {
    if (folder) return icon(QAbstractFileIconProvider::Folder);
    const QString name = kindName(fileName);
    if (!name.isEmpty()) {
        const QIcon themed = kind(name).icon;
        if (!themed.isNull()) return themed;
    }
    return icon(QAbstractFileIconProvider::File);
}

QString FileNameKinds::comment(const QString& name) const {
    QMutexLocker lock(&guard_);
    if (const auto known = comments_.constFind(name); known != comments_.constEnd()) return *known;
    if (comments_.size() >= kMostKept) comments_.clear();
    const QMimeType found = database().mimeTypeForName(name);
    return *comments_.insert(name, found.isValid() ? found.comment() : QString());
}

QString FileNameKinds::type(const QFileInfo& info) const {
    if (isDrive(info)) return QStringLiteral("Drive");
    return typeOfName(info.fileName(), info.isDir());
}

QString FileNameKinds::typeOfName(const QString& fileName, bool folder) const {
    if (folder) return QStringLiteral("Folder");
    const QString name = kindName(fileName);
    if (!name.isEmpty()) {
        const QString text = comment(name);
        if (!text.isEmpty()) return text;
    }
    // The suffix as the toolkit's file information has it: after the last dot.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? QString() : fileName.mid(dot + 1);
    return suffix.isEmpty() ? QStringLiteral("File") : QStringLiteral("%1 File").arg(suffix.toUpper());
}

}  // namespace Messages
