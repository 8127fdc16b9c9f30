// Which of a folder's entries a file dialog shows: the file type's or a
// typed pattern's names (letter case aside, as the toolkit's dialogs match
// them on this system), every folder whatever its name, dot files only
// where hidden files are shown, and never a pipe, socket, device or broken
// link, which the toolkit's dialogs leave out of their listings too. A
// pattern "*.ext" (most file types) is judged by the name's ending alone;
// others by their wildcards.
#pragma once
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

#include "file_dialog/folder_entry.h"

namespace FileDialog {

class EntryFilter {
public:
    EntryFilter() = default;
    // patterns: "*.txt", "*.ti3 *.cgats", "*"; none or "*" takes every name.
    EntryFilter(const QStringList& patterns, bool showHidden, bool foldersOnly);

    bool takes(const FolderEntry& entry) const;
    bool takesEveryName() const { return every_; }

    bool operator==(const EntryFilter& other) const {
        return patterns_ == other.patterns_ && showHidden_ == other.showHidden_ && foldersOnly_ == other.foldersOnly_;
    }

private:
    bool nameTaken(const QString& name) const;

    QStringList patterns_;
    bool showHidden_ = false;
    bool foldersOnly_ = false;
    bool every_ = true;
    std::vector<QString> endings_;              // ".txt" of "*.txt"
    std::vector<QRegularExpression> wildcards_;  // the rest
};

}  // namespace FileDialog
