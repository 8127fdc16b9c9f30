// A folder read a step at a time, as a file dialog lists it: the names with
// what the system says of each (its kind, size and date, a link's of what
// it leads to), never a file opened or read, so that a folder of pipes,
// devices or kernel files lists like any other. Made and read on the
// listing's own thread.
#pragma once
#include <dirent.h>

#include <QString>
#include <vector>

#include "file_dialog/folder_entry.h"

namespace FileDialog {

class FolderReading {
public:
    explicit FolderReading(const QString& folder);
    ~FolderReading();
    FolderReading(const FolderReading&) = delete;
    FolderReading& operator=(const FolderReading&) = delete;

    // Whether the folder could be opened (else why not, the system's words).
    bool opened() const { return dir_ != nullptr; }
    const QString& failure() const { return failure_; }

    // Up to most more entries ("." and ".." left out), without their keys
    // or kinds' texts; none once the folder is read to its end.
    std::vector<FolderEntry> next(size_t most);
    bool atEnd() const { return dir_ == nullptr; }

private:
    void close();

    DIR* dir_ = nullptr;
    QString failure_;
};

}  // namespace FileDialog
