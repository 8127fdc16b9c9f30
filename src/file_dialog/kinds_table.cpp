#include "file_dialog/kinds_table.h"

namespace FileDialog {

quint32 KindsTable::idOf(const QString& text, const NameCollation& collation) {
    if (const auto known = ids.constFind(text); known != ids.constEnd()) return *known;
    const auto id = quint32(texts.size());
    texts.push_back(text);
    keys.push_back(collation.keyOf(text));
    ids.insert(text, id);
    return id;
}

}  // namespace FileDialog
