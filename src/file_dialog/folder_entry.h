// One entry of a folder as a file dialog lists it: what the listing read of
// it once (its name, kind, size and date) and the keys its columns sort by,
// made once per name when it was read, so that no sort, filter or
// completion ever reads the file or compares its name by the collator again.
#pragma once
#include <QCollatorSortKey>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace FileDialog {

struct FolderEntry {
    enum class Kind : quint8 {
        File,        // a regular file, or a link to one
        Folder,      // a folder, or a link to one
        System,      // a pipe, socket or device, or a link to one
        BrokenLink,  // a link to nothing
    };

    QString name;
    Kind kind = Kind::File;
    bool link = false;
    qint64 size = 0;      // bytes (of what a link leads to)
    qint64 modified = 0;  // milliseconds since the epoch (of what a link leads to)
    quint32 type = 0;     // the kind's text, in the listing's table of kinds
    // The name's key by the locale's collation (numbers by value, letter
    // case aside), made where the entry was read.
    std::optional<QCollatorSortKey> nameKey;

    bool isFolder() const { return kind == Kind::Folder; }
    // Hidden as a dot file is on this system.
    bool isHidden() const { return name.startsWith(QLatin1Char('.')); }
    // What the toolkit's dialogs list only where asked for system files.
    bool isSystem() const { return kind == Kind::System || kind == Kind::BrokenLink; }
};

}  // namespace FileDialog
