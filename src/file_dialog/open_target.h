// What a name typed into an Open or folder dialog's name box gives when
// the person presses Open (or Return) in the folder shown: a file to open,
// a folder to go into (or, in a folder dialog, to choose), a pattern that
// filters the views, or a refusal in the toolkit's words where nothing of
// that name exists (and its own where the name is one listed with bytes
// that are not UTF-8, which no name shown can open). The typed name is
// read as the save dialog reads it: "~" is the home folder, a name not
// beginning with "/" lies in the folder shown (one beginning with ":"
// too), one name in quotation marks stands without them.
#pragma once
#include <QString>

namespace FileDialog {

struct OpenTarget {
    enum class Kind { Nothing, File, Folder, Pattern, Missing };
    Kind kind = Kind::Nothing;
    QString path;    // File, Folder: the absolute path; Pattern: the pattern
    QString reason;  // Missing: the warning
};

// folders: a folder dialog, where a typed folder is the choice and a file
// is no answer.
OpenTarget openTarget(const QString& typed, const QString& folder, bool folders);

// The typed name as a path: "~" the home, a relative name in folder.
QString typedPath(const QString& typed, const QString& folder);

}  // namespace FileDialog
