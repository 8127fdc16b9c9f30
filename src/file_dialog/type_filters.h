// The name filters of a file dialog's Files of type, as its caller gives
// them ("Text (*.txt);;CSV (*.csv *.tsv);;All files (*)"): each filter's
// text as the row shows it, and the patterns its names are judged by.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace FileDialog {

struct TypeFilter {
    QString text;          // the row: "Text (*.txt)"
    QStringList patterns;  // "*.txt"; "*" for all
};

// An empty filter text gives the one filter of every file: "All Files (*)".
std::vector<TypeFilter> typeFilters(const QString& filter);

// Whether a name typed into the name box is a pattern of names ("*.txt",
// "lamp-??": a "*" or "?" in it), which filters the views rather than naming a file.
bool isNamePattern(const QString& typed);

}  // namespace FileDialog
