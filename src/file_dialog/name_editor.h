// The rename of a file in one of the dialog's views: the kit's text field
// over the file's name cell, holding its name. Return or the focus leaving
// ends it with the name typed (edited() says which file and the name, the
// file told by its path as the edit began, so that the rows coming in or
// sorting meanwhile move nothing); Escape ends it with nothing changed. The
// field follows its row as the view scrolls, and ends with nothing changed
// where its row is gone.
#pragma once
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <functional>

class QAbstractItemView;
#include "app/widgets/text_field.h"

namespace FileDialog {

class NameEditor : public QObject {
public:
    using Edited = std::function<void(const QString& path, const QString& name)>;

    NameEditor(QAbstractItemView& view, Edited edited);

    // Opens the field over the name of the file at index (any column of its
    // row); false where it shows no file.
    bool edit(const QModelIndex& index);
    bool editing() const { return field_ != nullptr; }
    TextField* field() const { return field_.data(); }
    // Ends the edit: with the name typed (commit) or nothing changed.
    void end(bool commit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QAbstractItemView& view_;
    Edited edited_;
    QPointer<TextField> field_;
    QPersistentModelIndex index_;
    QString path_;
    QString name_;
};

}  // namespace FileDialog
