// The program's file dialogs that list files, Open and Save, each made on
// a folder as the program makes it: the cases the file-dialog tests run.
#pragma once

#include <QString>
#include <memory>

#include "support/file_dialog_parts.h"

namespace TestSupport {

struct FileDialogCase {
    const char* name;
    Messages::Kind kind;
};

inline const FileDialogCase kFileDialogs[] = {
    {"open", Messages::Kind::OpenFile},
    {"save", Messages::Kind::SaveFile},
};

inline std::unique_ptr<FileDialog::Dialog> buildOn(const FileDialogCase& c, const QString& folder) {
    Messages::Request r;
    r.kind = c.kind;
    r.title = c.name;
    r.directory = folder.toStdString();
    return buildFileDialog(r);
}

}  // namespace TestSupport
