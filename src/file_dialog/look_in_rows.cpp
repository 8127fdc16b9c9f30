#include "file_dialog/look_in_rows.h"

#include <QDir>

namespace FileDialog {

QString computerText() { return QStringLiteral("Computer"); }

std::vector<LookInRow> lookInRows(const QString& folder, const QStringList& recent) {
    std::vector<LookInRow> rows;
    QStringList shown;
    if (!folder.isEmpty()) {
        QString at = QDir::cleanPath(folder);
        while (true) {
            rows.push_back({at, QDir::toNativeSeparators(at), false});
            shown.append(at);
            const qsizetype slash = at.lastIndexOf(QLatin1Char('/'));
            if (slash < 0 || at == QLatin1String("/")) break;
            at = slash == 0 ? QStringLiteral("/") : at.left(slash);
        }
    }
    rows.push_back({QString(), computerText(), false});
    shown.append(QString());
    for (const QString& place : recent) {
        if (shown.contains(place)) continue;
        shown.append(place);
        rows.push_back({place, QDir::toNativeSeparators(place), true});
    }
    return rows;
}

}  // namespace FileDialog
