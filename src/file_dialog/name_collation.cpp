#include "file_dialog/name_collation.h"

#include <QLocale>

namespace FileDialog {

NameCollation::NameCollation() {
    collator_.setNumericMode(true);
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    plain_ = collator_.locale().language() == QLocale::C;
}

QCollatorSortKey NameCollation::keyOf(const QString& name) const {
    return collator_.sortKey(plain_ ? name.toCaseFolded() : name);
}

}  // namespace FileDialog
