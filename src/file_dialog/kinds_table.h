// The texts of the Type column a listing met, each kept once with its key
// by the locale's collation: a folder of 1,000,000 files has a few dozen
// kinds, so that a sort by type compares small numbers' keys, never texts.
// Filled on the listing's thread; handed to the main thread whole (it is
// small) with each view of the listing.
#pragma once
#include <QCollatorSortKey>
#include <QHash>
#include <QString>
#include <vector>

#include "file_dialog/name_collation.h"

namespace FileDialog {

struct KindsTable {
    std::vector<QString> texts;
    std::vector<QCollatorSortKey> keys;
    QHash<QString, quint32> ids;

    // The id of a kind's text, kept with its key where it is new.
    quint32 idOf(const QString& text, const NameCollation& collation);
};

}  // namespace FileDialog
