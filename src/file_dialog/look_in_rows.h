// The rows of a file dialog's Look in: the folder shown, then each folder
// it lies in up to the file system's root, then Computer (the roots), then
// the recent places (the folders went to, latest first) that are none of
// those, as the toolkit's dialog lists them.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace FileDialog {

struct LookInRow {
    QString folder;  // "" for Computer
    QString text;    // what the row shows
    bool recent = false;  // one of the recent places, below their separator
};

// The text of the Computer row.
QString computerText();

std::vector<LookInRow> lookInRows(const QString& folder, const QStringList& recent);

}  // namespace FileDialog
