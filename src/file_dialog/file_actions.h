// What a file dialog's context menu does to the files of the folder shown:
// a new folder made, an entry renamed or deleted. Each says why it could
// not (the system's reason) and changes nothing then: a rename never
// replaces an entry of the new name, a folder is deleted only when empty.
#pragma once
#include <QString>

namespace FileDialog {

// The path of name in folder.
QString entryPath(const QString& folder, const QString& name);

// The name of the next new folder in folder: "New Folder", else "New
// Folder 2", "New Folder 3"...
QString newFolderName(const QString& folder);

// Each empty when done, else the refusal's message.
QString makeFolder(const QString& folder, const QString& name);
QString renameEntry(const QString& folder, const QString& from, const QString& to);
QString deleteEntry(const QString& path, bool isFolder);

}  // namespace FileDialog
