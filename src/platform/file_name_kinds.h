// What a file dialog shows of a file's kind, its icon and its type column,
// judged by the file's name alone: no file of the listed folder is opened or
// read, so a folder of devices, pipes or kernel files (/proc, /dev) lists
// like any other and never holds the dialog up. A folder, a drive and a
// link are told apart by what the listing already knows of them.
#pragma once
#include <QFileIconProvider>

namespace Messages {

class FileNameKinds : public QFileIconProvider {
public:
    FileNameKinds();

    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

}  // namespace Messages
