// An entry listed by a name that holds bytes that are not UTF-8: shown
// with "\uFFFD" in their place, it has no name the dialog could give back
// to the system, so what is done to it by that name is refused, said so.
#pragma once
#include <QString>

namespace FileDialog {

// Whether a name as listed holds the sign that stands for such bytes.
bool mayBeUnnamed(const QString& name);

// The refusal of what cannot be done to it by the name shown (`done`:
// "opened", "deleted", "renamed"); folder: a folder's, else a file's.
QString unnamedRefusal(const QString& name, bool folder, const QString& done);

}  // namespace FileDialog
