#include "file_dialog/entry_filter.h"

namespace FileDialog {
namespace {

bool plainEnding(const QString& pattern) {
    if (!pattern.startsWith(QLatin1String("*.")) || pattern.size() < 3) return false;
    for (const QChar c : QStringView(pattern).mid(1))
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('[') || c == QLatin1Char('\\'))
            return false;
    return true;
}

}  // namespace

EntryFilter::EntryFilter(const QStringList& patterns, bool showHidden, bool foldersOnly)
    : patterns_(patterns), showHidden_(showHidden), foldersOnly_(foldersOnly) {
    for (const QString& pattern : patterns) {
        const QString p = pattern.trimmed();
        if (p.isEmpty()) continue;
        if (p == QLatin1String("*")) {
            endings_.clear();
            wildcards_.clear();
            every_ = true;
            return;
        }
        every_ = false;
        if (plainEnding(p))
            endings_.push_back(p.mid(1));
        else
            wildcards_.emplace_back(QRegularExpression::wildcardToRegularExpression(p),
                                    QRegularExpression::CaseInsensitiveOption);
    }
}

bool EntryFilter::nameTaken(const QString& name) const {
    if (every_) return true;
    for (const QString& ending : endings_)
        if (name.endsWith(ending, Qt::CaseInsensitive)) return true;
    for (const QRegularExpression& wildcard : wildcards_)
        if (wildcard.match(name).hasMatch()) return true;
    return false;
}

bool EntryFilter::takes(const FolderEntry& entry) const {
    if (entry.isSystem()) return false;
    if (!showHidden_ && entry.isHidden()) return false;
    if (entry.isFolder()) return true;
    if (foldersOnly_) return false;
    return nameTaken(entry.name);
}

}  // namespace FileDialog
