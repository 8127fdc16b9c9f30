// The comparison of names that the toolkit's file dialogs sort by: the
// locale's collation, numbers by their value, letter case aside. In the C
// locale the collator compares letter case aside but its keys keep the
// case: there a name's key is that of the name case-folded.
#pragma once
#include <QCollator>
#include <QCollatorSortKey>
#include <QString>

namespace FileDialog {

class NameCollation {
public:
    NameCollation();
    QCollatorSortKey keyOf(const QString& name) const;
    const QCollator& collator() const { return collator_; }

private:
    QCollator collator_;
    bool plain_ = false;
};

}  // namespace FileDialog
