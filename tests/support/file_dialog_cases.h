// The program's file dialogs that list files, Open and Save, each made on
// a folder as the program makes it: the cases the file-dialog tests run.
#pragma once

#include <QFileDialog>
#include <QString>
#include <functional>
#include <memory>

#include "platform/message_dialogs.h"

namespace TestSupport {

struct FileDialogCase {
    const char* name;
    Messages::Kind kind;
    std::function<std::unique_ptr<QFileDialog>(const Messages::Request&)> build;
};

inline const FileDialogCase kFileDialogs[] = {
    {"open", Messages::Kind::OpenFile, Messages::buildOpenDialog},
    {"save", Messages::Kind::SaveFile, Messages::buildSaveDialog},
};

inline std::unique_ptr<QFileDialog> buildOn(const FileDialogCase& c, const QString& folder) {
    Messages::Request r;
    r.kind = c.kind;
    r.title = c.name;
    r.directory = folder.toStdString();
    return c.build(r);
}

}  // namespace TestSupport
